// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Calculate mi, sigci from Lab Data": the triaxial tests of one document in a
// grid, mi and sigci of intact rock fitted to them after every change, a chart
// of the tests with the fitted envelope, and Apply/OK to store the fit.
//
// Beside mi and sigci, the statistics of the fit (the tests used, r2, the RMS
// deviation and the 95 % ranges, or why there are none); its band on the
// chart. Tests can be left out of the fit (the Use column, or the grid's
// context menu) and taken back; the flags are the document's, as the pairs
// are. With "sigci known" and its value, mi is fitted alone.
//
// The dialog works on the document's model directly: every refresh stores the
// grid's pairs as the document's laboratory data. Cancel gives back the
// analysis as it was at the last Apply, or at opening when nothing was
// applied: its unit system, inputs, application values and pairs, whatever
// imports and unit switches came in between.
//
// Its only link to the rest of the application is the DocumentChanged call,
// made when the analysis the side bar and the plot views show has changed
// (Apply stored a fit, or Cancel undid a switch of the unit system). The owner
// runs the dialog modally:
//
//   CLabDataDlg dialog(doc, [&] { /* refresh the side bar and doc's views */ }, mainWindow);
//   dialog.exec();

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "model/LabFitStatistics.h"
#include "model/LabPair.h"

class CChart2D;
class CChartWidget;
class CLabDataGrid;
class CLabDataTable;
class CTessaraDoc;
class CTestCountBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CLabDataDlg : public QDialog {
  Q_OBJECT

 public:
  using DocumentChanged = std::function<void()>;

  // The grid holds at most this many tests; a paste or an import beyond it
  // keeps the first ones and says what was left out.
  static constexpr int kMaxTests = 200000;

  CLabDataDlg(CTessaraDoc& document, DocumentChanged documentChanged, QWidget* parent = nullptr);
  ~CLabDataDlg() override;

  // --- Operations.
  // Rebuilds the grid from the document's laboratory data.
  void FillGrid();
  // Adds or removes rows at the end to match the number of tests.
  void ResizeGrid();
  // Stores the pairs of the rows whose two cells are numbers as the document's laboratory data.
  void ReadGrid();
  // ReadGrid, the fit, the chart and the results; false when a result was
  // outside its box's limit when read back (after the standard range message).
  bool RefreshFit();
  // The fitted values into their boxes with "%.3f", and the statistics block.
  void ShowFit();
  // Checks the fit and stores it in the document (as displayed); false with a
  // message when it is not stored.
  bool ApplyFit();
  // The number of line feeds in the clipboard's text.
  long long CountClipboardLines() const;

  // The buttons.
  void Copy();
  void Paste();
  void Import();

  // The import steps: the file and its kind (kLabFile...; 0 when cancelled or
  // of another kind), then one reader per kind. A reader returns true when it
  // replaced the document's laboratory data.
  int ChooseImportFile(QString& path);
  bool ImportCorevexFile(const QString& path);
  bool ImportCommaFile(const QString& path);
  bool ImportTabFile(const QString& path);
  bool ImportDocumentFile(const QString& path);

  // OK: ApplyFit, closing only when it stored the fit.
  void accept() override;
  // Cancel: the analysis as at the last Apply (or at construction) comes back.
  void reject() override;

