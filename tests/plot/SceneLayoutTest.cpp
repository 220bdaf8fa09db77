// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the plot draws overlaps or is cut: at every picture size from a small
// window to a large screen, tall and wide, at device pixel ratio 1 and 2, in every
// plot mode, zoomed to the surface or to the extents, with and without samplers,
// the title, the project-data box, each chart's axes, its icon and its readout
// stay inside the picture and apart (an icon and a readout lie on their own
// chart, apart from each other), and every envelope lies within its axes.
#include "tests/plot/PlotViewFixture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <string>

namespace {

constexpr double kSlack = 0.01;

enum Sampling { kNoSampler, kStressAtRightEnd, kInstantaneousInMiddle, kInstantaneousAtRightEnd };

// A press on a chart's envelope near its right end, where the readout opens
// towards the icon.
void PressNearRightEnd(CTessaraView& view, const CChart2D& chart) {
  const ChartExtents data = chart.DataExtents();
  const double x = data.xMin + 0.97 * (data.xMax - data.xMin);
  const auto at = chart.DataToPixel(x, chart.AxisMax(ChartAxisId::Y) * 0.5);
  if (!at) return;
  QMouseEvent press(QEvent::MouseButtonPress, *at, view.mapToGlobal(*at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, *at, view.mapToGlobal(*at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &release);
}

// The Hoek-Brown envelope (set 0) of a chart against its axes.
QString EnvelopeOutsideAxes(const CChart2D& chart, const char* name) {
  const CChartData& data = chart.Data(ChartLayer::Main);
  const double x0 = chart.AxisMin(ChartAxisId::X), x1 = chart.AxisMax(ChartAxisId::X);
  const double y0 = chart.AxisMin(ChartAxisId::Y), y1 = chart.AxisMax(ChartAxisId::Y);
  const double tx = 1e-9 * (x1 - x0), ty = 1e-9 * (y1 - y0);
  for (int i = 0; i < data.PointCount(); ++i) {
    if (!data.IsSet(0, i)) continue;
    const double x = data.X(0, i), y = data.Y(0, i);
    if (x < x0 - tx || x > x1 + tx || y < y0 - ty || y > y1 + ty)
      return QStringLiteral("%1 envelope point (%2, %3) outside X %4..%5, Y %6..%7")
          .arg(QLatin1String(name))
          .arg(x)
          .arg(y)
          .arg(x0)
          .arg(x1)
          .arg(y0)
          .arg(y1);
  }
  return QString();
}

QString Describe(const QRectF& r) {
  return QStringLiteral("(%1, %2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class SceneLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingOverlapsOrIsCut_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("ratio");
    const struct {
      int w, h;
    } sizes[] = {{300, 200},  {640, 480},  {1000, 600}, {960, 300},   {1900, 330},  {620, 1100},
                 {480, 1100}, {320, 560},  {290, 370},  {200, 500},  {940, 190},   {1920, 1080}, {2560, 1440}};
    for (const char* file : {"granite-tunnel", "shale-slope"})
      for (const auto& s : sizes)
        for (double ratio : {1.0, 2.0})
          QTest::addRow("%s %dx%d @%g", file, s.w, s.h, ratio) << QString::fromLatin1(file) << s.w << s.h << ratio;
  }

  void nothingOverlapsOrIsCut() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, ratio);
    for (int mode = 0; mode < 3; ++mode)
      for (bool extents : {false, true})
        for (Sampling sampling : {kNoSampler, kStressAtRightEnd, kInstantaneousInMiddle, kInstantaneousAtRightEnd}) {
          PlotViewFixture f(width, height);
          std::string error;
          QVERIFY(f.doc.Load(std::string(QUARZEL_EXAMPLES_DIR "/") + file.toStdString() + ".qzl", error));
          f.doc.UpdateAllViews(UpdateHint::ResetAxes);
          CPlotScene& scene = f.view->scene();
          if (mode == 1) scene.PlotPrincipalOnly();
          if (mode == 2) scene.PlotNormalShearOnly();
          if (extents) scene.ZoomExtents();
          if (sampling == kStressAtRightEnd) {
            scene.ToggleMohrCoulomb();
            scene.StressSamplerCommand();
          } else if (sampling != kNoSampler) {
            scene.InstantaneousSamplerCommand();
          }
          if (sampling == kStressAtRightEnd || sampling == kInstantaneousAtRightEnd) {
            if (mode != 2) PressNearRightEnd(*f.view, scene.PrincipalChart());
            else PressNearRightEnd(*f.view, scene.ShearChart());
          }
          // Drawn on a device of that ratio: the layout is the one painted.
          QImage image(2, 2, QImage::Format_RGB32);
          image.setDevicePixelRatio(ratio);
          QPainter painter(&image);
          scene.Draw(painter);
          painter.end();

          const QString where = QStringLiteral("%1 %2x%3 @%4, mode %5%6, sampler %7")
                                    .arg(file)
                                    .arg(width)
                                    .arg(height)
                                    .arg(ratio)
                                    .arg(mode)
                                    .arg(extents ? QStringLiteral(", zoom extents") : QString())
                                    .arg(int(sampling));
          const std::vector<CPlotScene::Part> parts = scene.Parts();
          const QRectF picture = QRectF(0, 0, width, height).adjusted(-kSlack, -kSlack, kSlack, kSlack);
          for (const CPlotScene::Part& part : parts) {
            QVERIFY2(picture.contains(part.rect),
                     qPrintable(where + ": " + part.name + " " + Describe(part.rect) + " is cut"));
            // An icon or a readout keeps off its chart's axis labels: right of the
            // plot area's left edge, above its bottom.
            if (part.onChart) {
              const QRect plot = part.chart->PlotArea();
              QVERIFY2(part.rect.left() >= plot.left() - kSlack && part.rect.bottom() <= plot.bottom() + 1 + kSlack,
                       qPrintable(where + ": " + part.name + " " + Describe(part.rect) + " covers the axis labels of " +
                                  Describe(plot)));
            }
            // A chart is drawn clipped to its own area.
            if (part.chart && !part.onChart)
              QVERIFY2(QRectF(part.chart->Geometry()).adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(part.rect),
                       qPrintable(where + ": " + part.name + " " + Describe(part.rect) + " is cut at its area " +
                                  Describe(part.chart->Geometry())));
          }
          for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
              const CPlotScene::Part& a = parts[i];
              const CPlotScene::Part& b = parts[j];
              // An icon or a readout lies on its own chart.
              if (a.chart && a.chart == b.chart && a.onChart != b.onChart) continue;
              const QRectF overlap = a.rect.intersected(b.rect);
              QVERIFY2(overlap.width() <= kSlack || overlap.height() <= kSlack,
                       qPrintable(where + ": " + a.name + " " + Describe(a.rect) + " overlaps " + b.name + " " +
                                  Describe(b.rect)));
            }
          if (sampling != kNoSampler) {
            int readouts = 0;
            for (const CPlotScene::Part& part : parts) readouts += part.name.endsWith(QStringLiteral("readout"));
            QCOMPARE(readouts, mode == 0 ? 2 : 1);
          }
          if (mode != 2) {
            const QString outside = EnvelopeOutsideAxes(scene.PrincipalChart(), "principal");
            QVERIFY2(outside.isEmpty(), qPrintable(where + ": " + outside));
          }
          if (mode != 1) {
            const QString outside = EnvelopeOutsideAxes(scene.ShearChart(), "shear");
            QVERIFY2(outside.isEmpty(), qPrintable(where + ": " + outside));
          }
        }
  }
};

QTEST_MAIN(SceneLayoutTest)
#include "SceneLayoutTest.moc"
