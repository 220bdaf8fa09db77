#pragma once
// Opens a file or a web address with the user's preferred program (the shell's
// "open" verb). Tests install a handler so nothing is launched.

#include <QUrl>

#include <functional>

class CShellOpen {
 public:
  using Handler = std::function<bool(const QUrl& url)>;

  static bool Open(const QUrl& url);
  // Installs a handler (an empty one restores the desktop services); returns the previous one.
  static Handler SetHandler(Handler handler);
};
