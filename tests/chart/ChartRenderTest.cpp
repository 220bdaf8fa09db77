// SPDX-License-Identifier: GPL-3.0-or-later
// The chart drawn and laid out: mapping agrees with the picture, with the plot area
// and with the area and resolution drawn at; text areas, overlay, unset points and
// unusable data.
#include "chart/CChart2D.h"
#include "chart/CChartWidget.h"
#include "chart/CTickEngine.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "tests/QtTestSupport.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 160, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

bool Near(const QColor& a, const QColor& b, int tolerance = 60) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor PixelAt(const QImage& image, const QPointF& p) {
  return image.pixelColor(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

QImage WhiteImage(int w, int h, int dotsPerMeter = 3780) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  return image;
}

ChartDataStyle Line(const QColor& c, double width) {
  ChartDataStyle s;
  s.lineColor = c;
  s.lineWidth = width;
  return s;
}

ChartDataStyle Markers(const QColor& c, PointStyle point) {
  ChartDataStyle s;
  s.pattern = LinePattern::None;
  s.point = point;
  s.pointColor = c;
  s.pointSize = 3.0;
  return s;
}

// A chart with fixed axes 0..7 by 0..5: a red polyline broken by one unset point
// and green markers of a second set.
CChart2D FixedChart() {
  CChart2D chart;
  CChartData data(2, 6);
  data.SetPoint(0, 0, 1.0, 1.0);
  data.SetPoint(0, 1, 2.0, 3.0);
  data.SetPoint(0, 2, 3.0, 2.0);
  // point 3 stays unset: no line from (3, 2) to (5, 4)
  data.SetPoint(0, 4, 5.0, 4.0);
  data.SetPoint(0, 5, 6.0, 1.0);
  data.SetStyle(0, Line(kRed, 3.0));
  data.SetPoint(1, 0, 1.5, 4.5);
  data.SetPoint(1, 1, 4.5, 0.5);
  data.SetStyle(1, Markers(kGreen, PointStyle::FilledSquare));
  chart.SetData(ChartLayer::Main, data);
  chart.SetAxisBounds(ChartAxisId::X, 0.0, 7.0);
  chart.SetAxisBounds(ChartAxisId::Y, 0.0, 5.0);
  chart.SetAxisTitle(ChartAxisId::X, QStringLiteral("Minor principal stress (MPa)"));
  chart.SetAxisTitle(ChartAxisId::Y, QStringLiteral("Major principal stress (MPa)"));
  return chart;
}

QPointF Map(const CChart2D& chart, double x, double y, ChartLayer layer = ChartLayer::Main) {
  const std::optional<QPointF> p = chart.DataToPixel(x, y, layer);
  return p ? *p : QPointF(-1000, -1000);
}

QPointF Mid(const QPointF& a, const QPointF& b) { return (a + b) / 2; }

}  // namespace

class ChartRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void plotAreaEndsMapToItsEdgePixels();
  void pixelToDataToPixelRoundTrips();
  void pixelToDataTellsThePlotArea();
  void drawnPixelsLieWhereTheMapSays();
  void unsetPointBreaksTheLine();
  void overlayUsesItsOwnYRange();
  void marksUseTheMainScalesAndLeaveTheExtents();
  void bandFillsBetweenTwoSetsBeneathTheLines();
  void textAreaPlacement_data();
  void textAreaPlacement();
  void drawAtAnotherAreaMovesTheMapping();
  void resolvedAxesFollowTheGeometry();
  void explicitThenResetIsAutomaticAgain();
  void croppingKeepsTheScale();
  void fontPointsFollowTheResolution();
  void scaledPainterDrawsLikeTheScreen();
  void effectiveDpiLeavesOutThePixelRatio_data();
  void effectiveDpiLeavesOutThePixelRatio();
  void unusableDataDrawsSafely();
  void emptyAreaFailsCleanly();
  void automaticMarginsHoldTheLabels_data();
  void automaticMarginsHoldTheLabels();
  void widgetShowsItsChart();
  void hiddenTicksLeaveTheBareAxis();
  void tickLabels_data();
  void tickLabels();
};

