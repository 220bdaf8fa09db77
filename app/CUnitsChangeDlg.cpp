// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CUnitsChangeDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/CHoekBrownModel.h"

namespace {

// Builds a modal question that names the old and the new stress unit and offers two ways to carry
// an analysis over, then reports which one is picked. The unit names come from a throwaway model
// set to each unit system, so the wording follows the model's own labels. OK and Cancel go to
// QDialog's accept and reject, so the choice counts only after an accept. No analysis is changed
// here.
QString StressUnit(int units) {
  CHoekBrownModel model;
  model.SetUnits(units);
  return QString::fromStdString(model.StressUnitLabel(false));
}

}  // namespace

CUnitsChangeDlg::CUnitsChangeDlg(int from, int to, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Units"));
  setModal(true);

  const QString fromUnit = StressUnit(from);
  const QString toUnit = StressUnit(to);
  // The two-argument arg() fills both markers in one pass, so every %2 gets the same unit and the
  // inserted texts are not searched for markers again.
  question_ = new QLabel(tr("The stress units change from %1 to %2. How would you like to proceed?\n\n"
                            "Converting keeps the analysis: sigci, the unit weight, the depth or height, a "
                            "Custom sig3max and the lab data are converted to %2. The defaults of %2 replace "
                            "sigci, the unit weight and the depth or height, and leave every other number as it is.")
                             .arg(fromUnit, toUnit),
                         this);
  question_->setWordWrap(true);
  // Measured in characters, so that the wrapped text keeps its shape when the font is larger.
  question_->setMinimumWidth(fontMetrics().averageCharWidth() * 56);

  convert_ = new QRadioButton(tr("Convert data to new unit system"), this);
  defaults_ = new QRadioButton(tr("Use defaults of new unit system"), this);
  convert_->setChecked(true);

  ok_ = new QPushButton(tr("OK"), this);
  cancel_ = new QPushButton(tr("Cancel"), this);
  ok_->setDefault(true);
  // Push buttons in a dialog are auto-default; without this, Enter would press Cancel whenever it
  // has the focus.
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question_);
  layout->addSpacing(6);
  layout->addWidget(convert_);
  layout->addWidget(defaults_);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

CUnitsChangeDlg::Choice CUnitsChangeDlg::SelectedChoice() const {
  // Radio buttons with the same parent exclude each other, so testing one of them settles both.
  return defaults_->isChecked() ? kTakeDefaults : kConvertAnalysis;
}
