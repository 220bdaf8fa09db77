// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatedialogs/CQuantifiedGsiDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "estimatedialogs/EstimateLabels.h"
#include "estimates/Citations.h"
#include "estimates/EstimateRanges.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "widgets/CUserMessages.h"
#include "widgets/NumberEntry.h"
#include "widgets/RunMemory.h"

namespace {

// Turns the joint-condition inputs and RQD into a GSI while the user edits them. The constructor
// fills the widgets from the run's memory and connects their user signals to Recompute, which has
// Evaluate read the widgets into result_ and then writes the labels. OK goes through accept(),
// which stores the inputs, evaluates once more and closes the dialog when the GSI passes the side
// bar's range. The remembered classes and the lists are indexed by the same rating number, so both
// arrays must have one length.
static_assert(std::tuple_size<JointClassChoice>::value ==
                  std::tuple_size<decltype(RunMemory::QuantifiedGsi::classes)>::value,
              "the run remembers one class for each rating");

// Six significant digits, for the labels; accept() prints a refused GSI with more.
QString Number(double value) { return QString::fromStdString(FormatC("%g", value)); }

QString FieldName(EstimateField field) { return QString::fromLatin1(EstimateFieldName(field)); }

}  // namespace

CQuantifiedGsiDlg::CQuantifiedGsiDlg(RunMemory& memory, QWidget* parent) : QDialog(parent), memory_(memory) {
  setObjectName(QStringLiteral("CQuantifiedGsiDlg"));
  setWindowTitle(tr("Quantified GSI"));
  const RunMemory::QuantifiedGsi& inputs = memory_.quantifiedGsi;

  auto* joints = new QGroupBox(tr("Joint condition JCond89 (RMR89, %1)").arg(QString::fromUtf8(kBieniawski1989.shortName)),
                               this);
  fromRatings_ = new QRadioButton(tr("From the five &ratings:"), joints);
  typed_ = new QRadioButton(tr("&Typed:"), joints);
  auto* mode = new QButtonGroup(this);
  mode->addButton(fromRatings_);
  mode->addButton(typed_);
  (inputs.fromRatings ? fromRatings_ : typed_)->setChecked(true);
  // buttonClicked comes from the user's clicks and not from setChecked(), so the handlers below
  // that check a button in code call Recompute themselves.
  connect(mode, &QButtonGroup::buttonClicked, this, [this] { Recompute(); });

  auto* grid = new QGridLayout(joints);
  grid->addWidget(fromRatings_, 0, 0, 1, 3);
  for (int p = 0; p < kJointParameterCount; ++p) {
    const JointParameterTable& table = JointConditionTable(static_cast<JointParameter>(p));
    auto* list = new QComboBox(joints);
    list->setObjectName(QLatin1String(table.name));
    // Items are added in class order, so a list's index is the class number that Evaluate and
    // Remember take from it.
    for (int k = 0; k < table.count; ++k)
      list->addItem(tr("%1 (%2)").arg(tr(table.classes[k].description)).arg(table.classes[k].rating));
    list->setCurrentIndex(inputs.classes[static_cast<std::size_t>(p)]);
    // activated also comes when the user picks the class already shown, so that pick still
    // switches from the typed value back to the ratings.
    connect(list, qOverload<int>(&QComboBox::activated), this, [this] {
      fromRatings_->setChecked(true);
      Recompute();
    });
    auto* label = new QLabel(tr(table.title) + QLatin1Char(':'), joints);
    label->setBuddy(list);
    grid->addWidget(label, p + 1, 1);
    grid->addWidget(list, p + 1, 2);
    lists_[static_cast<std::size_t>(p)] = list;
  }
  sumLabel_ = new QLabel(joints);
  sumLabel_->setObjectName(QStringLiteral("jcondSum"));
  grid->addWidget(sumLabel_, kJointParameterCount + 1, 1, 1, 2);
  auto* note = NoteLabel(joints);
  // Two lines of its own: a wrapped label in the grid would be cut.
  note->setWordWrap(false);
  note->setText(tr("Where there is infilling, its nature outweighs the roughness of the walls:\n"
                   "the ratings then exclude one another, and JCond89 is better typed."));
  grid->addWidget(note, kJointParameterCount + 2, 1, 1, 2);

  jcondEdit_ = new QLineEdit(inputs.jcond89, joints);
  jcondEdit_->setObjectName(QStringLiteral("JCond89"));
  jcondEdit_->setToolTip(tr("Joint condition rating of RMR89, 0 to 30"));
  // textEdited comes from typing and not from setText(), so filling the field in code would not
  // switch the mode to typed.
  connect(jcondEdit_, &QLineEdit::textEdited, this, [this] {
    typed_->setChecked(true);
    Recompute();
  });
  grid->addWidget(typed_, kJointParameterCount + 3, 0, 1, 2);
  auto* typedRow = new QHBoxLayout;
  typedRow->addWidget(jcondEdit_);
  typedRow->addWidget(new QLabel(tr("0 to 30"), joints));
  typedRow->addStretch(1);
  grid->addLayout(typedRow, kJointParameterCount + 3, 2);
  // Column 0 is just an indent: the radio buttons span it, and its width of one indicator plus 8
  // pixels sets the rating labels under the buttons' text.
  grid->setColumnMinimumWidth(0, fromRatings_->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 8);
  grid->setColumnStretch(2, 1);

  rqdEdit_ = new QLineEdit(inputs.RQD, this);
  rqdEdit_->setObjectName(QStringLiteral("RQD"));
  rqdEdit_->setToolTip(tr("Rock quality designation in percent, 0 to 100"));
  // RQD enters the formula in both modes, so editing it leaves the radio buttons alone.
  connect(rqdEdit_, &QLineEdit::textEdited, this, [this] { Recompute(); });
  auto* rqdLabel = new QLabel(tr("R&QD:"), this);
  rqdLabel->setBuddy(rqdEdit_);
  auto* rqdRow = new QHBoxLayout;
  rqdRow->addWidget(rqdLabel);
  rqdRow->addWidget(rqdEdit_);
  rqdRow->addWidget(new QLabel(tr("% (0 to 100)"), this));
  rqdRow->addStretch(1);

  gsiLabel_ = new QLabel(this);
  gsiLabel_->setObjectName(QStringLiteral("gsi"));
  QFont large = gsiLabel_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.25);
  gsiLabel_->setFont(large);
  gsiLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* source = NoteLabel(this);
  source->setText(QString::fromUtf8(kHoekCarterDiederichs2013.shortName));
  message_ = MessageLabel(this);
  // Room for the two lines of a refusal, so the dialog keeps its size when one shows.
  message_->setMinimumHeight(message_->fontMetrics().lineSpacing() * 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Write the GSI into the side bar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CQuantifiedGsiDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  // Wrapped notes need their height at the width they get.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addWidget(joints);
  layout->addLayout(rqdRow);
  layout->addSpacing(6);
  layout->addWidget(gsiLabel_);
  layout->addWidget(source);
  layout->addWidget(message_);
  layout->addStretch(1);
  layout->addWidget(buttons);

  // Comes last, because it reads the entries and lists and writes the labels created above.
  Recompute();
}