void ChartRenderTest::plotAreaEndsMapToItsEdgePixels() {
  CChart2D chart = FixedChart();
  chart.SetGeometry(QRect(0, 0, 640, 400));
  const QRect plot = chart.PlotArea();
  QVERIFY(QRect(0, 0, 640, 400).contains(plot));
  QVERIFY(plot.width() > 400 && plot.height() > 250);
  // The minima sit on the centre of the first column and of the last row, the
  // maxima on the last column and the first row.
  QCOMPARE(Map(chart, 0.0, 0.0), QPointF(plot.left() + 0.5, plot.top() + plot.height() - 0.5));
  QCOMPARE(Map(chart, 7.0, 5.0), QPointF(plot.left() + plot.width() - 0.5, plot.top() + 0.5));
  // Hand-computed interior point: linear in between.
  const double x = plot.left() + 0.5 + 3.5 / 7.0 * (plot.width() - 1);
  const double y = plot.top() + plot.height() - 0.5 - 1.0 / 5.0 * (plot.height() - 1);
  const QPointF p = Map(chart, 3.5, 1.0);
  QVERIFY(std::fabs(p.x() - x) < 1e-9 && std::fabs(p.y() - y) < 1e-9);
}

void ChartRenderTest::pixelToDataToPixelRoundTrips() {
  CChart2D chart = FixedChart();
  chart.ResetLayout();  // automatic axes: unaligned, data-driven scales
  chart.SetGeometry(QRect(0, 0, 500, 300));
  for (int py = 0; py < 300; py += 3) {
    for (int px = 0; px < 500; px += 3) {
      const QPointF centre(px + 0.5, py + 0.5);
      const std::optional<ChartPick> pick = chart.PixelToData(centre);
      QVERIFY(pick);
      const QPointF back = Map(chart, pick->x, pick->y);
      QVERIFY2(std::fabs(back.x() - centre.x()) <= 0.5 && std::fabs(back.y() - centre.y()) <= 0.5,
               qPrintable(QStringLiteral("pixel %1,%2").arg(px).arg(py)));
      QCOMPARE(static_cast<int>(std::floor(back.x())), px);
      QCOMPARE(static_cast<int>(std::floor(back.y())), py);
    }
  }
}

void ChartRenderTest::pixelToDataTellsThePlotArea() {
  CChart2D chart = FixedChart();
  chart.SetGeometry(QRect(0, 0, 640, 400));
  const QRect plot = chart.PlotArea();
  const int l = plot.left(), t = plot.top(), r = plot.left() + plot.width(), b = plot.top() + plot.height();
  struct Probe {
    QPointF p;
    bool inside;
  };
  const Probe probes[] = {{{l + 0.5, t + 0.5}, true},       {{r - 0.5, b - 0.5}, true},
                          {{l - 0.5, t + 10.5}, false},     {{r + 0.5, t + 10.5}, false},
                          {{l + 10.5, t - 0.5}, false},     {{l + 10.5, b + 0.5}, false},
                          {{(l + r) / 2.0, (t + b) / 2.0}, true}, {{5.0, 5.0}, false},
                          // Pixel edges: the plot area is [l, r) x [t, b).
                          {{double(l), t + 10.5}, true},    {{double(r), t + 10.5}, false},
                          {{l + 10.5, double(t)}, true},    {{l + 10.5, double(b)}, false},
                          {{r - 1e-9, b - 1e-9}, true}};
  for (const Probe& probe : probes) {
    const std::optional<ChartPick> pick = chart.PixelToData(probe.p);
    QVERIFY(pick);
    QCOMPARE(pick->inPlotArea, probe.inside);
  }
  // The data of the plot area's first pixel centre is the axis minimum.
  const ChartPick corner = *chart.PixelToData(QPointF(l + 0.5, b - 0.5));
  QVERIFY(std::fabs(corner.x) < 1e-12 && std::fabs(corner.y) < 1e-12);
}

