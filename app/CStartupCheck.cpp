// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CStartupCheck.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

#include "app/CDocumentManager.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "manualviewer/CManualViewer.h"
#include "widgets/CDesktopInteraction.h"

namespace {
void PrintLine(FILE* stream, const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// Nobody is there to click: a message (a question too, answered Discard) goes
// to the error output and is counted, and the address of what would be opened
// is kept instead of starting a program.
class CCheckInteraction : public CDesktopInteraction {
 public:
  void ShowMessage(QWidget*, MessageKind, const QString& text) override {
    ++messages;
    PrintLine(stderr, QStringLiteral("message: ") + text);
  }
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override {
    ShowMessage(parent, MessageKind::Warning, text);
    return SaveAnswer::Discard;
  }
  bool HasProgramFor(const QString&) override { return true; }
  bool Launch(const QUrl& url) override {
    opened = url;
    return true;
  }

  int messages = 0;
  QUrl opened;
};
}  // namespace

int CStartupCheck::Run(const QString& file) {
  QTemporaryDir store;
  if (!store.isValid()) {
    PrintLine(stderr, QStringLiteral("startup check: no scratch settings folder: ") + store.errorString());
    return 1;
  }
  CCheckInteraction check;
  bool ok = false;
  {
    CTessaraApp::Options options;
    options.settingsRoot = store.path();
    options.showSplash = false;
    options.registerDesktop = false;
    options.maximise = false;
    options.interaction = &check;
    CTessaraApp application(options);
    application.Start(file.isEmpty() ? QStringList() : QStringList{file});
    QCoreApplication::processEvents();

    CMainFrame* frame = application.mainFrame();
    const auto documents = frame->documentManager()->Documents();
    for (const auto& document : documents)
      PrintLine(stdout, QStringLiteral("document: ") + document->name() +
                            (document->path().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(document->path())));
    PrintLine(stdout, QStringLiteral("working folder: ") + QDir::currentPath());

    if (QAction* guide = frame->action(ID_HELP_USERS_GUIDE)) guide->trigger();
    // A local guide shows in the program's manual viewer; only a guide it
    // could not show goes to the shell.
    QUrl opened = check.opened;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (const auto* viewer = qobject_cast<CManualViewer*>(window); viewer && viewer->isVisible())
        opened = QUrl::fromLocalFile(viewer->FilePath());
    }
    PrintLine(stdout, QStringLiteral("user's guide: ") + opened.toString());
    const bool localGuide = opened.isLocalFile() && QFileInfo(opened.toLocalFile()).isFile();
    ok = !documents.isEmpty() && check.messages == 0 && localGuide;
  }

  return ok ? 0 : 1;
}
