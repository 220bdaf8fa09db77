// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CUncertaintyDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "document/CSafeFileWriter.h"
#include "model/CNumericLocale.h"
#include "picture/CImageExporter.h"
#include "report/AxisTitles.h"
#include "uncertainty/CSampleAnalysis.h"
#include "uncertainty/ResultsCsv.h"
#include "uncertaintyui/CDistributionInputs.h"
#include "uncertaintyui/CUncertaintyJob.h"
#include "uncertaintyui/CUncertaintyPlotWidget.h"
#include "uncertaintyui/CUncertaintyTableModel.h"
#include "uncertaintyui/UncertaintyPlotStyle.h"
#include "widgets/CUserFolder.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// Steps of the progress bar from empty to full; OnProgressTick multiplies the job's fraction by
// it.
constexpr int kProgressSteps = 1000;
constexpr int kProgressIntervalMs = 50;

// Indexed by PlotPage, so the titles must stand in the order of its values.
const char* const kPageTitles[CUncertaintyDlg::kPlotPages] = {"Histogram", "Envelope band", "Tornado"};

QString Seconds(double s) {
  return s < 1 ? QString::fromStdString(FormatC("%.0f ms", s * 1000)) : QString::fromStdString(FormatC("%.2f s", s));
}

}  // namespace

// Builds the widgets, then puts the saved state into them, and sizes the window last, since the
// sizes depend on the finished contents. No run starts here: the table and the plots stay empty
// until StartRun.
CUncertaintyDlg::CUncertaintyDlg(const CHoekBrownModel& analysis, const QString& documentName,
                                 const UncertaintyDialogState& state, int decimalPlaces, QWidget* parent)
    : QDialog(parent),
      analysis_(analysis),
      stressUnit_(analysis.StressUnitLabel(false)),
      documentName_(documentName),
      state_(state),
      decimalPlaces_(decimalPlaces) {
  setWindowTitle(tr("Uncertainty - %1").arg(documentName));
  setSizeGripEnabled(true);

  auto* inputsBox = new QGroupBox(tr("Inputs"));
  // The analysis supplies the first values of the inputs; the saved distributions replace them
  // further down, once the widgets exist.
  InputValues values{};
  analysis.GetInputs(values[kInputSigci], values[kInputMi], values[kInputGSI], values[kInputD]);
  inputs_ = new CDistributionInputs(values, stressUnit_);
  auto* inputsLayout = new QVBoxLayout(inputsBox);
  inputsLayout->addWidget(inputs_);
  auto* note =
      new QLabel(tr("Samples stay inside each input's valid range (truncated, never clamped); "
                    "means start at the analysis values."));
  note->setWordWrap(true);
  inputsLayout->addWidget(note);
  inputsLayout->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(inputsBox, 3);
  top->addWidget(BuildRunBox(), 1);

  auto* buttons = new QHBoxLayout;
  copy_ = new QPushButton(tr("&Copy"));
  copy_->setToolTip(tr("Put the results table on the clipboard as tab-separated text"));
  export_ = new QPushButton(tr("&Export CSV..."));
  export_->setToolTip(tr("Write the results table to a CSV file"));
  exportPlot_ = new QPushButton(tr("Export &Plot..."));
  exportPlot_->setToolTip(tr("Write the plot shown as a JPEG, BMP, PNG, SVG or PDF file"));
  auto* close = new QPushButton(tr("Close"));
  // Push buttons in a dialog are auto-default and would take the Enter key when focused. Switching
  // that off here leaves Enter to Run, the default button.
  for (QPushButton* button : {copy_, export_, exportPlot_, close}) button->setAutoDefault(false);
  buttons->addWidget(copy_);
  buttons->addWidget(export_);
  buttons->addWidget(exportPlot_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  connect(copy_, &QPushButton::clicked, this, &CUncertaintyDlg::CopyTable);
  connect(export_, &QPushButton::clicked, this, &CUncertaintyDlg::ExportCsv);
  connect(exportPlot_, &QPushButton::clicked, this, &CUncertaintyDlg::ExportPlot);
  connect(close, &QPushButton::clicked, this, &CUncertaintyDlg::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildResults(), 1);
  layout->addLayout(buttons);

  // From here the saved state is applied. The signals are already connected, so a changed index
  // runs its handler: ShowChosenOutput returns at once because there is no result yet, and the
  // band plot learns which stress space to show.
  inputs_->SetDistributions(state.inputs);
  samples_->setValue(state.samples);
  seed_->setText(QString::number(static_cast<qulonglong>(state.seed)));
  // Index 1 stands for Latin hypercube here, in State and in ReadSettings; it follows the order in
  // which BuildRunBox adds the entries.
  method_->setCurrentIndex(state.method == SamplingMethod::kLatinHypercube ? 1 : 0);
  output_->setCurrentIndex(state.output);
  // A saved index outside the pages falls back to the first one, and the next line treats the
  // band's choice in the same way.
  tabs_->setCurrentIndex(state.plotPage >= 0 && state.plotPage < kPlotPages ? state.plotPage : 0);
  bandShown_->setCurrentIndex(state.bandCurves >= 0 && state.bandCurves < bandShown_->count() ? state.bandCurves : 0);
  tableModel_->ClearResults(stressUnit_);
  ClearPlots(tr("Press Run to sample the analysis."));
  // With no result yet this leaves Run enabled and turns off Cancel, Copy and both exports.
  SetRunning(false);

  // Roomy on a large screen, inside a small one.
  QSize size(1360, 940);
  // The window takes at most 92 % of the free screen. With 1280 by 720 free, the wanted size
  // shrinks to 1178 by 662. The minimum size hint may enlarge it again, but is itself held to the
  // same limit.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QSize room = screen->availableSize() * 0.92;
    size = size.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
  }
  resize(size);
  // Must follow the resize, because it compares the columns' need with the width the window has
  // now.
  FitTableWidth();
}