CQuantifiedGsiDlg::~CQuantifiedGsiDlg() = default;

QString CQuantifiedGsiDlg::Message() const { return message_->text(); }

// Reads the entries in the order they appear and stops at the first refusal. An entry that is
// refused returns before result_ is written, so result_ may still hold an earlier GSI; hasResult_
// tells whether it counts. `field` is set for a refused entry and left alone when the estimate
// itself refuses, so the caller passes it in as null.
bool CQuantifiedGsiDlg::Evaluate(QString& problem, QLineEdit** field) {
  double RQD = 0, jcond89 = 0;
  const bool fromRatings = fromRatings_->isChecked();
  // The typed JCond89 is checked in typed mode alone: leftover text in that field does not block a
  // GSI built from the ratings.
  if (!fromRatings && !ReadEntryNumber(FieldName(EstimateField::kJCond89), jcondEdit_->text(),
                                       RangeOf(EstimateField::kJCond89), jcond89, problem)) {
    *field = jcondEdit_;
    return false;
  }
  if (!ReadEntryNumber(FieldName(EstimateField::kRQD), rqdEdit_->text(), RangeOf(EstimateField::kRQD), RQD, problem)) {
    *field = rqdEdit_;
    return false;
  }
  JointClassChoice classes{};
  for (int p = 0; p < kJointParameterCount; ++p)
    classes[static_cast<std::size_t>(p)] = lists_[static_cast<std::size_t>(p)]->currentIndex();
  std::string error;
  // The type of the first argument picks the overload: the class array has the rating summed from
  // the five classes, the number is taken as JCond89 itself.
  const bool ok = fromRatings ? EstimateQuantifiedGsi(classes, RQD, result_, error)
                              : EstimateQuantifiedGsi(jcond89, RQD, result_, error);
  if (!ok) problem = QString::fromStdString(error);
  return ok;
}

