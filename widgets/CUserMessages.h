// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal messages the user must see. Every message of the shell and the side bar
// goes through here to the installed IUserInteraction (a message box, or a
// test's answers).

#include <QString>

#include "widgets/IUserInteraction.h"

class QWidget;

class CUserMessages {
 public:
  using Kind = MessageKind;
  using Answer = SaveAnswer;

  // A modal message box titled "Quarzel".
  static void Show(QWidget* parent, Kind kind, const QString& text);

  // "Save changes to <name>?" with Save, Discard and Cancel in a modal message
  // box titled "Quarzel".
  static Answer AskSaveChanges(QWidget* parent, const QString& name);
};