void ChartRenderTest::drawnPixelsLieWhereTheMapSays() {
  CChart2D chart = FixedChart();
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  // On the red segments, at their ends and halfway along.
  const QPointF a = Map(chart, 1.0, 1.0), b = Map(chart, 2.0, 3.0), c = Map(chart, 3.0, 2.0);
  const QPointF d = Map(chart, 5.0, 4.0), e = Map(chart, 6.0, 1.0);
  for (const QPointF& p : {a, b, c, d, e, Mid(a, b), Mid(b, c), Mid(d, e)})
    QVERIFY2(Near(PixelAt(image, p), kRed), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
  // Upside down would put them here: white.
  const QRect plot = chart.PlotArea();
  const double flip = plot.top() + plot.top() + plot.height();
  QVERIFY(Near(PixelAt(image, QPointF(Mid(a, b).x(), flip - Mid(a, b).y())), Qt::white, 10));
  QVERIFY(Near(PixelAt(image, QPointF(d.x(), flip - d.y())), Qt::white, 10));
  // The markers of the second set, with their centres where the map says.
  for (const QPointF& p : {Map(chart, 1.5, 4.5), Map(chart, 4.5, 0.5)}) {
    QVERIFY(Near(PixelAt(image, p), kGreen, 30));
    QVERIFY(Near(PixelAt(image, p + QPointF(2, 2)), kGreen, 30));
    QVERIFY(Near(PixelAt(image, p + QPointF(10, 10)), Qt::white, 10));
  }
  // The axes run along the plot area's first column and last row.
  const QColor axis = image.pixelColor(plot.left(), plot.top() + plot.height() / 2);
  QVERIFY(axis.lightness() < 80);
  QVERIFY(image.pixelColor(plot.left() + plot.width() / 3, plot.top() + plot.height() - 1).lightness() < 80);
}

void ChartRenderTest::unsetPointBreaksTheLine() {
  CChart2D chart = FixedChart();
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  const QPointF c = Map(chart, 3.0, 2.0), d = Map(chart, 5.0, 4.0);
  for (double f : {0.25, 0.5, 0.75}) {
    const QPointF p = c + f * (d - c);
    QVERIFY2(!Near(PixelAt(image, p), kRed, 100), qPrintable(QString::number(f)));
  }
}

void ChartRenderTest::overlayUsesItsOwnYRange() {
  CChart2D chart = FixedChart();
  CChartData overlay(1, 2);
  overlay.SetPoint(0, 0, 3.5, 50.0);
  overlay.SetPoint(0, 1, 6.5, 100.0);
  overlay.SetStyle(0, Markers(kBlue, PointStyle::FilledCircle));
  chart.SetData(ChartLayer::Overlay, overlay);
  chart.SetOverlayYRange(0.0, 100.0);
  QCOMPARE(chart.OverlayYMin(), 0.0);
  QCOMPARE(chart.OverlayYMax(), 100.0);
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  // Overlay 50 of 0..100 is main 2.5 of 0..5: the same pixel.
  const QPointF p = Map(chart, 3.5, 50.0, ChartLayer::Overlay);
  QVERIFY_NEAR(p.y(), Map(chart, 3.5, 2.5).y(), 1e-9);
  QVERIFY(Near(PixelAt(image, p), kBlue, 30));
  QVERIFY(Near(PixelAt(image, Map(chart, 6.5, 100.0, ChartLayer::Overlay)), kBlue, 30));
  // Automatic again: the overlay follows the Y axis.
  chart.ResetOverlayYRange();
  QCOMPARE(chart.OverlayYMax(), 5.0);
}

// Marks are drawn where main data would be, whatever the overlay's range, and
// neither widen the data extents nor move the automatic axes.
void ChartRenderTest::marksUseTheMainScalesAndLeaveTheExtents() {
  CChart2D chart = FixedChart();
  const ChartExtents before = chart.DataExtents();
  chart.SetAxisMaxAuto(ChartAxisId::Y);
  const double autoMax = chart.AxisMax(ChartAxisId::Y);
  CChartData marks(1, 2);
  marks.SetPoint(0, 0, 3.5, 2.5);
  marks.SetPoint(0, 1, 60.0, 90.0);
  marks.SetStyle(0, Markers(kBlue, PointStyle::FilledSquare));
  chart.SetData(ChartLayer::Marks, marks);
  chart.SetOverlayYRange(0.0, 100.0);
  QCOMPARE(chart.DataExtents().xMax, before.xMax);
  QCOMPARE(chart.DataExtents().yMax, before.yMax);
  QCOMPARE(chart.AxisMax(ChartAxisId::Y), autoMax);
  QCOMPARE(Map(chart, 3.5, 2.5, ChartLayer::Marks), Map(chart, 3.5, 2.5));
  chart.SetAxisBounds(ChartAxisId::Y, 0.0, 5.0);
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  QVERIFY(Near(PixelAt(image, Map(chart, 3.5, 2.5)), kBlue, 30));
}

// A band between two sets, beneath a line drawn through it; an unset point
// breaks it, and a band reaching far beyond the plot area fills what is seen.
void ChartRenderTest::bandFillsBetweenTwoSetsBeneathTheLines() {
  CChart2D chart;
  CChartData data(3, 7);
  for (int i = 0; i < 7; ++i) {
    data.SetPoint(0, i, i, 1.0);
    data.SetPoint(1, i, i, 3.0);
    data.SetPoint(2, i, i, 2.0);
  }
  data.UnsetPoint(1, 3);  // no band from x 2 to x 4
  data.SetPoint(1, 6, 6.0, 1e90);
  ChartDataStyle lower = Line(kBlue, 1.0);
  lower.pattern = LinePattern::None;
  lower.fillTo = 1;
  lower.fillColor = kYellow;
  ChartDataStyle upper = lower;
  upper.fillTo = -1;
  data.SetStyle(0, lower);
  data.SetStyle(1, upper);
  data.SetStyle(2, Line(kRed, 3.0));
  chart.SetData(ChartLayer::Main, data);
  chart.SetAxisBounds(ChartAxisId::X, 0.0, 7.0);
  chart.SetAxisBounds(ChartAxisId::Y, 0.0, 5.0);
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  QVERIFY(Near(PixelAt(image, Map(chart, 1.0, 2.5)), kYellow, 10));
  QVERIFY(Near(PixelAt(image, Map(chart, 1.0, 1.5)), kYellow, 10));
  QVERIFY(Near(PixelAt(image, Map(chart, 1.0, 2.0)), kRed, 30));  // the line on top
  QVERIFY(Near(PixelAt(image, Map(chart, 1.0, 3.5)), Qt::white, 10));
  QVERIFY(Near(PixelAt(image, Map(chart, 1.0, 0.5)), Qt::white, 10));
  QVERIFY(Near(PixelAt(image, Map(chart, 3.0, 2.5)), Qt::white, 10));
  // From x 5 to the point at 1e90 the band rises out of the top of the plot.
  QVERIFY(Near(PixelAt(image, Map(chart, 5.9, 4.5)), kYellow, 10));
  QVERIFY(Near(PixelAt(image, Map(chart, 4.5, 4.5)), Qt::white, 10));
  const QRect plot = chart.PlotArea();
  QVERIFY(Near(image.pixelColor(plot.left() + 3 * plot.width() / 4, plot.top() - 3), Qt::white, 10));

  // A set filled to itself or to a set that does not exist has no band.
  lower.fillTo = 0;
  data.SetStyle(0, lower);
  ChartDataStyle beyond = upper;
  beyond.fillTo = 9;
  beyond.fillColor = kYellow;
  data.SetStyle(1, beyond);
  chart.SetData(ChartLayer::Main, data);
  QImage plain = WhiteImage(640, 400);
  QPainter again(&plain);
  chart.Draw(again, plain.rect());
  again.end();
  QVERIFY(Near(PixelAt(plain, Map(chart, 1.0, 2.5)), Qt::white, 10));
}

void ChartRenderTest::textAreaPlacement_data() {
  QTest::addColumn<int>("placement");
  QTest::addColumn<int>("sign");  // the side of the anchor the box lies on
  QTest::newRow("below-right") << static_cast<int>(TextPlacement::BelowRight) << 1;
  QTest::newRow("above-left") << static_cast<int>(TextPlacement::AboveLeft) << -1;
}

void ChartRenderTest::textAreaPlacement() {
  QFETCH(int, placement);
  QFETCH(int, sign);
  CChart2D chart = FixedChart();
  const int id = chart.AddTextArea();
  CChartTextArea* area = chart.TextArea(id);
  QVERIFY(area);
  area->SetAnchor(3.5, 2.5);
  area->SetPlacement(static_cast<TextPlacement>(placement));
  area->SetBackground(kYellow);
  area->SetLines({QStringLiteral("sig3=3.5,sig1=2.5"), QStringLiteral("c=1.2,phi=33")});
  QImage image = WhiteImage(640, 400);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  const QPointF anchor = Map(chart, 3.5, 2.5);
  // Just inside the box's corner at the anchor, and beyond the text along its edge.
  QVERIFY(Near(PixelAt(image, anchor + sign * QPointF(3.5, 3.5)), kYellow, 30));
  QVERIFY(Near(PixelAt(image, anchor + sign * QPointF(3.5, 30.0)), kYellow, 30));  // two lines tall
  QVERIFY(Near(PixelAt(image, anchor - sign * QPointF(5.0, 5.0)), Qt::white, 10));
  // Without lines, or removed, it draws nothing.
  chart.TextArea(id)->ClearLines();
  QImage blank = WhiteImage(640, 400);
  QPainter p2(&blank);
  chart.Draw(p2, blank.rect());
  p2.end();
  QVERIFY(Near(PixelAt(blank, anchor + sign * QPointF(3.5, 3.5)), Qt::white, 10));
  chart.RemoveTextArea(id);
  QVERIFY(!chart.TextArea(id));
}

void ChartRenderTest::drawAtAnotherAreaMovesTheMapping() {
  CChart2D chart = FixedChart();
  chart.SetGeometry(QRect(0, 0, 640, 400));
  const QPointF before = Map(chart, 2.0, 3.0);
  QImage image = WhiteImage(800, 500);
  QPainter painter(&image);
  const QRect area(300, 120, 420, 300);
  chart.Draw(painter, area);
  painter.end();
  QCOMPARE(chart.Geometry(), area);
  QVERIFY(area.contains(chart.PlotArea()));
  const QPointF after = Map(chart, 2.0, 3.0);
  QVERIFY(after != before);
  QVERIFY(Near(PixelAt(image, after), kRed));
  // Nothing is drawn outside the area.
  QVERIFY(Near(image.pixelColor(area.left() - 2, area.top() + 50), Qt::white, 0));
  QVERIFY(Near(image.pixelColor(area.left() + 50, area.bottom() + 3), Qt::white, 0));
  // LayoutFor answers for any area without changing the chart's own.
  const CChartLayout other = chart.LayoutFor(QRect(0, 0, 640, 400), 96.0);
  QCOMPARE(*other.DataToPixel(2.0, 3.0), before);
  QCOMPARE(chart.Geometry(), area);
}

void ChartRenderTest::resolvedAxesFollowTheGeometry() {
  CChart2D chart;
  CChartData data(1, 2);
  data.SetPoint(0, 0, 0.0, 0.0);
  data.SetPoint(0, 1, 10.0, 50.0);
  chart.SetData(ChartLayer::Main, data);
  chart.SetGeometry(QRect(0, 0, 1200, 800));
  const double wideStep = chart.AxisStep(ChartAxisId::X);
  chart.SetGeometry(QRect(0, 0, 200, 800));
  const double narrowStep = chart.AxisStep(ChartAxisId::X);
  QVERIFY(narrowStep > wideStep);
  // Each is the engine's nice step for the plot width's budget.
  QCOMPARE(narrowStep,
           CTickEngine::StepFor(0.0, 10.0, CTickEngine::MaxStepsForLength(chart.PlotArea().width())));
  QCOMPARE(chart.AxisDecimals(ChartAxisId::X), CTickEngine::DecimalsForStep(narrowStep));
  // Extents of the data, whatever the axes.
  const ChartExtents e = chart.DataExtents();
  QVERIFY(e.valid);
  QCOMPARE(e.xMax, 10.0);
  QCOMPARE(e.yMax, 50.0);
  // New data move automatic bounds, point by point or replaced whole.
  chart.SetPoint(ChartLayer::Main, 0, 1, 10.0, 170.0);
  QCOMPARE(chart.DataExtents().yMax, 170.0);
  QVERIFY(chart.AxisMax(ChartAxisId::Y) >= 170.0);
  CChartData wider(1, 2);
  wider.SetPoint(0, 0, -30.0, 0.0);
  wider.SetPoint(0, 1, 400.0, 1.0);
  chart.SetData(ChartLayer::Main, wider);
  QCOMPARE(chart.DataExtents().xMin, -30.0);
  QVERIFY(chart.AxisMin(ChartAxisId::X) <= -30.0 && chart.AxisMax(ChartAxisId::X) >= 400.0);
  // The overlay layer does not move them.
  CChartData far(1, 1);
  far.SetPoint(0, 0, 5000.0, 5000.0);
  chart.SetData(ChartLayer::Overlay, far);
  QCOMPARE(chart.DataExtents().xMax, 400.0);
  QVERIFY(chart.AxisMax(ChartAxisId::X) < 5000.0);
}

void ChartRenderTest::explicitThenResetIsAutomaticAgain() {
  CChart2D chart = FixedChart();
  chart.SetGeometry(QRect(0, 0, 640, 400));
  chart.SetAxisStep(ChartAxisId::Y, 0.25);
  chart.SetAxisDecimals(ChartAxisId::Y, 2);
  chart.SetMargins(QMargins(70, 20, 30, 60));
  QCOMPARE(chart.AxisMin(ChartAxisId::X), 0.0);
  QCOMPARE(chart.AxisMax(ChartAxisId::X), 7.0);
  QCOMPARE(chart.AxisStep(ChartAxisId::Y), 0.25);
  QCOMPARE(chart.AxisDecimals(ChartAxisId::Y), 2);
  QCOMPARE(chart.Margins(), QMargins(70, 20, 30, 60));
  QCOMPARE(chart.PlotArea(), QRect(70, 20, 640 - 100, 400 - 80));
  chart.SetMarginAuto(ChartSide::Left);
  QVERIFY(chart.Margins().left() != 70);
  QCOMPARE(chart.Margins().top(), 20);
  chart.ResetLayout();
  // Data 1..6 by 0.5..4.5 on automatic axes.
  QVERIFY(chart.AxisMin(ChartAxisId::X) <= 1.0 && chart.AxisMax(ChartAxisId::X) >= 6.0);
  QVERIFY(chart.AxisMin(ChartAxisId::Y) <= 0.5 && chart.AxisMax(ChartAxisId::Y) >= 4.5);
  QVERIFY(chart.AxisStep(ChartAxisId::Y) != 0.25);
  QVERIFY(!chart.Axis(ChartAxisId::Y).ExplicitStep());
  QVERIFY(chart.Margins() != QMargins(70, 20, 30, 60));
}

void ChartRenderTest::croppingKeepsTheScale() {
  // Lower the Y maximum and grow the top margin by the pixels cut: the data keep
  // their pixels, as the plot view's crop relies on.
  CChart2D chart = FixedChart();
  chart.SetAxisMax(ChartAxisId::Y, 8.0);
  chart.SetGeometry(QRect(0, 0, 640, 400));
  const QPointF before = Map(chart, 2.0, 3.0);
  const double cut = Map(chart, 0.0, 5.0).y() - Map(chart, 0.0, 8.0).y();
  QMargins m = chart.Margins();
  m.setTop(m.top() + static_cast<int>(std::lround(cut)));
  chart.SetMargins(m);
  chart.SetAxisMax(ChartAxisId::Y, 5.0);
  const QPointF after = Map(chart, 2.0, 3.0);
  QVERIFY2(std::fabs(after.y() - before.y()) < 1.0 && after.x() == before.x(),
           qPrintable(QStringLiteral("%1 -> %2").arg(before.y()).arg(after.y())));
}

void ChartRenderTest::fontPointsFollowTheResolution() {
  CChart2D chart = FixedChart();
  ChartFont font;
  font.points = 12.0;
  chart.SetFont(font);
  QImage screen = WhiteImage(640, 400);
  QPainter p1(&screen);
  chart.Draw(p1, screen.rect());
  p1.end();
  QCOMPARE(chart.Dpi(), 96.0);
  const QMargins at96 = chart.Margins();
  QImage fine = WhiteImage(1280, 800, 7559);  // 192 dpi
  QPainter p2(&fine);
  chart.Draw(p2, fine.rect());
  p2.end();
  QCOMPARE(chart.Dpi(), 192.0);
  const QMargins at192 = chart.Margins();
  // Twice the resolution, twice the margins (to rounding).
  QVERIFY2(std::abs(at192.left() - 2 * at96.left()) <= 3 && std::abs(at192.bottom() - 2 * at96.bottom()) <= 3,
           qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(at96.left()).arg(at96.bottom()).arg(at192.left())
                          .arg(at192.bottom())));
  // Text of the same height relative to the picture: a title of 12 pt is 16 px at 96 dpi.
  const QFontMetricsF fm = CChartDevice::Metrics(font, 96.0);
  QVERIFY(fm.height() > 16.0 && fm.height() < 22.0);
  QVERIFY_NEAR(CChartDevice::Metrics(font, 192.0).height(), 2 * fm.height(), 1.0);
}

