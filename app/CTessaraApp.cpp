// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CTessaraApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include "app/CDesktopIntegration.h"
#include "app/CMainFrame.h"
#include "app/PickDialogs.h"
#include "app/CSplashWindow.h"
#include "print/CApplicationPrinter.h"
#include "widgets/CUserFolder.h"

namespace {
CRegistryKey StoreFor(const QString& root) { return root.isEmpty() ? CRegistryKey() : CRegistryKey(root); }
}  // namespace

CTessaraApp::CTessaraApp() : CTessaraApp(Options()) {}

CTessaraApp::CTessaraApp(const Options& options)
    : options_(options), store_(StoreFor(options.settingsRoot)), unitsStore_(store_) {
  previousInteraction_ = IUserInteraction::Install(options.interaction ? options.interaction : &desktop_);
  settings_.LoadSettings(store_);
  // The auto-formats get a key of their own: the writes held at exit on the
  // settings key and its copies must never hold a format the user saves.
  printer_ = std::make_unique<CApplicationPrinter>(StoreFor(options.settingsRoot));
}

CTessaraApp::~CTessaraApp() {
  if (splash_) delete splash_.data();
  // Closing the main window writes back everything remembered at exit in one pass,
  // the display settings included.
  if (frame_ && !frame_->SavedAtExit()) frame_->close();
  const bool saved = frame_ && frame_->SavedAtExit();
  frame_.reset();
  if (!saved) settings_.SaveSettings(store_);
  IUserInteraction::Install(previousInteraction_);
}

CSplashWindow* CTessaraApp::splash() const { return splash_.data(); }

QString CTessaraApp::ExamplesFolder(const QString& executableDir) {
  const QDir dir(executableDir);
  const QString beside = dir.filePath(QStringLiteral("examples"));
  if (QFileInfo(beside).isDir()) return beside;
  // An installed program keeps its examples with its other data.
  const QString installed = dir.filePath(QStringLiteral("../share/quarzel/examples"));
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
  return beside;
}

void CTessaraApp::Start(const QStringList& arguments) {
  frame_ = std::make_unique<CMainFrame>(&settings_, &unitsStore_, store_, runMemory_, printer_.get());
  InstallPickDialogs(*frame_, runMemory_);

  // An installed program leaves the file type to its package's registration.
  const QString program = QCoreApplication::applicationFilePath();
  if (options_.registerDesktop && !CDesktopIntegration::RegisteredByInstall(program))
    CDesktopIntegration::Register(program);

  QString file;
  for (const QString& argument : arguments) {
    if (!argument.startsWith(QLatin1Char('-'))) {
      file = argument;
      break;
    }
  }
  // A file that cannot be read is reported and leaves an empty workspace; the
  // program stays open so the user can choose another.
  if (file.isEmpty())
    frame_->NewDocument();
  else
    frame_->OpenDocumentFile(file);

  if (options_.maximise) {
    // The restored size, for desktops that honour maximising, and the size itself on
    // those that do not.
    if (const QScreen* screen = frame_->screen()) {
      const QRect available = screen->availableGeometry();
      frame_->setGeometry(available);
    }
    frame_->showMaximized();
  }
  else
    frame_->show();

  ChangeToWorkingDirectory();

  if (file.isEmpty() && options_.showSplash) splash_ = CSplashWindow::ShowSplash();
}

void CTessaraApp::ChangeToWorkingDirectory() {
  CRegistryKey key = store_;
  QString directory;
  if (key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), false))
    directory = key.ReadString(QStringLiteral("CurDir"));
  if (!directory.isEmpty() && QDir::setCurrent(QDir::fromNativeSeparators(directory))) return;
  const QString exeDir =
      options_.executableDir.isEmpty() ? QCoreApplication::applicationDirPath() : options_.executableDir;
  // An installed program's examples are read-only: the first save would fail there.
  const QString first = CUserFolder::FirstRunFolder(ExamplesFolder(exeDir));
  if (!first.isEmpty()) QDir::setCurrent(first);
}