// The job is let go first, so that its finished signal cannot reach a dialog that is being
// destroyed.
CUncertaintyDlg::~CUncertaintyDlg() {
  AbandonRun();
  // QDialog's destructor hides the table, which can change its scroll range:
  // by then this object is only a QDialog, so nothing may call back into it.
  table_->horizontalScrollBar()->disconnect(this);
}

// Creates the run settings, the buttons and the progress display, and connects them. The timer
// stays stopped until StartRun; the box gets its parent when the constructor adds it to a layout.
QWidget* CUncertaintyDlg::BuildRunBox() {
  auto* box = new QGroupBox(tr("Run"));
  samples_ = new QSpinBox;
  // The spin box enforces the range, which is why ReadSettings takes the sample count without a
  // check.
  samples_->setRange(1, kMaxSamples);
  samples_->setSingleStep(1000);
  samples_->setAlignment(Qt::AlignRight);
  samples_->setToolTip(tr("Samples, each one analysis: 1 to 1,000,000"));
  seed_ = new QLineEdit;
  seed_->setAlignment(Qt::AlignRight);
  seed_->setToolTip(tr("The same seed gives the same results on any computer and any number of cores"));
  method_ = new QComboBox;
  // The order of the two entries matters, since the method is read back by index.
  method_->addItem(tr("Monte Carlo"));
  method_->addItem(tr("Latin hypercube"));
  method_->setToolTip(tr("Latin hypercube spreads the samples evenly over each input's distribution"));
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->addRow(tr("&Samples:"), samples_);
  form->addRow(tr("S&eed:"), seed_);
  form->addRow(tr("Sa&mpling:"), method_);

  run_ = new QPushButton(tr("&Run"));
  run_->setDefault(true);
  cancel_ = new QPushButton(tr("Ca&ncel"));
  cancel_->setAutoDefault(false);
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(run_);
  runRow->addWidget(cancel_);
  progress_ = new QProgressBar;
  progress_->setRange(0, kProgressSteps);
  progress_->setTextVisible(false);
  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setMinimumWidth(status_->fontMetrics().averageCharWidth() * 34);
  // Room for a status of two lines ("800 samples, Monte Carlo, seed 7, in
  // 12 ms"): a wrapped label's height does not reach the row's layout.
  status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());

  auto* layout = new QVBoxLayout(box);
  layout->addLayout(form);
  layout->addLayout(runRow);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addStretch(1);

  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(kProgressIntervalMs);
  connect(progressTimer_, &QTimer::timeout, this, &CUncertaintyDlg::OnProgressTick);
  connect(run_, &QPushButton::clicked, this, &CUncertaintyDlg::StartRun);
  connect(cancel_, &QPushButton::clicked, this, &CUncertaintyDlg::CancelRun);
  return box;
}

