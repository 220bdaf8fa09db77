// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CIntactStrengthDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "pick/CPickField.h"
#include "pick/PickDialogLayout.h"
#include "widgets/CLatchButton.h"

namespace {

// Offers seven strength grades as rows of text with latching buttons, above a number field for the
// strength itself. Fixed tables hold each grade's texts, captions and typical value in one shared
// order, so a row's index is the grade less one. The first show loads the field and presses the
// remembered grade; a click on a grade then writes its typical value into the field. OK reads the
// field back, so a typed number counts even while a grade is pressed.
struct Grade {
  const char* fieldEstimate;
  const char* examples;
};

// Strongest grade first. The rows must stay in step with kCaptions and kValues, which are indexed
// by the same grade. The texts pass through tr where the constructor makes the labels.
const Grade kGradeTable[CIntactStrengthDlg::kGrades] = {
    {"Specimen can only be chipped with a geological hammer.",
     "Fresh basalt, chert, diabase, gneiss, granite, quartzite."},
    {"Specimen requires many blows of a geological hammer to fracture it.",
     "Amphibolite, sandstone, basalt, gabbro, gneiss, granodiorite, limestone, marble, rhyolite, tuff."},
    {"Specimen requires more than one blow of a geological hammer to fracture it.",
     "Limestone, marble, phyllite, sandstone, schist, shale."},
    {"Cannot be scraped or peeled with a pocket knife, specimen can be fractured with a single blow from a "
     "geological hammer.",
     "Claystone, coal, concrete, schist, shale, siltstone."},
    {"Can be peeled with a pocket knife with difficulty, shallow indentation made by firm blow with point of a "
     "geological hammer.",
     "Chalk, rocksalt, potash."},
    {"Crumbles under firm blows with point of a geological hammer, can be peeled by a pocket knife.",
     "Highly weathered or altered rock."},
    {"Indented by thumbnail.", "Stiff fault gouge."},
};

// Captions by grade and unit system (MPa, ksf, ksi).
const char* const kCaptions[CIntactStrengthDlg::kGrades][3] = {
    {">250", ">5000", ">35"},       {"100-250", "2000-5000", "14-35"}, {"50-100", "1000-2000", "7-14"},
    {"25-50", "500-1000", "3.5-7"}, {"5-25", "100-500", "0.7-3.5"},    {"1-5", "20-100", "0.15-0.7"},
    {"0.25-1", "4-20", "0.03-0.15"},
};

// A typical value of each grade's range, indexed by (grade - 1)·3 + units.
const double kValues[CIntactStrengthDlg::kGrades * 3] = {
    250, 5000, 35, 175, 3500, 24, 75, 1500, 10, 35, 700, 5, 15, 300, 2, 3, 60, 0.4, 0.6, 12, 0.08,
};

// What the box accepts; the side bar then checks its own range.
const InputRange kTypedStrength{0, 1e308, false, "0", "1e308"};

// The order sets the unit numbers and matches the columns of kCaptions and kValues.
const char* const kUnitNames[3] = {"MPa", "ksf", "ksi"};

// Keeps table lookups in bounds: a unit number other than 0, 1 or 2 reads the MPa column.
int UnitsIndex(int units) { return units >= 0 && units <= 2 ? units : 0; }

}  // namespace

