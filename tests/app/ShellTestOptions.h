// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application as the shell tests start it: a settings store of the
// test's own, no desktop registration, no splash unless asked for, and a
// plain (not maximised) main window.
#include <QString>

#include "app/CTessaraApp.h"

inline CTessaraApp::Options ShellTestOptions(const QString& settingsRoot, const QString& executableDir = QString(),
                                             bool splash = false) {
  CTessaraApp::Options options;
  options.settingsRoot = settingsRoot;
  options.executableDir = executableDir;
  options.showSplash = splash;
  options.registerDesktop = false;
  options.maximise = false;
  return options;
}
