// The build's manuals are where the Help menu looks: each help command finds
// its PDF beside the program, never the on-line copy.

#include <QFile>
#include <QtTest>

#include "app/CHelpLauncher.h"
#include "commands/CommandIds.h"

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
};

QTEST_MAIN(HelpManualsTest)
#include "HelpManualsTest.moc"
