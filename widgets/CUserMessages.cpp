#include "widgets/CUserMessages.h"

#include <QMessageBox>

#include <utility>

namespace {
CUserMessages::Handler& CurrentHandler() {
  static CUserMessages::Handler handler;
  return handler;
}
}  // namespace

void CUserMessages::Show(QWidget* parent, Kind kind, const QString& text) {
  if (const Handler& handler = CurrentHandler()) {
    handler(parent, kind, text);
    return;
  }
  const QString title = QStringLiteral("Quarzel");
  switch (kind) {
    case Kind::Information:
      QMessageBox::information(parent, title, text);
      break;
    case Kind::Warning:
      QMessageBox::warning(parent, title, text);
      break;
    case Kind::Error:
      QMessageBox::critical(parent, title, text);
      break;
  }
}

CUserMessages::Handler CUserMessages::SetHandler(Handler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
