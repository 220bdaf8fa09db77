// quarzel-cli render end to end: exit codes, messages and the picture's size.
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "tests/QtCliRun.h"

namespace {

using Run = CliRun;

Run Cli(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY) { return RunQuarzelCli(args, fileSizeLimit); }

}  // namespace

class RenderCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    doc_ = dir_.filePath("new.qzl");
    QCOMPARE(Cli({"compute", "--out", doc_}).status, 0);
  }

  void renders_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::newRow("defaults") << QStringList{} << QSize(1000, 600);
    QTest::newRow("size") << QStringList{"--size", "640x480"} << QSize(640, 480);
    QTest::newRow("principal with overlays") << QStringList{"--plot", "principal", "--mc", "--mogi"} << QSize(1000, 600);
    QTest::newRow("shear, grayscale, 10 points")
        << QStringList{"--plot", "shear", "--grayscale", "--points", "10", "--size", "300x200"} << QSize(300, 200);
  }
  void renders() {
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    const QString out = dir_.filePath(QString("out-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    const Run run = Cli(QStringList{"render", doc_, "--out", out} + options);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QImageReader reader(out);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), size);
  }

  void usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no out") << QStringList{"render", "DOC"};
    QTest::newRow("no file") << QStringList{"render", "--out", "x.png"};
    QTest::newRow("two files") << QStringList{"render", "DOC", "DOC", "--out", "x.png"};
    QTest::newRow("bad plot") << QStringList{"render", "DOC", "--out", "x.png", "--plot", "mohr"};
    QTest::newRow("bad size") << QStringList{"render", "DOC", "--out", "x.png", "--size", "800"};
    QTest::newRow("tiny size") << QStringList{"render", "DOC", "--out", "x.png", "--size", "10x10"};
    QTest::newRow("odd points") << QStringList{"render", "DOC", "--out", "x.png", "--points", "37"};
    QTest::newRow("unknown flag") << QStringList{"render", "DOC", "--out", "x.png", "--colour"};
  }
  void usageErrors() {
    QFETCH(QStringList, args);
    args.replaceInStrings(QStringLiteral("DOC"), doc_);
    const Run run = Cli(args);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("usage:")), qPrintable(run.err));
  }

  void failures_data() {
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("message");
    QTest::newRow("unwritable output") << "" << "/nonexistent-dir/x.png" << "cannot write /nonexistent-dir/x.png: ";
    QTest::newRow("missing document") << "missing.qzl" << "x.png" << "cannot open ";
    QTest::newRow("FIFO output") << "" << "fifo.png" << "fifo.png: not a regular file";
  }
  void failures() {
    mkfifo(dir_.filePath("fifo.png").toLocal8Bit().constData(), 0600);
    QFETCH(QString, doc);
    QFETCH(QString, out);
    QFETCH(QString, message);
    const QString path = doc.isEmpty() ? doc_ : dir_.filePath(doc);
    const Run run = Cli({"render", path, "--out", out.startsWith('/') ? out : dir_.filePath(out)});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!run.err.contains(QLatin1String("usage:")));
  }

  // On a full disk the old picture stays whole and the reason is the system's.
  void fullDiskKeepsTheOldPicture() {
    const QString out = dir_.filePath("old.png");
    QCOMPARE(Cli({"render", doc_, "--out", out, "--size", "32x32"}).status, 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const Run run = Cli({"render", doc_, "--out", out}, 8192);
    QCOMPARE(run.status, 1);
    // libpng prints its own "Write Error" line before ours.
    QVERIFY2(run.err.endsWith("quarzel-cli: cannot write " + out + ": File too large\n"), qPrintable(run.err));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }

 private:
  QTemporaryDir dir_;
  QString doc_;
};

QTEST_GUILESS_MAIN(RenderCommandTest)
#include "RenderCommandTest.moc"
