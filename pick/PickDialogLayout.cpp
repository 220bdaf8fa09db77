// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/PickDialogLayout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "pick/CPickField.h"

// Builds widgets and rows for the pick dialogs; the parent passed in owns the new widgets.
QFrame* PickRule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

// The row is returned without a parent, so the caller must add it to a layout. A null unit is left
// out.
QHBoxLayout* PickValueRow(QDialog* dialog, const QString& label, CPickField* field, QWidget* unit) {
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel(label, dialog);
  // A mnemonic in the label moves the focus to the field's editor.
  caption->setBuddy(field->Edit());
  row->addWidget(caption);
  row->addWidget(field);
  if (unit) row->addWidget(unit);
  // Takes up the spare width, keeping the buttons at the far end.
  row->addStretch(1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  row->addWidget(box);
  return row;
}
