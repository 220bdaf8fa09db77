// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatedialogs/CRockMassModulusDlg.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "estimatedialogs/CModulusRatioModel.h"
#include "estimatedialogs/EstimateLabels.h"
#include "estimates/Citations.h"
#include "estimates/EstimateRanges.h"
#include "estimates/EstimatesText.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "report/FormatResult.h"
#include "widgets/NumberEntry.h"

namespace {

// Names of the rows as the dialog shows them.
const char* const kRowNames[CRockMassModulusDlg::kRowCount] = {"Em, this program", "Erm, simplified", "Ei",
                                                                 "Erm, generalised"};

}  // namespace

// Builds the analysis line, the buttons and the two groups, then computes once and sizes the
// window. The order matters: Recompute writes to the message, the Copy button and the result rows
// and reads the entries, so all of them must exist by then.
CRockMassModulusDlg::CRockMassModulusDlg(const CHoekBrownModel& model, const QString& title, int decimalPlaces,
                                         QWidget* parent)
    : QDialog(parent), model_(model), decimalPlaces_(decimalPlaces) {
  setObjectName(QStringLiteral("CRockMassModulusDlg"));
  setWindowTitle(tr("Rock Mass Modulus"));

  double sigci = 0, mi = 0, GSI = 0, D = 0;
  model_.GetInputs(sigci, mi, GSI, D);
  const QString unit = QString::fromStdString(model_.StressUnitLabel(false));
  auto* analysis = new QLabel(this);
  analysis->setObjectName(QStringLiteral("analysis"));
  // The title is the caller's text; as plain text, angle brackets in it are shown and not taken
  // for markup.
  analysis->setTextFormat(Qt::PlainText);
  analysis->setWordWrap(true);
  // One arg() call with all five strings replaces the markers in a single pass, so a "%2" within
  // the title is not filled in.
  analysis->setText(tr("%1\nsigci = %2 %3, GSI = %4, D = %5")
                        .arg(title, QString::fromStdString(FormatC("%g", sigci)), unit,
                             QString::fromStdString(FormatC("%g", GSI)), QString::fromStdString(FormatC("%g", D))));

  message_ = MessageLabel(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  copyButton_ = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  copyButton_->setObjectName(QStringLiteral("copyButton"));
  copyButton_->setToolTip(tr("Copy the estimates to the clipboard as tab-separated text"));
  // Dialog buttons are auto-default unless told otherwise; this keeps Enter in an entry from
  // pressing Copy.
  copyButton_->setAutoDefault(false);
  connect(copyButton_, &QPushButton::clicked, this, &CRockMassModulusDlg::CopyToClipboard);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  columns->addWidget(BuildIntactGroup(), 3);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildResultsGroup());
  right->addWidget(message_);
  right->addStretch(1);
  columns->addLayout(right, 2);

  auto* layout = new QVBoxLayout(this);
  // Wrapped notes need their height at the width they get.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addWidget(analysis);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);

  Recompute();
  // Room for a dozen rows of the table, within the screen.
  QSize size = sizeHint();
  // Adds the height the table lacks to the dialog's hint: a wanted 330 against a height of 200
  // adds 130. A table already taller adds nothing.
  size.rheight() += std::max(0, table_->property("wantedHeight").toInt() - table_->height());
  // At most nine tenths of the free screen. The minimum size is applied after this limit, so on a
  // very small screen the minimum wins.
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 0.9);
  resize(size.expandedTo(minimumSizeHint()));
}

