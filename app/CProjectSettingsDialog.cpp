// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CProjectSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/UnitSystem.h"

// Fills a title line and a unit list from the caller's values and hands nothing back by itself:
// the caller runs the dialog, then asks Title() and Units(). Both read the live widgets, so after
// Cancel they still return what was typed or picked, and the caller must check the dialog's result
// first.
CProjectSettingsDialog::CProjectSettingsDialog(const QString& title, int units, QWidget* parent)
    : QDialog(parent), titleEdit_(new QLineEdit(this)), unitsList_(new QComboBox(this)) {
  setWindowTitle(tr("Project Settings"));

  // setText cuts a longer title to this limit, so Title() can return a shortened text even when
  // the user edits nothing.
  titleEdit_->setMaxLength(kMaxTitleLength);
  titleEdit_->setText(title);
  // The title opens selected: typing replaces it, as a new title usually does.
  titleEdit_->selectAll();
  titleEdit_->setMinimumWidth(titleEdit_->fontMetrics().averageCharWidth() * 60);
  titleEdit_->setToolTip(tr("Shown above the plots; at most %1 characters").arg(kMaxTitleLength));

  for (const char* name : kUnitSystemNames) unitsList_->addItem(QString::fromLatin1(name));
  // An unknown unit number leaves nothing selected, and Units() returns -1 until the user picks an
  // entry.
  unitsList_->setCurrentIndex(IsValidUnitSystem(units) ? units : -1);
  unitsList_->setToolTip(tr("Changing the units asks whether to convert the analysis to the new units "
                            "or to take their defaults"));

  auto* form = new QFormLayout;
  form->addRow(tr("Project Title:"), titleEdit_);
  form->addRow(tr("Stress Units:"), unitsList_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setFixedHeight(sizeHint().height());
}

QString CProjectSettingsDialog::Title() const { return titleEdit_->text(); }

int CProjectSettingsDialog::Units() const { return unitsList_->currentIndex(); }