// Builds the table, the output chooser and the plot pages. The chooser holds the chosen output: a
// selected row only sets the chooser, and the chooser's signal then redraws the plots and brings
// the table into line.
QWidget* CUncertaintyDlg::BuildResults() {
  auto* tableBox = new QGroupBox(tr("Results"));
  tableModel_ = new CUncertaintyTableModel(this);
  table_ = new QTableView;
  table_->setModel(tableModel_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->horizontalHeader()->setMinimumSectionSize(
      table_->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")));
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Ten rows of one line each: as tall as they need, scrolled on a small screen.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  FitTableHeight();
  // A horizontal scroll bar takes height from the rows, so the limits are worked out again when
  // its range changes. The destructor cuts this connection.
  connect(table_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CUncertaintyDlg::FitTableHeight);
  table_->setToolTip(
      tr("The 5 % fractile is the usual characteristic value of a strength. Choose a row to "
         "show that output's histogram and tornado."));
  output_ = new QComboBox;
  output_->setToolTip(tr("The output the histogram and the tornado show"));
  // The entry's index, the UncertainOutput value and the table's row are one and the same number;
  // SetOutput, Output and the selection handlers convert between them by a plain cast.
  for (int o = 0; o < kOutputCount; ++o)
    output_->addItem(uncertaintyplot::OutputDescription(static_cast<UncertainOutput>(o)));
  auto* outputLabel = new QLabel(tr("Histogram and tornado &of:"));
  outputLabel->setBuddy(output_);
  auto* outputRow = new QHBoxLayout;
  outputRow->addWidget(outputLabel);
  outputRow->addWidget(output_, 1);
  auto* tableLayout = new QVBoxLayout(tableBox);
  // The table takes the height first, up to its rows; what is left stays below.
  tableLayout->addWidget(table_, 1);
  tableLayout->addLayout(outputRow);
  tableLayout->addStretch(0);
  // A row the user selects chooses the output. The table also gets a current
  // row, unselected, when the focus merely passes to it (as when Run is
  // pressed and disabled): that one chooses nothing.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // Deselection arrives with nothing selected, and ShowOutcome raises the flag while it
            // refills the table. Neither is a choice by the user, so the output stays as it is.
            if (resettingTable_ || selected.isEmpty()) return;
            SetOutput(static_cast<UncertainOutput>(selected.indexes().first().row()));
          });

  tabs_ = new QTabWidget;
  // Each widget gets a callback that draws the plot's current contents. New data therefore does
  // not show by itself: whoever changes a plot must also call update() on its widget.
  plotWidgets_[kHistogramPage] = new CUncertaintyPlotWidget(PlotDrawer(kHistogramPage));
  plotWidgets_[kBandPage] = new CUncertaintyPlotWidget(PlotDrawer(kBandPage));
  plotWidgets_[kTornadoPage] = new CUncertaintyPlotWidget(PlotDrawer(kTornadoPage));
  tabs_->addTab(plotWidgets_[kHistogramPage], tr(kPageTitles[kHistogramPage]));
  // The band's page is still missing between these two. It is inserted at kBandPage below, and
  // only then does a tab's index equal its PlotPage value, which the tooltips and ShownPlotPicture
  // count on.
  tabs_->addTab(plotWidgets_[kTornadoPage], tr(kPageTitles[kTornadoPage]));

  // Runs for a choice in the box as well as for one made through the table. The round trip ends by
  // itself, because setting the index the box already has sends no signal.
  connect(output_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    ShowChosenOutput();
    const int row = output_->currentIndex();
    // Selects the matching row unless it is already the current one.
    if (table_->currentIndex().row() != row) table_->selectRow(row);
  });

  // On the band's page: both stress spaces, or one of them large.
  bandShown_ = new QComboBox;
  bandShown_->addItem(tr("Both stress spaces"));
  bandShown_->addItem(tr("Principal stresses"));
  bandShown_->addItem(tr("Normal and shear stress"));
  auto* shownLabel = new QLabel(tr("S&how:"));
  shownLabel->setBuddy(bandShown_);
  auto* shownRow = new QHBoxLayout;
  shownRow->setContentsMargins(6, 4, 6, 0);
  shownRow->addWidget(shownLabel);
  shownRow->addWidget(bandShown_);
  shownRow->addStretch(1);
  auto* bandPage = new QWidget;
  bandPage->setAutoFillBackground(true);
  bandPage->setBackgroundRole(QPalette::Base);
  auto* bandLayout = new QVBoxLayout(bandPage);
  bandLayout->setContentsMargins(0, 0, 0, 0);
  bandLayout->setSpacing(0);
  bandLayout->addLayout(shownRow);
  bandLayout->addWidget(plotWidgets_[kBandPage], 1);
  tabs_->insertTab(kBandPage, bandPage, tr(kPageTitles[kBandPage]));
  connect(bandShown_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int shown) {
    // The index is cast directly, so the entries above must keep the order of
    // CEnvelopeBandPlot::Shown.
    band_.SetShown(static_cast<CEnvelopeBandPlot::Shown>(shown));
    plotWidgets_[kBandPage]->update();
  });
  tabs_->setTabToolTip(kHistogramPage, tr("The chosen output over the samples, with its 5, 50 and 95 % fractiles"));
  tabs_->setTabToolTip(kBandPage, tr("The 5 to 95 % range of the samples' envelopes over the analysis's envelope"));
  tabs_->setTabToolTip(kTornadoPage, tr("The chosen output with one input at a time at its 5 and 95 % fractiles"));

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(tableBox);
  splitter->addWidget(tabs_);
  // When the window grows, the extra width goes to the plots and the table keeps its own.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  // FitTableWidth divides the space through this pointer and expects the table's box as widget 0
  // and the tabs as widget 1.
  splitter_ = splitter;
  return splitter;
}

