#pragma once
// Opens a file or a web address with the user's preferred program (the shell's
// "open" verb). The desktop is asked first whether any program takes the
// type, since starting the desktop's opener counts as success whether or not
// it finds a program. Tests install a handler so nothing is launched, or a
// query that answers for the desktop.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class CShellOpen {
 public:
  using Handler = std::function<bool(const QUrl& url)>;
  // Whether the desktop names a program for a MIME type.
  using ProgramQuery = std::function<bool(const QString& mimeType)>;

  // False, with nothing started, when no program takes the url's type or the
  // desktop's opener does not start.
  static bool Open(const QUrl& url);
  // Open, and when nothing took the url, tells the user: `subject` ("The
  // manual \"...\"") could not be opened, and where the file or address is.
  static bool OpenOrTell(QWidget* parent, const QUrl& url, const QString& subject);
  // Installs a handler (an empty one restores the desktop services); returns the previous one.
  static Handler SetHandler(Handler handler);

  // The type the desktop is asked about: a local file's MIME type, or
  // "x-scheme-handler/<scheme>" for an address.
  static QString TypeOf(const QUrl& url);
  // Whether the desktop names a program for `mimeType`: `xdg-mime query
  // default` on a freedesktop desktop, the installed query in a test. True
  // where the desktop cannot be asked (no xdg-mime, a sandbox's portal, other
  // systems): the opener's own answer is all there is then.
  static bool HasProgramFor(const QString& mimeType);
  // Installs a query (an empty one restores asking the desktop); returns the previous one.
  static ProgramQuery SetProgramQuery(ProgramQuery query);
};
