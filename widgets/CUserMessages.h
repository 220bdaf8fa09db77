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

  // A modal message box titled "Quarzel", or the installed handler.
  static void Show(QWidget* parent, Kind kind, const QString& text);
  // Installs a handler (an empty one restores the message boxes); returns the previous one.
  static Handler SetHandler(Handler handler);
};