// Gives the drawing function for one page, shared by the widget on screen and by the picture
// export, so both draw the same plot. The cast is needed because drawing sets margins and geometry
// in the plot. The function holds a pointer to the dialog and must not be called after the dialog
// is gone.
CUncertaintyDlg::PlotDrawFunction CUncertaintyDlg::PlotDrawer(PlotPage page) const {
  auto* self = const_cast<CUncertaintyDlg*>(this);
  switch (page) {
    case kHistogramPage:
      return [self](QPainter& p, const QRect& r) { self->histogram_.Draw(p, r); };
    case kBandPage:
      return [self](QPainter& p, const QRect& r) { self->band_.Draw(p, r); };
    default:
      return [self](QPainter& p, const QRect& r) { self->tornado_.Draw(p, r); };
  }
}

// Collects the state to keep for the next time. It starts from the state the dialog was opened
// with, so a field that cannot be read keeps its former value. Unlike ReadSettings it shows no
// message and cannot fail.
UncertaintyDialogState CUncertaintyDlg::State() const {
  UncertaintyDialogState state = state_;
  state.inputs = inputs_->ReadOr(state_.inputs);
  state.samples = samples_->value();
  bool ok = false;
  const qulonglong seed = seed_->text().trimmed().toULongLong(&ok);
  // An unreadable or too large seed is passed over, leaving the one from state_.
  if (ok && seed <= kMaxSeed) state.seed = seed;
  state.method = method_->currentIndex() == 1 ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;
  state.output = Output();
  state.plotPage = tabs_->currentIndex();
  state.bandCurves = bandShown_->currentIndex();
  return state;
}

// Stops at the first field it cannot use, tells the user, moves the focus there and returns false.
// The settings may then be partly filled, so the caller must discard them.
bool CUncertaintyDlg::ReadSettings(UncertaintySettings& settings) {
  QString error;
  QWidget* field = nullptr;
  if (!inputs_->Read(settings.inputs, error, field)) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning, error);
    if (field) field->setFocus();
    return false;
  }
  const QString seedText = seed_->text().trimmed();
  bool ok = false;
  // The conversion alone would accept a leading plus sign, as in "+7". The test of the first
  // character below turns that away, and it needs a text that is not empty.
  const qulonglong seed = seedText.toULongLong(&ok);
  // Digits only, as the command line's --seed takes them.
  if (!ok || seed > kMaxSeed || seedText.isEmpty() || !seedText.at(0).isDigit()) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning,
                        tr("Seed: \"%1\" is not a whole number from 0 to %2.").arg(seed_->text()).arg(kMaxSeed));
    seed_->setFocus();
    return false;
  }
  settings.seed = seed;
  settings.samples = samples_->value();
  settings.method = method_->currentIndex() == 1 ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;
  settings.threads = threads_;
  settings.histogramBins = kHistogramBins;
  settings.bandPoints = kBandPoints;
  return true;
}