// Builds the three sources of Ei with their entries and the ratio table. Using an entry or the
// table also selects its source, so the checked button follows what the user touched last.
QWidget* CRockMassModulusDlg::BuildIntactGroup() {
  auto* group = new QGroupBox(tr("Intact modulus Ei, for the generalised estimate"), this);
  const QString unit = QString::fromStdString(model_.StressUnitLabel(false));
  sourceGroup_ = new QButtonGroup(this);
  // The loop index serves as button id and as index into sources_, so these texts must stand in
  // the order of kNoEi, kTypedEi and kRatio.
  const char* const texts[] = {"&Not given", "Ei &typed:", "Ei = &MR \u00d7 sigci, MR:"};
  for (int s = 0; s < 3; ++s) {
    sources_[s] = new QRadioButton(tr(texts[s]), group);
    sourceGroup_->addButton(sources_[s], s);
  }
  sources_[kNoEi]->setChecked(true);
  // idClicked comes from clicks and not from setChecked(), which is why the handlers that check a
  // source in code call Recompute themselves.
  connect(sourceGroup_, &QButtonGroup::idClicked, this, [this] { Recompute(); });

  eiEdit_ = new QLineEdit(group);
  eiEdit_->setObjectName(QStringLiteral("Ei"));
  eiEdit_->setToolTip(tr("Modulus of the intact rock from laboratory tests, in %1").arg(unit));
  connect(eiEdit_, &QLineEdit::textEdited, this, [this] {
    sources_[kTypedEi]->setChecked(true);
    Recompute();
  });
  ratioEdit_ = new QLineEdit(group);
  ratioEdit_->setObjectName(QStringLiteral("MR"));
  ratioEdit_->setToolTip(tr("Modulus ratio Ei / sigci: type it, or choose a rock type below"));
  // textEdited and not textChanged: OnRowChosen fills this entry with setText(), and a signal from
  // that would run OnRatioEdited and drop the row just chosen.
  connect(ratioEdit_, &QLineEdit::textEdited, this, &CRockMassModulusDlg::OnRatioEdited);

  table_ = new QTableView(group);
  table_->setObjectName(QStringLiteral("ratioTable"));
  // Must come before the connection to selectionModel() below, since setting a model gives the
  // view a new selection model.
  table_->setModel(new CModulusRatioModel(table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Every column shows whole; a dozen rows show at once where the screen has room.
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal scroll bar off, a column beyond the edge could not be reached, so the
  // minimum width is summed from the frame, the vertical scroll bar and the columns.
  int width = 2 * table_->frameWidth() + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
  // A column counts as the wider of its contents and its header, plus one average character: 80
  // and 60 with a character of 7 give 87. The cast is needed because QTableView makes
  // sizeHintForColumn protected, while its base class has it public.
  for (int c = 0; c < CModulusRatioModel::kColumnCount; ++c)
    width += std::max(static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(c),
                      table_->horizontalHeader()->sectionSizeHint(c)) +
             table_->fontMetrics().averageCharWidth();
  table_->setMinimumWidth(width);
  table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 6);
  const int rows = table_->verticalHeader()->defaultSectionSize() * 12 + table_->horizontalHeader()->sizeHint().height();
  // Passed to the constructor as a property and not set as a minimum, which stays at six rows so
  // that the dialog can still shrink. Rows of 20 pixels under a header of 24 give 12 × 20 + 24 =
  // 264.
  table_->setProperty("wantedHeight", rows);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CRockMassModulusDlg::OnRowChosen);

  auto* notes = NoteLabel(group, 0.9);
  notes->setObjectName(QStringLiteral("ratioNotes"));
  notes->setText(tr("* %1\n%2\nMR: %3, Table 3, after %4 and %5.")
                     .arg(tr(kAnisotropicNote), tr(kEstimatedNote), QString::fromUtf8(kHoekDiederichs2006.shortName),
                          QString::fromUtf8(kDeere1968.shortName), QString::fromUtf8(kPalmstromSingh2001.shortName)));

  auto* grid = new QGridLayout(group);
  grid->addWidget(sources_[kNoEi], 0, 0, 1, 3);
  grid->addWidget(sources_[kTypedEi], 1, 0);
  grid->addWidget(eiEdit_, 1, 1);
  grid->addWidget(new QLabel(unit, group), 1, 2);
  grid->addWidget(sources_[kRatio], 2, 0);
  grid->addWidget(ratioEdit_, 2, 1);
  grid->addWidget(table_, 3, 0, 1, 3);
  grid->addWidget(notes, 4, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // Spare height goes to the table's row, so enlarging the dialog shows more rocks.
  grid->setRowStretch(3, 1);
  return group;
}

// Lays out the result rows, empty until Recompute fills them. Result r takes two grid rows, name
// and value in 2r and its note across 2r + 1, so the fourth result stands in rows 6 and 7.
QWidget* CRockMassModulusDlg::BuildResultsGroup() {
  auto* group = new QGroupBox(tr("Rock mass modulus (%1)").arg(QString::fromStdString(model_.StressUnitLabel(false))),
                              this);
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);
  // In the order of Row, like kRowNames, because ShowEstimate uses a Row value as the index of
  // these labels.
  static const char* const kObjectNames[kRowCount] = {"Em", "simplified", "Ei", "generalised"};
  for (int r = 0; r < kRowCount; ++r) {
    names_[r] = new QLabel(tr(kRowNames[r]), group);
    values_[r] = new QLabel(group);
    values_[r]->setObjectName(QLatin1String(kObjectNames[r]));
    values_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_[r]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = values_[r]->font();
    bold.setBold(true);
    names_[r]->setFont(bold);
    values_[r]->setFont(bold);
    notes_[r] = NoteLabel(group, 0.9);
    // Room for about 44 letters of the bold name font, so a formula or source is not wrapped into
    // a narrow column.
    notes_[r]->setMinimumWidth(names_[r]->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
    grid->addWidget(names_[r], 2 * r, 0);
    grid->addWidget(values_[r], 2 * r, 1);
    grid->addWidget(notes_[r], 2 * r + 1, 0, 1, 2);
    grid->setRowMinimumHeight(2 * r + 1, 0);
  }
  grid->setColumnStretch(0, 1);
  return group;
}

// Takes over the MR of the table's current row. The suggested value goes through the entry as text
// and ReadIntact reads it back, so the estimate uses the number the user sees.
void CRockMassModulusDlg::OnRowChosen() {
  const int row = table_->selectionModel()->currentIndex().row();
  // The row is -1 when there is no current index, and that must not reach the table lookup.
  if (row < 0) return;
  int count = 0;
  const ModulusRatioEntry& entry = ModulusRatioTable(count)[row];
  // Set before Recompute, so that ReadIntact can pass the rock's name along with the ratio.
  ratioRow_ = row;
  ratioEdit_->setText(QString::fromStdString(FormatC("%g", SuggestedModulusRatio(entry))));
  sources_[kRatio]->setChecked(true);
  Recompute();
}

void CRockMassModulusDlg::OnRatioEdited() {
  // A typed MR is no longer the row's.
  ratioRow_ = -1;
  // Held back so that dropping the row does not call OnRowChosen in the middle of the user's
  // typing.
  const QSignalBlocker blocker(table_->selectionModel());
  table_->clearSelection();
  // The current index is separate from the selection and must go too: currentRowChanged comes on a
  // change, so a click on the same row would otherwise not bring its MR back.
  table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  table_->viewport()->update();  // the blocked signals would have repainted the row
  sources_[kRatio]->setChecked(true);
  Recompute();
}

// Turns the checked source into the choice the estimate takes. False means an entry was refused,
// with the reason in `problem`; a missing Ei is not a refusal and gives true with None(). `intact`
// is None() in both cases, as it is set first and replaced only after a good read.
bool CRockMassModulusDlg::ReadIntact(IntactModulusChoice& intact, QString& problem) const {
  intact = IntactModulusChoice::None();
  const int source = sourceGroup_->checkedId();
  if (source == kNoEi) return true;
  const EstimateField field = source == kTypedEi ? EstimateField::kIntactModulus : EstimateField::kModulusRatio;
  QLineEdit* edit = source == kTypedEi ? eiEdit_ : ratioEdit_;
  // Nothing typed yet: no Ei, and nothing to refuse.
  if (edit->text().trimmed().isEmpty()) return true;
  double value = 0;
  if (!ReadEntryNumber(QString::fromLatin1(EstimateFieldName(field)), edit->text(), RangeOf(field), value, problem))
    return false;
  if (source == kTypedEi) {
    intact = IntactModulusChoice::Typed(value);
  } else {
    int count = 0;
    // The rock's name goes along while the MR is still the row's; once the user edits it,
    // OnRatioEdited has set ratioRow_ to -1 and the bare number is used.
    intact = ratioRow_ >= 0 ? IntactModulusChoice::Ratio(value, ModulusRatioTable(count)[ratioRow_].name)
                            : IntactModulusChoice::Ratio(value);
  }
  return true;
}

// Tries the estimate with the chosen Ei and, when that is refused, once more without any. `shown`
// tells whether there are values to display, `complete` whether they answer the inputs as they
// stand.
void CRockMassModulusDlg::Recompute() {
  IntactModulusChoice intact;
  QString problem;
  bool complete = ReadIntact(intact, problem);
  ModulusEstimates estimates;
  std::string error;
  bool shown = complete && EstimateRockMassModulus(model_, intact, estimates, error);
  if (!shown) {
    // When ReadIntact refused, `problem` already holds its reason and `error` is still empty, so
    // it must not be overwritten.
    if (complete) problem = QString::fromStdString(error);
    complete = false;
    // What needs no Ei is shown still, unless the analysis itself is refused.
    shown = EstimateRockMassModulus(model_, IntactModulusChoice::None(), estimates, error);
    // The analysis itself is refused, which matters more than a refused Ei, so its reason replaces
    // the first one.
    if (!shown) problem = QString::fromStdString(error);
  }
  const ModulusEstimate none;
  ShowEstimate(kProgramRow, shown ? estimates.program : none);
  ShowEstimate(kSimplifiedRow, shown ? estimates.simplified : none);
  ShowEstimate(kIntactRow, shown ? estimates.intactModulus : none);
  ShowEstimate(kGeneralisedRow, shown ? estimates.generalised : none);
  // Must follow ShowEstimate, which clears the note of an unavailable row. With a refused entry
  // the message already says what is wrong, so the hint is left out.
  if (shown && !estimates.generalised.available && problem.isEmpty())
    notes_[kGeneralisedRow]->setText(tr("Needs Ei: type it, or take MR \u00d7 sigci from the table."));
  if (shown) estimates_ = estimates;
  // With an Ei that cannot be read, the rows that need none are shown but hasEstimates_ is false,
  // so Copy is disabled. A blank entry counts as complete and can be copied.
  hasEstimates_ = shown && complete;
  message_->setText(problem);
  // Hidden when empty, so it takes no room under the results.
  message_->setVisible(!problem.isEmpty());
  copyButton_->setEnabled(hasEstimates_);
}

void CRockMassModulusDlg::ShowEstimate(Row row, const ModulusEstimate& estimate) {
  const QString unit = QString::fromStdString(model_.StressUnitLabel(false));
  // A dash and an empty note, so that neither the value nor the formula of an earlier input stays
  // in the row.
  if (!estimate.available) {
    values_[row]->setText(QStringLiteral("\u2014"));
    notes_[row]->clear();
    return;
  }
  values_[row]->setText(QString::fromStdString(FormatResult("%.2f", estimate.value, decimalPlaces_)) +
                        QLatin1Char(' ') + unit);
  notes_[row]->setText(QString::fromStdString(estimate.formula) + QLatin1Char('\n') +
                       QString::fromStdString(estimate.source));
}

// Empty unless the last Recompute was complete: estimates_ may hold values computed without the Ei
// the user entered, or those of an earlier input.
QString CRockMassModulusDlg::CopyText() const {
  return hasEstimates_ ? QString::fromStdString(ModulusEstimatesText(estimates_, "\r\n")) : QString();
}

QString CRockMassModulusDlg::Message() const { return message_->text(); }

void CRockMassModulusDlg::CopyToClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = CopyText();
  // An empty text is not written, so what the user had on the clipboard is kept.
  if (clipboard && !text.isEmpty()) clipboard->setText(text, QClipboard::Clipboard);
}
