// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CLabDataDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/CTessaraDoc.h"
#include "labdata/CLabClipboardText.h"
#include "labdata/CLabDataGrid.h"
#include "labdata/CLabDataTable.h"
#include "labdata/CLabFitChart.h"
#include "labdata/CTestCountBox.h"
#include "labdata/LabDataResources.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "model/LabFitApply.h"
#include "chart/CChartWidget.h"
#include "widgets/CUserMessages.h"
#include "widgets/NumberEntry.h"

namespace {

QString FromC(const std::string& text) { return QString::fromStdString(text); }

QToolButton* FlatButton(const QString& text, const QString& icon, const QString& tip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setIcon(QIcon(icon));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

QLineEdit* ResultEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 12);
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")) + 12);
  return edit;
}

QString Range(const LabFitRange& range) {
  return FromC(FormatC("%.3f to %.3f", range.low, range.high));
}

// The statistics block's first line: "n: 5   r²: 0.9987   RMS deviation: 1.234 (MPa)",
// or the tests used and why there is no fit.
QString StatisticsText(const LabFitResult& fit, int used, const QString& unit) {
  if (!fit.fitted) {
    const QString why = fit.reason.empty() ? QString() : QStringLiteral("   no fit: ") + FromC(fit.reason);
    return QStringLiteral("n: %1").arg(used) + why;
  }
  const LabFitStatistics& s = fit.statistics;
  return QStringLiteral("n: %1   r²: %2   RMS deviation: %3 %4")
      .arg(s.n)
      .arg(FromC(FormatC("%.4f", s.r2)), FromC(FormatC("%.3f", s.rmse)), unit);
}

// Its second line: the 95 % ranges of mi and sigci (mi's alone when sigci is
// known), or why there are none.
QString RangesText(const LabFitResult& fit, const QString& unit) {
  if (!fit.fitted) return QString();
  const LabFitStatistics& s = fit.statistics;
  if (!s.hasRanges) return QStringLiteral("95 % ranges: none, ") + FromC(s.noRangeReason);
  if (s.sigciKnown) return QStringLiteral("95 % range: mi ") + Range(s.miRange) + QStringLiteral(" (sigci known)");
  return QStringLiteral("95 % ranges: mi ") + Range(s.miRange) + QStringLiteral(", sigci ") + Range(s.sigciRange) +
         QLatin1Char(' ') + unit;
}

}  // namespace

CLabDataDlg::CLabDataDlg(CTessaraDoc& document, DocumentChanged documentChanged, QWidget* parent)
    : QDialog(parent),
      document_(document),
      documentChanged_(std::move(documentChanged)),
      currentUnits_(document.model().GetUnits()),
      restorePoint_(document.model()) {
  InitLabDataResources();
  double sigci = 0, mi = 0, gsi = 0, d = 0;
  document.model().GetInputs(sigci, mi, gsi, d);
  knownSigci_ = sigci;
  BuildControls();
  FillGrid();
  initialised_ = true;
  WriteTestCount();
  RefreshFit();
}

CLabDataDlg::~CLabDataDlg() {
  // Nothing the grid does while the window goes away reaches a dialog that is
  // being destroyed.
  grid_->DiscardEdit();
  grid_->disconnect(this);
  mogiCheck_->disconnect(this);
  sigciKnownCheck_->disconnect(this);
  knownSigciEdit_->disconnect(this);
}

