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
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"

namespace {
void PrintLine(FILE* stream, const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}
}  // namespace

int CStartupCheck::Run(const QString& file) {
  QTemporaryDir store;
  if (!store.isValid()) {
    PrintLine(stderr, QStringLiteral("startup check: no scratch settings folder: ") + store.errorString());
    return 1;
  }
  int messages = 0;
  const CUserMessages::Handler oldMessages =
      CUserMessages::SetHandler([&messages](QWidget*, CUserMessages::Kind, const QString& text) {
        ++messages;
        PrintLine(stderr, QStringLiteral("message: ") + text);
      });
  QUrl opened;
  const CShellOpen::Handler oldOpen = CShellOpen::SetHandler([&opened](const QUrl& url) {
    opened = url;
    return true;
  });

  bool ok = false;
  {
    CTessaraApp::Options options;
    options.settingsRoot = store.path();
    options.showSplash = false;
    options.registerDesktop = false;
    options.maximise = false;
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
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (const auto* viewer = qobject_cast<CManualViewer*>(window); viewer && viewer->isVisible())
        opened = QUrl::fromLocalFile(viewer->FilePath());
    }
    PrintLine(stdout, QStringLiteral("user's guide: ") + opened.toString());
    const bool localGuide = opened.isLocalFile() && QFileInfo(opened.toLocalFile()).isFile();
    ok = !documents.isEmpty() && messages == 0 && localGuide;
  }

  CShellOpen::SetHandler(oldOpen);
  CUserMessages::SetHandler(oldMessages);
  return ok ? 0 : 1;
}
