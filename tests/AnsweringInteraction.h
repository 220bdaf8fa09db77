#pragma once
// Answers the user's questions for a test and keeps what was asked: the
// messages, the questions whether to save, the save dialogs' requests, the
// types the desktop was asked about and what would have been opened. It is
// installed while it lives (the one before comes back after it), and a shell
// test hands it to the application in its options.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "widgets/IUserInteraction.h"

class AnsweringInteraction : public IUserInteraction {
 public:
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
  }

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
};
