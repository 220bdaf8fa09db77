// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CTestCountBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

// Shows a count that the arrows ask to change but do not change themselves. A press reaches
// stepBy, which checks stepEnabled against count_ and emits stepped with 1 or -1; the number moves
// only when SetCount is called.
CTestCountBox::CTestCountBox(QWidget* parent) : QAbstractSpinBox(parent) {
  // The text is not typed: only the arrows change the count.
  lineEdit()->setReadOnly(true);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setAccelerated(false);
  SetCount(0);
}

void CTestCountBox::SetCount(int count) {
  count_ = count;
  lineEdit()->setText(QString::number(count));
  // count_ also decides which arrows are enabled, hence the repaint.
  update();
}

void CTestCountBox::stepBy(int steps) {
  if (steps == 0) return;
  // A step of any size counts as one: stepBy(10) emits stepped(1), so a listener never gets a
  // larger delta.
  const int delta = steps > 0 ? 1 : -1;
  if (!(stepEnabled() & (delta > 0 ? StepUpEnabled : StepDownEnabled))) return;
  emit stepped(delta);
}

QAbstractSpinBox::StepEnabled CTestCountBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (count_ < kArrowMaximum) enabled |= StepUpEnabled;
  if (count_ > 0) enabled |= StepDownEnabled;
  return enabled;
}

QSize CTestCountBox::sizeHint() const {
  ensurePolished();
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // Room for six digits: what a large paste can bring.
  const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("0000000")), lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize CTestCountBox::minimumSizeHint() const { return sizeHint(); }