void ChartRenderTest::scaledPainterDrawsLikeTheScreen() {
  // Print with one logical unit per screen pixel: a 600-dpi page is a painter
  // scaled by 6.25. Here a 192-dpi image scaled by 2 stands for it.
  CChart2D screenChart = FixedChart();
  screenChart.SetGeometry(QRect(0, 0, 640, 400));
  const QMargins screenMargins = screenChart.Margins();
  const QPointF onScreen = Map(screenChart, 2.0, 3.0);

  CChart2D chart = FixedChart();
  QImage page = WhiteImage(1280, 800, 7559);
  QPainter painter(&page);
  painter.scale(2.0, 2.0);
  QCOMPARE(CChartDevice::EffectiveDpi(painter), 96.0);
  chart.Draw(painter, QRect(0, 0, 640, 400));
  painter.end();
  QCOMPARE(chart.Margins(), screenMargins);
  QCOMPARE(Map(chart, 2.0, 3.0), onScreen);
  QVERIFY(Near(PixelAt(page, 2.0 * onScreen), kRed));
}

void ChartRenderTest::effectiveDpiLeavesOutThePixelRatio_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("scale");  // the caller's own scaling
  QTest::addColumn<int>("dotsPerMeter");
  QTest::addColumn<double>("dpi");
  QTest::newRow("ratio 1") << 1.0 << 1.0 << 3780 << 96.0;
  QTest::newRow("ratio 2") << 2.0 << 1.0 << 3780 << 96.0;
  QTest::newRow("ratio 1.5") << 1.5 << 1.0 << 3780 << 96.0;
  QTest::newRow("ratio 2, scaled by 2") << 2.0 << 2.0 << 3780 << 48.0;
  QTest::newRow("ratio 2, 192-dpi page scaled by 2") << 2.0 << 2.0 << 7559 << 96.0;
}