void CLabDataDlg::BuildControls() {
  setWindowTitle(QStringLiteral("Calculate mi, sigci from Lab Data"));
  setSizeGripEnabled(true);

  // Left: the tests.
  auto* labGroup = new QGroupBox(QStringLiteral("Lab Data"), this);
  auto* countLabel = new QLabel(QStringLiteral("Number of Tests:"), labGroup);
  testCountBox_ = new CTestCountBox(labGroup);
  countLabel->setBuddy(testCountBox_);
  table_ = new CLabDataTable(this);
  grid_ = new CLabDataGrid(table_, labGroup);
  grid_->setMinimumSize(260, 240);
  copyButton_ = FlatButton(QStringLiteral("Copy "), QStringLiteral(":/labdata/icons/copy.svg"),
                           QStringLiteral("Copy the contents of the grid to the clipboard"), labGroup);
  pasteButton_ = FlatButton(QStringLiteral("Paste"), QStringLiteral(":/labdata/icons/paste.svg"),
                            QStringLiteral("Paste data from clipboard"), labGroup);
  importButton_ = new QPushButton(QStringLiteral("Import..."), labGroup);
  importButton_->setAutoDefault(false);

  auto* countRow = new QHBoxLayout;
  countRow->addStretch(1);
  countRow->addWidget(countLabel);
  countRow->addWidget(testCountBox_);
  countRow->addStretch(1);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(copyButton_);
  buttonRow->addWidget(pasteButton_);
  buttonRow->addWidget(importButton_);
  auto* labLayout = new QVBoxLayout(labGroup);
  labLayout->addLayout(countRow);
  labLayout->addWidget(grid_, 1);
  labLayout->addLayout(buttonRow);

  auto* pasteNote = new QLabel(
      QStringLiteral("* Copy data from your spreasheet, and then press Paste to have it entered in the grid"), this);
  pasteNote->setWordWrap(true);
  auto* importNote = new QLabel(
      QStringLiteral("* Use Import to read data from a Corevex file\nor a (comma or tab delimited) text file "), this);
  importNote->setWordWrap(true);

  auto* left = new QVBoxLayout;
  left->addWidget(labGroup, 1);
  left->addWidget(pasteNote);
  left->addWidget(importNote);

  // Right: the fit, its chart and the dialog's buttons.
  miEdit_ = ResultEdit(this);
  sigciEdit_ = ResultEdit(this);
  unitLabel_ = new QLabel(QStringLiteral("MPa"), this);
  auto* resultRow = new QHBoxLayout;
  resultRow->addWidget(new QLabel(QStringLiteral("mi:"), this));
  resultRow->addWidget(miEdit_);
  resultRow->addSpacing(16);
  resultRow->addWidget(new QLabel(QStringLiteral("sigci:"), this));
  resultRow->addWidget(sigciEdit_);
  resultRow->addWidget(unitLabel_);
  resultRow->addStretch(1);

  // sigci from uniaxial tests: mi is then fitted alone.
  sigciKnownCheck_ = new QCheckBox(QStringLiteral("sigci known"), this);
  sigciKnownCheck_->setToolTip(QStringLiteral("Fit mi alone, with sigci fixed at this value"));
  knownSigciEdit_ = ResultEdit(this);
  knownSigciEdit_->setReadOnly(false);
  knownSigciEdit_->setText(FromC(FormatC("%g", knownSigci_)));
  knownSigciEdit_->setEnabled(false);
  knownUnitLabel_ = new QLabel(QStringLiteral("MPa"), this);
  auto* knownRow = new QHBoxLayout;
  knownRow->addStretch(1);
  knownRow->addWidget(sigciKnownCheck_);
  knownRow->addWidget(knownSigciEdit_);
  knownRow->addWidget(knownUnitLabel_);

  // The statistics of the fit, two compact lines.
  statisticsLabel_ = new QLabel(this);
  rangesLabel_ = new QLabel(this);
  for (QLabel* label : {statisticsLabel_, rangesLabel_}) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  statisticsLabel_->setToolTip(
      QStringLiteral("n: the tests used; r²: of the line (sig1 - sig3)² against sig3 the fit finds; "
                     "RMS deviation: of sig1 from the fitted envelope"));
  rangesLabel_->setToolTip(QStringLiteral("95 % confidence ranges of the fitted constants; the band on the chart "
                                          "is the 95 % range of the envelope"));

  auto* chartBox = new QGroupBox(this);
  chart_ = new CChartWidget(chartBox);
  chart_->setMinimumSize(280, 240);
  chart_->installEventFilter(this);
  auto* chartLayout = new QVBoxLayout(chartBox);
  chartLayout->setContentsMargins(1, 1, 1, 1);
  chartLayout->addWidget(chart_);

  mogiCheck_ = new QCheckBox(QStringLiteral("Plot Mogi's Line"), this);
  applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  applyButton_->setAutoDefault(false);
  cancelButton_->setAutoDefault(false);
  okButton_->setDefault(true);
  auto* dialogButtons = new QHBoxLayout;
  dialogButtons->addStretch(1);
  dialogButtons->addWidget(applyButton_);
  dialogButtons->addWidget(okButton_);
  dialogButtons->addWidget(cancelButton_);

  auto* right = new QVBoxLayout;
  right->addLayout(resultRow);
  right->addLayout(knownRow);
  right->addWidget(statisticsLabel_);
  right->addWidget(rangesLabel_);
  right->addWidget(chartBox, 1);
  right->addWidget(mogiCheck_);
  right->addLayout(dialogButtons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 0);
  layout->addLayout(right, 1);
  resize(InitialSize());

  connect(testCountBox_, &CTestCountBox::stepped, this, &CLabDataDlg::OnArrow);
  connect(grid_, &CLabDataGrid::contentsChanged, this, &CLabDataDlg::RefreshFit);
  connect(copyButton_, &QToolButton::clicked, this, &CLabDataDlg::Copy);
  connect(pasteButton_, &QToolButton::clicked, this, &CLabDataDlg::Paste);
  connect(importButton_, &QPushButton::clicked, this, &CLabDataDlg::Import);
  connect(mogiCheck_, &QCheckBox::toggled, this, &CLabDataDlg::RefreshFit);
  connect(sigciKnownCheck_, &QCheckBox::toggled, this, [this](bool on) {
    knownSigciEdit_->setEnabled(on);
    if (on) ReadKnownSigci();
    RefreshFit();
  });
  connect(knownSigciEdit_, &QLineEdit::editingFinished, this, &CLabDataDlg::OnKnownSigciChanged);
  connect(applyButton_, &QPushButton::clicked, this, [this] { ApplyFit(); });
  connect(okButton_, &QPushButton::clicked, this, &CLabDataDlg::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &CLabDataDlg::reject);
}

