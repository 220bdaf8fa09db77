// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/CAutoFormatNameDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a one-field name prompt whose OK button follows the text: it is disabled at the start,
// because textChanged does not fire for the initially empty field, and then switches with each
// edit. OK runs this class's accept, which tests the text again, while Cancel rejects directly.
// The height is fixed last, since the size hint depends on the finished layout; the width stays
// free and the field takes the extra room. Only emptiness is tested, so a name of blanks is
// accepted.
CAutoFormatNameDlg::CAutoFormatNameDlg(QWidget* parent) : QDialog(parent), nameEdit_(new QLineEdit(this)) {
  setWindowTitle(tr("New Auto-Format Name"));
  nameEdit_->setObjectName(QStringLiteral("nameEdit"));
  nameEdit_->setMaxLength(kMaxNameLength);
  nameEdit_->setMinimumWidth(nameEdit_->fontMetrics().averageCharWidth() * 40);

  auto* label = new QLabel(tr("Name:"), this);
  label->setBuddy(nameEdit_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(nameEdit_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  okButton_->setEnabled(false);
  connect(nameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) { okButton_->setEnabled(!text.isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &CAutoFormatNameDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  setFixedHeight(sizeHint().height());
}

QString CAutoFormatNameDlg::Name() const { return nameEdit_->text(); }

void CAutoFormatNameDlg::accept() {
  // Without a name there is nothing to save under: the dialog stays open.
  if (nameEdit_->text().isEmpty()) return;
  QDialog::accept();
}
