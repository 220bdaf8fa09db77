// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CPickField.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "widgets/CDoubleSpinButton.h"
#include "widgets/CUserMessages.h"
#include "widgets/NumberEntry.h"

// Joins an edit and spin arrows into one number field. The edit's text is the only value kept:
// SetPos writes it through the arrows, which have the edit as their buddy, and Read parses it
// against range_. The arrows' own range is set separately.
CPickField::CPickField(const QString& name, const InputRange& range, QWidget* parent)
    : QWidget(parent),
      name_(name),
      range_(range),
      edit_(new QLineEdit(this)),
      spin_(new CDoubleSpinButton(this)) {
  edit_->setObjectName(QStringLiteral("value"));
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 12);
  edit_->setMaximumWidth(edit_->minimumWidth() + 24);
  spin_->SetBuddy(edit_);
  connect(spin_, &CDoubleSpinButton::Stepped, this, [this] { emit Stepped(); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(edit_);
  row->addWidget(spin_);
  // Focus given to the field as a whole lands in the edit.
  setFocusProxy(edit_);
}

void CPickField::SetSpinRangeAndStep(double minimum, double maximum, double step) {
  spin_->SetRangeAndStep(minimum, maximum, step);
}

void CPickField::SetPos(double value) { spin_->SetPos(value); }

// Callers should use value only after true. A refused text stays in the edit, selected for
// retyping.
bool CPickField::Read(double& value) {
  QString message;
  if (ReadEntryNumber(name_, edit_->text(), range_, value, message)) return true;
  CUserMessages::Show(window(), CUserMessages::Kind::Warning, message);
  edit_->setFocus(Qt::OtherFocusReason);
  edit_->selectAll();
  return false;
}
