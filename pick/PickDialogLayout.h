// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout pieces the valued pick dialogs share.

class CPickField;
class QDialog;
class QFrame;
class QHBoxLayout;
class QString;
class QWidget;

// A sunken horizontal rule between rows.
QFrame* PickRule(QWidget* parent);
// The dialog's bottom line: the field's label (its buddy), the field, an optional unit
// label, then OK and Cancel wired to the dialog's accept and reject.
QHBoxLayout* PickValueRow(QDialog* dialog, const QString& label, CPickField* field, QWidget* unit = nullptr);
