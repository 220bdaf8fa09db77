// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program asks of the user or of the desktop outside its own
// windows: a message, the question whether to save a change, where to write a
// file or which one to open, a modal dialog, and opening a file or an address
// with another program. The
// application owns the one that answers (the desktop's dialogs, or a test's
// answers) and installs it for its run; CUserMessages, CSaveFileDialog and
// CShellOpen put every question of the shell, the side bar and the dialogs to
// the installed one; the main window runs its dialogs and file choosers
// through it.

#include <QString>
#include <QStringList>

class QDialog;
class QUrl;
class QWidget;

enum class MessageKind { Information, Warning, Error };
// The answers to the question whether to save a changed document.
enum class SaveAnswer { Save, Discard, Cancel };

struct SaveFileRequest {
  QString caption;
  // A proposed file path, or a folder, or empty for the working directory.
  QString proposed;
  // Name filters such as "PNG (*.png)", the first one selected.
  QStringList filters;
  // One of filters to select instead of the first (the format chosen last time).
  QString selectedFilter;
};

class IUserInteraction {
 public:
  virtual ~IUserInteraction() = default;
  // A modal message titled "Quarzel".
  virtual void ShowMessage(QWidget* parent, MessageKind kind, const QString& text) = 0;
  // `text` ("Save changes to <name>?") with Save, Discard and Cancel.
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) = 0;
  // The chosen path to write, or empty for Cancel.
  virtual QString ChooseSaveFile(QWidget* parent, const SaveFileRequest& request) = 0;
  // A file to open, or one to write (an analysis, the uncertainty table), in
  // the platform's file dialog: (caption, folder or proposed path, filter);
  // empty for Cancel.
  virtual QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& where,
                                 const QString& filter) = 0;
  virtual QString ChooseDocumentSaveFile(QWidget* parent, const QString& caption, const QString& where,
                                         const QString& filter) = 0;
  // Runs a modal dialog and returns its result code.
  virtual int RunDialog(QDialog& dialog) = 0;
  // Whether the desktop names a program for a MIME type.
  virtual bool HasProgramFor(const QString& mimeType) = 0;
  // Starts the desktop's opener for `url`; false when it does not start.
  virtual bool Launch(const QUrl& url) = 0;

  // The installed one, or the desktop's while none is.
  static IUserInteraction& Current();
  // Installs `interaction` (null for the desktop's); returns the previous one.
  static IUserInteraction* Install(IUserInteraction* interaction);
};
