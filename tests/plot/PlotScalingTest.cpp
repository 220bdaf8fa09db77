// SPDX-License-Identifier: GPL-3.0-or-later
// Axis fitting on a bare chart: equal scale, its failure, tick equalising, the crop
// at a tick mark, and the extents the envelopes need.
#include "model/CHoekBrownModel.h"
#include "plot/CPlotScaling.h"
#include "chart/CChart2D.h"

#include <QTest>

#include "tests/QtTestSupport.h"

#include <cmath>

namespace {

// A chart whose plot area is 341 x 251 pixels (340 x 250 between the pixel
// centres of its ends), with data up to (xMax, yMax).
CChart2D MakeChart(double xMax, double yMax) {
  CChart2D chart;
  chart.SetGeometry(QRect(0, 0, 401, 301));
  chart.SetMargins(QMargins(50, 10, 10, 40));
  CChartData data(1, 2);
  data.SetPoint(0, 0, 0.0, 0.0);
  data.SetPoint(0, 1, xMax, yMax);
  chart.SetData(ChartLayer::Main, data);
  return chart;
}

}  // namespace

class PlotScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void equalScale_data() {
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("outXMax");
    QTest::addColumn<double>("outYMax");
    const double ratio = 340.0 / 250.0;
    QTest::newRow("tall data widens X") << -1.0 << 10.0 << 20.0 << -1.0 + ratio * 20.0 << 20.0;
    QTest::newRow("wide data raises Y") << 0.0 << 100.0 << 5.0 << 100.0 << 100.0 / ratio;
    QTest::newRow("exact fit") << 0.0 << ratio * 10.0 << 10.0 << ratio * 10.0 << 10.0;
  }
  void equalScale() {
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    QFETCH(double, outXMax);
    QFETCH(double, outYMax);
    CChart2D chart = MakeChart(xMax, yMax);
    PlotExtents e{xMin, xMax, yMax, 0.0};
    CPlotScaling::Bounds b;
    QVERIFY(CPlotScaling::FitEqualScale(chart, e, b));
    QCOMPARE(e.pixelRatio, 340.0 / 250.0);
    QCOMPARE(b.xMin, xMin);
    QCOMPARE(b.xMax, outXMax);
    QCOMPARE(b.yMin, 0.0);
    QCOMPARE(b.yMax, outYMax);
    // Set on the chart, one unit is as long across as up.
    chart.SetAxisBounds(ChartAxisId::X, b.xMin, b.xMax);
    chart.SetAxisBounds(ChartAxisId::Y, b.yMin, b.yMax);
    QVERIFY(std::fabs(chart.Layout().XMap().Factor() + chart.Layout().YMap().Factor()) < 1e-9);
  }

  void equalScaleFailsOnFlatPlot() {
    CChart2D chart = MakeChart(10, 10);
    chart.SetGeometry(QRect(0, 0, 400, 50));  // the margins leave one pixel of height
    PlotExtents e{0, 10, 10, 7.0};
    CPlotScaling::Bounds b;
    b.xMax = 99;
    QVERIFY(!CPlotScaling::FitEqualScale(chart, e, b));
    QCOMPARE(b.xMin, 0.0);
    QCOMPARE(b.xMax, 1.0);
    QCOMPARE(b.yMin, 0.0);
    QCOMPARE(b.yMax, 1.0);
  }

  void equalizeTicks_data() {
    QTest::addColumn<double>("xStep");
    QTest::addColumn<int>("xDec");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<int>("yDec");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("dec");
    QTest::newRow("X finer") << 0.5 << 1 << 2.0 << 0 << 0.5 << 1;
    QTest::newRow("Y finer") << 5.0 << 0 << 0.2 << 1 << 0.2 << 1;
    QTest::newRow("equal keeps X") << 1.0 << 2 << 1.0 << 0 << 1.0 << 2;
  }
  void equalizeTicks() {
    QFETCH(double, xStep);
    QFETCH(int, xDec);
    QFETCH(double, yStep);
    QFETCH(int, yDec);
    QFETCH(double, step);
    QFETCH(int, dec);
    CPlotScaling::Ticks t{xStep, yStep, xDec, yDec};
    const CPlotScaling::Ticks r = CPlotScaling::EqualizeTicks(t);
    QCOMPARE(r.xStep, step);
    QCOMPARE(r.yStep, step);
    QCOMPARE(r.xDecimals, dec);
    QCOMPARE(r.yDecimals, dec);
  }

  // Y: greatest data 7.3, step 2, maximum 12 -> 8, and the top margin grows by the
  // pixels between 8 and 12. A maximum already at or below the tick stays.
  void crop_data() {
    QTest::addColumn<double>("dataY");
    QTest::addColumn<double>("axisY");
    QTest::addColumn<double>("croppedY");
    QTest::addColumn<double>("dataX");
    QTest::addColumn<double>("axisX");
    QTest::addColumn<double>("croppedX");
    QTest::newRow("7.3 -> 8") << 7.3 << 12.0 << 8.0 << 9.0 << 20.0 << 10.0;
    QTest::newRow("exactly 8 -> 8") << 8.0 << 12.0 << 8.0 << 10.0 << 20.0 << 10.0;
    QTest::newRow("just above 8 -> 10") << 8.001 << 12.0 << 10.0 << 0.5 << 20.0 << 2.0;
    QTest::newRow("tick above the maximum: no crop") << 11.0 << 11.5 << 11.5 << 19.5 << 20.0 << 20.0;
  }
  void crop() {
    QFETCH(double, dataY);
    QFETCH(double, axisY);
    QFETCH(double, croppedY);
    QFETCH(double, dataX);
    QFETCH(double, axisX);
    QFETCH(double, croppedX);
    CChart2D chart = MakeChart(dataX, dataY);
    chart.SetAxisBounds(ChartAxisId::X, 0, axisX);
    chart.SetAxisBounds(ChartAxisId::Y, 0, axisY);
    const double perY = chart.Layout().YMap().Factor();
    const double perX = chart.Layout().XMap().Factor();
    CPlotScaling::CropAxes(chart, CPlotScaling::Ticks{2.0, 2.0, 0, 0});
    QCOMPARE(chart.AxisMax(ChartAxisId::Y), croppedY);
    QCOMPARE(chart.AxisMax(ChartAxisId::X), croppedX);
    QCOMPARE(chart.Margins().top(), 10 + int(std::lround((axisY - croppedY) * -perY)));
    QCOMPARE(chart.Margins().right(), 10 + int(std::lround((axisX - croppedX) * perX)));
    QCOMPARE(chart.Margins().left(), 50);
    QCOMPARE(chart.Margins().bottom(), 40);
    // The scale is kept to within half a pixel over the axis.
    QVERIFY_NEAR(chart.Layout().YMap().Factor() / perY, 1, 0.5 / 250 + 1e-12);
    QVERIFY_NEAR(chart.Layout().XMap().Factor() / perX, 1, 0.5 / 340 + 1e-12);
  }

  void cropNeverEmptiesTheAxis() {
    CChart2D chart = MakeChart(0.0, 0.0);
    chart.SetAxisBounds(ChartAxisId::Y, 0, 12);
    CPlotScaling::CropAxes(chart, CPlotScaling::Ticks{2.0, 2.0, 0, 0});
    QCOMPARE(chart.AxisMax(ChartAxisId::Y), 12.0);
  }

  void principalExtents_data() {
    QTest::addColumn<bool>("surface");
    QTest::addColumn<bool>("mc");
    QTest::addColumn<double>("zoom");
    QTest::newRow("surface") << true << false << 1.0;
    QTest::newRow("surface with MC") << true << true << 1.0;
    QTest::newRow("surface zoomed") << true << false << 0.9025;
    QTest::newRow("all envelopes") << false << false << 1.0;
    QTest::newRow("all envelopes ignore MC") << false << true << 1.05;
  }
  void principalExtents() {
    QFETCH(bool, surface);
    QFETCH(bool, mc);
    QFETCH(double, zoom);
    CHoekBrownModel m;
    m.SetApplication(0, 0, 0.026, 50);
    const double X = m.GetSig3max();
    double yMax = m.Sig1(X);
    double xMin = m.GetSigt();
    if (surface && mc) {
      yMax = std::max(yMax, m.FitMohrCoulomb().Sig1AtSig3(X));
    }
    if (!surface) {
      yMax = CHoekBrownModel(30, 40, 100, 0).Sig1(X);
      xMin = CHoekBrownModel(30, 40, 100, 0).GetSigt();
      for (const auto& b : {CHoekBrownModel(30, 5, 5, 1), CHoekBrownModel(30, 5, 100, 0)}) {
        yMax = std::max(yMax, b.Sig1(X));
        xMin = std::min(xMin, b.GetSigt());
      }
    }
    const PlotExtents e = CPlotScaling::PrincipalExtents(m, surface, mc, zoom);
    QVERIFY_NEAR(e.yMax, yMax * zoom, 1e-12 * yMax);
    QCOMPARE(e.xMin, xMin * zoom);
    QCOMPARE(e.xMax, X * zoom);
  }

  void shearExtents() {
    CHoekBrownModel m;
    m.SetApplication(0, 0, 0.026, 50);
    const double X = m.GetSig3max();
    const PlotExtents alone = CPlotScaling::ShearExtents(m, true, false, 0.5, std::nullopt);
    QCOMPARE(alone.xMax, m.NormalStress(X) * 0.5);
    QCOMPARE(alone.yMax, m.ShearStress(X) * 0.5);
    QCOMPARE(alone.xMin, m.GetSigt() * 0.5);
    // Beside the principal chart: Y starts from its maximum and the zoom is not repeated.
    const PlotExtents beside = CPlotScaling::ShearExtents(m, true, false, 0.5, 40.0);
    QCOMPARE(beside.yMax, 40.0);
    QCOMPARE(beside.xMax, m.NormalStress(X));
    const PlotExtents low = CPlotScaling::ShearExtents(m, true, false, 1.0, 1.0);
    QCOMPARE(low.yMax, m.ShearStress(X));
  }

  // The crop rounds up to the steps the chart chose for the fitted bounds; only then
  // do the shared (or equalised) steps replace them. The frozen margins leave a plot
  // area of 341 x 251 pixels: seven X and five Y intervals.
  void fitAxesCropsAtOwnSteps_data() {
    QTest::addColumn<double>("dataX");
    QTest::addColumn<double>("dataY");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<bool>("useShared");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("croppedX");
    QTest::addColumn<double>("croppedY");
    // Own steps 10 and 10 (X -0.07..36.65, Y 0..27), shared 5: cut at 20 and 10.
    QTest::newRow("shared steps") << 13.0 << 9.0 << -0.07 << 13.0 << 27.0 << true << 5.0 << 20.0 << 10.0;
    // Own steps 2 (X 0..13.87) and 5 (Y 0..10.2), equalised to 2: Y is cut at 5, not 6.
    QTest::newRow("own Y step coarser") << 3.1 << 4.3 << 0.0 << 3.1 << 10.2 << false << 2.0 << 4.0 << 5.0;
    // Own steps 2 and 2 (Y 0..9.6).
    QTest::newRow("own steps equal") << 3.1 << 4.3 << 0.0 << 3.1 << 9.6 << false << 2.0 << 4.0 << 6.0;
  }
  void fitAxesCropsAtOwnSteps() {
    QFETCH(double, dataX);
    QFETCH(double, dataY);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    QFETCH(bool, useShared);
    QFETCH(double, step);
    QFETCH(double, croppedX);
    QFETCH(double, croppedY);
    const std::optional<CPlotScaling::Ticks> shared =
        useShared ? std::optional<CPlotScaling::Ticks>(CPlotScaling::Ticks{5.0, 5.0, 0, 0}) : std::nullopt;
    CChart2D chart = MakeChart(dataX, dataY);
    PlotExtents e{xMin, xMax, yMax, 0.0};
    const CPlotScaling::Ticks used = CPlotScaling::FitAxes(chart, e, shared, true);
    QCOMPARE(used.xStep, step);
    QCOMPARE(used.yStep, step);
    QCOMPARE(chart.AxisStep(ChartAxisId::X), step);
    QCOMPARE(chart.AxisStep(ChartAxisId::Y), step);
    QCOMPARE(chart.AxisMax(ChartAxisId::X), croppedX);
    QCOMPARE(chart.AxisMax(ChartAxisId::Y), croppedY);
  }
};

QTEST_MAIN(PlotScalingTest)
#include "PlotScalingTest.moc"
