// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatedialogs/EstimateLabels.h"

#include <QLabel>

// Both builders return a word-wrapped label that belongs to the given Qt parent and recolour a
// copy of the label's own palette, so other widgets keep their colours.
QLabel* NoteLabel(QWidget* parent, double fontScale) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * fontScale);
  label->setFont(font);
  QPalette palette = label->palette();
  // Taken from the current palette, the muted shade follows the theme in force when the label is
  // built.
  palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
  label->setPalette(palette);
  return label;
}

QLabel* MessageLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("message"));
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  label->setPalette(palette);
  return label;
}