// Returns true only if a run has really begun. A run already going, an unusable field or a refused
// start leaves the controls and the results as they were.
bool CUncertaintyDlg::StartRun() {
  if (IsRunning()) return false;
  UncertaintySettings settings;
  if (!ReadSettings(settings)) return false;
  // The job is made on first use and serves later runs too. It is connected here, together with
  // its creation, so that repeated runs do not call OnJobFinished several times over.
  if (!job_) {
    job_ = new CUncertaintyJob(this);
    connect(job_, &CUncertaintyJob::finished, this, &CUncertaintyDlg::OnJobFinished);
  }
  if (!job_->Start(analysis_, settings)) return false;
  // Kept only after the job has accepted the settings.
  lastSettings_ = settings;
  status_->setText(tr("Sampling %1 analyses...").arg(QLocale(QLocale::English).toString(settings.samples)));
  progress_->setValue(0);
  // Locks the input fields for as long as the job runs; OnJobFinished unlocks them.
  SetRunning(true);
  progressTimer_->start();
  return true;
}

// Only asks the job to stop. The dialog stays in its running state until OnJobFinished arrives,
// and the Cancel button is disabled meanwhile so that the request is made once.
void CUncertaintyDlg::CancelRun() {
  if (!IsRunning()) return;
  job_->Cancel();
  status_->setText(tr("Cancelling..."));
  cancel_->setEnabled(false);
}

bool CUncertaintyDlg::IsRunning() const { return job_ && job_->IsRunning(); }

// Sets the table's height limits: at most its full contents, at least four rows. Ten rows of 25
// pixels have a length of 250, and 250 * 4 / 10 leaves 100 pixels for rows before the header,
// scroll bar and frame are added.
void CUncertaintyDlg::FitTableHeight() {
  const QHeaderView* columns = table_->horizontalHeader();
  // Before the first layout the header's height may not be final, so its size hint serves as a
  // lower limit.
  const int header = std::max(columns->height(), columns->sizeHint().height());
  const int rows = table_->verticalHeader()->length();
  const QScrollBar* bar = table_->horizontalScrollBar();
  // The scroll bar counts only when there is something to scroll.
  const int scroll = bar->maximum() > bar->minimum() ? bar->sizeHint().height() : 0;
  const int frame = 2 * table_->frameWidth();
  table_->setMaximumHeight(header + rows + scroll + frame);
  table_->setMinimumHeight(header + rows * 4 / kOutputCount + scroll + frame);
}

// Puts the controls in the state for running or idle. Copy and the exports also need a result, so
// shown_ must be up to date before this is called.
void CUncertaintyDlg::SetRunning(bool running) {
  run_->setEnabled(!running);
  cancel_->setEnabled(running);
  inputs_->setEnabled(!running);
  samples_->setEnabled(!running);
  seed_->setEnabled(!running);
  method_->setEnabled(!running);
  copy_->setEnabled(!running && shown_);
  export_->setEnabled(!running && shown_);
  exportPlot_->setEnabled(!running && shown_);
}

// The job is polled by the timer and its fraction rounded to a step: 0.256 gives 256. The job may
// already have been let go, hence the test.
void CUncertaintyDlg::OnProgressTick() {
  if (job_) progress_->setValue(static_cast<int>(std::lround(job_->Progress() * kProgressSteps)));
}

// Takes the outcome from the job and handles its three endings. Only a finished run replaces
// shown_; after a cancelled or failed one the earlier table and plots remain and can still be
// exported.
void CUncertaintyDlg::OnJobFinished() {
  progressTimer_->stop();
  UncertaintyOutcome outcome = job_->TakeOutcome();
  if (outcome.status == RunStatus::kDone) {
    shown_ = std::make_unique<UncertaintyOutcome>(std::move(outcome));
    progress_->setValue(kProgressSteps);
    ShowOutcome();
  } else if (outcome.status == RunStatus::kCancelled) {
    progress_->setValue(0);
    status_->setText(shown_ ? tr("Cancelled; the results of the last run stay.") : tr("Cancelled."));
  } else {
    progress_->setValue(0);
    status_->setText(tr("The run has no results."));
    CUserMessages::Show(this, CUserMessages::Kind::Warning, QString::fromStdString(outcome.error));
  }
  // Comes after shown_ is settled, because the export buttons depend on it. The signal goes out
  // last, so its receivers find the dialog idle.
  SetRunning(false);
  emit runEnded();
}

