#pragma once
// Start-up options for a test's application: its own settings store, no splash,
// no desktop registration and a plain (not maximised) window.
#include <QString>

#include "app/CTessaraApp.h"

inline CTessaraApp::Options QuietAppOptions(const QString& settingsRoot, const QString& executableDir = QString()) {
  CTessaraApp::Options options;
  options.settingsRoot = settingsRoot;
  options.executableDir = executableDir;
  options.showSplash = false;
  options.registerDesktop = false;
  options.maximise = false;
  return options;
}
