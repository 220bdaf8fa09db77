// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Batch Analysis": a table of units in a window of its own, one row per unit
// with its inputs and results (CUnitsTableModel). The table is read and
// analysed on a worker thread (CBatchJob) while the window shows the rows
// read so far, a progress bar and Cancel; a cancelled run keeps the rows it
// finished and says so. Once the run ends the table sorts by any column.
//
// Export Results writes every row (in the table's order) as CSV, JSON or a
// workbook by the file's extension, on a thread of its own (CBatchExport)
// with the same progress bar and Cancel. Open Selected as Analyses hands each
// selected analysed row to the opener the main window gives, which makes a
// document of it; Compare Selected shows those rows in a comparison window of
// the window's own. The window follows no document: it is the table's view.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "model/AnalysisInputs.h"

class CBatchExport;
class CBatchJob;
class CCompareWindow;
class CUnitsTableModel;
class DisplaySettings;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

class CBatchWindow : public QWidget {
  Q_OBJECT

 public:
  // Asking before more than this many analyses are opened or compared at
  // once, and refusing more than kMostAtOnce.
  static constexpr int kAskAbove = 20;
  static constexpr int kMostAtOnce = 100;

  // settings must outlive the window. A top-level window of its own; with a
  // parent it stays over it and goes with it.
  explicit CBatchWindow(const DisplaySettings* settings, QWidget* parent = nullptr);
  // A run still going is cancelled and its thread waited for (it ends within
  // one buffer of the file).
  ~CBatchWindow() override;

  // Reads and analyses the table at `path`, replacing what the window showed.
  void OpenTable(const QString& path);
  bool IsRunning() const;
  bool IsExporting() const;

  // Makes a document of one unit, as File > New would with these inputs;
  // `name` is the unit's name, empty for none.
  using AnalysisOpener = std::function<void(const std::string& name, const AnalysisInputs& inputs)>;
  void SetAnalysisOpener(AnalysisOpener opener) { opener_ = std::move(opener); }

  void ExportResults();
  void OpenSelected();
  void CompareSelected();
  void CancelRun();

  QTableView* view() const { return view_; }
  CUnitsTableModel* model() const { return model_; }
  QProgressBar* progressBar() const { return progress_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* exportButton() const { return exportButton_; }
  QPushButton* openButton() const { return openButton_; }
  QPushButton* compareButton() const { return compareButton_; }
  QLabel* statusLabel() const { return status_; }
  // The comparison of Compare Selected; null until it first runs or after it closed.
  CCompareWindow* compareWindow() const;

 signals:
  // The run ended: the table was read to its end, cancelled or could not be read.
  void runFinished();
  // An export ended: written, cancelled or failed.
  void exportFinished();

 private:
  void Poll();
  void OnRunFinished();
  void OnExportFinished();
  void UpdateButtons();
  void ShowCount(const QString& state);
  // The table rows of the selected view rows that were analysed, in the
  // view's order; false when the user declines or there are too many.
  bool SelectedAnalysed(const QString& what, std::vector<std::size_t>& rows);

  const DisplaySettings* settings_;
  CBatchJob* job_ = nullptr;
  CBatchExport* export_ = nullptr;
  QString exportPath_;
  CUnitsTableModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* compareButton_ = nullptr;
  QTimer* pollTimer_ = nullptr;
  QString path_;
  AnalysisOpener opener_;
  QPointer<QWidget> compare_;  // a CCompareWindow
};