const CChart2D& CLabDataDlg::Chart() const { return chart_->Chart(); }

QSize CLabDataDlg::InitialSize() const {
  // Room for a dozen rows and a chart somewhat taller than wide (tests plot
  // tall and narrow at one scale), on a screen of any size and scale.
  QSize size(760, 640);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() * 0.92);
  return size.expandedTo(minimumSizeHint());
}

// ---- The grid

void CLabDataDlg::FillGrid() {
  const CHoekBrownModel& model = document_.model();
  const int count = model.GetLabCount();
  testCount_ = std::min(count, kMaxTests);
  table_->Fill(model.LabSig3().data(), model.LabSig1().data(), model.LabLeftOut(), testCount_);
  grid_->FitToContents();
  grid_->clearSelection();
  grid_->selectionModel()->clearCurrentIndex();
  UpdateUnitLabels();
  if (count > kMaxTests) {
    const QString text = QStringLiteral("The document holds %1 tests, and the grid takes at most %2: only the first "
                                        "%2 are shown and kept.")
                             .arg(count)
                             .arg(kMaxTests);
    // While the dialog is being built the message waits until it is on screen.
    if (initialised_) ShowMessage(text);
    else openingMessage_ = text;
  }
}

void CLabDataDlg::ResizeGrid() {
  if (!initialised_ || testCount_ < 0) return;
  table_->SetRows(testCount_);
}

void CLabDataDlg::WriteTestCount() { testCountBox_->SetCount(testCount_); }

void CLabDataDlg::OnArrow(int delta) {
  ReadCounts();
  testCount_ = std::max(testCount_ + delta, 0);
  ResizeGrid();
  WriteTestCount();
  // A removed row may have held a test; an added row is empty and changes nothing.
  if (delta < 0) RefreshFit();
}

void CLabDataDlg::UpdateUnitLabels() {
  const QString unit = FromC(document_.model().StressUnitLabel(true));
  table_->SetStressUnit(unit);
  unitLabel_->setText(unit);
  knownUnitLabel_->setText(unit);
}

std::optional<double> CLabDataDlg::KnownSigci() const {
  if (!sigciKnownCheck_->isChecked()) return std::nullopt;
  return knownSigci_;
}

