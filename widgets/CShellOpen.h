// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens a file or a web address with the user's preferred program (the shell's
// "open" verb). The desktop is asked first whether any program takes the
// type, since starting the desktop's opener counts as success whether or not
// it finds a program. The desktop is reached through the installed
// IUserInteraction, so a test launches nothing and answers for the desktop.

#include <QString>
#include <QUrl>

class QWidget;

class CShellOpen {
 public:
  // False, with nothing started, when no program takes the url's type or the
  // desktop's opener does not start.
  static bool Open(const QUrl& url);
  // Open, and when nothing took the url, tells the user: `subject` ("The
  // manual \"...\"") could not be opened, and where the file or address is.
  static bool OpenOrTell(QWidget* parent, const QUrl& url, const QString& subject);
  // The type the desktop is asked about: a local file's MIME type, or
  // "x-scheme-handler/<scheme>" for an address.
  static QString TypeOf(const QUrl& url);
  // Whether the desktop names a program for `mimeType` (see CDesktopInteraction).
  static bool HasProgramFor(const QString& mimeType);
};
