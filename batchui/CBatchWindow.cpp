// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchui/CBatchWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "batchui/BatchResultsFile.h"
#include "batchui/CBatchExport.h"
#include "batchui/CBatchJob.h"
#include "batchui/CUnitsTableModel.h"
#include "compare/CCompareWindow.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "widgets/CUserFolder.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// How often the window takes the rows read and shows the progress.
constexpr int kPollMilliseconds = 100;

// Groups digits as the user's locale does, so 12000 reads 12,000 in US English. The cast picks one
// exact overload of QLocale::toString, which size_t need not match.
QString Count(std::size_t n) { return QLocale().toString(static_cast<qulonglong>(n)); }

}  // namespace

// Only builds the widgets; OpenTable starts a run and ExportResults a write. Both use the one
// progress bar, Cancel button and poll timer made here, which works because an export is refused
// while a run goes and OpenTable ends an export before it starts a run. Qt::Window makes this a
// window of its own even when it has a parent.
CBatchWindow::CBatchWindow(const DisplaySettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings) {
  setObjectName(QStringLiteral("CBatchWindow"));
  setWindowTitle(tr("Batch Analysis"));

  model_ = new CUnitsTableModel(settings_, this);
  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("unitsTable"));
  view_->setModel(model_);
  // SelectedAnalysed walks the selected ranges by row alone. With single cells selectable, two
  // ranges side by side could give the same row twice.
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setWordWrap(false);
  view_->verticalHeader()->hide();
  // Every row the same height, so a million rows are laid out without asking
  // each one its size.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->horizontalHeader()->setHighlightSections(false);
  // The selection model comes with setModel, so this must follow it; setting another model later
  // would need a new connection.
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CBatchWindow::UpdateButtons);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("batchStatus"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("batchProgress"));
  // Shares are shown in thousandths: 0.256 becomes 256, and the text reads 25%.
  progress_->setRange(0, 1000);
  progress_->setTextVisible(true);
  progress_->setFormat(QStringLiteral("%p%"));
  progress_->hide();
  cancelButton_ = new QPushButton(tr("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  cancelButton_->setToolTip(tr("Stop reading the table; the units analysed so far stay"));
  cancelButton_->hide();
  connect(cancelButton_, &QPushButton::clicked, this, &CBatchWindow::CancelRun);

  exportButton_ = new QPushButton(tr("&Export Results..."), this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  exportButton_->setToolTip(tr("Save every unit with its results as CSV, JSON or an Excel workbook"));
  connect(exportButton_, &QPushButton::clicked, this, &CBatchWindow::ExportResults);
  openButton_ = new QPushButton(tr("&Open Selected as Analyses"), this);
  openButton_->setObjectName(QStringLiteral("openButton"));
  openButton_->setToolTip(tr("Make a new analysis of each selected unit"));
  connect(openButton_, &QPushButton::clicked, this, &CBatchWindow::OpenSelected);
  compareButton_ = new QPushButton(tr("Com&pare Selected"), this);
  compareButton_->setObjectName(QStringLiteral("compareButton"));
  compareButton_->setToolTip(tr("Plot the envelopes of the selected units together"));
  connect(compareButton_, &QPushButton::clicked, this, &CBatchWindow::CompareSelected);
  auto* close = new QPushButton(tr("Close"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* runRow = new QHBoxLayout;
  runRow->addWidget(status_, 1);
  runRow->addWidget(progress_);
  runRow->addWidget(cancelButton_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(exportButton_);
  buttons->addWidget(openButton_);
  buttons->addWidget(compareButton_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(runRow);
  layout->addLayout(buttons);

  pollTimer_ = new QTimer(this);
  pollTimer_->setInterval(kPollMilliseconds);
  connect(pollTimer_, &QTimer::timeout, this, &CBatchWindow::Poll);

  resize(QSize(1000, 600));
  UpdateButtons();
}

// Deleting either object cancels its work and joins its thread, so closing can wait for a
// workbook, which is not cut short. Left to QObject's own clean-up of children, the model could go
// before the export thread that reads it by reference.
CBatchWindow::~CBatchWindow() {
  pollTimer_->stop();
  // Ends the run and the export first, while the model they use exists.
  delete job_;
  job_ = nullptr;
  delete export_;
  export_ = nullptr;
}

// CompareSelected stores nothing but a CCompareWindow in compare_, which is what makes the
// downcast valid. The result may be null.
CCompareWindow* CBatchWindow::compareWindow() const { return static_cast<CCompareWindow*>(compare_.data()); }

bool CBatchWindow::IsRunning() const { return job_ && job_->IsRunning(); }

bool CBatchWindow::IsExporting() const { return export_ && export_->IsRunning(); }

void CBatchWindow::OpenTable(const QString& path) {
  // The export goes first: its thread reads the table that Clear empties below.
  delete export_;
  export_ = nullptr;
  // The destructor also drops a posted end of the old run, so OnRunFinished is not called for a
  // table no longer shown.
  delete job_;
  // The run opens the file on its own thread, whatever the working folder is by then.
  path_ = QFileInfo(path).absoluteFilePath();
  setWindowTitle(tr("Batch Analysis - %1").arg(QFileInfo(path).fileName()));
  // Until the header is read the table has no columns.
  model_->Clear();
  // Rows are appended in the table's order while the run goes; OnRunFinished turns sorting on once
  // they are all in.
  view_->setSortingEnabled(false);
  view_->horizontalHeader()->setSortIndicatorShown(false);
  job_ = new CBatchJob(this);
  connect(job_, &CBatchJob::finished, this, &CBatchWindow::OnRunFinished);
  // The job opens the file by its name in bytes, so the path is put in the file system's encoding.
  // A new job has no run going, so Start does not refuse.
  job_->Start(QFile::encodeName(path_).toStdString());
  progress_->setValue(0);
  progress_->show();
  cancelButton_->show();
  // CancelRun leaves the button disabled, so each new run has to enable it again.
  cancelButton_->setEnabled(true);
  ShowCount(tr("Reading"));
  pollTimer_->start();
  UpdateButtons();
}

// With 1200 rows, 3 of them refused, and the state "Done" this gives "Done: 1,200 units, 3
// refused." in US English. Refused rows are part of the first number.
void CBatchWindow::ShowCount(const QString& state) {
  const std::size_t rows = model_->Table().rows.size();
  const std::size_t refused = model_->RefusedCount();
  QString text = tr("%1: %2 units").arg(state, Count(rows));
  if (refused > 0) text += tr(", %1 refused").arg(Count(refused));
  status_->setText(text + QLatin1Char('.'));
}

// Called by the timer for a run or an export, and once more by OnRunFinished to collect what the
// last tick missed. During an export only the bar moves, so the table being written is left alone.
void CBatchWindow::Poll() {
  if (IsExporting()) {
    progress_->setValue(static_cast<int>(export_->Progress() * 1000));
    return;
  }
  if (!job_) return;
  // Asked for until the model has it; later polls are spared the copy and the job's lock.
  if (!model_->HasHeader())
    if (const std::optional<UnitsHeader> header = job_->Header()) model_->SetHeader(*header);
  std::vector<UnitRow> rows;
  std::vector<UnitResults> results;
  job_->Take(rows, results);
  if (!rows.empty()) {
    // Noted before Append changes the count. Later blocks do not resize the columns, so widths the
    // user has set meanwhile stay.
    const bool first = model_->rowCount() == 0;
    model_->Append(std::move(rows), std::move(results));
    // The columns take the width of the first rows' texts.
    if (first) view_->resizeColumnsToContents();
  }
  progress_->setValue(static_cast<int>(job_->Progress() * 1000));
  // The job has already stopped running when OnRunFinished polls, so the closing state is not
  // preceded by "Reading".
  if (job_->IsRunning()) ShowCount(tr("Reading"));
}

// The last poll must come before the counts and the sorting, since blocks handed over after the
// last tick are still in the job. A table read in 20 ms, before the first tick at 100 ms, reaches
// the model through this call alone. Rows taken before an error or a cancel stay in the view.
void CBatchWindow::OnRunFinished() {
  pollTimer_->stop();
  Poll();
  progress_->hide();
  cancelButton_->hide();
  if (!job_->Error().empty()) {
    const QString text = tr("Cannot read \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path_), QString::fromStdString(job_->Error()));
    status_->setText(text);
    CUserMessages::Show(this, CUserMessages::Kind::Warning, text);
  } else if (job_->Cancelled()) {
    ShowCount(tr("Cancelled; the units after these were not read"));
  } else {
    // Set only here, as the job knows the common unit system only after reading the whole table.
    if (model_->HasHeader()) model_->SetTableUnits(job_->TableUnits());
    ShowCount(tr("Done"));
  }
  if (model_->HasHeader()) {
    // The table's order is the line order; a click on a header sorts by it.
    view_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicator's column, so the indicator has to be set to
    // column 0 first.
    view_->setSortingEnabled(true);
    view_->horizontalHeader()->setSortIndicatorShown(true);
    // Room for the line numbers beside the indicator.
    view_->resizeColumnToContents(0);
  }
  UpdateButtons();
  emit runFinished();
}

// Only raises a flag; the work ends later through finished(), whose slot hides the button.
// Disabling it shows that the click was taken.
void CBatchWindow::CancelRun() {
  if (IsExporting()) export_->Cancel();
  else if (IsRunning()) job_->Cancel();
  else return;
  cancelButton_->setEnabled(false);
}

// Export needs a header but no rows, so an empty table can be written too. Opening and comparing
// only read the model and stay available during an export.
void CBatchWindow::UpdateButtons() {
  const bool running = IsRunning();
  const bool rows = model_->rowCount() > 0;
  exportButton_->setEnabled(!running && !IsExporting() && model_->HasHeader());
  const bool selected = rows && view_->selectionModel()->hasSelection();
  openButton_->setEnabled(selected && !running);
  compareButton_->setEnabled(selected && !running);
}

// Fills `rows` with indices into the model's table, not the view's rows, and leaves out refused
// units: 5 selected with 2 refused give 3. True means the caller may go on; on false the user has
// been told why or has answered No. `what` is the question and must hold a %1 for the number.
bool CBatchWindow::SelectedAnalysed(const QString& what, std::vector<std::size_t>& rows) {
  rows.clear();
  std::size_t selected = 0;
  // The ranges, not an index a cell: a whole table may be selected.
  for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) {
      // Counts refused rows as well, so that an empty result can be told apart below: nothing
      // selected, or nothing analysed among the selected.
      ++selected;
      // Sorting reorders the view but not the table, so a view row has to be translated before it
      // indexes the table.
      const std::size_t tableRow = model_->TableRow(row);
      if (model_->Table().rows[tableRow].status.empty()) rows.push_back(tableRow);
    }
  }
  if (rows.empty()) {
    CUserMessages::Show(this, CUserMessages::Kind::Information,
                        selected ? tr("None of the selected units was analysed.") : tr("Select the units first."));
    return false;
  }
  // Both limits count analysed units only. Exactly kMostAtOnce still passes, and exactly kAskAbove
  // passes without a question.
  if (rows.size() > static_cast<std::size_t>(kMostAtOnce)) {
    CUserMessages::Show(this, CUserMessages::Kind::Information,
                        tr("%1 units are selected; %2 at most can be taken at once.")
                            .arg(Count(rows.size()), Count(kMostAtOnce)));
    return false;
  }
  if (rows.size() <= static_cast<std::size_t>(kAskAbove)) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Quarzel"), what.arg(rows.size()),
                  QMessageBox::Yes | QMessageBox::No, this);
  // Return and Escape both answer No, so many windows are not opened by a stray key.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return IUserInteraction::Current().RunDialog(box) == QMessageBox::Yes;
}

void CBatchWindow::ExportResults() {
  if (IsRunning() || IsExporting() || !model_->HasHeader()) return;
  // completeBaseName drops only the last suffix: "site.units.csv" proposes
  // "site.units-results.csv".
  const QString proposed =
      CUserFolder::WritableProposal(QFileInfo(path_).completeBaseName() + QStringLiteral("-results.csv"));
  const QString filter = tr("CSV Files (*.csv)") + QStringLiteral(";;") + tr("JSON Files (*.json)") +
                         QStringLiteral(";;") + tr("Excel Workbooks (*.xlsx)") + QStringLiteral(";;") +
                         tr("All Files (*)");
  const QString path = IUserInteraction::Current().ChooseDocumentSaveFile(this, tr("Export Results"), proposed, filter);
  if (path.isEmpty()) return;
  // The previous export is deleted here and not in OnExportFinished, which reads its outcome and
  // is still being called from inside that object.
  delete export_;
  export_ = new CBatchExport(this);
  connect(export_, &CBatchExport::finished, this, &CBatchWindow::OnExportFinished);
  exportPath_ = path;
  // The table stays as it is while it is written: no run goes, and sorting
  // moves only the view's index.
  export_->Start(QFile::encodeName(path).toStdString(), model_->Table(), model_->Results(), model_->TableUnits());
  progress_->setValue(0);
  progress_->show();
  cancelButton_->show();
  cancelButton_->setEnabled(true);
  status_->setText(tr("Writing %1...").arg(QDir::toNativeSeparators(path)));
  pollTimer_->start();
  UpdateButtons();
}

// Written is asked first because a cancel may come too late: a workbook, or text below one piece,
// is still written whole and reported as such. The cancel test compares the text of the error, not
// a pointer.
void CBatchWindow::OnExportFinished() {
  pollTimer_->stop();
  progress_->hide();
  cancelButton_->hide();
  const QString path = QDir::toNativeSeparators(exportPath_);
  if (export_->Written()) {
    status_->setText(tr("Results of %1 units written to %2.").arg(Count(model_->Table().rows.size()), path));
  } else if (export_->Error() == kExportCancelled) {
    status_->setText(tr("Export cancelled; %1 was not written.").arg(path));
  } else {
    status_->setText(tr("%1 was not written.").arg(path));
    CUserMessages::Show(this, CUserMessages::Kind::Error,
                        tr("Cannot write %1: %2").arg(path, QString::fromStdString(export_->Error())));
  }
  UpdateButtons();
  emit exportFinished();
}

// Does nothing without an opener_. It passes on each unit's name and inputs, not the results in
// the table.
void CBatchWindow::OpenSelected() {
  if (!opener_ || IsRunning()) return;
  std::vector<std::size_t> rows;
  if (!SelectedAnalysed(tr("Open %1 units as analyses, each in a window of its own?"), rows)) return;
  for (std::size_t row : rows) opener_(model_->Table().rows[row].name, model_->Table().rows[row].inputs);
}

void CBatchWindow::CompareSelected() {
  if (IsRunning()) return;
  std::vector<std::size_t> rows;
  if (!SelectedAnalysed(tr("Compare %1 units in one picture?"), rows)) return;
  std::vector<ComparedAnalysis> analyses;
  for (std::size_t row : rows) {
    const UnitRow& unit = model_->Table().rows[row];
    // Each unit gets a document of its own, which is moved into the list handed to the compare
    // window.
    auto document = std::make_shared<CTessaraDoc>();
    Apply(unit.inputs, document->model());
    document->setTitle(unit.name.empty() ? std::string(kDefaultProjectTitle) : unit.name);
    const QString name = unit.name.empty() ? tr("line %1").arg(unit.line) : QString::fromStdString(unit.name);
    analyses.push_back({std::move(document), name});
  }
  CCompareWindow* compare = compareWindow();
  // A window still open is reused and keeps its size. WA_DeleteOnClose destroys a closed one, so
  // the next comparison makes a new one.
  if (!compare) {
    compare = new CCompareWindow(settings_, this);
    compare->setAttribute(Qt::WA_DeleteOnClose);
    QSize size = compare->sizeHint();
    // Width and height are capped separately: a hint of 2000 by 800 on an available 1600 by 1000
    // becomes 1440 by 800.
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 0.9);
    compare->resize(size);
    compare_ = compare;
  }
  // Set on every call, since a reused window may still name a table opened earlier.
  compare->setWindowTitle(tr("Compare Selected Units - %1").arg(QFileInfo(path_).fileName()));
  compare->SetAnalyses(std::move(analyses));
  compare->show();
  compare->raise();
  compare->activateWindow();
}
