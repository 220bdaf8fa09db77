// SPDX-License-Identifier: GPL-3.0-or-later
// The size of an exported picture: the view's, pixels, or millimetres at a
// resolution with the view's aspect ratio; the limits and their refusals; the
// choice remembered in the settings store; the size dialog showing the result
// as it is edited.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "picture/CPictureSizeDlg.h"
#include "picture/PictureSize.h"
#include "tests/settings/TempSettingsStore.h"

Q_DECLARE_METATYPE(PictureSizeMode)

namespace {

PictureSizeChoice Choice(PictureSizeMode mode, int width, int height, double widthMm, int dpi) {
  PictureSizeChoice choice;
  choice.mode = mode;
  choice.width = width;
  choice.height = height;
  choice.widthMm = widthMm;
  choice.dpi = dpi;
  return choice;
}

}  // namespace

class PictureSizeTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the choice for a view, and the picture it gives (its pixels, the
  // resolution written, whether it is meant on paper) or the start of the refusal.
  void sizeRule_data() {
    QTest::addColumn<PictureSizeMode>("mode");
    QTest::addColumn<QSize>("pixels");  // pixel mode's width and height
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<double>("expectedDpi");
    QTest::addColumn<QString>("refusal");
    const auto V = PictureSizeMode::kView;
    const auto P = PictureSizeMode::kPixels;
    const auto M = PictureSizeMode::kMillimetres;
    const QSize any(100, 100);
    QTest::newRow("view") << V << any << 0.0 << 0 << QSize(700, 450) << QSize(700, 450) << 96.0 << "";
    // The view's size was always written, however small the window.
    QTest::newRow("tiny view") << V << any << 0.0 << 0 << QSize(10, 5) << QSize(10, 5) << 96.0 << "";
    QTest::newRow("pixels") << P << QSize(1600, 1000) << 0.0 << 0 << QSize(700, 450) << QSize(1600, 1000) << 96.0
                            << "";
    QTest::newRow("smallest") << P << QSize(16, 16) << 0.0 << 0 << QSize(700, 450) << QSize(16, 16) << 96.0 << "";
    QTest::newRow("most pixels") << P << QSize(8000, 8000) << 0.0 << 0 << QSize(700, 450) << QSize(8000, 8000)
                                 << 96.0 << "";
    QTest::newRow("longest side") << P << QSize(16384, 3000) << 0.0 << 0 << QSize(700, 450) << QSize(16384, 3000)
                                  << 96.0 << "";
    QTest::newRow("too narrow") << P << QSize(15, 600) << 0.0 << 0 << QSize(700, 450) << QSize() << 0.0
                                << "The picture would be 15 × 600 pixels: each side must be from 16 to 16384 pixels.";
    QTest::newRow("too tall") << P << QSize(800, 16385) << 0.0 << 0 << QSize(700, 450) << QSize() << 0.0
                              << "The picture would be 800 × 16385 pixels: each side must be";
    QTest::newRow("too many pixels")
        << P << QSize(8001, 8000) << 0.0 << 0 << QSize(700, 450) << QSize() << 0.0
        << "The picture would be 8001 × 8000 pixels (64.01 million): at most 64 million pixels can be written.";
    QTest::newRow("16384 square") << P << QSize(16384, 16384) << 0.0 << 0 << QSize(700, 450) << QSize() << 0.0
                                  << "The picture would be 16384 × 16384 pixels (268.4 million)";
    // 160 mm at 300 dpi: 1889.76 pixels, 1890; the height 0.6 of it.
    QTest::newRow("mm at dpi") << M << any << 160.0 << 300 << QSize(1000, 600) << QSize(1890, 1134) << 300.0 << "";
    // 100 mm at 254 dpi is 1000 pixels; 450/700 of it is 642.86, 643.
    QTest::newRow("aspect rounds") << M << any << 100.0 << 254 << QSize(700, 450) << QSize(1000, 643) << 254.0
                                   << "";
    QTest::newRow("tall view") << M << any << 50.8 << 100 << QSize(400, 900) << QSize(200, 450) << 100.0 << "";
    QTest::newRow("mm too small") << M << any << 4.9 << 300 << QSize(700, 450) << QSize() << 0.0
                                  << "The width must be from 5 to 2000 mm.";
    QTest::newRow("mm too large") << M << any << 2000.1 << 300 << QSize(700, 450) << QSize() << 0.0
                                  << "The width must be from 5 to 2000 mm.";
    QTest::newRow("dpi too low") << M << any << 160.0 << 49 << QSize(700, 450) << QSize() << 0.0
                                 << "The resolution must be from 50 to 2400 dpi.";
    QTest::newRow("dpi too high") << M << any << 160.0 << 2401 << QSize(700, 450) << QSize() << 0.0
                                  << "The resolution must be from 50 to 2400 dpi.";
    // Both in range, the picture is not: 2 m at 2400 dpi is 188976 pixels wide.
    QTest::newRow("print too wide") << M << any << 2000.0 << 2400 << QSize(700, 450) << QSize() << 0.0
                                    << "The picture would be 188976 × 121485 pixels: each side must be";
    QTest::newRow("print too many") << M << any << 1000.0 << 300 << QSize(700, 700) << QSize() << 0.0
                                    << "The picture would be 11811 × 11811 pixels (139.5 million)";
    QTest::newRow("no view") << M << any << 160.0 << 300 << QSize(0, 0) << QSize() << 0.0
                             << "The view has no size";
  }
  void sizeRule() {
    QFETCH(PictureSizeMode, mode);
    QFETCH(QSize, pixels);
    QFETCH(double, widthMm);
    QFETCH(int, dpi);
    QFETCH(QSize, view);
    QFETCH(QSize, expected);
    QFETCH(double, expectedDpi);
    QFETCH(QString, refusal);
    PictureExportSize size;
    QString error;
    const bool made =
        ResolvePictureSize(Choice(mode, pixels.width(), pixels.height(), widthMm, dpi), view, 96.0, size, error);
    if (!refusal.isEmpty()) {
      QVERIFY(!made);
      QVERIFY2(error.startsWith(refusal), qPrintable(error));
      return;
    }
    QVERIFY2(made, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(size.pixels, expected);
    QCOMPARE(size.dpi, expectedDpi);
    QCOMPARE(size.physical, mode == PictureSizeMode::kMillimetres);
    QCOMPARE(size.viewSize, mode == PictureSizeMode::kView);
  }

  // The choice comes back as it was written; values missing or of another
  // numbering give the defaults.
  void choiceIsRemembered() {
    TempSettingsStore temp;
    CRegistryKey key = temp.Store();
    QVERIFY(key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true));
    const PictureSizeChoice fresh = PictureSizeChoice::Read(key);
    QCOMPARE(int(fresh.mode), int(PictureSizeMode::kView));
    QVERIFY(Choice(PictureSizeMode::kMillimetres, 1200, 800, 84.5, 600).Write(key));
    const PictureSizeChoice read = PictureSizeChoice::Read(key);
    QCOMPARE(int(read.mode), int(PictureSizeMode::kMillimetres));
    QCOMPARE(read.width, 1200);
    QCOMPARE(read.height, 800);
    QCOMPARE(read.widthMm, 84.5);
    QCOMPARE(read.dpi, 600);
    for (const QString& name : {QStringLiteral("export_size_mode"), QStringLiteral("export_width"),
                                QStringLiteral("export_height"), QStringLiteral("export_width_mm"),
                                QStringLiteral("export_dpi")})
      QVERIFY2(temp.StoredNames().contains(name), qPrintable(name));
    QVERIFY(key.WriteInt32(QStringLiteral("export_size_mode"), 7));
    QCOMPARE(int(PictureSizeChoice::Read(key).mode), int(PictureSizeMode::kView));
  }

  // The dialog opens on the choice given, shows the size it gives as it is
  // edited, and offers OK only for a size that can be made.
  void dialogShowsTheResultAsItIsEdited() {
    CPictureSizeDlg dialog(Choice(PictureSizeMode::kView, 1600, 1000, 160.0, 300), QSize(1000, 600), 96.0);
    QVERIFY(dialog.ViewButton()->isChecked());
    QVERIFY(dialog.ViewButton()->text().contains("1000 × 600 pixels"));
    QVERIFY(dialog.OkButton()->isEnabled());
    QVERIFY(!dialog.WidthBox()->isEnabled());
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("The picture: 1000 × 600 pixels."));

    dialog.MillimetresButton()->setChecked(true);
    QVERIFY(dialog.WidthMmBox()->isEnabled());
    QVERIFY(!dialog.WidthBox()->isEnabled());
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("The picture: 1890 × 1134 pixels at 300 dpi, 160.0 × 96.0 mm."));
    dialog.DpiBox()->setValue(3000);
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("The resolution must be from 50 to 2400 dpi."));
    QVERIFY(!dialog.OkButton()->isEnabled());

    dialog.PixelsButton()->setChecked(true);
    QVERIFY(dialog.OkButton()->isEnabled());
    dialog.WidthBox()->setValue(20000);
    QVERIFY(dialog.ResultLabel()->text().startsWith("The picture would be 20000 × 1000 pixels: each side"));
    QVERIFY(!dialog.OkButton()->isEnabled());
    dialog.WidthBox()->setValue(2000);
    QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("The picture: 2000 × 1000 pixels."));

    const PictureSizeChoice choice = dialog.Choice();
    QCOMPARE(int(choice.mode), int(PictureSizeMode::kPixels));
    QCOMPARE(choice.width, 2000);
    QCOMPARE(choice.dpi, 3000);
    QCOMPARE(choice.widthMm, 160.0);
  }

  // Numbers are typed in the C locale whatever the user's is.
  void dialogReadsTheCLocale() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CPictureSizeDlg dialog(Choice(PictureSizeMode::kMillimetres, 1600, 1000, 160.0, 300), QSize(1000, 600), 96.0);
    QLocale::setDefault(before);
    dialog.WidthMmBox()->selectAll();
    QTest::keyClicks(dialog.WidthMmBox(), "84.5");
    QCOMPARE(dialog.WidthMmBox()->value(), 84.5);
  }
};

QTEST_MAIN(PictureSizeTest)
#include "PictureSizeTest.moc"
