// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CUnitsDlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/LabDataReaders.h"

// Builds a fixed-size modal dialog with a question, two radio buttons and an OK button. OK is the
// only control wired to accept, so Choice() can tell a confirmed answer from a dismissed dialog by
// result().
CUnitsDlg::CUnitsDlg(const QString& question, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Units"));
  setModal(true);

  question_ = new QLabel(question, this);
  question_->setWordWrap(true);
  // A word-wrapped label could otherwise settle on a narrow column; 48 average characters keep the
  // lines readable.
  question_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);

  matchData_ = new QRadioButton(QStringLiteral("Change unit system to match data"), this);
  convertData_ = new QRadioButton(QStringLiteral("Convert data to current unit system"), this);
  auto* group = new QButtonGroup(this);
  group->addButton(matchData_, kChoiceMatchData);
  group->addButton(convertData_, kChoiceConvertData);
  matchData_->setChecked(true);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question_);
  layout->addSpacing(6);
  layout->addWidget(matchData_);
  layout->addWidget(convertData_);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CUnitsDlg::Choice() const {
  // The radio state counts only after OK: picking the second button and pressing Escape still
  // gives kChoiceMatchData.
  if (result() != QDialog::Accepted) return kChoiceMatchData;
  return convertData_->isChecked() ? kChoiceConvertData : kChoiceMatchData;
}
