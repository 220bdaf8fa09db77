// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of label the estimate dialogs share: a note (formula, source,
// remark) in a muted colour, wrapped and selectable, and the line that shows
// a refusal in red.

class QLabel;
class QWidget;

QLabel* NoteLabel(QWidget* parent, double fontScale = 1.0);
QLabel* MessageLabel(QWidget* parent);
