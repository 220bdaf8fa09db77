// SPDX-License-Identifier: GPL-3.0-or-later
// The GSI chart pictures: their size at any device pixel ratio, and iso-lines drawn
// exactly where the picker's line ordinates put them.
#include <QImage>
#include <QTest>

#include <cmath>

#include "pick/CGsiPicture.h"
#include "pick/CGsiPicturePainter.h"
#include "pick/GsiChart.h"

namespace {

bool IsLineInk(const QColor& c) {
  // The iso-line blue, or a blend of it with the white ground (antialiased edges).
  return c.blue() - c.red() > 45 && c.blue() > 120;
}

}  // namespace

class GsiPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void sizes() {
    QCOMPARE(CGsiPicture::Size(kGeneralChart), QSize(542, 530));
    QCOMPARE(CGsiPicture::Size(kFlyschChart), QSize(756, 437));
    const QImage sharp = CGsiPicture::Render(kGeneralChart, 2.0);
    QCOMPARE(sharp.size(), QSize(1084, 1060));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // An absurd ratio draws at 1 rather than making a huge image.
    QCOMPARE(CGsiPicture::Render(kFlyschChart, 1e9).size(), QSize(756 * 8, 437 * 8));
    QCOMPARE(CGsiPicture::Render(kFlyschChart, std::nan("")).size(), QSize(756, 437));
  }

  void isoLinesLieWhereThePickerPutsThem_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("ratio");
    // Lines without a label (the labels interrupt theirs), at two ratios.
    QTest::newRow("General 55") << int(kGeneralChart) << 8 << 1.0;
    QTest::newRow("General 75") << int(kGeneralChart) << 4 << 1.0;
    QTest::newRow("General 55 sharp") << int(kGeneralChart) << 8 << 2.0;
    QTest::newRow("Flysch 45") << int(kFlyschChart) << 5 << 1.0;
    QTest::newRow("Flysch 25") << int(kFlyschChart) << 9 << 1.0;
    QTest::newRow("Flysch 25 sharp") << int(kFlyschChart) << 9 << 2.0;
  }

  void isoLinesLieWhereThePickerPutsThem() {
    QFETCH(int, chart);
    QFETCH(int, line);
    QFETCH(double, ratio);
    const GsiChart& record = GsiChartAt(chart);
    const QImage image = CGsiPicture::Render(chart, ratio);
    const GsiSegment& s = record.isoLines[static_cast<size_t>(line)];
    int sampled = 0;
    for (int x = std::min(s.x1, s.x2) + 3; x <= std::max(s.x1, s.x2) - 3; x += 3) {
      const double y = record.LineYAt(line, x);
      const int row = static_cast<int>(std::trunc(y));
      if (row <= record.pickArea.y + 2 || row >= record.pickArea.Bottom() - 2) continue;
      // The pixel the picker counts as on the line carries line ink; well away from it
      // (half-way to the neighbouring lines) there is none.
      const QColor on = image.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((row + 0.5) * ratio));
      QVERIFY2(IsLineInk(on), qPrintable(QStringLiteral("no line at %1, %2").arg(x).arg(row)));
      for (int off : {-9, 9}) {
        const QColor beside = image.pixelColor(static_cast<int>((x + 0.5) * ratio),
                                               static_cast<int>((row + off + 0.5) * ratio));
        QVERIFY2(!IsLineInk(beside), qPrintable(QStringLiteral("ink beside the line at %1, %2").arg(x).arg(row + off)));
      }
      ++sampled;
    }
    QVERIFY(sampled >= 20);
  }

  void linesStayInTheField() {
    // No line ink in the description column or the headings.
    for (int chart : {int(kGeneralChart), int(kFlyschChart)}) {
      const GsiChart& record = GsiChartAt(chart);
      const QImage image = CGsiPicture::Render(chart, 1.0);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          if (record.pickArea.Contains(x, y) || (x >= record.pickArea.x && y >= record.pickArea.y - 1)) continue;
          if (IsLineInk(image.pixelColor(x, y)))
            QFAIL(qPrintable(QStringLiteral("line ink outside the field at %1, %2 of chart %3").arg(x).arg(y).arg(chart)));
        }
    }
  }

  void notApplicableCellsCarryNoLines() {
    for (int chart : {int(kGeneralChart), int(kFlyschChart)}) {
      const GsiChart& record = GsiChartAt(chart);
      const QImage image = CGsiPicture::Render(chart, 1.0);
      for (const PixelRect& cell : record.excludedAreas)
        for (int y = cell.y + 3; y < cell.Bottom() - 3; ++y)
          for (int x = cell.x + 3; x < cell.Right() - 3; ++x)
            QVERIFY2(!IsLineInk(image.pixelColor(x, y)), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
  }
};

QTEST_MAIN(GsiPictureTest)
#include "GsiPictureTest.moc"