void ChartRenderTest::effectiveDpiLeavesOutThePixelRatio() {
  QFETCH(double, ratio);
  QFETCH(double, scale);
  QFETCH(int, dotsPerMeter);
  QFETCH(double, dpi);
  QImage image = WhiteImage(300, 200, dotsPerMeter);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.scale(scale, scale);
  QVERIFY_NEAR(CChartDevice::EffectiveDpi(painter), dpi, 0.02);
}

void ChartRenderTest::unusableDataDrawsSafely() {
  CChart2D chart;
  CChartData data(3, 5);
  data.SetPoint(0, 0, kNaN, 1.0);
  data.SetPoint(0, 1, 1e300, 1e300);
  data.SetPoint(0, 2, kMax, -kMax);  // the "not computed" marker
  data.SetPoint(1, 0, 2.0, 2.0);     // the one usable point: a single value per axis
  data.SetStyle(0, Line(kRed, 2.0));
  chart.SetData(ChartLayer::Main, data);
  chart.SetAxisBounds(ChartAxisId::X, kNaN, kMax);  // unusable: ignored
  chart.SetAxisStep(ChartAxisId::Y, -1.0);          // likewise
  QImage image = WhiteImage(400, 300);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  // The single value is widened to reach 0.
  for (ChartAxisId axis : {ChartAxisId::X, ChartAxisId::Y}) {
    const ChartScale s = chart.AxisScale(axis);
    QCOMPARE(s.min, 0.0);
    QCOMPARE(s.max, 2.0);
    QVERIFY(!s.fallback && s.step > 0.0);
  }
  // Nothing red: the unusable points draw no line.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) QVERIFY(!Near(image.pixelColor(x, y), kRed, 100));
  // Explicit bounds beyond the limit fall back to 0..1.
  chart.SetAxisBounds(ChartAxisId::Y, -1e300, 1e300);
  QCOMPARE(chart.AxisMin(ChartAxisId::Y), 0.0);
  QCOMPARE(chart.AxisMax(ChartAxisId::Y), 2.0);  // both ignored: automatic from the data
  chart.SetAxisBounds(ChartAxisId::Y, 5.0, 5.0);  // usable values, empty span
  QVERIFY(chart.AxisScale(ChartAxisId::Y).fallback);
  QCOMPARE(chart.AxisMax(ChartAxisId::Y), 1.0);
}