// Spreads a new result over the table, the plots and the status line. The band is set only here,
// since it does not depend on the chosen output; the histogram and the tornado are left to
// ShowChosenOutput.
void CUncertaintyDlg::ShowOutcome() {
  const UncertaintyResult& r = shown_->result;
  // Selection changes caused by refilling the table must not alter the chosen output.
  resettingTable_ = true;
  tableModel_->SetResults(r.summaries, stressUnit_, decimalPlaces_);
  resettingTable_ = false;
  FitTableWidth();
  // Selecting the row of the output already chosen sends no signal from the chooser, so
  // ShowChosenOutput has to be called explicitly below.
  table_->selectRow(Output());
  const AxisTitles titles = AxisTitlesOf(analysis_);
  band_.SetBand(r.band, QString::fromStdString(titles.principalX), QString::fromStdString(titles.principalY),
                QString::fromStdString(titles.shearX), QString::fromStdString(titles.shearY));
  ShowChosenOutput();
  const QString method =
      r.settings.method == SamplingMethod::kLatinHypercube ? tr("Latin hypercube") : tr("Monte Carlo");
  // Samples, method and seed come from the result and not from the fields, which the user may have
  // edited since.
  status_->setText(tr("%1 samples, %2, seed %3, in %4.")
                       .arg(QLocale(QLocale::English).toString(r.settings.samples))
                       .arg(method)
                       .arg(static_cast<qulonglong>(r.settings.seed))
                       .arg(Seconds(shown_->seconds)));
  plotWidgets_[kBandPage]->update();
}

// Hands the chosen output's figures to the histogram and the tornado. Before the first run it does
// nothing, so the chooser can be used at any time and the plots keep their message.
void CUncertaintyDlg::ShowChosenOutput() {
  if (!shown_) return;
  const UncertainOutput o = Output();
  const std::size_t oo = static_cast<std::size_t>(o);
  const UncertaintyResult& r = shown_->result;
  const QString title = uncertaintyplot::OutputTitle(o, stressUnit_);
  const QString unit = uncertaintyplot::OutputUnit(o, stressUnit_);
  histogram_.SetOutput(r.summaries[oo], r.analysis[oo], static_cast<std::size_t>(r.settings.samples), title, unit);
  // Each output has its own tornado error. If the text is not empty it takes the tornado's place
  // on the page, while the histogram is still shown.
  if (shown_->tornadoErrors[oo].empty())
    tornado_.SetTornado(shown_->tornadoes[oo], shown_->correlations[oo], title, unit, stressUnit_);
  else
    tornado_.Clear(QString::fromStdString(shown_->tornadoErrors[oo]));
  plotWidgets_[kHistogramPage]->update();
  plotWidgets_[kTornadoPage]->update();
}

void CUncertaintyDlg::ClearPlots(const QString& message) {
  histogram_.Clear(message);
  band_.Clear(message);
  tornado_.Clear(message);
  for (CUncertaintyPlotWidget* w : plotWidgets_) w->update();
}

// A value outside the outputs is ignored. A changed index does the rest through the chooser's
// signal.
void CUncertaintyDlg::SetOutput(UncertainOutput output) {
  if (output >= 0 && output < kOutputCount) output_->setCurrentIndex(output);
}

// With no current entry the index is -1, and kOutputC stands in, so callers can use the value as
// an array index without a test.
UncertainOutput CUncertaintyDlg::Output() const {
  const int o = output_->currentIndex();
  return o >= 0 && o < kOutputCount ? static_cast<UncertainOutput>(o) : kOutputC;
}

void CUncertaintyDlg::ShowPlotPage(PlotPage page) { tabs_->setCurrentIndex(page); }

// Text of the last finished run, or an empty string before there is one.
std::string CUncertaintyDlg::TableText() const {
  return shown_ ? ResultsTableText(shown_->result, stressUnit_) : std::string();
}

std::string CUncertaintyDlg::CsvText() const {
  return shown_ ? ResultsCsvText(shown_->result, stressUnit_) : std::string();
}

void CUncertaintyDlg::CopyTable() {
  if (!shown_) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(TableText()));
}

