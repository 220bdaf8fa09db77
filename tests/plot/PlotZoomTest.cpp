// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom rules on a bare chart: a dragged box as a data window, the wheel about
// the cursor, its notches and factors, the limits that keep a window finite, the
// fit of a window with and without equal scale, and the free axes' data fit.
#include "plot/CPlotScaling.h"
#include "plot/PlotZoom.h"
#include "chart/CChart2D.h"

#include <QTest>

#include "tests/QtTestSupport.h"

#include <cmath>

namespace {

// A plot area of 341 x 251 pixels from (50, 10), its axes 0..340 and 0..250 between
// the centres of its edge pixels: one data unit a pixel.
CChart2D MakeChart() {
  // The geometry and margins are picked for easy numbers: 401 - 50 - 10 leaves 341 pixels across,
  // 301 - 10 - 40 leaves 251 down. Changing either breaks the expected values of nearly every row
  // below.
  CChart2D chart;
  chart.SetGeometry(QRect(0, 0, 401, 301));
  chart.SetMargins(QMargins(50, 10, 10, 40));
  CChartData data(1, 2);
  data.SetPoint(0, 0, 0.0, 0.0);
  data.SetPoint(0, 1, 340.0, 250.0);
  chart.SetData(ChartLayer::Main, data);
  // Both axes get fixed bounds, so expected windows don't hang on how the chart rounds its
  // automatic ones.
  chart.SetAxisBounds(ChartAxisId::X, 0.0, 340.0);
  chart.SetAxisBounds(ChartAxisId::Y, 0.0, 250.0);
  return chart;
}

// Turns data units into the pixel position on the chart of MakeChart. The half pixel aims at pixel
// centres, and y is subtracted because pixel rows count downwards: At(20, 200) is (70.5, 60.5),
// and y = 0 lies in the bottom row, at 260.5.
QPointF At(double x, double y) { return QPointF(50.5 + x, 260.5 - y); }

// The zoom functions only compute a window and leave the chart alone; a test that wants to see the
// effect has to put the window on the axes with this.
void SetWindow(CChart2D& chart, const CPlotScaling::Bounds& b) {
  chart.SetAxisBounds(ChartAxisId::X, b.xMin, b.xMax);
  chart.SetAxisBounds(ChartAxisId::Y, b.yMin, b.yMax);
}

// The tolerance is relative to b for values above 1 and absolute below, so the expected value goes
// second. For 340 it allows 3.4e-7. A NaN on either side makes the comparison false and so fails
// the check.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

}  // namespace