void ChartRenderTest::emptyAreaFailsCleanly() {
  CChart2D chart = FixedChart();
  chart.SetGeometry(QRect(0, 0, 0, 0));
  QCOMPARE(chart.PlotArea().width(), 1);
  QVERIFY(chart.DataToPixel(1.0, 1.0));
  QVERIFY(!chart.PixelToData(QPointF(0.5, 0.5)));  // one pixel cannot be inverted
  QImage image = WhiteImage(10, 10);
  QPainter painter(&image);
  chart.Draw(painter, QRect(0, 0, 0, 0));
  painter.end();
}

void ChartRenderTest::automaticMarginsHoldTheLabels_data() {
  QTest::addColumn<double>("xMin");
  QTest::addColumn<double>("xMax");
  QTest::addColumn<double>("yMax");
  // Fixed right and bottom margins (-1: automatic), as a crop leaves a narrow or short plot area.
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("bottom");
  QTest::newRow("small") << 0.0 << 7.0 << 5.0 << -1 << -1;
  QTest::newRow("wide labels at the right") << 0.0 << 120000.0 << 5.0 << -1 << -1;
  QTest::newRow("wide labels at the left") << -120000.0 << 0.0 << 5.0 << -1 << -1;
  QTest::newRow("wide y labels") << 0.0 << 7.0 << 2500000.0 << -1 << -1;
  QTest::newRow("decimals") << -0.035 << 0.35 << 0.0025 << -1 << -1;
  QTest::newRow("x title longer than the plot") << 0.0 << 7.0 << 5.0 << 450 << -1;
  QTest::newRow("y title longer than the plot") << 0.0 << 7.0 << 5.0 << -1 << 300;
}