  // --- State, for the owner and for tests.
  int TestCount() const { return testCount_; }
  double FittedMi() const { return fittedMi_; }
  double FittedSigci() const { return fittedSigci_; }
  // The last refresh's fit and its statistics.
  const LabFitResult& Fit() const { return fit_; }
  // The value of "sigci known" as last read, when the box is checked.
  std::optional<double> KnownSigci() const;
  bool ShowMogi() const { return showMogi_; }
  int CurrentUnits() const { return currentUnits_; }
  CLabDataTable* Table() const { return table_; }
  CLabDataGrid* Grid() const { return grid_; }
  CTestCountBox* TestCountBox() const { return testCountBox_; }
  QLineEdit* MiEdit() const { return miEdit_; }
  QLineEdit* SigciEdit() const { return sigciEdit_; }
  QLabel* UnitLabel() const { return unitLabel_; }
  // The statistics block: n, r2 and the RMS deviation; the 95 % ranges or why none.
  QLabel* StatisticsLabel() const { return statisticsLabel_; }
  QLabel* RangesLabel() const { return rangesLabel_; }
  QCheckBox* SigciKnownCheck() const { return sigciKnownCheck_; }
  QLineEdit* KnownSigciEdit() const { return knownSigciEdit_; }
  QCheckBox* MogiCheck() const { return mogiCheck_; }
  QToolButton* CopyButton() const { return copyButton_; }
  QToolButton* PasteButton() const { return pasteButton_; }
  QPushButton* ImportButton() const { return importButton_; }
  QPushButton* ApplyButton() const { return applyButton_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  CChartWidget* ChartWidget() const { return chart_; }
  const CChart2D& Chart() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  // The size the dialog opens at: its own, or less on a small screen.
  QSize InitialSize() const;
  // The number of tests and the check box into the members.
  void ReadCounts();
  // ReadCounts and the result boxes as displayed; false, after the standard
  // range message, when a value is outside its limit.
  bool ReadControls();
  void WriteTestCount();
  void DrawFitChart();
  void ShowStatistics();
  // The "sigci known" field read against the side bar's range of sigci; false,
  // after its message, when it holds no value in range.
  bool ReadKnownSigci();
  void OnKnownSigciChanged();
  void UpdateUnitLabels();
  void OnArrow(int delta);
  // Grows the grid for a paste that needs `rows` rows, up to kMaxTests.
  void GrowForPaste(long long rows);
  // A comma, tab or document file read with `read`; `nothingFound` says why
  // a file without pairs gave nothing.
  bool ImportPlainFile(const QString& path, bool (*read)(const std::string&, LabPairs&, std::string&),
                       const char* nothingFound);
  // Stores imported pairs (the first kMaxTests) and shows them.
  void TakeImportedPairs(const LabPairs& pairs, const QString& path);
  void SwitchUnits(int units);
  // The Units dialog for `question`, through the installed interaction; its choice.
  int AskUnits(const QString& question);
  void ShowMessage(const QString& text);
  void CannotOpen(const QString& path, const std::string& reason);
  // A file that was read but held no test.
  void NothingFound(const QString& path, const char* reason);

  CTessaraDoc& document_;
  DocumentChanged documentChanged_;

  int testCount_ = 0;
  double fittedMi_ = 0;
  double fittedSigci_ = 0;
  bool showMogi_ = false;
  bool initialised_ = false;
  int currentUnits_;
  // The analysis Cancel gives back: the document's model at construction, and
  // again after each Apply, which stores what it applied.
  CHoekBrownModel restorePoint_;
  // The last fit, unrounded, for redrawing the chart at a new size.
  bool fitted_ = false;
  double chartMi_ = 0;
  double chartSigci_ = 0;
  // An import switched the unit system since the restore point: the analysis
  // was converted, so Cancel must tell the side bar and the views.
  bool unitsSwitched_ = false;
  // A message from building the dialog, shown once it is on screen.
  QString openingMessage_;
  // ReadGrid's buffers, kept between refreshes.
  LabPairs gridPairs_;
  std::vector<bool> gridLeftOut_;
  // The last fit with its statistics.
  LabFitResult fit_;
  // The value of "sigci known": at opening the analysis's sigci, then the last
  // one typed in range.
  double knownSigci_ = 0;

  CLabDataTable* table_ = nullptr;
  CLabDataGrid* grid_ = nullptr;
  CTestCountBox* testCountBox_ = nullptr;
  QLineEdit* miEdit_ = nullptr;
  QLineEdit* sigciEdit_ = nullptr;
  QLabel* unitLabel_ = nullptr;
  QLabel* statisticsLabel_ = nullptr;
  QLabel* rangesLabel_ = nullptr;
  QCheckBox* sigciKnownCheck_ = nullptr;
  QLineEdit* knownSigciEdit_ = nullptr;
  QLabel* knownUnitLabel_ = nullptr;
  QCheckBox* mogiCheck_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QToolButton* pasteButton_ = nullptr;
  QPushButton* importButton_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  CChartWidget* chart_ = nullptr;
};
