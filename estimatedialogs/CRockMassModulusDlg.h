// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rock Mass Modulus": the program's Em of one analysis beside the simplified
// and generalised estimates of Hoek and Diederichs (2006), in the analysis's
// stress unit, each with its formula and source. The generalised estimate
// needs the intact modulus Ei, typed, or taken as MR x sigci with the MR the
// modulus-ratio table proposes for a rock type (or typed). Every change shows
// the estimates again; Copy puts them on the clipboard as tab-separated text.
// The dialog reads the analysis and changes nothing.

#include <QDialog>
#include <QString>

#include <array>
#include <string>

#include "estimates/ModulusEstimates.h"

class CHoekBrownModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class CRockMassModulusDlg : public QDialog {
  Q_OBJECT

 public:
  // Where Ei comes from: the radio buttons in this order.
  enum Source { kNoEi, kTypedEi, kRatio };
  // The rows of results.
  enum Row { kProgramRow, kSimplifiedRow, kIntactRow, kGeneralisedRow, kRowCount };

  // `model` must outlive the dialog; decimalPlaces is the user's setting (-1 automatic).
  CRockMassModulusDlg(const CHoekBrownModel& model, const QString& title, int decimalPlaces,
                      QWidget* parent = nullptr);

  // Whether the shown estimates are those of the current inputs; false while the
  // analysis or a typed Ei or MR is refused (see Message()).
  bool HasEstimates() const { return hasEstimates_; }
  const ModulusEstimates& Estimates() const { return estimates_; }
  // The text Copy puts on the clipboard (CRLF line ends), empty without estimates.
  QString CopyText() const;
  // The refusal shown under the results, empty when there is none.
  QString Message() const;

  QRadioButton* SourceButton(Source source) const { return sources_[source]; }
  QLineEdit* EiEdit() const { return eiEdit_; }
  QLineEdit* RatioEdit() const { return ratioEdit_; }
  QTableView* RatioTable() const { return table_; }
  QLabel* ValueLabel(Row row) const { return values_[row]; }
  QPushButton* CopyButton() const { return copyButton_; }

 private:
  QWidget* BuildIntactGroup();
  QWidget* BuildResultsGroup();
  void OnRowChosen();
  void OnRatioEdited();
  void Recompute();
  // The Ei choice of the controls; false with the refusal of a typed value.
  bool ReadIntact(IntactModulusChoice& intact, QString& problem) const;
  void ShowEstimate(Row row, const ModulusEstimate& estimate);
  void CopyToClipboard();

  const CHoekBrownModel& model_;
  int decimalPlaces_;
  ModulusEstimates estimates_;
  bool hasEstimates_ = false;
  // The table row the MR was taken from; -1 when it was typed.
  int ratioRow_ = -1;

  QButtonGroup* sourceGroup_ = nullptr;
  std::array<QRadioButton*, 3> sources_{};
  QLineEdit* eiEdit_ = nullptr;
  QLineEdit* ratioEdit_ = nullptr;
  QTableView* table_ = nullptr;
  std::array<QLabel*, kRowCount> names_{};
  std::array<QLabel*, kRowCount> values_{};
  std::array<QLabel*, kRowCount> notes_{};
  QLabel* message_ = nullptr;
  QPushButton* copyButton_ = nullptr;
};
