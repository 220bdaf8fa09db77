/*
 * Shows modal messages and the save question, or diverts them to handlers held in two independent
 * static slots. Show consults only the message handler; AskSaveChanges tries the question handler,
 * then the message handler, then a real box.
 */
#include "widgets/CUserMessages.h"

#include <QMessageBox>

#include <utility>

namespace {
// Function-local static, constructed on first use, so a handler can be installed even while other
// static objects are being initialised.
CUserMessages::Handler& CurrentHandler() {
  static CUserMessages::Handler handler;
  return handler;
}
CUserMessages::QuestionHandler& CurrentQuestionHandler() {
  static CUserMessages::QuestionHandler handler;
  return handler;
}
const QString kTitle = QStringLiteral("Quarzel");
}  // namespace

void CUserMessages::Show(QWidget* parent, Kind kind, const QString& text) {
  if (const Handler& handler = CurrentHandler()) {
    handler(parent, kind, text);
    return;
  }
  switch (kind) {
    case Kind::Information:
      QMessageBox::information(parent, kTitle, text);
      break;
    case Kind::Warning:
      QMessageBox::warning(parent, kTitle, text);
      break;
    case Kind::Error:
      QMessageBox::critical(parent, kTitle, text);
      break;
  }
}

CUserMessages::Handler CUserMessages::SetHandler(Handler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

CUserMessages::Answer CUserMessages::AskSaveChanges(QWidget* parent, const QString& name) {
  const QString text = QObject::tr("Save changes to %1?").arg(name);
  // Asked before the message handler, so with both installed the question handler decides and the
  // message handler hears nothing.
  if (const QuestionHandler& ask = CurrentQuestionHandler()) return ask(parent, text);
  if (const Handler& handler = CurrentHandler()) {
    handler(parent, Kind::Warning, text);
    return Answer::Discard;
  }
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  parent);
  box.setDefaultButton(QMessageBox::Save);
  // Escape and closing the box count as Cancel, so dismissing the question never discards changes.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return Answer::Save;
    case QMessageBox::Discard:
      return Answer::Discard;
    // Any result other than Save or Discard ends as Cancel, the answer that loses nothing.
    default:
      return Answer::Cancel;
  }
}

// Swaps only the question slot; a handler installed with SetHandler stays in place.
CUserMessages::QuestionHandler CUserMessages::SetQuestionHandler(QuestionHandler handler) {
  return std::exchange(CurrentQuestionHandler(), std::move(handler));
}