// Proposes a name made from the document's: "slope.v2.txt" gives "slope.v2-uncertainty.csv",
// because only the last suffix is dropped.
void CUncertaintyDlg::ExportCsv() {
  if (!shown_) return;
  const QString proposed = CUserFolder::WritableProposal(QFileInfo(documentName_).completeBaseName() +
                                                        QStringLiteral("-uncertainty.csv"));
  const QString path = IUserInteraction::Current().ChooseDocumentSaveFile(
      this, tr("Export CSV"), proposed, tr("CSV Files (*.csv)") + QStringLiteral(";;") + tr("All Files (*)"));
  // An empty path means that the user closed the file dialog without a choice, which is no error.
  if (path.isEmpty()) return;
  std::string error;
  // Only a failure is reported. The two-argument arg() fills both places in one pass, so a "%2"
  // inside the path is not taken for a placeholder.
  if (!WriteFileAtomically(path.toStdString(), CsvText(), error))
    CUserMessages::Show(this, CUserMessages::Kind::Error,
                        tr("Cannot write %1: %2").arg(path, QString::fromStdString(error)));
}

// Ends the dialog's interest in a run without waiting for it. May be called repeatedly, as on
// closing and again in the destructor: the second call finds no job and returns.
void CUncertaintyDlg::AbandonRun() {
  if (!job_) return;
  progressTimer_->stop();
  // Cuts the signals before the job is released, so that OnJobFinished cannot run for an abandoned
  // job.
  disconnect(job_, nullptr, this, nullptr);
  // A job with no run going is deleted with the dialog; a running one lets
  // go of it and ends by itself.
  if (job_->IsRunning()) job_->Abandon();
  // IsRunning now gives false, and the next StartRun makes a new job.
  job_ = nullptr;
}

// Reached from Close and from the Escape key. The abandoned job will send no end, so the controls
// are set to idle here, ready for the dialog to be shown again; runEnded is not emitted.
void CUncertaintyDlg::reject() {
  AbandonRun();
  SetRunning(false);
  QDialog::reject();
}

// QDialog answers the close event of a visible dialog by calling reject(), where AbandonRun then
// has nothing left to do.
void CUncertaintyDlg::closeEvent(QCloseEvent* event) {
  AbandonRun();
  QDialog::closeEvent(event);
}

void CUncertaintyDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The header's height and the table's frame are known once the style has laid
  // them out.
  FitTableHeight();
  FitTableWidth();
}

// The figures shown, or before a run figures one digit longer than the
// analysis's own results: a run's spread seldom reaches further.
int CUncertaintyDlg::ColumnWidthNeeded() const {
  // One width serves every column: the widest of a sample figure, the figures themselves and the
  // column headings.
  const QFontMetrics fm = table_->fontMetrics();
  const int margin = fm.horizontalAdvance(QLatin1Char('0')) + 6;
  int width = fm.horizontalAdvance(QStringLiteral("0000.000")) + margin;
  if (tableModel_->HasResults()) {
    for (int row = 0; row < tableModel_->rowCount(); ++row)
      for (int column = 0; column < tableModel_->columnCount(); ++column)
        width = std::max(width, fm.horizontalAdvance(tableModel_->CellText(row, column)) + margin);
  } else {
    // Runs the analysis once with its own inputs, which yields typical figures before there are
    // any samples.
    CSampleAnalysis analysis(analysis_);
    OutputValues own{};
    analysis.Run(analysis.AnalysisInputs(), own);
    for (int row = 0; row < kOutputCount; ++row) {
      // A figure that is not finite is measured as zero. Ten times the value adds the extra digit:
      // 3.25 is measured as 32.5.
      const double value = std::isfinite(own[static_cast<std::size_t>(row)]) ? own[static_cast<std::size_t>(row)] : 0.0;
      const QString text = tableModel_->FigureText(row, 10.0 * value, decimalPlaces_);
      width = std::max(width, fm.horizontalAdvance(text) + margin);
    }
  }
  const QHeaderView* header = table_->horizontalHeader();
  for (int column = 0; column < tableModel_->columnCount(); ++column)
    width = std::max(width, header->sectionSizeHint(column));
  return width;
}

