// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check of an installation: starts the program as a user would (the settings
// of a first run, in a scratch store), opens a file or a new analysis, runs
// Help > "Quarzel User's Guide" (in the manual viewer, launching nothing) and
// reports on standard output what it found. Used by the package test; the
// window needs a display or QT_QPA_PLATFORM=offscreen.

#include <QString>

class CStartupCheck {
 public:
  // Runs in the QApplication of main(). 0 when a document is open, no message
  // was shown and the guide is a local file that exists; 1 otherwise.
  static int Run(const QString& file);
};
