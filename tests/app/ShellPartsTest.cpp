// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's smaller pieces: the About lines, the help file locations, the
// recent-file list, the Project Settings dialog and the desktop registration.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/CAboutDialog.h"
#include "app/CDesktopIntegration.h"
#include "app/CHelpLauncher.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CRecentFileList.h"
#include "app/CUnitsChangeDlg.h"
#include "commands/CommandIds.h"

namespace {

// These tests check the text and file results of the shell's smaller classes directly, without
// starting the application. Static helpers are compared with exact strings, often through data
// rows, while the dialogs, the recent-file list and the manual lookup are built as objects and
// driven through their public methods. Whatever touches the disk works in a temporary folder made
// by the test itself, so no test depends on another or on their order. Touch prepares the files a
// case needs, and ReadAll fetches what the registration wrote.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder has to exist before the open, so the order of the two conditions matters. Opening for
// writing leaves an empty file, which is enough where only existence counts.
bool Touch(const QString& path) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly);
}

}  // namespace

class ShellPartsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with versionLine by the _data suffix and runs that slot once per row.
  // Column names and types must match the QFETCH calls there.
  void versionLine_data() {
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<uint>("patch");
    QTest::addColumn<uint>("tweak");
    QTest::addColumn<bool>("beta");
    QTest::addColumn<QString>("line");
    QTest::newRow("1, 0, 0, 1") << 1u << 0u << 0u << 1u << false << "Version: 1.001";
    QTest::newRow("1, 0, 0, 0") << 1u << 0u << 0u << 0u << false << "Version: 1.000";
    QTest::newRow("pre-release") << 2u << 1u << 3u << 4u << true << "Version: 2.134 Beta";
    // Only the major number is set off by a dot; the other three follow as plain digits without
    // padding, so 10, 0 and 12 give 10012.
    QTest::newRow("two-digit parts run together") << 1u << 10u << 0u << 12u << false << "Version: 1.10012";
  }
  void versionLine() {
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(uint, patch);
    QFETCH(uint, tweak);
    QFETCH(bool, beta);
    QFETCH(QString, line);
    QCOMPARE(CAboutDialog::VersionLine(major, minor, patch, tweak, beta), line);
  }

  void buildLine() {
    // The date has the form of the compiler's __DATE__, which pads a one-digit day with a blank.
    // Both blanks must survive into the line.
    QCOMPARE(CAboutDialog::BuildLine(QStringLiteral("Mar  7 2025"), QStringLiteral("09:41:05")),
             QStringLiteral("Build date: Mar  7 2025 09:41:05"));
  }

  void helpOpensTheLocalManualOrFallsBackOnline_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("2002 edition") << int(ID_HELP_HOEK_BROWN_2002) << "Hoek-Brown Failure Criterion-2002 Edition.pdf";
    QTest::newRow("user's guide") << int(ID_HELP_USERS_GUIDE) << "Quarzel Users Guide.pdf";
    QTest::newRow("history") << int(ID_HELP_HISTORY) << "Hoek-Brown History.pdf";
  }
  void helpOpensTheLocalManualOrFallsBackOnline() {
    QFETCH(int, id);
    QFETCH(QString, file);
    QCOMPARE(CHelpLauncher::ManualFileName(id), file);
    QTemporaryDir exe;
    // The launcher is built while its folder is still empty and is kept for both lookups, so it
    // must look for the file at each ManualUrl call and not once at construction.
    const CHelpLauncher launcher(exe.path(), QStringLiteral("https://example.com/manuals"));
    const QUrl online = launcher.ManualUrl(file);
    QCOMPARE(online.scheme(), QStringLiteral("https"));
    QCOMPARE(online.host(), QStringLiteral("example.com"));
    // QUrl::path() gives the decoded path, so the blanks in the file names compare as blanks and
    // not as %20.
    QCOMPARE(online.path(), QStringLiteral("/manuals/") + file);

    const QString local = QDir(exe.path()).filePath(QStringLiteral("Manuals/") + file);
    QVERIFY(Touch(local));
    QCOMPARE(launcher.ManualUrl(file), QUrl::fromLocalFile(local));
  }

  void otherCommandsHaveNoManual() { QVERIFY(CHelpLauncher::ManualFileName(ID_APP_ABOUT).isEmpty()); }

  void recentFilesKeepSixNewestFirst() {
    QTemporaryDir dir;
    CRecentFileList list;
    // After a1 to a8 the list holds 8, 7, 6, 5, 4, 3: the two oldest have dropped out. Adding a5
    // again must move its entry, not duplicate it, which gives 5, 8, 7, 6, 4, 3.
    for (int i = 1; i <= 8; ++i) list.Add(dir.filePath(QStringLiteral("a%1.qzl").arg(i)));
    list.Add(dir.filePath(QStringLiteral("a5.qzl")));  // opened again: moves to the top
    QStringList expected;
    for (int i : {5, 8, 7, 6, 4, 3}) expected.append(QDir(dir.path()).absoluteFilePath(QStringLiteral("a%1.qzl").arg(i)));
    QCOMPARE(list.Files(), expected);
    QCOMPARE(list.Actions().size(), CRecentFileList::kSize);
    // The entry's number carries the mnemonic, counted from 1 although the actions are indexed
    // from 0.
    QVERIFY(list.Actions().at(0)->text().startsWith(QStringLiteral("&1 ")));
    QCOMPARE(list.Actions().at(0)->statusTip(), QStringLiteral("Open this document"));

    QSettings settings(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    list.Save(settings);
    // The stored keys also count from 1, and File1 is the newest entry. Load relies on this order
    // to rebuild the same list.
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), expected.front());
    CRecentFileList reloaded;
    reloaded.Load(settings);
    QCOMPARE(reloaded.Files(), expected);
    reloaded.Remove(expected.front());
    QCOMPARE(reloaded.Files().size(), 5);
    // Removing an entry hides the surplus action instead of deleting it: with five files left,
    // index 5 is still valid but not visible.
    QVERIFY(!reloaded.Actions().at(5)->isVisible());
  }

  void unitsQuestionTexts() {
    // The arguments are unit indices, old then new, in the order of the Project Settings list: 0
    // is MPa, 1 ksf and 2 ksi.
    CUnitsChangeDlg question(0, 2);
    QCOMPARE(question.windowTitle(), QStringLiteral("Units"));
    QVERIFY(question.QuestionLabel()->text().startsWith(
        QStringLiteral("The stress units change from MPa to ksi. How would you like to proceed?")));
    QCOMPARE(question.ConvertButton()->text(), QStringLiteral("Convert data to new unit system"));
    QCOMPARE(question.DefaultsButton()->text(), QStringLiteral("Use defaults of new unit system"));
    // Converting is preselected, so accepting the question untouched keeps the analysis and
    // changes only its units.
    QVERIFY(question.ConvertButton()->isChecked());
    QCOMPARE(question.SelectedChoice(), CUnitsChangeDlg::kConvertAnalysis);
  }

  void projectSettingsDialog() {
    CProjectSettingsDialog dialog(QStringLiteral("Bench 4"), 2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Settings"));
    QCOMPARE(dialog.Title(), QStringLiteral("Bench 4"));
    QCOMPARE(dialog.Units(), 2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The test selects nothing itself, so this gives "Bench 5" only if the dialog shows with its
    // old title selected; otherwise the new text would be added to the old.
    QTest::keyClicks(dialog.TitleEdit(), QStringLiteral("Bench 5"));
    QCOMPARE(dialog.Title(), QStringLiteral("Bench 5"));  // typing replaces the title
    QCOMPARE(dialog.UnitsList()->count(), 3);
    QCOMPARE(dialog.UnitsList()->itemText(0), QStringLiteral("Megapascals (MPa)"));
    QCOMPARE(dialog.UnitsList()->itemText(1), QStringLiteral("Kilopounds per square foot (ksf)"));
    QCOMPARE(dialog.UnitsList()->itemText(2), QStringLiteral("Kilopounds per square inch (ksi)"));
    // The labels as written, without added mnemonics.
    const auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    QCOMPARE(qobject_cast<QLabel*>(form->labelForField(dialog.TitleEdit()))->text(), QStringLiteral("Project Title:"));
    QCOMPARE(qobject_cast<QLabel*>(form->labelForField(dialog.UnitsList()))->text(), QStringLiteral("Stress Units:"));
    // The title takes at most 250 characters, however it is entered.
    dialog.TitleEdit()->clear();
    QTest::keyClicks(dialog.TitleEdit(), QString(260, QLatin1Char('x')));
    QCOMPARE(dialog.Title().size(), 250);
    // setText bypasses the keyboard, so the limit must belong to the field itself: 300 characters
    // are cut to 250 just as 260 typed ones are.
    dialog.TitleEdit()->setText(QString(300, QLatin1Char('y')));
    QCOMPARE(dialog.Title().size(), 250);
  }

  void execQuoting_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/quarzel/bin/quarzel" << "/opt/quarzel/bin/quarzel";
    QTest::newRow("blank") << "/home/ann/My Apps/quarzel" << "\"/home/ann/My Apps/quarzel\"";
    // The dollar sign ends up behind two backslashes in the file. Reading the entry's string value
    // turns them into one, and that one then escapes the dollar inside the quotes.
    QTest::newRow("dollar") << "/srv/$x/quarzel" << "\"/srv/\\\\$x/quarzel\"";
    // A percent sign starts a field code such as %f in an Exec line, so a literal one is doubled.
    // It needs no quotes by itself.
    QTest::newRow("percent") << "/srv/100%/quarzel" << "/srv/100%%/quarzel";
    QTest::newRow("quote") << "/a\"b/quarzel" << "\"/a\\\\\"b/quarzel\"";
  }
  void execQuoting() {
    QFETCH(QString, path);
    QFETCH(QString, exec);
    QCOMPARE(CDesktopIntegration::QuoteExec(path), exec);
  }

  // The result of Register tells whether it wrote anything: true for the first call, false for the
  // same program again, true once the path differs.
  void registersTheFileTypeOnceForTheUser() {
    QTemporaryDir home;
    const QString exe = QStringLiteral("/opt/Quarzel Suite/quarzel");
    QVERIFY(CDesktopIntegration::Register(exe, home.path(), false));
    const QByteArray entry = ReadAll(home.filePath(QStringLiteral("applications/quarzel.desktop")));
    // The line breaks on both sides make this match the whole line. The %f stays outside the
    // quotes, since a field code is not expanded within them.
    QVERIFY(entry.contains("\nExec=\"/opt/Quarzel Suite/quarzel\" %f\n"));
    QVERIFY(entry.contains("\nMimeType=application/vnd.quarzel.document;\n"));
    const QByteArray mime = ReadAll(home.filePath(QStringLiteral("mime/packages/quarzel.xml")));
    QVERIFY(mime.contains("<glob pattern=\"*.qzl\"/>"));
    QVERIFY(mime.contains("<comment>Quarzel Document</comment>"));
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("icons/hicolor/scalable/apps/quarzel.svg"))));
    QVERIFY(QFile::exists(
        home.filePath(QStringLiteral("icons/hicolor/scalable/mimetypes/application-vnd.quarzel.document.svg"))));
    // Up to date: nothing is rewritten; a moved program is registered again.
    QVERIFY(!CDesktopIntegration::Register(exe, home.path(), false));
    QVERIFY(CDesktopIntegration::Register(QStringLiteral("/usr/bin/quarzel"), home.path(), false));
    QVERIFY(ReadAll(home.filePath(QStringLiteral("applications/quarzel.desktop"))).contains("\nExec=/usr/bin/quarzel %f\n"));
  }

  void installedProgramLeavesTheFileTypeToItsPackage_data() {
    QTest::addColumn<bool>("installedEntry");
    QTest::addColumn<bool>("shareIsADataDir");
    QTest::addColumn<bool>("registered");
    // Both conditions must hold: an entry next to the program's prefix, and that prefix's share
    // folder among the data folders the desktop reads.
    QTest::newRow("package under a data dir") << true << true << true;
    QTest::newRow("prefix the desktop does not read") << true << false << false;
    QTest::newRow("build tree") << false << true << false;
  }
  void installedProgramLeavesTheFileTypeToItsPackage() {
    QFETCH(bool, installedEntry);
    QFETCH(bool, shareIsADataDir);
    QFETCH(bool, registered);
    QTemporaryDir prefix;
    const QString program = prefix.filePath(QStringLiteral("bin/quarzel"));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    if (installedEntry) {
      QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/applications"))));
      QVERIFY(Touch(prefix.filePath(QStringLiteral("share/applications/quarzel.desktop"))));
    }
    // The matching folder comes second and ends in a slash, so the lookup must go through the
    // whole list and compare paths regardless of that slash.
    const QStringList dataDirs{QStringLiteral("/nowhere/share"),
                               shareIsADataDir ? prefix.filePath(QStringLiteral("share/"))
                                               : prefix.filePath(QStringLiteral("other/share"))};
    QCOMPARE(CDesktopIntegration::RegisteredByInstall(program, dataDirs), registered);
  }

  void registrationFailuresAreQuiet() {
    QTemporaryDir home;
    QVERIFY(Touch(home.filePath(QStringLiteral("applications"))));  // a file where the folder should be
    // The desktop entry cannot be written below a plain file. The call must still go on to the
    // MIME package, which the next check looks for.
    CDesktopIntegration::Register(QStringLiteral("/usr/bin/quarzel"), home.path(), false);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("mime/packages/quarzel.xml"))));
  }
};

QTEST_MAIN(ShellPartsTest)
#include "ShellPartsTest.moc"