// memory is held by reference and must outlive the dialog.
CIntactStrengthDlg::CIntactStrengthDlg(RunMemory& memory, QWidget* parent)
    : QDialog(parent),
      memory_(memory),
      field_(new CPickField(tr("Uniaxial Compressive Strength (sigci)"), kTypedStrength, this)),
      heading_(new QLabel(this)),
      unitLabel_(new QLabel(this)) {
  setWindowTitle(tr("Intact Uniaxial Compressive Strength"));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(5);
  QFont bold = font();
  bold.setBold(true);
  const QString headings[2] = {tr("Field Estimate of Strength"), tr("Examples")};
  for (int c = 0; c < 2; ++c) {
    auto* label = new QLabel(headings[c], this);
    label->setFont(bold);
    grid->addWidget(label, 0, c);
  }
  heading_->setFont(bold);
  heading_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  grid->addWidget(heading_, 0, 2);
  grid->addWidget(PickRule(this), 1, 0, 1, 3);

  // Sized for a long ksf caption and shared by all the buttons, so a change of units does not
  // alter the column's width.
  int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("2000-5000")) + 28;
  for (int g = 1; g <= kGrades; ++g) {
    // Row 0 holds the headings and row 1 a rule, so grade g sits in row 2g with its rule below:
    // grade 3 in row 6, the rule in row 7.
    const int row = 2 * g;
    auto* estimate = new QLabel(tr(kGradeTable[g - 1].fieldEstimate), this);
    auto* examples = new QLabel(tr(kGradeTable[g - 1].examples), this);
    for (QLabel* text : {estimate, examples}) {
      text->setWordWrap(true);
      text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    estimate->setFixedWidth(230);
    examples->setFixedWidth(210);
    grid->addWidget(estimate, row, 0);
    grid->addWidget(examples, row, 1);
    auto* button = new CLatchButton(QString(), this);
    grades_[g - 1] = button;
    button->setFixedWidth(buttonWidth);
    grid->addWidget(button, row, 2, Qt::AlignVCenter);
    // g is captured by value, because the loop variable is gone by the time of a click.
    connect(button, &CLatchButton::clicked, this, [this, g] { OnGradeClicked(g); });
    if (g < kGrades) grid->addWidget(PickRule(this), row + 1, 0, 1, 3);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(PickRule(this));
  layout->addLayout(PickValueRow(this, tr("Uniaxial Compressive Strength (sigci):"), field_, unitLabel_));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Has to follow the loop above, since it writes to every button and the pointers are null until
  // then.
  WriteUnitTexts();
}

// Changes texts only; sigci_ is not converted. The number is stored as given, and UnitsIndex is
// applied at each use.
void CIntactStrengthDlg::SetUnits(int units) {
  units_ = units;
  WriteUnitTexts();
}

// Grade 3 in ksf gives index (3 - 1) · 3 + 1 = 7, which is 1500. A grade outside 1 to 7 is clamped
// to the nearest one, whereas GradeButton answers it with null.
double CIntactStrengthDlg::GradeValue(int grade, int units) {
  return kValues[(std::clamp(grade, 1, kGrades) - 1) * 3 + UnitsIndex(units)];
}

CLatchButton* CIntactStrengthDlg::GradeButton(int grade) const {
  return grade >= 1 && grade <= kGrades ? grades_[grade - 1] : nullptr;
}

void CIntactStrengthDlg::WriteUnitTexts() {
  const int u = UnitsIndex(units_);
  heading_->setText(tr("Strength (%1)").arg(QString::fromLatin1(kUnitNames[u])));
  unitLabel_->setText(QString::fromLatin1(kUnitNames[u]));
  for (int g = 0; g < kGrades; ++g) grades_[g]->setText(QString::fromLatin1(kCaptions[g][u]));
}

void CIntactStrengthDlg::showEvent(QShowEvent* event) {
  // A dialog can be shown more than once, for instance after being hidden. Loading the field again
  // would overwrite what the user has typed.
  if (!opened_) {
    opened_ = true;
    Open();
  }
  QDialog::showEvent(event);
}

void CIntactStrengthDlg::Open() {
  field_->SetSpinRangeAndStep(1.0, 1.7976931348623157e308, 1.0);
  field_->SetPos(sigci_);
  // Kept so that releasing a grade can bring back the value the dialog opened with.
  sigciAtOpen_ = sigci_;
  // The remembered grade comes up pressed whatever the value.
  if (memory_.lastGrade >= 1 && memory_.lastGrade <= kGrades) grades_[memory_.lastGrade - 1]->SetPressed(true);
  WriteUnitTexts();
}

// Opened with 40 MPa, pressing grade 2 writes 175, and pressing it again to release it writes 40.
// Either way a number typed in between is replaced.
void CIntactStrengthDlg::OnGradeClicked(int grade) {
  CLatchButton* button = grades_[grade - 1];
  if (button->IsPressed()) {
    sigci_ = GradeValue(grade, units_);
    // At most one grade stays pressed, which lets accept store a single grade.
    CLatchButton::ReleaseAllBut(grades_, button);
  } else {
    sigci_ = sigciAtOpen_;
  }
  field_->SetPos(sigci_);
}

// Read has already shown the message when it fails, and the early return keeps the dialog open
// with sigci_ and the memory unchanged. The grade is stored even if the number was edited after
// pressing it.
void CIntactStrengthDlg::accept() {
  double typed = 0;
  if (!field_->Read(typed)) return;
  sigci_ = typed;
  memory_.lastGrade = CLatchButton::FirstPressed(grades_);
  QDialog::accept();
}
