// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's own command line asks for, read before any window or
// display exists: --help and --version print on the terminal and end the run,
// so they work on a machine without a display.

#include <QString>
#include <QStringList>

class CCommandLine {
 public:
  enum class Action {
    Run,      // start the window, opening `file` when one is named
    Help,     // print HelpText() and exit 0
    Version,  // print VersionText() and exit 0
    // Start offscreen-safe, open `file` (or a new analysis), report what the
    // start found (the document, the working folder, where Help opens the
    // User's Guide) on standard output and quit: a check of an installation.
    StartupCheck,
  };

  // `arguments` without the program name. The first of --help/-h, --version or
  // --startup-check decides; other options (Qt's own, such as -platform) pass
  // through to the application.
  static CCommandLine Parse(const QStringList& arguments);

  Action action() const { return action_; }
  // The first argument that is not an option, or empty.
  const QString& file() const { return file_; }

  static QString HelpText();
  static QString VersionText();

 private:
  Action action_ = Action::Run;
  QString file_;
};