bool CLabDataDlg::ReadKnownSigci() {
  // The side bar's range and words: "sigci: 0 is out of range. ..."
  int application = 0;
  double sig3max = 0, gamma = 0, height = 0;
  document_.model().GetApplication(application, sig3max, gamma, height);
  const QString name = FromC(InputFieldName(InputField::kSigci, application));
  double value = 0;
  QString problem;
  if (ReadEntryNumber(name, knownSigciEdit_->text(), RangeOf(InputField::kSigci), value, problem)) {
    knownSigci_ = value;
    return true;
  }
  ShowMessage(problem);
  knownSigciEdit_->setFocus(Qt::OtherFocusReason);
  knownSigciEdit_->selectAll();
  return false;
}

void CLabDataDlg::OnKnownSigciChanged() {
  if (!sigciKnownCheck_->isChecked()) return;
  if (ReadKnownSigci()) RefreshFit();
}

// ---- The fit

void CLabDataDlg::ReadGrid() {
  ReadCounts();
  table_->NumericPairs(gridPairs_, gridLeftOut_);
  if (testCount_ <= 0) {
    gridPairs_.clear();
    gridLeftOut_.clear();
  }
  document_.model().SetLabData(gridPairs_);
  document_.model().SetLabLeftOut(gridLeftOut_);
}

bool CLabDataDlg::RefreshFit() {
  ReadGrid();
  // The tests used, fitted for mi and sigci, or for mi alone with sigci
  // known. A fit that gives no finite numbers is treated as one that failed:
  // the boxes show 0 and Apply refuses it.
  fit_ = FitLabTests(document_.model(), KnownSigci(), std::string());
  fitted_ = fit_.fitted && std::isfinite(fit_.statistics.mi) && std::isfinite(fit_.statistics.sigci);
  if (!fitted_) fit_.fitted = false;
  fittedMi_ = chartMi_ = fitted_ ? fit_.statistics.mi : 0;
  fittedSigci_ = chartSigci_ = fitted_ ? fit_.statistics.sigci : 0;

  // The possible outliers in the grid, each with its standardised residual.
  std::vector<std::pair<int, double>> outliers;
  if (fitted_) {
    const LabFitStatistics& st = fit_.statistics;
    for (int test : st.outliers) {
      const auto at = std::find(st.used.begin(), st.used.end(), test);
      const size_t k = static_cast<size_t>(at - st.used.begin());
      if (at != st.used.end() && k < st.residuals.size()) outliers.emplace_back(test, st.residuals[k]);
    }
  }
  table_->SetOutliers(outliers);
  DrawFitChart();
  ShowFit();
  return ReadControls();
}

void CLabDataDlg::DrawFitChart() {
  const CHoekBrownModel& model = document_.model();
  CLabFitChart::Picture picture;
  picture.sig3 = &model.LabSig3();
  picture.sig1 = &model.LabSig1();
  picture.leftOut = &model.LabLeftOut();
  picture.band = fitted_ && fit_.statistics.hasRanges ? &fit_.statistics : nullptr;
  picture.fitted = fitted_;
  picture.mi = chartMi_;
  picture.sigci = chartSigci_;
  picture.showMogi = mogiCheck_->isChecked();
  picture.unitLabel = FromC(model.StressUnitLabel(true));
  CLabFitChart::Draw(chart_->Chart(), picture);
  chart_->update();
}

void CLabDataDlg::ShowFit() {
  miEdit_->setText(FromC(FormatC("%.3f", fittedMi_)));
  sigciEdit_->setText(FromC(FormatC("%.3f", fittedSigci_)));
  ShowStatistics();
}

void CLabDataDlg::ShowStatistics() {
  const QString unit = FromC(document_.model().StressUnitLabel(true));
  statisticsLabel_->setText(StatisticsText(fit_, document_.model().GetUsedLabCount(), unit));
  // The line stays when empty, so that the chart does not move.
  rangesLabel_->setText(RangesText(fit_, unit));
}

void CLabDataDlg::ReadCounts() {
  testCount_ = table_->Rows();
  showMogi_ = mogiCheck_->isChecked();
}

bool CLabDataDlg::ReadControls() {
  ReadCounts();
  const auto read = [this](QLineEdit* edit, double limit, const char* limitText, double& member) {
    double value = 0;
    if (ScanC(edit->text().toUtf8().constData(), "%lg", &value) != 1) value = 0;
    if (!(value >= 0 && value <= limit)) {
      ShowMessage(FromC(LabFitLimitMessage(limitText)));
      return false;
    }
    member = value;
    return true;
  };
  if (!read(miEdit_, kLabFitMiLimit, kLabFitMiLimitText, fittedMi_)) return false;
  return read(sigciEdit_, kLabFitSigciLimit, kLabFitSigciLimitText, fittedSigci_);
}

