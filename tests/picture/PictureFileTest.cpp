// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files: the format chosen by the extension, each format's size and
// pixels, real text in the vector formats, and failed writes that keep the old file.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "picture/PictureFile.h"
#include "report/CDib.h"

namespace {

const QString kLabel = QStringLiteral("Minor principal stress");

// A white picture with a red block at (10, 10, 50, 30), a blue line and one label.
PictureSource TestPicture(const QSize& size = QSize(641, 400), double ratio = 1.0) {
  PictureSource picture;
  picture.size = size;
  picture.dpi = 96.0;
  picture.pixelRatio = ratio;
  picture.draw = [](QPainter& painter) {
    painter.fillRect(QRect(10, 10, 50, 30), QColor(255, 0, 0));
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawLine(100, 200, 400, 50);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(120, 300), kLabel);
  };
  return picture;
}

QByteArray Slurp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Past the limit a write fails with EFBIG ("File too large") instead of ending
// the process: a full disk for the time of one call.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    const rlimit limit{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

}  // namespace

class PictureFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void formatByExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");  // -1: not offered
    QTest::newRow("jpg") << "a/plot.jpg" << int(PictureFormat::kJpeg);
    QTest::newRow("JPG in capitals") << "PLOT.JPG" << int(PictureFormat::kJpeg);
    QTest::newRow("BMP in capitals") << "plot.BMP" << int(PictureFormat::kBmp);
    QTest::newRow("png") << "plot.png" << int(PictureFormat::kPng);
    QTest::newRow("svg") << "plot.Svg" << int(PictureFormat::kSvg);
    QTest::newRow("pdf") << "plot.pdf" << int(PictureFormat::kPdf);
    QTest::newRow("emf") << "plot.emf" << -1;
    QTest::newRow("jpeg") << "plot.jpeg" << -1;
    QTest::newRow("no extension") << "plot" << -1;
    QTest::newRow("dot in the folder only") << "a.png/plot" << -1;
    QTest::newRow("png then more") << "plot.png.txt" << -1;
  }
  void formatByExtension() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<PictureFormat> found = PictureFormatOf(path);
    QCOMPARE(found ? int(*found) : -1, format);
  }

  void dialogOffersJpegFirst() {
    QCOMPARE(PictureFileFilters(), (QStringList{"JPEG (*.jpg)", "Windows Bitmap (*.bmp)", "PNG (*.png)",
                                                "SVG (*.svg)", "PDF (*.pdf)"}));
    QCOMPARE(OfferedPictureFormats(),
             QStringLiteral("JPEG (*.jpg), Windows Bitmap (*.bmp), PNG (*.png), SVG (*.svg) and PDF (*.pdf)"));
  }

  // Raster files open at the picture's exact size with its pixels; JPEG at
  // quality 100 stays close to them.
  void rasterFormats_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("reader");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("jpg") << "jpg" << QByteArray("jpeg") << 24;
    QTest::newRow("bmp") << "bmp" << QByteArray("bmp") << 0;
    QTest::newRow("png") << "png" << QByteArray("png") << 0;
  }
  void rasterFormats() {
    QFETCH(QString, suffix);
    QFETCH(QByteArray, reader);
    QFETCH(int, tolerance);
    const QString path = dir_.filePath("raster." + suffix);
    QString error;
    QVERIFY2(WritePictureFile(path, TestPicture(), error), qPrintable(error));
    QImageReader file(path);
    QCOMPARE(file.format(), reader);
    const QImage image = file.read();
    QCOMPARE(image.size(), QSize(641, 400));
    const auto near = [tolerance](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
             std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    };
    QVERIFY(near(image.pixel(30, 20), qRgb(255, 0, 0)));
    QVERIFY(near(image.pixel(5, 5), qRgb(255, 255, 255)));
    QVERIFY(near(image.pixel(640, 399), qRgb(255, 255, 255)));
  }

  // The BMP of a 641-pixel-wide picture: rows padded to 1924 bytes.
  void bmpOfAnOddWidth() {
    const QString path = dir_.filePath("odd.bmp");
    QString error;
    QVERIFY2(WritePictureFile(path, TestPicture(), error), qPrintable(error));
    const QByteArray bytes = Slurp(path);
    QCOMPARE(bytes.size(), 769654);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    const auto u32 = [&bytes](int at) {
      return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16 |
             quint32(quint8(bytes[at + 3])) << 24;
    };
    QCOMPARE(u32(2), 769654u);
    QCOMPARE(u32(10), 54u);
    QCOMPARE(u32(34), 769600u);
    // Bottom-up rows: the red block's top row is picture row 10, stored row 389.
    const int red = 54 + 389 * 1924 + 30 * 3;
    QCOMPARE(QByteArray(bytes.constData() + red, 3), QByteArray("\x00\x00\xff", 3));
  }

  // JPEG and BMP state the resolution of their pixels, as PNG does: the
  // picture's 96 dpi, twice that for the device pixels of a ratio of 2.
  void rasterFilesStateTheirResolution_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("dpi");
    for (const char* suffix : {"jpg", "bmp"}) {
      QTest::addRow("%s", suffix) << QString(suffix) << 1.0 << 96;
      QTest::addRow("%s at ratio 2", suffix) << QString(suffix) << 2.0 << 192;
    }
  }
  void rasterFilesStateTheirResolution() {
    QFETCH(QString, suffix);
    QFETCH(double, ratio);
    QFETCH(int, dpi);
    const QString path = dir_.filePath("resolution." + suffix);
    QString error;
    QVERIFY2(WritePictureFile(path, TestPicture(QSize(64, 48), ratio), error), qPrintable(error));
    const QByteArray b = Slurp(path);
    QVERIFY(b.size() > 54);
    const auto at = [&b](int i) { return int(quint8(b[i])); };
    if (suffix == "bmp") {
      // biXPelsPerMeter and biYPelsPerMeter, little-endian.
      const int perMetre = qRound(dpi / 0.0254);
      QCOMPARE(at(38) | at(39) << 8 | at(40) << 16 | at(41) << 24, perMetre);
      QCOMPARE(at(42) | at(43) << 8 | at(44) << 16 | at(45) << 24, perMetre);
    } else {
      // The JFIF segment right after the start of image: units 1 (dots per
      // inch), then the two densities, big-endian.
      QCOMPARE(b.mid(6, 5), QByteArray("JFIF\0", 5));
      QCOMPARE(at(13), 1);
      QCOMPARE(at(14) << 8 | at(15), dpi);
      QCOMPARE(at(16) << 8 | at(17), dpi);
    }
  }

  // A high-resolution screen's ratio gives raster files of its device pixels;
  // the vector formats keep the picture's own size.
  void pixelRatio() {
    QString error;
    const QString png = dir_.filePath("ratio.png");
    QVERIFY2(WritePictureFile(png, TestPicture(QSize(300, 200), 2.0), error), qPrintable(error));
    QCOMPARE(QImageReader(png).size(), QSize(600, 400));
    const QString svg = dir_.filePath("ratio.svg");
    QVERIFY2(WritePictureFile(svg, TestPicture(QSize(300, 200), 2.0), error), qPrintable(error));
    QCOMPARE(QSvgRenderer(svg).defaultSize(), QSize(300, 200));
  }

  // The vector files draw text as text, at the picture's size.
  void svgHasRealText() {
    const QString path = dir_.filePath("vector.svg");
    QString error;
    QVERIFY2(WritePictureFile(path, TestPicture(), error), qPrintable(error));
    const QByteArray svg = Slurp(path);
    QVERIFY(svg.contains("<text"));
    QVERIFY(svg.contains(kLabel.toUtf8()));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(641, 400));
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 641, 400));
  }

  // A title with any character (control characters, lone surrogates, bytes
  // that were no UTF-8, noncharacters, XML's own marks) still gives an SVG an
  // XML parser reads, with the title's other characters kept.
  void svgOfAnyTitleIsXml_data() {
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("shown");
    for (char16_t c = 0x01; c < 0x20; ++c)
      if (c != u'\t' && c != u'\n' && c != u'\r')
        QTest::addRow("U+%04X", unsigned(c)) << QString(QChar(c)) << QString();
    QTest::newRow("U+007F") << QStringLiteral("\x7f") << QStringLiteral("\x7f");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << QString(QChar(0xFFFD));
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QString(QChar(0xFFFD));
    QTest::newRow("noncharacter") << QString(QChar(0xFFFE)) << QString();
    QTest::newRow("bytes that were no UTF-8") << QString::fromUtf8("\xff\xc3") << QString(2, QChar(0xFFFD));
    QTest::newRow("pair") << QString::fromUtf8("\xf0\x9d\x9b\xbc") << QString::fromUtf8("\xf0\x9d\x9b\xbc");
    QTest::newRow("less-than") << QStringLiteral("<b>") << QStringLiteral("<b>");
    QTest::newRow("ampersand") << QStringLiteral("&amp;") << QStringLiteral("&amp;");
    QTest::newRow("end of CDATA") << QStringLiteral("]]>") << QStringLiteral("]]>");
  }
  void svgOfAnyTitleIsXml() {
    QFETCH(QString, inside);
    QFETCH(QString, shown);
    PictureSource picture = TestPicture();
    const QString title = QStringLiteral("Tunnel") + inside + QStringLiteral("East");
    picture.draw = [title](QPainter& painter) {
      painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
      painter.drawText(QPointF(20, 40), title);
    };
    const QString path = dir_.filePath("title.svg");
    QString error;
    QVERIFY2(WritePictureFile(path, picture, error), qPrintable(error));
    QXmlStreamReader xml(Slurp(path));
    QString text;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::Characters) text += xml.text().trimmed();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Qt may set a character another font draws in a text element of its own.
    QVERIFY2(text.contains(QStringLiteral("Tunnel") + shown + QStringLiteral("East")), qPrintable(text));
  }

  void pdfIsOnePageOfThePictureSizeWithFonts() {
    const QString path = dir_.filePath("vector.pdf");
    QString error;
    QVERIFY2(WritePictureFile(path, TestPicture(), error), qPrintable(error));
    const QByteArray pdf = Slurp(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    // 641 x 400 pixels at 96 dpi are 480.75 x 300 points; pages are whole points.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
    QVERIFY(box.hasMatch());
    QCOMPARE(box.captured(1).toDouble(), 481.0);
    QCOMPARE(box.captured(2).toDouble(), 300.0);
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    // Text is set in an embedded font with its Unicode map, not drawn as paths.
    QVERIFY(pdf.contains("/FontFile2"));
    QVERIFY(pdf.contains("/ToUnicode"));
  }

  void extensionNotOfferedWritesNothing() {
    const QString path = dir_.filePath("plot.gif");
    QString error;
    QVERIFY(!WritePictureFile(path, TestPicture(), error));
    QVERIFY2(error.contains(OfferedPictureFormats()), qPrintable(error));
    QVERIFY(!QFile::exists(path));
  }

  void pictureWithoutSizeIsRefused() {
    const QString path = dir_.filePath("empty.png");
    QString error;
    QVERIFY(!WritePictureFile(path, TestPicture(QSize(0, 10)), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!WritePictureFile(path, TestPicture(QSize(70000, 10)), error));
    QVERIFY(!QFile::exists(path));
    QVERIFY(RenderPicture(TestPicture(QSize(-1, 5))).isNull());
  }

  // A full disk, a folder in the way and a missing folder: each reported with
  // the system's reason, the old file left as it was.
  void failedWritesKeepTheOldFile_data() {
    QTest::addColumn<QString>("suffix");
    for (const char* suffix : {"jpg", "bmp", "png", "svg", "pdf"}) QTest::newRow(suffix) << QString(suffix);
  }
  void failedWritesKeepTheOldFile() {
    QFETCH(QString, suffix);
    const QString path = dir_.filePath("old." + suffix);
    const QByteArray old("the picture that was there before\n");
    QVERIFY(Put(path, old));
    QString error;
    {
      const FileSizeLimit full(256);
      QVERIFY(!WritePictureFile(path, TestPicture(QSize(800, 600)), error));
    }
    QVERIFY2(error.endsWith(QStringLiteral("File too large")) || error.endsWith(QStringLiteral("(File too large)")),
             qPrintable(error));
    QCOMPARE(Slurp(path), old);
    QCOMPARE(QDir(dir_.path()).entryList({"old." + suffix + "*"}, QDir::Files | QDir::Hidden).size(), 1);

    const QString folder = dir_.filePath("folder." + suffix);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!WritePictureFile(folder, TestPicture(), error));
    QCOMPARE(error, QStringLiteral("Is a directory"));
    QVERIFY(!WritePictureFile(dir_.filePath("missing/x." + suffix), TestPicture(), error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
  }

  void dibFromImage() {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    CDib dib;
    QVERIFY(DibFromImage(image, dib));
    QCOMPARE(dib.header.width, 3);
    QCOMPARE(dib.header.height, 2);
    // The top-left pixel is the first of the last stored row, as B, G, R.
    const std::uint8_t* top = dib.Row(1);
    QCOMPARE(int(top[0]), 3);
    QCOMPARE(int(top[1]), 2);
    QCOMPARE(int(top[2]), 1);
    QVERIFY(!DibFromImage(QImage(), dib));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
