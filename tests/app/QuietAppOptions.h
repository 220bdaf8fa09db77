#pragma once
// The application as the shell's tests start it: a settings store of their own, no
// splash, no desktop registration, a plain show instead of a maximised window.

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