void ChartRenderTest::automaticMarginsHoldTheLabels() {
  // Nothing of the labels or titles is cut off: the area's outer ring stays background.
  QFETCH(double, xMin);
  QFETCH(double, xMax);
  QFETCH(double, yMax);
  QFETCH(int, right);
  QFETCH(int, bottom);
  CChart2D chart = FixedChart();
  chart.SetAxisBounds(ChartAxisId::X, xMin, xMax);
  chart.SetAxisBounds(ChartAxisId::Y, 0.0, yMax);
  if (right >= 0) chart.SetMargin(ChartSide::Right, right);
  if (bottom >= 0) chart.SetMargin(ChartSide::Bottom, bottom);
  chart.SetBackground(Qt::white);
  QImage image = WhiteImage(520, 360);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  for (int x = 0; x < image.width(); ++x) {
    QVERIFY2(image.pixelColor(x, 0) == QColor(Qt::white), qPrintable(QString::number(x)));
    QVERIFY2(image.pixelColor(x, image.height() - 1) == QColor(Qt::white), qPrintable(QString::number(x)));
  }
  for (int y = 0; y < image.height(); ++y) {
    QVERIFY2(image.pixelColor(0, y) == QColor(Qt::white), qPrintable(QString::number(y)));
    QVERIFY2(image.pixelColor(image.width() - 1, y) == QColor(Qt::white), qPrintable(QString::number(y)));
  }
}

