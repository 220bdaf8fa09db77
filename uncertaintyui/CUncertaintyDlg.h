// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Uncertainty": the four inputs of the analysis with their distributions,
// the size, seed and method of a sampled run, Run with a progress bar and
// Cancel, and the results: the table of the ten outputs, the histogram of a
// chosen output with its fractiles, the envelope band over the analysis's
// envelope in both stress spaces, and the tornado of the chosen output.
//
// The run goes on a worker thread (CUncertaintyJob); the dialog polls its
// progress and never waits for it. Closing the dialog during a run cancels it.
// Copy puts the table on the clipboard as tab-separated text, Export CSV
// writes it through the safe writer. Each plot page draws itself at any size
// through PlotDrawer(page), for picture files.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "model/CHoekBrownModel.h"
#include "picture/PictureFile.h"
#include "uncertaintyui/CEnvelopeBandPlot.h"
#include "uncertaintyui/CHistogramPlot.h"
#include "uncertaintyui/CTornadoPlot.h"
#include "uncertaintyui/UncertaintyDialogState.h"
#include "uncertaintyui/UncertaintyOutcome.h"

class CDistributionInputs;
class CUncertaintyJob;
class CUncertaintyPlotWidget;
class CUncertaintyTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimer;

class CUncertaintyDlg : public QDialog {
  Q_OBJECT

 public:
  enum PlotPage { kHistogramPage, kBandPage, kTornadoPage, kPlotPages };
  // Asks for a file to write: (parent, caption, proposed path, filter); empty for Cancel.
  using PlotDrawFunction = std::function<void(QPainter& painter, const QRect& area)>;

  // Grid points of the envelope band, and bars of the histogram.
  static constexpr int kBandPoints = 100;
  static constexpr int kHistogramBins = 60;

  // documentName: for the caption and the proposed file name; decimalPlaces:
  // the display setting for the table (-1 automatic).
  CUncertaintyDlg(const CHoekBrownModel& analysis, const QString& documentName, const UncertaintyDialogState& state,
                  int decimalPlaces, QWidget* parent = nullptr);
  ~CUncertaintyDlg() override;

  // What the dialog holds now, to remember for the document; a field that
  // does not read keeps what the state had.
  UncertaintyDialogState State() const;

  // Run and Cancel, as the buttons do. False when the fields do not read
  // (the user is told) or a run is going.
  bool StartRun();
  void CancelRun();
  bool IsRunning() const;
  // The outcome shown, or null before a run has completed.
  const UncertaintyOutcome* ShownOutcome() const { return shown_.get(); }
  // Threads of the runs: 0, the default, for one per core.
  void SetRunThreads(int threads) { threads_ = threads; }
  // The settings the last run was started with.
  const UncertaintySettings& LastSettings() const { return lastSettings_; }

  // The results table as tab-separated text (what Copy puts on the
  // clipboard), and as CSV (what Export writes); empty without results.
  std::string TableText() const;
  std::string CsvText() const;
  void CopyTable();
  // Export CSV: asks for a file, writes it; tells the user of a failure.
  void ExportCsv();
  // Export Plot: the plot page shown, as a picture file of the size it has on
  // screen (JPEG, BMP, PNG, SVG or PDF), through the program's image export.
  void ExportPlot();
  PictureSource ShownPlotPicture() const;

  // The chosen output of the histogram and the tornado.
  void SetOutput(UncertainOutput output);
  UncertainOutput Output() const;
  void ShowPlotPage(PlotPage page);

  // Draws a plot page into any painter at any size: the screen, a picture
  // file. The function draws what the dialog shows and lives with it.
  PlotDrawFunction PlotDrawer(PlotPage page) const;
  CHistogramPlot& HistogramPlot() { return histogram_; }
  CEnvelopeBandPlot& BandPlot() { return band_; }
  CTornadoPlot& TornadoPlot() { return tornado_; }

  // The parts, for tests.
  CDistributionInputs* Inputs() const { return inputs_; }
  QSpinBox* SamplesBox() const { return samples_; }
  QLineEdit* SeedEdit() const { return seed_; }
  QComboBox* MethodBox() const { return method_; }
  QPushButton* RunButton() const { return run_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* ProgressBar() const { return progress_; }
  QLabel* StatusLabel() const { return status_; }
  CUncertaintyTableModel* TableModel() const { return tableModel_; }
  QTableView* TableView() const { return table_; }
  QTabWidget* PlotTabs() const { return tabs_; }
  CUncertaintyPlotWidget* PlotWidget(PlotPage page) const { return plotWidgets_[page]; }

 signals:
  // A run ended (done, cancelled or failed) and the dialog shows what it gave.
  void runEnded();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildRunBox();
  QWidget* BuildResults();
  void SetRunning(bool running);
  // The table as tall as its rows (and a scroll bar when one shows), down to four rows.
  void FitTableHeight();
  // The width each column of the table needs for its heading and its figures.
  int ColumnWidthNeeded() const;
  // Every column whole: the columns at least that wide, and the table as wide as
  // they are (the plots take the rest; the dialog grows within the screen when
  // the plots would have too little).
  void FitTableWidth();
  void OnProgressTick();
  void OnJobFinished();
  void ShowOutcome();
  void ShowChosenOutput();
  void ClearPlots(const QString& message);
  void AbandonRun();
  bool ReadSettings(UncertaintySettings& settings);

  CHoekBrownModel analysis_;
  std::string stressUnit_;
  QString documentName_;
  UncertaintyDialogState state_;
  int decimalPlaces_;
  int threads_ = 0;

  CDistributionInputs* inputs_ = nullptr;
  QSpinBox* samples_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QComboBox* method_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QTableView* table_ = nullptr;
  CUncertaintyTableModel* tableModel_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  class QSplitter* splitter_ = nullptr;
  QComboBox* output_ = nullptr;
  QComboBox* bandShown_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* exportPlot_ = nullptr;
  CUncertaintyPlotWidget* plotWidgets_[kPlotPages] = {};
  QTimer* progressTimer_ = nullptr;
  bool resettingTable_ = false;

  CHistogramPlot histogram_;
  CEnvelopeBandPlot band_;
  CTornadoPlot tornado_;

  QPointer<CUncertaintyJob> job_;
  UncertaintySettings lastSettings_;
  std::unique_ptr<UncertaintyOutcome> shown_;
};
