// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CUserMessages.h"

#include <QObject>

// Forwards each message to whichever IUserInteraction is installed at the time of the call, adding
// only the wording of the save question.
void CUserMessages::Show(QWidget* parent, Kind kind, const QString& text) {
  IUserInteraction::Current().ShowMessage(parent, kind, text);
}

CUserMessages::Answer CUserMessages::AskSaveChanges(QWidget* parent, const QString& name) {
  return IUserInteraction::Current().AskSaveChanges(parent, QObject::tr("Save changes to %1?").arg(name));
}