void ChartRenderTest::widgetShowsItsChart() {
  CChartWidget widget;
  widget.Chart() = FixedChart();
  widget.resize(500, 320);
  QCOMPARE(widget.Chart().Geometry(), QRect(0, 0, 500, 320));  // before any resize event
  const QImage image = widget.grab().toImage();
  QCOMPARE(image.size(), QSize(500, 320));
  const QPointF p = Map(widget.Chart(), 2.0, 3.0);
  QVERIFY(Near(PixelAt(image, p), kRed));
}

void ChartRenderTest::tickLabels_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("text");
  const QString minus(QChar(0x2212));
  QTest::newRow("integer") << 10.0 << 0 << QStringLiteral("10");
  QTest::newRow("decimals") << 0.2 << 1 << QStringLiteral("0.2");
  QTest::newRow("padded") << 0.5 << 2 << QStringLiteral("0.50");
  QTest::newRow("negative") << -1.5 << 1 << minus + QStringLiteral("1.5");
  QTest::newRow("zero") << 0.0 << 2 << QStringLiteral("0.00");
  QTest::newRow("negative zero") << -0.0 << 0 << QStringLiteral("0");
  QTest::newRow("rounds to zero") << -0.004 << 2 << QStringLiteral("0.00");
  QTest::newRow("large") << 100000.0 << 0 << QStringLiteral("100000");
  QTest::newRow("bad decimals") << 2.0 << -3 << QStringLiteral("2");
}

void ChartRenderTest::tickLabels() {
  QFETCH(double, value);
  QFETCH(int, decimals);
  QFETCH(QString, text);
  QCOMPARE(CChart2D::FormatTickLabel(value, decimals), text);
}

void ChartRenderTest::hiddenTicksLeaveTheBareAxis() {
  // Without the Y axis's ticks (and no title) its margin shrinks to the pad,
  // and nothing is drawn left of the axis line beside the plot area; the X
  // axis keeps its labels.
  CChart2D chart = FixedChart();
  chart.SetAxisTitle(ChartAxisId::Y, QString());
  chart.SetGeometry(QRect(0, 0, 520, 360));
  const int withTicks = chart.PlotArea().left();
  chart.SetAxisTicksVisible(ChartAxisId::Y, false);
  QVERIFY(chart.PlotArea().left() < withTicks);
  QImage image = WhiteImage(520, 360);
  QPainter painter(&image);
  chart.Draw(painter, image.rect());
  painter.end();
  const QRect plot = chart.PlotArea();
  for (int y = 0; y < plot.bottom() - 1; ++y)
    for (int x = 0; x < plot.left() - 1; ++x)
      QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
  bool xLabelInk = false;
  for (int y = plot.bottom() + 4; y < image.height() && !xLabelInk; ++y)
    for (int x = plot.left(); x < plot.right() && !xLabelInk; ++x)
      xLabelInk = image.pixelColor(x, y) != QColor(Qt::white);
  QVERIFY(xLabelInk);
}

QTEST_MAIN(ChartRenderTest)
#include "ChartRenderTest.moc"
