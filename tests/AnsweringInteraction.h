// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the user's questions for a test and keeps what was asked: the
// messages, the questions whether to save, the save dialogs' requests, the
// types the desktop was asked about and what would have been opened. The
// main window's dialogs and file choosers go to the runner and choosers the
// test sets (a dialog runs modally without one, a file chooser cancels). It is
// installed while it lives (the one before comes back after it), and a shell
// test hands it to the application in its options.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>

#include "widgets/IUserInteraction.h"

class AnsweringInteraction : public IUserInteraction {
 public:
  // (parent, caption, folder or proposed path, filter); empty for Cancel.
  using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
  using DialogRunner = std::function<int(QDialog&)>;

  AnsweringInteraction() : previous_(Install(this)) {}
  ~AnsweringInteraction() override { Install(previous_); }
  AnsweringInteraction(const AnsweringInteraction&) = delete;
  AnsweringInteraction& operator=(const AnsweringInteraction&) = delete;

  // Forgets what was asked and answers as a new one does.
  void Reset() {
    messages.clear();
    answersToQuestions = false;
    questions.clear();
    answers.clear();
    saveRequests.clear();
    saveAnswer.clear();
    askedTypes.clear();
    programThere = true;
    opened.clear();
    opens = true;
    openChooser_ = nullptr;
    saveChooser_ = nullptr;
    runDialog_ = nullptr;
  }
  void SetOpenFileChooser(FileChooser chooser) { openChooser_ = std::move(chooser); }
  void SetSaveFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }
  void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

  void ShowMessage(QWidget*, MessageKind, const QString& text) override { messages.append(text); }
  // Without answersToQuestions the question is kept as a message and answered
  // Discard: nothing is written and nothing waits. With it, the next answer,
  // and Cancel once they run out.
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override {
    if (!answersToQuestions) {
      ShowMessage(parent, MessageKind::Warning, text);
      return SaveAnswer::Discard;
    }
    questions.append(text);
    return answers.isEmpty() ? SaveAnswer::Cancel : answers.takeFirst();
  }
  QString ChooseSaveFile(QWidget*, const SaveFileRequest& request) override {
    saveRequests.append(request);
    return saveAnswer;
  }
  QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& where,
                         const QString& filter) override {
    return openChooser_ ? openChooser_(parent, caption, where, filter) : QString();
  }
  QString ChooseDocumentSaveFile(QWidget* parent, const QString& caption, const QString& where,
                                 const QString& filter) override {
    return saveChooser_ ? saveChooser_(parent, caption, where, filter) : QString();
  }
  int RunDialog(QDialog& dialog) override { return runDialog_ ? runDialog_(dialog) : dialog.exec(); }
  bool HasProgramFor(const QString& mimeType) override {
    askedTypes.append(mimeType);
    return programThere;
  }
  bool Launch(const QUrl& url) override {
    opened.append(url);
    return opens;
  }

  QStringList messages;
  bool answersToQuestions = false;
  QStringList questions;
  QList<SaveAnswer> answers;
  QList<SaveFileRequest> saveRequests;
  QString saveAnswer;  // empty: Cancel
  QStringList askedTypes;
  bool programThere = true;
  QList<QUrl> opened;
  bool opens = true;

 private:
  IUserInteraction* previous_;
  FileChooser openChooser_;
  FileChooser saveChooser_;
  DialogRunner runDialog_;
};
