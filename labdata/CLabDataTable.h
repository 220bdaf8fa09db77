// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contents of the lab data grid: one row per triaxial test with two text
// cells, sig3 and sig1, and a check "Use": whether the fit uses the test. A
// cell holds free text; its value is what the text scans to with "%lg" in the
// C locale, worked out once when the text is written, so reading every pair
// for a refit costs one pass over plain doubles. A row left out of the fit is
// greyed; a row the last fit found to be a possible outlier is tinted, with
// its standardised residual in the tool tip.
//
// Rows are stored compactly (two short strings, two doubles and flags), with
// no widget or variant per cell, so a grid of a hundred thousand tests stays
// small and cheap to read.

#include <QAbstractTableModel>
#include <QString>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/LabPair.h"

class CLabDataTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The text columns come first (kTextColumns of them), then the check.
  enum Column : int { kSig3 = 0, kSig1 = 1, kTextColumns = 2, kUse = 2, kColumnCount = 3 };

  explicit CLabDataTable(QObject* parent = nullptr);

  // --- The item model the grid view shows.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The grid's in-place editor commits here, and the Use check; cellEdited
  // follows when the text or the check changed.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Columns: "sig3 (MPa)" and "sig1 (MPa)" with the current stress unit, and
  // "Use"; rows: the test numbers from 1.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // --- Rows and cells.
  int Rows() const { return static_cast<int>(rows_.size()); }
  // Appends empty rows, or removes rows from the end.
  void SetRows(int rows);
  // Replaces the contents with one row per pair, each stress as "%g" writes it;
  // leftOut (one flag per pair, missing ones false) unchecks the rows left out.
  void Fill(const double* sig3, const double* sig1, const std::vector<bool>& leftOut, int n);
  // The unit label with its parentheses, e.g. "(MPa)", for the column headers.
  void SetStressUnit(const QString& unitLabel);
  QString ColumnTitle(int column) const;

  // Empty for a cell outside the text columns.
  const std::string& Text(int row, int column) const;
  QString DisplayText(int row, int column) const;
  // False when the cell's text does not scan as a number (or the cell does not exist).
  bool Value(int row, int column, double& value) const;

  // Writes one cell without telling the views; finish a batch with CellsChanged.
  void PutText(int row, int column, std::string text);
  void CellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
  // Writes one cell and tells the views.
  void SetText(int row, int column, const std::string& text);

  // Whether the fit uses the test of a row; true for a row that does not exist.
  bool Used(int row) const;
  // Checks or unchecks rows and tells the views; true when one changed.
  bool SetUsed(int firstRow, int lastRow, bool used);

  // sig3 and sig1 of every row whose two cells are numbers, in row order, and
  // whether each of them is left out of the fit.
  void NumericPairs(LabPairs& pairs, std::vector<bool>& leftOut) const;

  // The possible outliers of the last fit: for each, its index among the
  // numeric pairs (as NumericPairs gives them) and its standardised residual.
  // Replaces the ones before.
  void SetOutliers(const std::vector<std::pair<int, double>>& pairsAndResiduals);
  bool IsOutlier(int row) const { return outliers_.count(row) != 0; }
  // "Possible outlier: standardised residual 2.83" for an outlier's row, else empty.
  QString OutlierTip(int row) const;

 signals:
  // The user changed a cell's text with the in-place editor.
  void cellEdited();

 private:
  struct Row {
    std::string text[kTextColumns];
    double value[kTextColumns] = {0, 0};
    unsigned char numbers = 0;  // bit c: column c scans as a number
    bool leftOut = false;
  };
  static void Store(Row& row, int column, std::string text);
  bool Valid(int row, int column) const;
  bool ValidRow(int row) const { return row >= 0 && row < Rows(); }

  std::vector<Row> rows_;
  QString unitLabel_ = QStringLiteral("(MPa)");
  // Row -> standardised residual of the last fit's possible outliers.
  std::unordered_map<int, double> outliers_;
};
