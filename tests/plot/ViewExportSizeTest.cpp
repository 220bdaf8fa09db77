// SPDX-License-Identifier: GPL-3.0-or-later
// Export Image File of the plot view at the size the user asks for: the size
// reaching the written file with its resolution, a size in pixels drawn as a
// render of that size, the proposed name from the document's, the format and
// the size remembered, and Copy staying the view's size.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "commands/CommandIds.h"
#include "picture/CPictureSizeDlg.h"
#include "plot/CPlotScene.h"
#include "tests/AnsweringInteraction.h"
#include "tests/plot/PlotViewFixture.h"
#include "tests/settings/TempSettingsStore.h"

Q_DECLARE_METATYPE(PictureSizeMode)

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixels per metre of a PNG's pHYs chunk (x, y), or (0, 0) without one.
QPoint PngPixelsPerMetre(const QByteArray& png) {
  const qsizetype at = png.indexOf("pHYs");
  if (at < 0 || at + 13 > png.size() || png[at + 12] != 1) return QPoint();
  const auto be = [&png](qsizetype from) { return static_cast<int>(qFromBigEndian<quint32>(png.constData() + from)); };
  return QPoint(be(at + 4), be(at + 8));
}

// A runner that sets the size dialog to `choice` and answers OK, keeping the
// choice the dialog opened with.
AnsweringInteraction::DialogRunner Answer(const PictureSizeChoice& choice, PictureSizeChoice* opened = nullptr) {
  return [choice, opened](QDialog& dialog) {
    auto* size = qobject_cast<CPictureSizeDlg*>(&dialog);
    if (!size) return int(QDialog::Rejected);
    if (opened) *opened = size->Choice();
    QRadioButton* mode = choice.mode == PictureSizeMode::kPixels        ? size->PixelsButton()
                         : choice.mode == PictureSizeMode::kMillimetres ? size->MillimetresButton()
                                                                        : size->ViewButton();
    mode->setChecked(true);
    size->WidthBox()->setValue(choice.width);
    size->HeightBox()->setValue(choice.height);
    size->WidthMmBox()->setValue(choice.widthMm);
    size->DpiBox()->setValue(choice.dpi);
    return int(QDialog::Accepted);
  };
}

PictureSizeChoice Choice(PictureSizeMode mode, int width, int height, double widthMm = 160.0, int dpi = 300) {
  PictureSizeChoice choice;
  choice.mode = mode;
  choice.width = width;
  choice.height = height;
  choice.widthMm = widthMm;
  choice.dpi = dpi;
  return choice;
}

}  // namespace

class ViewExportSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void init() { interaction_.Reset(); }

  // The file has the size asked for and states its resolution: the view's for
  // pixels, the chosen one on paper, in each raster format's own field.
  void sizeReachesTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureSizeMode>("mode");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<int>("pixelsPerMetre");
    const auto P = PictureSizeMode::kPixels;
    const auto M = PictureSizeMode::kMillimetres;
    // 96 dpi is 3779.5 pixels a metre, 254 dpi exactly 10000.
    QTest::newRow("pixels PNG") << "pixels.png" << P << 0.0 << 0 << QSize(1200, 500) << 3780;
    QTest::newRow("paper PNG") << "paper.png" << M << 100.0 << 254 << QSize(1000, 643) << 10000;
    QTest::newRow("paper JPEG") << "paper.jpg" << M << 100.0 << 254 << QSize(1000, 643) << 10000;
    QTest::newRow("paper BMP") << "paper.bmp" << M << 100.0 << 254 << QSize(1000, 643) << 10000;
    QTest::newRow("view PNG") << "view.png" << PictureSizeMode::kView << 0.0 << 0 << QSize(700, 450) << 3780;
  }
  void sizeReachesTheFile() {
    QFETCH(QString, name);
    QFETCH(PictureSizeMode, mode);
    QFETCH(double, widthMm);
    QFETCH(int, dpi);
    QFETCH(QSize, expected);
    QFETCH(int, pixelsPerMetre);
    PlotViewFixture f(700, 450);
    QCOMPARE(f.view->scene().Dpi(), 96.0);
    interaction_.SetDialogRunner(Answer(Choice(mode, 1200, 500, widthMm, dpi)));
    answer_ = dir_.filePath(name);
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QImageReader reader(answer_);
    QCOMPARE(reader.size(), expected);
    const QImage image = reader.read();
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.dotsPerMeterX(), pixelsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), pixelsPerMetre);
    if (name.endsWith(".png")) QCOMPARE(PngPixelsPerMetre(ReadAll(answer_)), QPoint(pixelsPerMetre, pixelsPerMetre));
    // The scene on the screen kept its size.
    QCOMPARE(f.view->scene().Size(), QSize(700, 450));
  }

  // A size in pixels is drawn as quarzel-cli render draws one: a scene of its
  // own laid out at that size, axes fitted to it.
  void pixelSizeIsARenderOfThatSize() {
    PlotViewFixture f(700, 450);
    interaction_.SetDialogRunner(Answer(Choice(PictureSizeMode::kPixels, 1000, 600)));
    answer_ = dir_.filePath("render.png");
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    CPlotScene scene(&f.doc, &f.settings);
    scene.Layout(QSize(1000, 600), f.view->scene().Dpi());
    scene.OnUpdate(UpdateHint::ResetAxes);
    QImage expected(1000, 600, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      scene.Draw(painter);
    }
    QVERIFY(QImage(answer_).convertToFormat(QImage::Format_RGB32) == expected);
  }

  // On paper a vector file states its size in millimetres; in pixels, as before.
  void vectorFilesStateThePaperSize_data() {
    QTest::addColumn<PictureSizeMode>("mode");
    QTest::addColumn<QString>("svgSize");
    // 1000 × 643 pixels at 254 dpi: 100 × 64.3 mm.
    QTest::newRow("paper") << PictureSizeMode::kMillimetres << "<svg width=\"100.00mm\" height=\"64.30mm\"";
    QTest::newRow("pixels") << PictureSizeMode::kPixels << "<svg width=\"1200\" height=\"500\"";
  }
  void vectorFilesStateThePaperSize() {
    QFETCH(PictureSizeMode, mode);
    QFETCH(QString, svgSize);
    PlotViewFixture f(700, 450);
    interaction_.SetDialogRunner(Answer(Choice(mode, 1200, 500, 100.0, 254)));
    answer_ = dir_.filePath("paper.svg");
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    const QByteArray svg = ReadAll(answer_);
    QVERIFY2(svg.contains(svgSize.toLatin1()), svg.left(400).constData());
  }

  // The proposed name is the document's with the format's extension; the
  // format and the size chosen are proposed the next time; Copy stays the view's size.
  void nameFormatAndSizeAreProposedAndRemembered_data() {
    QTest::addColumn<QString>("documentFile");
    QTest::addColumn<QString>("firstProposal");
    QTest::newRow("file") << dir_.filePath("sandstone lab.qzl") << dir_.filePath("sandstone lab.jpg");
    QTest::newRow("dots in the name") << dir_.filePath("a.b.qzl") << dir_.filePath("a.b.jpg");
    QTest::newRow("new document") << "Quarzel1" << QDir::current().filePath("Quarzel1.jpg");
  }
  void nameFormatAndSizeAreProposedAndRemembered() {
    QFETCH(QString, documentFile);
    QFETCH(QString, firstProposal);
    TempSettingsStore store;
    PlotViewFixture f(700, 450);
    f.view->SetDocumentFileSource([documentFile] { return documentFile; });
    f.view->SetSettingsStore(store.Store());

    PictureSizeChoice opened;
    interaction_.SetDialogRunner(Answer(Choice(PictureSizeMode::kPixels, 800, 500), &opened));
    answer_ = dir_.filePath("remembered.png");
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    QCOMPARE(interaction_.saveRequests.size(), 1);
    QCOMPARE(interaction_.saveRequests[0].proposed, firstProposal);
    QCOMPARE(interaction_.saveRequests[0].selectedFilter, QStringLiteral("JPEG (*.jpg)"));
    QCOMPARE(int(opened.mode), int(PictureSizeMode::kView));
    QCOMPARE(QImageReader(answer_).size(), QSize(800, 500));

    // Asked again: PNG proposed and selected, the dialog on 800 × 500 pixels; Cancel writes nothing.
    QVERIFY(QFile::remove(answer_));
    interaction_.SetDialogRunner([&opened](QDialog& dialog) {
      opened = qobject_cast<CPictureSizeDlg*>(&dialog)->Choice();
      return int(QDialog::Rejected);
    });
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    QCOMPARE(interaction_.saveRequests.size(), 2);
    QCOMPARE(interaction_.saveRequests[1].proposed, QFileInfo(firstProposal).dir().filePath(
                                                        QFileInfo(firstProposal).completeBaseName() + ".png"));
    QCOMPARE(interaction_.saveRequests[1].selectedFilter, QStringLiteral("PNG (*.png)"));
    QCOMPARE(int(opened.mode), int(PictureSizeMode::kPixels));
    QCOMPARE(opened.width, 800);
    QCOMPARE(opened.height, 500);
    QVERIFY(!QFile::exists(answer_));
    QVERIFY(messages_.isEmpty());

    QGuiApplication::clipboard()->clear();
    QVERIFY(f.view->ExecuteCommand(ID_EDIT_COPY));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(700, 450));
  }

  // A size that cannot be made, answered OK all the same, is refused out loud
  // and writes nothing.
  void refusedSizeWritesNothing() {
    PlotViewFixture f(700, 450);
    interaction_.SetDialogRunner(Answer(Choice(PictureSizeMode::kPixels, 20000, 500)));
    answer_ = dir_.filePath("huge.png");
    f.view->ExportImage();
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].contains("each side must be from 16 to 16384 pixels"), qPrintable(messages_[0]));
    QVERIFY(!QFile::exists(answer_));
  }

 private:
  QTemporaryDir dir_;
  AnsweringInteraction interaction_;
  QString& answer_ = interaction_.saveAnswer;
  QStringList& messages_ = interaction_.messages;
};

QTEST_MAIN(ViewExportSizeTest)
#include "ViewExportSizeTest.moc"