// Tests of the free zoom functions and of CPlotScaling. Each test builds its own chart, so none
// depends on the order they run in.
class PlotZoomTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows with zooms false carry zeros for the window, which boxWindow never reads.
  void boxWindow_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("zooms");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::newRow("down and right") << At(20, 200) << At(120, 50) << true << 20.0 << 120.0 << 50.0 << 200.0;
    QTest::newRow("up and left") << At(120, 50) << At(20, 200) << true << 20.0 << 120.0 << 50.0 << 200.0;
    // The end point lies right of and above the plot area, so it is pulled back to the corner at
    // 340, 250 while the start stays where it was.
    QTest::newRow("held to the plot area") << At(300, 100) << QPointF(900, -50) << true << 300.0 << 340.0 << 100.0
                                           << 250.0;
    // Five pixels on both sides is just enough. The rows "too low" and "too narrow" have four on
    // one side and plenty on the other, so each side is tested by itself.
    QTest::newRow("smallest box") << At(10, 10) << At(15, 15) << true << 10.0 << 15.0 << 10.0 << 15.0;
    QTest::newRow("click") << At(10, 10) << At(10, 10) << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("one pixel") << At(10, 10) << At(11, 11) << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("too low") << At(10, 10) << At(200, 14) << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("too narrow") << At(10, 10) << At(14, 200) << false << 0.0 << 0.0 << 0.0 << 0.0;
    // The drag is over 500 pixels long, but held to the plot area only 338 to 340 is left of its
    // width. The size check therefore has to come after the clamping.
    QTest::newRow("flat at the edge") << At(338, 100) << QPointF(900, 300) << false << 0.0 << 0.0 << 0.0 << 0.0;
    // A box may end outside the plot area but not start there: x = 20 is left of the area's edge
    // at 50.
    QTest::newRow("begun outside") << QPointF(20, 100) << At(100, 100) << false << 0.0 << 0.0 << 0.0 << 0.0;
  }
  void boxWindow() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, zooms);
    const CChart2D chart = MakeChart();
    const auto window = ZoomBoxWindow(chart, from, to);
    // This has to stand before the window is read, since an empty optional must not be
    // dereferenced; refused rows end right after it.
    QCOMPARE(window.has_value(), zooms);
    if (!zooms) return;
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QVERIFY(Near(window->xMin, xMin));
    QVERIFY(Near(window->xMax, xMax));
    QVERIFY(Near(window->yMin, yMin));
    QVERIFY(Near(window->yMax, yMax));
  }

  // The data point under the cursor is under it on the zoomed axes, and the spans
  // are the old ones times the factor.
  void wheelKeepsThePointUnderTheCursor_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("notches");
    QTest::newRow("in at the middle") << At(170, 125) << 1.0;
    // Three units from the left and from the top edge. A zoom about the centre of the axes would
    // pass the middle row but fail here.
    QTest::newRow("in near a corner") << At(3, 247) << 3.0;
    QTest::newRow("out") << At(300, 20) << -2.0;
    QTest::newRow("touchpad fraction") << At(100, 100) << 0.35;
  }
  void wheelKeepsThePointUnderTheCursor() {
    QFETCH(QPointF, at);
    QFETCH(double, notches);
    CChart2D chart = MakeChart();
    // Taken before the axes change, as the same pixel means another data point afterwards only if
    // the zoom is wrong.
    const auto before = chart.PixelToData(at);
    const double factor = WheelZoomFactor(notches);
    const auto window = WheelZoomWindow(chart, at, factor);
    QVERIFY(window && before);
    // Both spans shrink or grow by the same factor, so a wheel step keeps the ratio of the axes.
    QVERIFY(Near(window->xMax - window->xMin, 340.0 * factor));
    QVERIFY(Near(window->yMax - window->yMin, 250.0 * factor));
    // From here on PixelToData works with the zoomed axes, which is what makes the second reading
    // a real check.
    SetWindow(chart, *window);
    const auto after = chart.PixelToData(at);
    QVERIFY(after);
    QVERIFY(Near(after->x, before->x));
    QVERIFY(Near(after->y, before->y));
  }

  // The first case is a cursor left of the plot area. The other two have the cursor inside and a
  // factor that gives no usable window, zero or NaN; they too must return nothing.
  void wheelOutsideThePlotAreaDoesNothing() {
    const CChart2D chart = MakeChart();
    QVERIFY(!WheelZoomWindow(chart, QPointF(20, 100), 0.95));
    QVERIFY(!WheelZoomWindow(chart, At(100, 100), 0.0));
    QVERIFY(!WheelZoomWindow(chart, At(100, 100), std::nan("")));
  }

  void notches_data() {
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<double>("notches");
    QTest::newRow("one notch away") << QPoint(0, 120) << QPoint() << 1.0;
    QTest::newRow("two notches back") << QPoint(0, -240) << QPoint() << -2.0;
    // Angles count 120 to a notch, so 30 is a quarter notch and is passed on as a fraction, not
    // rounded away.
    QTest::newRow("high-resolution wheel") << QPoint(0, 30) << QPoint() << 0.25;
    QTest::newRow("sideways only") << QPoint(120, 0) << QPoint() << 0.0;
    // When the device reports pixels the angle is ignored: the result comes from the 20 pixels,
    // not from the 120 that would give 1.0.
    QTest::newRow("touchpad pixels win") << QPoint(0, 120) << QPoint(0, 20) << 20.0 / kPixelsPerWheelNotch;
    // 120 * 50 would be 50 notches in a single event; the count is cut to 10 in either direction.
    QTest::newRow("a flick is held to 10") << QPoint(0, 120 * 50) << QPoint() << 10.0;
    QTest::newRow("and back") << QPoint(0, -120 * 50) << QPoint() << -10.0;
  }
  void notches() {
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(double, notches);
    // QCOMPARE takes doubles with a relative tolerance, so the row expecting 0.0 needs an exact
    // zero.
    QCOMPARE(WheelNotches(angle, pixels), notches);
  }

  // Notches compound as powers: two notches give the square of the factor for one. No turn, and a
  // NaN count, give 1.0, which leaves the window unchanged.
  void factorIsZoomInAndOutsPerNotch() {
    QCOMPARE(WheelZoomFactor(1.0), kZoomInFactor);
    QCOMPARE(WheelZoomFactor(-1.0), kZoomOutFactor);
    QCOMPARE(WheelZoomFactor(2.0), kZoomInFactor * kZoomInFactor);
    QCOMPARE(WheelZoomFactor(0.0), 1.0);
    QCOMPARE(WheelZoomFactor(std::nan("")), 1.0);
  }

  // However long the wheel turns, the axes stay finite and never empty: a step
  // beyond the limits is refused and the axes stay as they were.
  void extremeWheelStaysFinite_data() {
    QTest::addColumn<double>("notches");
    // Ten is the most that WheelNotches returns, so these are the largest steps one event can
    // cause.
    QTest::newRow("in") << 10.0;
    QTest::newRow("out") << -10.0;
  }
  void extremeWheelStaysFinite() {
    QFETCH(double, notches);
    CChart2D chart = MakeChart();
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
      // The cursor is off the centre and off whole pixels, so rounding has a chance to pile up
      // over the 2000 steps.
      const auto window = WheelZoomWindow(chart, At(101.3, 77.7), WheelZoomFactor(notches));
      if (!window) {
        ++refused;
        continue;
      }
      SetWindow(chart, *window);
    }
    // Proves that the limit was reached within the loop; without it the span check below could
    // pass on a zoom that never came near.
    QVERIFY(refused > 0);
    for (const ChartAxisId axis : {ChartAxisId::X, ChartAxisId::Y}) {
      const double span = chart.AxisMax(axis) - chart.AxisMin(axis);
      QVERIFY(std::isfinite(chart.AxisMin(axis)) && std::isfinite(chart.AxisMax(axis)));
      QVERIFY(span > 0.0);
      // The bounds come to 3.4e-4 and 3.4e8, a million times below and above X's full span of 340,
      // with 0.1 percent to spare for rounding. Both axes are held to the same figures.
      QVERIFY(span >= 340.0 * 1e-6 * 0.999 && span <= 340.0 * 1e6 * 1.001);
    }
    // The axes must still be usable for mapping at the limit, not just finite.
    QVERIFY(chart.DataToPixel(chart.AxisMin(ChartAxisId::X), chart.AxisMin(ChartAxisId::Y)).has_value());
  }

  void windowLimits_data() {
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("ordinary") << 10.0 << 20.0 << true;
    QTest::newRow("empty") << 10.0 << 10.0 << false;
    QTest::newRow("inverted") << 20.0 << 10.0 << false;
    // A valid window, but its width of 1e-5 is far below the millionth of 340 that
    // extremeWheelStaysFinite expects as the smallest.
    QTest::newRow("too small") << 10.0 << 10.0 + 1e-5 << false;
    QTest::newRow("too large") << -1e300 << 1e300 << false;
    QTest::newRow("infinite") << 0.0 << HUGE_VAL << false;
    QTest::newRow("not a number") << std::nan("") << 1.0 << false;
  }
  void windowLimits() {
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, allowed);
    CPlotScaling::Bounds b;
    b.xMin = xMin;
    b.xMax = xMax;
    // Y stays ordinary in every row, so the answer depends on X alone.
    b.yMin = 0;
    b.yMax = 100;
    QCOMPARE(ZoomWindowAllowed(MakeChart(), b), allowed);
  }

  void scaleAboutTheCentre() {
    CPlotScaling::Bounds b;
    b.xMin = 10;
    b.xMax = 30;
    b.yMin = -4;
    b.yMax = 6;
    // X has its centre at 20 and half its span is 10, which becomes 5: 15 to 25. Y has its centre
    // at 1 and 5 becomes 2.5: -1.5 to 3.5.
    const CPlotScaling::Bounds s = ScaleZoomWindow(b, 0.5);
    QCOMPARE(s.xMin, 15.0);
    QCOMPARE(s.xMax, 25.0);
    QCOMPARE(s.yMin, -1.5);
    QCOMPARE(s.yMax, 3.5);
  }

  // With equal scale a window is widened about its centre to the plot area's
  // ratio (340 / 250); without, it is shown as it is.
  void fitWindow_data() {
    QTest::addColumn<bool>("equal");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("outXMin");
    QTest::addColumn<double>("outXMax");
    QTest::addColumn<double>("outYMin");
    QTest::addColumn<double>("outYMax");
    const double r = 340.0 / 250.0;
    // r is 1.36. The height of 10 needs a width of 13.6 about the centre 15, so X runs from 8.2 to
    // 21.8.
    QTest::newRow("square box widens X") << true << 10.0 << 20.0 << 0.0 << 10.0 << 15 - 5 * r << 15 + 5 * r << 0.0
                                         << 10.0;
    // Here the width is kept and Y grows about 45 by 50 / 1.36, about 36.8 each way. Either way
    // the window is only enlarged, so nothing inside the box is cut off.
    QTest::newRow("wide box raises Y") << true << 0.0 << 100.0 << 40.0 << 50.0 << 0.0 << 100.0 << 45 - 50 / r
                                       << 45 + 50 / r;
    QTest::newRow("free keeps the box") << false << 10.0 << 20.0 << 0.0 << 10.0 << 10.0 << 20.0 << 0.0 << 10.0;
  }
  void fitWindow() {
    QFETCH(bool, equal);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(double, outXMin);
    QFETCH(double, outXMax);
    QFETCH(double, outYMin);
    QFETCH(double, outYMax);
    CChart2D chart = MakeChart();
    const CPlotScaling::Bounds b = CPlotScaling::FitWindow(chart, {xMin, xMax, yMin, yMax}, equal);
    QVERIFY(Near(b.xMin, outXMin));
    QVERIFY(Near(b.xMax, outXMax));
    QVERIFY(Near(b.yMin, outYMin));
    QVERIFY(Near(b.yMax, outYMax));
    if (!equal) return;
    SetWindow(chart, b);
    // The Y factor is negative because pixel rows count downwards, so equal scales add up to zero.
    // For the square box both are 25 pixels a unit: 340 / 13.6 and 250 / 10.
    QVERIFY(std::fabs(chart.Layout().XMap().Factor() + chart.Layout().YMap().Factor()) < 1e-9);
  }

  // Free axes: Y from 0, X from the tensile end, the maxima the chart's own round
  // values at or above the data's.
  void fitToData() {
    CChart2D chart;
    chart.SetGeometry(QRect(0, 0, 400, 300));
    CChartData data(1, 3);
    data.SetPoint(0, 0, -1.37, 0.0);
    data.SetPoint(0, 1, 5.0, 30.0);
    data.SetPoint(0, 2, 12.3, 71.9);
    chart.SetData(ChartLayer::Main, data);
    CPlotScaling::FitToData(chart, -1.37);
    // The minimum is the given value itself, not rounded down to a step.
    QCOMPARE(chart.AxisMin(ChartAxisId::X), -1.37);
    QCOMPARE(chart.AxisMin(ChartAxisId::Y), 0.0);
    QVERIFY(chart.AxisMax(ChartAxisId::X) >= 12.3);
    // Together with the line above this pins the maximum to the first round value: less than one
    // step above the data, so no empty step is added.
    QVERIFY(chart.AxisMax(ChartAxisId::X) < 12.3 + chart.AxisStep(ChartAxisId::X) + 1e-9);
    QVERIFY(chart.AxisMax(ChartAxisId::Y) >= 71.9);
    QVERIFY(chart.AxisMax(ChartAxisId::Y) < 71.9 + chart.AxisStep(ChartAxisId::Y) + 1e-9);
  }
};

QTEST_MAIN(PlotZoomTest)
#include "PlotZoomTest.moc"
