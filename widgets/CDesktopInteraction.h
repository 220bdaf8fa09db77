// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's questions put to the desktop: message boxes, the save dialog,
// and the desktop's opener and its list of programs.

#include "widgets/IUserInteraction.h"

class CDesktopInteraction : public IUserInteraction {
 public:
  void ShowMessage(QWidget* parent, MessageKind kind, const QString& text) override;
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override;
  // The dialog asks before replacing a file, and a name typed without an
  // extension gets the selected filter's.
  QString ChooseSaveFile(QWidget* parent, const SaveFileRequest& request) override;
  // `xdg-mime query default` on a freedesktop desktop. True where the desktop
  // cannot be asked (no xdg-mime, a sandbox's portal, other systems): the
  // opener's own answer is all there is then.
  QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& where,
                         const QString& filter) override;
  QString ChooseDocumentSaveFile(QWidget* parent, const QString& caption, const QString& where,
                                 const QString& filter) override;
  int RunDialog(QDialog& dialog) override;
  bool HasProgramFor(const QString& mimeType) override;
  bool Launch(const QUrl& url) override;
};
