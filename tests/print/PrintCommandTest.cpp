// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli print end to end: one PDF page of the paper and orientation the
// auto-format, --paper, the paper chosen in Page Setup and the locale decide, a
// format saved in Page Setup, usage errors, and the safe writer's refusals.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "pagesetup/CAutoFormatStore.h"
#include "pagesetup/PageLayout.h"
#include "pagesetup/PaperSizes.h"
#include "settings/CRegistryKey.h"
#include "tests/QtCliRun.h"
#include "tests/print/PdfFacts.h"

namespace {

// The tests run quarzel-cli with its print command and judge it by exit status, error text and the
// file left at the output path. initTestCase first builds a settings folder holding one saved
// format and a fixed locale, and env_ hands both to the runs. A usage error must give status 2,
// while an input or output file that can't be used gives status 1. Where an old page already stood
// at the output path, its bytes must survive the failure.
const QString kExample = QStringLiteral(QUARZEL_EXAMPLES_DIR "/granite-tunnel.qzl");

QByteArray ReadAll(const QString& path) {
  // A file that can't be opened reads as empty, so the caller's comparison fails instead of the
  // helper.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PrintCommandTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the test slots, so file names in it must differ from one slot to the next.
  QTemporaryDir dir_;
  // Filled once in initTestCase; pages changes the locale in a copy, so one row can't affect
  // another.
  QProcessEnvironment env_;

  // The options go after the fixed arguments. The limit caps the size of a file the command may
  // write, and is unlimited unless a test sets it.
  CliRun Print(const QStringList& options, const QString& out, rlim_t limit = RLIM_INFINITY) const {
    return RunQuarzelCli(QStringList{"print", kExample, "--out", out} + options, limit, false, env_);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // The user's shared settings, where Page Setup saves its formats, in a folder of the test's.
    const QString config = dir_.filePath(QStringLiteral("config"));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    const QString staging = dir_.filePath(QStringLiteral("staging"));
    PageLayout wide;
    wide.portrait = 1;
    wide.left = 2;
    QVERIFY(CAutoFormatStore(CRegistryKey(staging)).Save(QStringLiteral("Wide Left"), wide));
    QVERIFY(QDir().mkpath(config + "/Brenvik"));
    QVERIFY(QFile::copy(staging + "/Brenvik/SharedSettings.ini", config + "/Brenvik/SharedSettings.conf"));
    // A second user, who chose A5 in Page Setup.
    const QString chose = dir_.filePath(QStringLiteral("chose"));
    QVERIFY(RememberPaper(CRegistryKey(staging), QPageSize::A5));
    QVERIFY(QDir().mkpath(chose + "/Brenvik"));
    QVERIFY(QFile::copy(staging + "/Brenvik/Quarzel 1.0.ini", chose + "/Brenvik/Quarzel 1.0.conf"));
  }

  void pages_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("points");
    QTest::addColumn<bool>("choseA5");  // the user who chose A5 in Page Setup
    QTest::newRow("defaults: landscape Letter") << QStringList{} << "en_US.UTF-8" << QSize(792, 612) << false;
    QTest::newRow("metric locale: A4") << QStringList{} << "de_DE.UTF-8" << QSize(842, 595) << false;
    QTest::newRow("portrait format on A4")
        << QStringList{"--autoformat", "Portrait - Binding on Left", "--paper", "a4"} << "en_US.UTF-8"
        << QSize(595, 842) << false;
    QTest::newRow("one plot with the overlay")
        << QStringList{"--plot", "principal", "--mc", "--paper", "letter"} << "de_DE.UTF-8" << QSize(792, 612)
        << false;
    QTest::newRow("the user's format, any case")
        << QStringList{"--autoformat", "wide left"} << "en_US.UTF-8" << QSize(612, 792) << false;
    QTest::newRow("another size of the list, any case")
        << QStringList{"--paper", "LEGAL"} << "en_US.UTF-8" << QSize(1008, 612) << false;
    QTest::newRow("the paper chosen in Page Setup") << QStringList{} << "en_US.UTF-8" << QSize(595, 420) << true;
    QTest::newRow("--paper over the chosen one")
        << QStringList{"--paper", "a3"} << "en_US.UTF-8" << QSize(1191, 842) << true;
  }
  void pages() {
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QSize, points);
    QFETCH(bool, choseA5);
    const QString out = dir_.filePath(QString("page-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("LC_ALL"), locale);
    if (choseA5) env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("chose")));
    const CliRun run = RunQuarzelCli(QStringList{"print", kExample, "--out", out} + options, RLIM_INFINITY, false, env);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QByteArray pdf = ReadAll(out);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(PdfPageCount(pdf), 1);
    QCOMPARE(PdfMediaBox(pdf), points);
  }

  void usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no out") << QStringList{"print", "DOC"};
    QTest::newRow("no file") << QStringList{"print", "--out", "x.pdf"};
    QTest::newRow("bad paper") << QStringList{"print", "DOC", "--out", "x.pdf", "--paper", "napkin"};
    QTest::newRow("custom paper") << QStringList{"print", "DOC", "--out", "x.pdf", "--paper", "Custom"};
    QTest::newRow("bad plot") << QStringList{"print", "DOC", "--out", "x.pdf", "--plot", "mohr"};
    QTest::newRow("unknown format") << QStringList{"print", "DOC", "--out", "x.pdf", "--autoformat", "Tabloid"};
    QTest::newRow("unknown flag") << QStringList{"print", "DOC", "--out", "x.pdf", "--grayscale"};
  }
  void usageErrors() {
    QFETCH(QStringList, args);
    args.replaceInStrings(QStringLiteral("DOC"), kExample);
    const CliRun run = RunQuarzelCli(args, RLIM_INFINITY, false, env_);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("usage:")), qPrintable(run.err));
    QVERIFY(!QFile::exists(QStringLiteral("x.pdf")));
  }

  void refusedTargets() {
    const QString fifo = dir_.filePath(QStringLiteral("fifo.pdf"));
    // A plain open of a FIFO for writing blocks until something reads it, so a command that didn't
    // refuse it could hang here.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    CliRun run = Print({}, fifo);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("fifo.pdf: not a regular file")), qPrintable(run.err));

    const QString folder = dir_.filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkpath(folder));
    run = Print({}, folder);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("Is a directory")), qPrintable(run.err));

    // The arguments are well formed and only the document is missing, so the status is 1 and not
    // the 2 of a usage error.
    run = RunQuarzelCli({"print", dir_.filePath("missing.qzl"), "--out", dir_.filePath("x.pdf")}, RLIM_INFINITY, false, env_);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("cannot open ")), qPrintable(run.err));
  }

  // A read-only page is refused, not replaced, for a user without the right.
  void readOnlyTargetIsKept() {
    // Has its own folder because QTemporaryDir gives access to its owner only, and this run must
    // work as a user without the owner's rights.
    QTemporaryDir open;
    QVERIFY(open.isValid());
    // 0x7777 sets read, write and execute for owner, user, group and others. With the folder
    // writable, a new file could be renamed over the old one, so the refusal must come from the
    // page's own permissions.
    QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777));
    const QString doc = open.filePath(QStringLiteral("granite.qzl"));
    QVERIFY(QFile::copy(kExample, doc));
    QFile::setPermissions(doc, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString out = open.filePath(QStringLiteral("kept.pdf"));
    {
      // The block closes the file, so its bytes are written out before the permissions change and
      // the command runs.
      QFile file(out);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("an old page");
    }
    QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The fourth argument is true only here: it runs the command without the right to write the
    // page.
    const CliRun run = RunQuarzelCli({"print", doc, "--out", out}, RLIM_INFINITY, true, env_);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("cannot write " + out + ": Permission denied"), qPrintable(run.err));
    QCOMPARE(ReadAll(out), QByteArray("an old page"));
  }

  // On a full disk the old page stays whole and the reason is the system's.
  void fullDiskKeepsTheOldPage() {
    const QString out = dir_.filePath(QStringLiteral("old.pdf"));
    {
      QFile file(out);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("an old page");
    }
    // A limit of 4096 bytes stops the write partway, which stands in for the full disk without
    // needing one.
    const CliRun run = Print({}, out, 4096);
    QCOMPARE(run.status, 1);
    // The text after the path is the system's message for exceeding the file size limit; endsWith
    // allows other output before it.
    QVERIFY2(run.err.endsWith("quarzel-cli: cannot write " + out + ": File too large\n"), qPrintable(run.err));
    QCOMPARE(ReadAll(out), QByteArray("an old page"));
  }
};

QTEST_GUILESS_MAIN(PrintCommandTest)
#include "PrintCommandTest.moc"
