// SPDX-License-Identifier: GPL-3.0-or-later
// The build's manuals are where the Help menu looks: each help command finds
// its PDF beside the program, never the on-line copy, and shows it in the
// program's own viewer, one window per manual.

#include <QFile>
#include <QPointer>
#include <QtTest>

#include "app/CHelpLauncher.h"
#include "commands/CommandIds.h"
#include "manualviewer/CManualViewer.h"
#include "tests/AnsweringInteraction.h"

class HelpManualsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyHelpCommandOpensItsLocalManual_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("user's guide") << int(ID_HELP_USERS_GUIDE);
    QTest::newRow("2002 edition") << int(ID_HELP_HOEK_BROWN_2002);
    QTest::newRow("history") << int(ID_HELP_HISTORY);
  }

  void everyHelpCommandOpensItsLocalManual() {
    QFETCH(int, command);
    const CHelpLauncher launcher(QStringLiteral(QUARZEL_PROGRAM_DIR), QStringLiteral("https://example.invalid/"));
    const QUrl url = launcher.ManualUrl(CHelpLauncher::ManualFileName(command));
    QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
    QFile pdf(url.toLocalFile());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QVERIFY(pdf.size() > 10000);
  }

  void everyHelpCommandShowsItsManualInOneViewer_data() { everyHelpCommandOpensItsLocalManual_data(); }

  void everyHelpCommandShowsItsManualInOneViewer() {
    QFETCH(int, command);
    AnsweringInteraction answers;
    const CHelpLauncher launcher(QStringLiteral(QUARZEL_PROGRAM_DIR), QStringLiteral("https://example.invalid/"));
    const QString file = launcher.ManualUrl(CHelpLauncher::ManualFileName(command)).toLocalFile();
    QVERIFY(launcher.Open(command));
    QPointer<CManualViewer> viewer = CManualViewer::Find(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Asked again, the same window comes up.
    QVERIFY(launcher.Open(command));
    QCOMPARE(CManualViewer::Find(file), viewer.data());
    int viewers = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) viewers += qobject_cast<CManualViewer*>(widget) ? 1 : 0;
    QCOMPARE(viewers, 1);
    QCOMPARE(answers.opened.size(), 0);
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
  }
};

QTEST_MAIN(HelpManualsTest)
#include "HelpManualsTest.moc"
