// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands for any drawing: the save dialog's offer, what the user
// is told, and the clipboard image.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "picture/CImageExporter.h"
#include "tests/AnsweringInteraction.h"
#include "widgets/CSaveFileDialog.h"

namespace {

// Runs small pictures through CImageExporter's file and clipboard commands and checks the output
// and the messages. interaction_ plays the user: a case sets answer_ to the chosen file name,
// calls Export, then reads requests_ and messages_. init resets it between cases, while one
// temporary folder serves them all. Picture paints only a red 8 by 8 block in the top left corner,
// so any pixel outside it shows the background.
PictureSource Picture(const QSize& size) {
  PictureSource picture;
  picture.size = size;
  picture.draw = [](QPainter& painter) { painter.fillRect(QRect(0, 0, 8, 8), Qt::red); };
  return picture;
}

}  // namespace

class ImageExporterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void init() {
    interaction_.Reset();
  }

  // The dialog offers JPEG first; the extension, in any case, picks the format.
  void writesTheChosenFormat() {
    answer_ = dir_.filePath("chart.BMP");
    QVERIFY(CImageExporter::Export(nullptr, Picture(QSize(641, 400))));
    QCOMPARE(requests_.size(), 1);
    QCOMPARE(requests_[0].caption, QStringLiteral("Export Image File"));
    QCOMPARE(requests_[0].filters.value(0), QStringLiteral("JPEG (*.jpg)"));
    QCOMPARE(requests_[0].filters.size(), 5);
    QVERIFY(messages_.isEmpty());
    QImageReader reader(answer_);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), QSize(641, 400));
  }

  void cancelWritesNothing() {
    // answer_ stays as Reset left it, which acts as a cancelled dialog. Export returns false as it
    // does for a failure, but without a message.
    QVERIFY(!CImageExporter::Export(nullptr, Picture(QSize(50, 50))));
    QVERIFY(messages_.isEmpty());
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).filter("cancel").isEmpty());
  }

  // A name whose extension is not offered is refused out loud, and nothing is written.
  void extensionNotOfferedIsRefusedWithTheOffer() {
    answer_ = dir_.filePath("chart.emf");
    QVERIFY(!CImageExporter::Export(nullptr, Picture(QSize(50, 50))));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].contains(QDir::toNativeSeparators(answer_) + "\" was not written"), qPrintable(messages_[0]));
    QVERIFY(messages_[0].contains("JPEG (*.jpg), Windows Bitmap (*.bmp), PNG (*.png), SVG (*.svg) and PDF (*.pdf)"));
    QVERIFY(!QFile::exists(answer_));
  }

  void failureIsReportedWithItsReason() {
    answer_ = dir_.filePath("taken.png");
    // A folder under the chosen name makes the write fail even for an account that may write
    // anywhere, which a read-only file would not.
    QVERIFY(QDir().mkpath(answer_));
    QVERIFY(!CImageExporter::Export(nullptr, Picture(QSize(50, 50))));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].startsWith("Cannot save \"" + QDir::toNativeSeparators(answer_) + "\".\nIs a directory\n"),
             qPrintable(messages_[0]));
  }

  void copyPutsTheImageOnTheClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied first, so the image read back cannot be one left from before.
    clipboard->clear();
    QVERIFY(CImageExporter::CopyToClipboard(Picture(QSize(123, 45))));
    const QImage image = clipboard->image();
    QCOMPARE(image.size(), QSize(123, 45));
    QCOMPARE(image.pixel(2, 2), qRgb(255, 0, 0));
    // Outside the red block nothing was drawn, so this checks the white ground that the exporter
    // supplies.
    QCOMPARE(image.pixel(100, 40), qRgb(255, 255, 255));
    // A picture that cannot be made leaves the clipboard alone.
    QVERIFY(!CImageExporter::CopyToClipboard(Picture(QSize(0, 45))));
    QCOMPARE(clipboard->image().size(), QSize(123, 45));
    QVERIFY(messages_.isEmpty());
  }

 private:
  QTemporaryDir dir_;
  AnsweringInteraction interaction_;
  // These three are aliases into interaction_. Members are initialised in order of declaration, so
  // they must stay below it.
  QString& answer_ = interaction_.saveAnswer;
  QList<CSaveFileDialog::Request>& requests_ = interaction_.saveRequests;
  QStringList& messages_ = interaction_.messages;
};

QTEST_MAIN(ImageExporterTest)
#include "ImageExporterTest.moc"
