// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: what each argument list asks for, and the
// built program answering --help and --version on the terminal without a
// display, then starting as a first run would (the startup check).
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "app/CCommandLine.h"

using Action = CCommandLine::Action;
// Lets the enum be a test data column and be read back by QFETCH. The macro must stand outside any
// namespace, so it comes before the unnamed one.
Q_DECLARE_METATYPE(CCommandLine::Action)

namespace {
// An exitCode of -1 means the program did not start, crashed or ran out of time; a normal exit on
// Unix gives 0 to 255.
struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// The program with the environment as given, waited for.
Run RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUARZEL_PROGRAM), arguments);
  Run run;
  // Also false when the program could not be started. The second wait lets the killed process end
  // before QProcess is destroyed; out and err stay empty on this path.
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  // After a crash exitCode stays -1, but the output is still collected below for the failure
  // message.
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too: a value inherited from the test run would give the program a
  // platform and hide the case of having none.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  return environment;
}
}  // namespace

// Checks Parse and the version text within the test process, and the rest by running the built
// program through RunProgram with an environment prepared for each run.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList{} << Action::Run << QString();
    QTest::newRow("a file") << QStringList{"a.qzl"} << Action::Run << "a.qzl";
    // The first argument without a leading dash is reported as the file, even when it is the value
    // of an option before it.
    QTest::newRow("Qt's options pass") << QStringList{"-style", "fusion"} << Action::Run << "fusion";
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << QString();
    QTest::newRow("short help") << QStringList{"-h"} << Action::Help << QString();
    QTest::newRow("version after a file") << QStringList{"a.qzl", "--version"} << Action::Version << "a.qzl";
    QTest::newRow("the first decides") << QStringList{"--version", "--help"} << Action::Version << QString();
    // Of two files only the first is kept.
    QTest::newRow("startup check") << QStringList{"--startup-check", "b.qzl", "c.qzl"} << Action::StartupCheck
                                   << "b.qzl";
    // Options match as whole words: "--helpme" is not "--help".
    QTest::newRow("unknown options ignored") << QStringList{"--helpme", "-x"} << Action::Run << QString();
  }

  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    const CCommandLine line = CCommandLine::Parse(arguments);
    QCOMPARE(line.action(), action);
    QCOMPARE(line.file(), file);
  }

  // Neither needs a display: with none, and with the offscreen platform.
  void helpAndVersionPrintAndExit_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("offscreen");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray help = CCommandLine::HelpText().toLocal8Bit();
    const QByteArray version = CCommandLine::VersionText().toLocal8Bit();
    QTest::newRow("--help, no display") << "--help" << false << help;
    QTest::newRow("--help, offscreen") << "--help" << true << help;
    QTest::newRow("-h, no display") << "-h" << false << help;
    QTest::newRow("--version, no display") << "--version" << false << version;
    QTest::newRow("--version, offscreen") << "--version" << true << version;
  }

  void helpAndVersionPrintAndExit() {
    QFETCH(QString, option);
    QFETCH(bool, offscreen);
    QFETCH(QByteArray, expected);
    QProcessEnvironment environment = WithoutDisplay();
    // Without this, a program that created its QApplication before answering would abort for lack
    // of a display, so exit code 0 shows that the option is handled first.
    if (offscreen) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run run = RunProgram({option}, environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
    // Platform plugin warnings go to standard error, so it must stay empty.
    QCOMPARE(run.err, QByteArray());
  }

  // The runs above compare the output with VersionText itself and would pass whatever it said;
  // here the wording is fixed.
  void versionNamesTheProject() {
    // The version, then the copyright and the licence, as GNU programs print them.
    QCOMPARE(CCommandLine::VersionText(),
             QStringLiteral("Quarzel " QUARZEL_VERSION "\n"
                            "Copyright (C) 2027 Brenvik\n"
                            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n"));
  }

  // A first run: a new analysis, the examples beside the program as the working
  // folder, and Help opening the guide beside the program.
  void startupCheckOfTheBuild() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt keeps user settings under XDG_CONFIG_HOME, or under HOME without it. With both in an
    // empty folder the program finds no saved settings and leaves the user's own alone.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    const Run run = RunProgram({QStringLiteral("--startup-check")}, environment);
    QVERIFY2(run.exitCode == 0, run.out + run.err);
    const QString out = QString::fromLocal8Bit(run.out);
    // The line break is part of the match: without it "document: Quarzel10" would pass too.
    QVERIFY2(out.contains(QStringLiteral("document: Quarzel1\n")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("working folder: " QUARZEL_PROGRAM_DIR "/examples\n")), qPrintable(out));
    // The path is expected with plain spaces, not as %20.
    QVERIFY2(out.contains(QStringLiteral("user's guide: file://" QUARZEL_PROGRAM_DIR "/Manuals/Quarzel Users Guide.pdf")),
             qPrintable(out));
  }

  void startupCheckFailsOnAFileItCannotOpen() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // filePath only builds the name; the file is never created in the fresh folder.
    const Run run = RunProgram({QStringLiteral("--startup-check"), home.filePath(QStringLiteral("missing.qzl"))},
                               environment);
    // Exactly 1, so a crash or a timeout, which RunProgram reports as -1, does not pass as the
    // expected failure.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("message: "), run.err);
  }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
