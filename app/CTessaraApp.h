// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the user's display settings for the whole run, the
// start-up in its fixed order (settings, main window, the command line, the
// working directory, the splash) and what is written back at exit.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "settings/CRegistryKey.h"
#include "settings/CSettingsUnitsStore.h"
#include "settings/DisplaySettings.h"
#include "widgets/CDesktopInteraction.h"
#include "widgets/RunMemory.h"

class CApplicationPrinter;
class CMainFrame;
class CSplashWindow;

class CTessaraApp {
 public:
  struct Options {
    // Settings store root; empty for the user's own store.
    QString settingsRoot;
    // Where "examples" and "Manuals" are looked for; empty for the program's folder.
    QString executableDir;
    bool showSplash = true;
    // Refresh the user's desktop registration of the program and its file type.
    bool registerDesktop = true;
    // Show the main window maximised (a test may prefer a plain show).
    bool maximise = true;
    // Who answers the user's questions for the run; null for the desktop's
    // dialogs, which the application then owns.
    IUserInteraction* interaction = nullptr;
  };

  // Loads the display settings before anything reads them.
  CTessaraApp();
  explicit CTessaraApp(const Options& options);
  // Closes the main window and its documents, which saves the display settings
  // with the rest of what is remembered at exit (or saves them alone without one).
  ~CTessaraApp();
  CTessaraApp(const CTessaraApp&) = delete;
  CTessaraApp& operator=(const CTessaraApp&) = delete;

  // `arguments` without the program name: the first one that is not an option
  // is a document to open; otherwise a new analysis is created.
  void Start(const QStringList& arguments);

  CMainFrame* mainFrame() const { return frame_.get(); }
  DisplaySettings& settings() { return settings_; }
  // What the dialogs remember for the rest of the run.
  RunMemory& runMemory() { return runMemory_; }
  CSplashWindow* splash() const;
  const CRegistryKey& store() const { return store_; }
  CApplicationPrinter& printer() { return *printer_; }

  // The examples: "examples" beside the program, or the installed copy.
  static QString ExamplesFolder(const QString& executableDir);

 private:
  void ChangeToWorkingDirectory();

  Options options_;
  CRegistryKey store_;
  DisplaySettings settings_;
  CSettingsUnitsStore unitsStore_;
  RunMemory runMemory_;
  CDesktopInteraction desktop_;
  // Installed for the application's lifetime; the one before comes back after it.
  IUserInteraction* previousInteraction_ = nullptr;
  // The printer, its page layout and the user's margin auto-formats, for the run.
  std::unique_ptr<CApplicationPrinter> printer_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<CSplashWindow> splash_;
};