bool CLabDataDlg::ApplyFit() {
  // A cell being edited counts with what was typed, as Enter would store it.
  grid_->CommitEdit();
  // A known sigci counts as typed, as the side bar's fields do.
  if (sigciKnownCheck_->isChecked() && !ReadKnownSigci()) return false;
  if (!RefreshFit()) return false;
  const std::string refusal = LabFitRefusal(fittedMi_, fittedSigci_);
  if (!refusal.empty()) {
    ShowMessage(FromC(refusal));
    return false;
  }
  StoreLabFit(document_.model(), fittedMi_, fittedSigci_);
  if (documentChanged_) documentChanged_();
  // What was applied stays whatever follows: Cancel comes back to here.
  restorePoint_ = document_.model();
  unitsSwitched_ = false;
  return true;
}

void CLabDataDlg::accept() {
  if (ApplyFit()) QDialog::accept();
}

void CLabDataDlg::reject() {
  // A cell still being edited is dropped: committing it as the window closes
  // would store the grid again after the analysis has been put back.
  grid_->DiscardEdit();
  // The refreshes stored the grid's rows, and each unit switch reset sigci,
  // gamma and H, on the way: the whole analysis of the restore point comes
  // back, whatever unit system the dialog ends in.
  document_.model() = restorePoint_;
  // What the side bar and the views showed since a switch is out of date.
  if (unitsSwitched_ && documentChanged_) documentChanged_();
  QDialog::reject();
}

// ---- The clipboard

namespace {

long long CountLines(const QString& text) { return CLabClipboardText::CountLines(text.toStdString()); }

}  // namespace

long long CLabDataDlg::CountClipboardLines() const { return CountLines(QApplication::clipboard()->text()); }

void CLabDataDlg::Copy() {
  if (table_->Rows() == 0) return;
  grid_->selectAll();
  grid_->CopySelection();
  grid_->clearSelection();
}

void CLabDataDlg::GrowForPaste(long long rows) {
  testCount_ = static_cast<int>(std::min<long long>(rows, kMaxTests));
  ResizeGrid();
  WriteTestCount();
}

void CLabDataDlg::Paste() {
  // One copy of the clipboard's text serves the count and the paste.
  const QString text = QApplication::clipboard()->text();
  const long long lines = CountLines(text);
  if (lines < 1) return;
  ReadCounts();

  // The rows the text needs, counted from the first row; above the grid's
  // limit the rest of the text is left out.
  long long needed = 0;
  QModelIndex target;
  if (testCount_ == 0) {
    needed = lines;
    GrowForPaste(needed);
    target = grid_->PastePlace();
  } else {
    const QModelIndex focus = grid_->currentIndex();
    if (focus.isValid()) {
      needed = lines + focus.row();
      if (needed >= testCount_ + 1) GrowForPaste(needed);
      target = focus;
    } else {
      target = grid_->PastePlace();
    }
  }
  grid_->PasteText(text, target);
  RefreshFit();

  if (needed > kMaxTests) {
    const long long pasted = kMaxTests - (target.isValid() ? target.row() : 0);
    ShowMessage(QStringLiteral("The grid takes at most %1 tests: %2 rows were pasted, and the other %3 rows of "
                               "the clipboard were left out.")
                    .arg(kMaxTests)
                    .arg(pasted)
                    .arg(lines - pasted));
  }
}

// ---- Showing and resizing

void CLabDataDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (openingMessage_.isEmpty()) return;
  QTimer::singleShot(0, this, [this] {
    const QString text = std::exchange(openingMessage_, QString());
    if (!text.isEmpty()) ShowMessage(text);
  });
}

bool CLabDataDlg::eventFilter(QObject* watched, QEvent* event) {
  // The equal scale belongs to the chart's shape: a new size needs new axes.
  if (watched == chart_ && event->type() == QEvent::Resize) DrawFitChart();
  return QDialog::eventFilter(watched, event);
}

void CLabDataDlg::ShowMessage(const QString& text) {
  CUserMessages::Show(this, CUserMessages::Kind::Warning, text);
}