// Brings the labels, the message and hasResult_ into step with the widgets. It shows a refusal in
// the dialog without a message box or a change of focus, so it can run at each keystroke.
void CQuantifiedGsiDlg::Recompute() {
  QString problem;
  QLineEdit* field = nullptr;
  hasResult_ = Evaluate(problem, &field);
  // The terms are shown when the ratings were used and the whole evaluation passed, so an
  // unreadable RQD also brings back the general wording.
  if (fromRatings_->isChecked() && hasResult_) {
    QStringList terms;
    for (int rating : result_.rating.ratings) terms.append(QString::number(rating));
    sumLabel_->setText(tr("JCond89 = %1 = %2").arg(terms.join(QStringLiteral(" + "))).arg(result_.rating.jcond89));
  } else {
    sumLabel_->setText(tr("JCond89 = sum of the five ratings"));
  }
  if (hasResult_) {
    // With JCond89 = 20 and RQD = 60 this reads 1.5 × 20 + 60/2 = 60.
    gsiLabel_->setText(tr("GSI = 1.5 \u00d7 JCond89 + RQD/2 = 1.5 \u00d7 %1 + %2/2 = %3")
                           .arg(Number(result_.jcond89), Number(result_.RQD), Number(result_.GSI)));
    // A GSI outside the program's range is still a result: it stays on show with this remark under
    // it, and hasResult_ stays true. The refusal comes in accept().
    if (!result_.inProgramRange) problem = QString::fromStdString(result_.programRangeProblem);
  } else {
    gsiLabel_->setText(tr("GSI = 1.5 \u00d7 JCond89 + RQD/2"));
  }
  // Set on each pass, so an empty `problem` clears the message of an earlier input.
  message_->setText(problem);
}

// Const for the dialog, though it writes through the memory_ reference. The two entries are kept
// as text, so an unfinished or refused number comes back just as it was typed.
void CQuantifiedGsiDlg::Remember() const {
  RunMemory::QuantifiedGsi& inputs = memory_.quantifiedGsi;
  inputs.fromRatings = fromRatings_->isChecked();
  for (int p = 0; p < kJointParameterCount; ++p)
    inputs.classes[static_cast<std::size_t>(p)] = lists_[static_cast<std::size_t>(p)]->currentIndex();
  inputs.jcond89 = jcondEdit_->text();
  inputs.RQD = rqdEdit_->text();
}

// Remembers before it checks, so inputs that are refused here are kept too, while Cancel goes to
// reject() and stores nothing.
void CQuantifiedGsiDlg::accept() {
  Remember();
  QString problem;
  QLineEdit* field = nullptr;
  // Evaluated again because Recompute keeps neither the refusal nor the field it concerns, and
  // both are needed here.
  hasResult_ = Evaluate(problem, &field);
  if (!hasResult_) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning, problem);
    // Null when the estimate refused rather than an entry; there is then no single field to send
    // the user to.
    if (field) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    }
    return;
  }
  // The side bar would refuse it: say so in its words and stay open.
  const InputRange& range = RangeOf(InputField::kGSI);
  if (!InRange(range, result_.GSI)) {
    // Fifteen digits keep a value just outside a limit from being printed as the limit: with %g,
    // 4.9999999 would read 5.
    CUserMessages::Show(this, CUserMessages::Kind::Warning,
                        QString::fromStdString(OutOfRangeText(InputFieldName(InputField::kGSI, 0),
                                                              FormatC("%.15g", result_.GSI)) +
                                               "\n" + RangeRule(range)));
    return;
  }
  // The one way to an accepted result; the returns above leave the dialog open with its inputs in
  // place.
  QDialog::accept();
}
