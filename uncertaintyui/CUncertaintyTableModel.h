// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results table of a run for a QTableView: one row per output (mb, s, a,
// c, phi, sigt, sigc, sigcm, Em, sig3max) with its unit, columns mean, SD,
// minimum, the 5, 50 and 95 % fractiles and maximum. Numbers follow the side
// bar's display rule for each result and the user's decimal places.

#include <QAbstractTableModel>

#include <array>
#include <optional>
#include <string>

#include "uncertainty/SampleStatistics.h"
#include "uncertainty/UncertainQuantities.h"

class CUncertaintyTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kMean, kSd, kMinimum, kP5, kP50, kP95, kMaximum, kColumns };

  explicit CUncertaintyTableModel(QObject* parent = nullptr);

  // decimalPlaces: the display setting, -1 for each result's own format.
  void SetResults(const std::array<Summary, kOutputCount>& summaries, const std::string& stressUnit,
                  int decimalPlaces);
  // An empty table (the rows stay, without numbers).
  void ClearResults(const std::string& stressUnit);
  bool HasResults() const { return summaries_.has_value(); }

  // The shown text of one cell.
  QString CellText(int row, int column) const;
  // A value of one row's output as a cell shows it.
  QString FigureText(int row, double value, int decimalPlaces) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::optional<std::array<Summary, kOutputCount>> summaries_;
  std::string stressUnit_;
  int decimalPlaces_ = -1;
};
