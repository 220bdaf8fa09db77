#pragma once
// Modal messages the user must see. Every message of the shell and the side bar
// goes through here so that tests can take them instead of a blocking box.

#include <QString>

#include <functional>

class QWidget;

class CUserMessages {
 public:
  enum class Kind { Information, Warning, Error };
  using Handler = std::function<void(QWidget* parent, Kind kind, const QString& text)>;
  // The answers to the question whether to save a changed document.
  enum class Answer { Save, Discard, Cancel };
  using QuestionHandler = std::function<Answer(QWidget* parent, const QString& text)>;

  // A modal message box titled "Quarzel", or the installed handler.
  static void Show(QWidget* parent, Kind kind, const QString& text);
  // Installs a handler (an empty one restores the message boxes); returns the previous one.
  static Handler SetHandler(Handler handler);

  // "Save changes to <name>?" with Save, Discard and Cancel in a modal message
  // box titled "Quarzel", or the installed question handler's answer. Without a
  // question handler but with a message handler (a test that takes the messages)
  // the message handler is told the question as a warning and the answer is
  // Discard: nothing is written and nothing waits for a box nobody can click.
  static Answer AskSaveChanges(QWidget* parent, const QString& name);
  // Installs a question handler (an empty one restores the message box); returns the previous one.
  static QuestionHandler SetQuestionHandler(QuestionHandler handler);
};
