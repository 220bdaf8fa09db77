// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the pick dialogs' tests: the messages the dialogs show, taken
// instead of modal boxes (AnsweringInteraction), and typing into an edit.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include "tests/AnsweringInteraction.h"

inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The text of the label that names `buddy` in `dialog`, as shown; empty when none does.
inline QString BuddyLabelText(const QWidget& dialog, const QWidget* buddy) {
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (label->buddy() == buddy) return label->text();
  return QString();
}
