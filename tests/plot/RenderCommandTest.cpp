// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli render end to end: exit codes, messages, the formats and the picture's size.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QSvgRenderer>
#include <QTest>

#include <sys/stat.h>

#include "tests/QtCliRun.h"

namespace {

using Run = CliRun;

// fileSizeLimit stands in for a full disk; unprivileged runs as a user who may not
// write a read-only file (tests run as root).
Run Cli(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY, bool unprivileged = false) {
  // Every test reaches the program through here. The result carries the exit status and the error
  // output; by default there is no size limit and the user stays the same.
  return RunQuarzelCli(args, fileSizeLimit, unprivileged);
}

}  // namespace

// Runs the command line program and looks at what it leaves behind. The statuses expected are 0
// for success, 1 for a run that failed on a file and 2 for wrong arguments, the last together with
// the usage text.
class RenderCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before all the tests and skips them if it fails, so they can rely on the
  // document being there.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    doc_ = dir_.filePath("new.qzl");
    QCOMPARE(Cli({"compute", "--out", doc_}).status, 0);
  }

  void renders_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    // Without --size a picture is 1000 x 600; fullDiskKeepsTheOldPicture and
    // comparisonDrawsEveryFile build on that.
    QTest::newRow("defaults") << QStringList{} << QSize(1000, 600);
    QTest::newRow("size") << QStringList{"--size", "640x480"} << QSize(640, 480);
    QTest::newRow("principal with overlays") << QStringList{"--plot", "principal", "--mc", "--mogi"} << QSize(1000, 600);
    QTest::newRow("shear, grayscale, 10 points")
        << QStringList{"--plot", "shear", "--grayscale", "--points", "10", "--size", "300x200"} << QSize(300, 200);
    // Comparing the document with itself is enough here, as only the size of the picture is
    // checked.
    QTest::newRow("comparison") << QStringList{"--compare", doc_, "--size", "900x700"} << QSize(900, 700);
    QTest::newRow("free axes") << QStringList{"--free-axes", "--size", "800x500"} << QSize(800, 500);
  }

  // --free-axes draws the picture with Equal Axis Scale off: other axes than the
  // default picture's, for both render and print.
  void freeAxesChangeThePicture_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("render") << "render" << "png";
    QTest::newRow("print") << "print" << "pdf";
  }
  void freeAxesChangeThePicture() {
    QFETCH(QString, command);
    QFETCH(QString, suffix);
    const QString equal = dir_.filePath("equal." + suffix);
    const QString free = dir_.filePath("free." + suffix);
    QCOMPARE(Cli({command, doc_, "--out", equal}).status, 0);
    const Run run = Cli({command, doc_, "--out", free, "--free-axes"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QFile a(equal), b(free);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // An empty file would also differ from the first one, so the difference below only counts once
    // there is content.
    QVERIFY(b.size() > 0);
    QVERIFY(a.readAll() != b.readAll());
  }
  void renders() {
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    // The row's name goes into the file name, so a picture left by another row can't be taken for
    // this one's.
    const QString out = dir_.filePath(QString("out-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    const Run run = Cli(QStringList{"render", doc_, "--out", out} + options);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QImageReader reader(out);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), size);
  }

  // The output's extension, in any case, picks the format; every file opens at
  // the picture's exact size.
  void formatsByExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "f.png" << QByteArray("png");
    // The format is compared by the name Qt uses, which is jpeg for either extension.
    QTest::newRow("jpg") << "f.jpg" << QByteArray("jpeg");
    // The capitals are deliberate: this row covers the extension in another case.
    QTest::newRow("bmp") << "f.BMP" << QByteArray("bmp");
    QTest::newRow("svg") << "f.svg" << QByteArray("svg");
    QTest::newRow("pdf") << "f.pdf" << QByteArray("pdf");
  }
  void formatsByExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString out = dir_.filePath(name);
    const Run run = Cli({"render", doc_, "--out", out, "--size", "640x400", "--mc"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // PDF is checked in its raw bytes and returns early, since the image reader at the end is
    // meant for the bitmap formats.
    if (format == "pdf") {
      QFile file(out);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray pdf = file.readAll();
      QVERIFY(pdf.startsWith("%PDF-"));
      // 640 x 400 pixels at 96 dpi: 480 x 300 points.
      QVERIFY(pdf.contains("/MediaBox [0 0 480.000000 300.000000]"));
      // This key marks an embedded TrueType font, so the text doesn't depend on the fonts of the
      // reader's machine.
      QVERIFY(pdf.contains("/FontFile2"));
      return;
    }
    if (format == "svg") {
      // defaultSize is the size the file itself declares, so it must match --size and not some
      // scaled view box.
      QSvgRenderer svg(out);
      QCOMPARE(svg.defaultSize(), QSize(640, 400));
      QFile file(out);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // The closing tag is part of the search: the axis label must be written as text and not as
      // outlines.
      QVERIFY(file.readAll().contains("Minor principal stress (MPa)</text>"));
      return;
    }
    QImageReader reader(out);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(640, 400));
  }

  void extensionNotOfferedIsRefused() {
    const QString out = dir_.filePath("f.gif");
    const Run run = Cli({"render", doc_, "--out", out});
    // An unknown extension counts as a wrong argument, not as a failed write, and no file may be
    // left behind.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(".png, .jpg, .bmp, .svg or .pdf"), qPrintable(run.err));
    QVERIFY(!QFile::exists(out));
  }

  // A read-only picture is refused, not replaced, for a user without the right.
  void readOnlyTargetIsKept() {
    // A separate directory is needed because QTemporaryDir makes its own readable by the owner
    // only, which would shut out the unprivileged user.
    QTemporaryDir open;
    QVERIFY(open.isValid());
    // The permission flags of Qt are hex digits, one for each class of user, so this opens the
    // directory to everyone. It must be writable: then only the file's own protection can stop a
    // replacement by renaming, which is the case under test.
    QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777));
    const QString doc = open.filePath("new.qzl");
    // The shared document lies in the private directory, so the other user gets a readable copy.
    QVERIFY(QFile::copy(doc_, doc));
    QFile::setPermissions(doc, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString out = open.filePath("kept.png");
    QFile file(out);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content is written and the file closed before the write permission is taken away.
    file.write("old picture");
    file.close();
    QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The last argument is what gives the test its meaning, as root may write a read-only file.
    const Run run = Cli({"render", doc, "--out", out}, RLIM_INFINITY, true);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("cannot write " + out + ": Permission denied"), qPrintable(run.err));
    // Opened afresh after the run, so this reads what is now on the disk under that name.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old picture"));
  }

  void usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    // DOC is a placeholder that usageErrors replaces with the path of the shared document.
    QTest::newRow("no out") << QStringList{"render", "DOC"};
    QTest::newRow("no file") << QStringList{"render", "--out", "x.png"};
    QTest::newRow("two files") << QStringList{"render", "DOC", "DOC", "--out", "x.png"};
    QTest::newRow("bad plot") << QStringList{"render", "DOC", "--out", "x.png", "--plot", "mohr"};
    QTest::newRow("bad size") << QStringList{"render", "DOC", "--out", "x.png", "--size", "800"};
    QTest::newRow("tiny size") << QStringList{"render", "DOC", "--out", "x.png", "--size", "10x10"};
    // One more than the longest side allowed; the next row uses 16384 itself.
    QTest::newRow("long side") << QStringList{"render", "DOC", "--out", "x.png", "--size", "16385x100"};
    // Each side in range, the picture too large for memory: the limits of Export Image File.
    QTest::newRow("too many pixels") << QStringList{"render", "DOC", "--out", "x.png", "--size", "16384x16384"};
    // Only certain point counts are taken: 10 works in the renders test, 37 does not.
    QTest::newRow("odd points") << QStringList{"render", "DOC", "--out", "x.png", "--points", "37"};
    QTest::newRow("unknown flag") << QStringList{"render", "DOC", "--out", "x.png", "--colour"};
    QTest::newRow("comparison of nothing") << QStringList{"render", "--compare", "--out", "x.png"};
    // A comparison with two files is fine in itself; it is the choice of a single plot that is
    // refused. The row with --mohr works the same way.
    QTest::newRow("comparison of one plot") << QStringList{"render", "DOC", "DOC", "--compare", "--plot", "shear",
                                                           "--out", "x.png"};
    QTest::newRow("lab and no lab") << QStringList{"render", "DOC", "--out", "x.png", "--lab", "--no-lab"};
    QTest::newRow("comparison with circles") << QStringList{"render", "DOC", "DOC", "--compare", "--mohr", "--out",
                                                            "x.png"};
  }
  void usageErrors() {
    QFETCH(QStringList, args);
    // Changes the test's own copy of the row. Every DOC in the list is replaced, so rows may name
    // the document twice or not at all.
    args.replaceInStrings(QStringLiteral("DOC"), doc_);
    const Run run = Cli(args);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1String("usage:")), qPrintable(run.err));
  }

  void failures_data() {
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("message");
    // An empty document column means the shared document. The message ends before the system's
    // reason, which isn't compared here.
    QTest::newRow("unwritable output") << "" << "/nonexistent-dir/x.png" << "cannot write /nonexistent-dir/x.png: ";
    QTest::newRow("missing document") << "missing.qzl" << "x.png" << "cannot open ";
    // Opening a FIFO for writing waits until somebody reads from it, so the program must check the
    // kind of file first; otherwise this row would hang instead of failing.
    QTest::newRow("FIFO output") << "" << "fifo.png" << "fifo.png: not a regular file";
    QTest::newRow("missing compared document") << "missing.qzl" << "x.png" << "cannot open ";
  }
  void failures() {
    // Runs for every row. From the second one on the FIFO already exists and the call simply
    // fails, which does no harm.
    mkfifo(dir_.filePath("fifo.png").toLocal8Bit().constData(), 0600);
    QFETCH(QString, doc);
    QFETCH(QString, out);
    QFETCH(QString, message);
    const QString path = doc.isEmpty() ? doc_ : dir_.filePath(doc);
    // An output with a leading slash is used as it stands; others go into the temporary directory.
    QStringList args{"render", path, "--out", out.startsWith('/') ? out : dir_.filePath(out)};
    // The row's name decides whether --compare is added, so renaming "missing compared document"
    // would change what it tests.
    if (QString(QTest::currentDataTag()).contains(QLatin1String("compared"))) args << "--compare" << doc_;
    const Run run = Cli(args);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Wrong files are not wrong arguments: the usage text would only bury the actual message.
    QVERIFY(!run.err.contains(QLatin1String("usage:")));
  }

  // Each file of a comparison in a line of its own colour.
  void comparisonDrawsEveryFile() {
    const QString other = dir_.filePath("other.qzl");
    // The values differ clearly from those of the default document; two equal curves would lie on
    // top of each other and hide one colour.
    QCOMPARE(Cli({"compute", "--sigci", "120", "--gsi", "75", "--out", other}).status, 0);
    const QString out = dir_.filePath("compare.png");
    const Run run = Cli({"render", doc_, other, "--compare", "--out", out});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QImage image(out);
    // An image that could not be loaded has no size, so this catches a broken file too.
    QCOMPARE(image.size(), QSize(1000, 600));
    bool first = false, second = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // The mask drops the alpha byte, so the pixel can be compared with a plain RGB number.
        // Only an exact match counts; blended pixels at the edges of a line are passed over.
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        first = first || c == 0x08146B;   // the palette's navy
        second = second || c == 0xC8102E;  // and crimson
      }
    QVERIFY(first && second);
  }

  // The tests are drawn unless --no-lab, their circles with --mohr; an analysis
  // without tests draws the same picture either way.
  void labOptions_data() {
    QTest::addColumn<bool>("withTests");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("sameAsDefault");
    QTest::newRow("--lab") << true << QStringList{"--lab"} << true;
    QTest::newRow("--no-lab") << true << QStringList{"--no-lab"} << false;
    QTest::newRow("--mohr") << true << QStringList{"--mohr"} << false;
    QTest::newRow("no tests, --no-lab") << false << QStringList{"--no-lab"} << true;
    QTest::newRow("no tests, --mohr") << false << QStringList{"--mohr"} << true;
  }
  void labOptions() {
    QFETCH(bool, withTests);
    QFETCH(QStringList, options);
    QFETCH(bool, sameAsDefault);
    QString doc = doc_;
    if (withTests) {
      doc = dir_.filePath("lab.qzl");
      // The file is closed at the end of this block, so everything is on the disk before the
      // program opens it.
      QFile file(doc);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // A document with three lab tests, written by hand in the program's text format; the count
      // is followed by one row for each test.
      file.write("Version: 1\nProject Title: Tests\nUnits: 0\nsigci: 95\nGSI: 55\nmi: 17\nD: 0\nFit Type: 0\n"
                 "sig3max: 23.75\ngamma: 0.026\nH: 50\nNum Lab Data: 3\n1 0 92\n2 5 141\n3 10 178\n");
    }
    const QString plain = dir_.filePath("lab-default.png");
    const QString out = dir_.filePath("lab-option.png");
    // Both pictures need the same size, or they would differ whatever the option does.
    QCOMPARE(Cli({"render", doc, "--out", plain, "--size", "640x400"}).status, 0);
    const Run run = Cli(QStringList{"render", doc, "--out", out, "--size", "640x400"} + options);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Compares the decoded pixels, so the way the PNG files are packed plays no part.
    QCOMPARE(QImage(out) == QImage(plain), sameAsDefault);
  }

  // On a full disk the old picture stays whole and the reason is the system's.
  void fullDiskKeepsTheOldPicture() {
    const QString out = dir_.filePath("old.png");
    // Drawn small and without a limit, so there is a complete old picture to lose.
    QCOMPARE(Cli({"render", doc_, "--out", out, "--size", "32x32"}).status, 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The new picture has the default size and breaks off at 8192 bytes. Writing straight over the
    // old file would already have destroyed it by then.
    const Run run = Cli({"render", doc_, "--out", out}, 8192);
    QCOMPARE(run.status, 1);
    // libpng prints its own "Write Error" line before ours.
    QVERIFY2(run.err.endsWith("quarzel-cli: cannot write " + out + ": File too large\n"), qPrintable(run.err));
    // The file was closed after the first reading, so the same object can be opened again, and it
    // sees what is there after the run.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }

 private:
  // Created with the test object and deleted with everything in it when the object goes, whether
  // the tests passed or not.
  QTemporaryDir dir_;
  // Path of the default document, set in initTestCase. All tests share it and only read it; one
  // that needs other content writes its own file.
  QString doc_;
};

// The test process gets only a core application, with no window system needed.
QTEST_GUILESS_MAIN(RenderCommandTest)
#include "RenderCommandTest.moc"