// Makes room for the table's columns in steps: it widens the window as far as the screen allows,
// and if the plots still do not fit beside the table, it stacks the two. It can be called again at
// any time, since both arrangements are set up afresh.
void CUncertaintyDlg::FitTableWidth() {
  const int column = ColumnWidthNeeded();
  QHeaderView* header = table_->horizontalHeader();
  header->setMinimumSectionSize(column);
  // Applies pending layout changes, so that the widths read below are current ones.
  if (layout()) layout()->activate();
  QWidget* box = splitter_->widget(0);
  // A heading not yet laid out may report too small a width; the size hint guards against that.
  const int rowHeadings = std::max(table_->verticalHeader()->width(), table_->verticalHeader()->sizeHint().width());
  const int tableWidth = rowHeadings + CUncertaintyTableModel::kColumns * column + 2 * table_->frameWidth() +
                         table_->verticalScrollBar()->sizeHint().width();
  // What the box puts around its table (its frame and margins).
  const int around = box->width() > table_->width() ? box->width() - table_->width() : 30;
  // The 30 pixels above stand in for the box's frame and margins as long as the box is not wider
  // than its table, as before a layout.
  const int boxWidth = tableWidth + around;
  const int plots = tabs_->minimumSizeHint().width();
  // A function and not a value, because the splitter's width changes with the resize below.
  const auto room = [this] { return splitter_->width() - splitter_->handleWidth(); };
  if (boxWidth + plots > room()) {
    // Wider, as far as the screen allows.
    int grow = boxWidth + plots - room();
    // If 1200 pixels are needed and 1100 are there, grow is 100; a window of 1340 on a screen of
    // 1400 gets only 60 of them, and the test below then stacks the plots. A window already wider
    // than the screen gets none.
    if (const QScreen* screen = this->screen())
      grow = std::min(grow, std::max(0, screen->availableSize().width() - width()));
    if (grow > 0) {
      resize(width() + grow, height());
      if (layout()) layout()->activate();
    }
  }
  if (boxWidth + plots > room()) {
    // Too narrow for the two side by side: the plots go below the table.
    splitter_->setOrientation(Qt::Vertical);
    // Below the table the plots may be shorter than beside it.
    tabs_->setMinimumHeight(tabs_->tabBar()->sizeHint().height() + 8 * fontMetrics().height());
    if (layout()) layout()->activate();
    const int height = splitter_->height() - splitter_->handleWidth();
    // The table's box gets its wanted height, but leaves the plots their minimum, and never drops
    // below half. Of 900 pixels, with 600 wanted and a minimum of 200 for the plots, the box takes
    // 600 and the plots 300.
    const int tableBox = std::max(height / 2, std::min(box->sizeHint().height(), height - tabs_->minimumHeight()));
    splitter_->setSizes({tableBox, std::max(0, height - tableBox)});
    return;
  }
  // An earlier call may have stacked the two, so the orientation and the plots' minimum height are
  // both put back.
  splitter_->setOrientation(Qt::Horizontal);
  tabs_->setMinimumHeight(0);
  splitter_->setSizes({boxWidth, std::max(0, room() - boxWidth)});
  // The style's frames and headers as laid out: what the columns still lack.
  if (layout()) layout()->activate();
  // Compares the width the columns need with what the viewport really received, and moves the
  // splitter by the difference. Before the dialog is visible these widths are not final, so the
  // correction waits for the call from showEvent.
  const int lacking = CUncertaintyTableModel::kColumns * column - table_->viewport()->width();
  if (lacking > 0 && isVisible()) splitter_->setSizes({boxWidth + lacking, std::max(0, room() - boxWidth - lacking)});
}

// Describes the visible page at the widget's own size, resolution and pixel ratio, so the exported
// plot is laid out as on the screen.
PictureSource CUncertaintyDlg::ShownPlotPicture() const {
  const auto page = static_cast<PlotPage>(tabs_->currentIndex());
  const CUncertaintyPlotWidget* widget = PlotWidget(page);
  PictureSource picture;
  picture.size = widget->size();
  picture.dpi = widget->logicalDpiY();
  picture.pixelRatio = widget->devicePixelRatioF();
  const QRect area(QPoint(0, 0), picture.size);
  // The page's drawer and the area are captured by value, so a later change of tab does not affect
  // the picture. The drawer still points to this dialog, which has to outlive its use.
  picture.draw = [draw = PlotDrawer(page), area](QPainter& painter) { draw(painter, area); };
  return picture;
}

// Without a result the plots only hold a message, and nothing is exported.
void CUncertaintyDlg::ExportPlot() {
  if (shown_) CImageExporter::Export(this, ShownPlotPicture());
}
