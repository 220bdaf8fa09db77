// SPDX-License-Identifier: GPL-3.0-or-later
// Zooms with the mouse in the plot view (a box dragged with Shift or in Zoom Box
// mode, the wheel about the cursor, a double click for Zoom Extents) against Lock
// Axes and the samplers, on one chart or the two of Plot Both; and the free axes
// of Equal Axis Scale off, in the view, its copies and the printed page.
#include "tests/plot/PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "plot/PlotZoom.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include "tests/QtTestSupport.h"

#include <cmath>

namespace {

enum Mode { kBoth, kPrincipal, kShear };

void SetMode(CTessaraView& view, int mode) {
  if (mode == kPrincipal) view.scene().PlotPrincipalOnly();
  else if (mode == kShear) view.scene().PlotNormalShearOnly();
  else view.scene().PlotBoth();
}

void Mouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, modifiers);
  QCoreApplication::sendEvent(w, &event);
}

// A left drag from `from` to `to` through the middle, as the window system sends it.
void DragBox(QWidget* w, const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers) {
  Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
  Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
  Mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
  Mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

void DoubleClick(QWidget* w, const QPointF& at) {
  Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// One wheel event; pixels, when given, as a touchpad sends them.
bool Wheel(QWidget* w, const QPointF& at, int angle, int pixels = 0) {
  QWheelEvent event(at, w->mapToGlobal(at), QPoint(0, pixels), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.ignore();
  QCoreApplication::sendEvent(w, &event);
  return event.isAccepted();
}

// The pixel a fraction of the plot area across and down.
QPointF InArea(const CChart2D& chart, double across, double down) {
  const QRect a = chart.PlotArea();
  return QPointF(a.left() + across * (a.width() - 1), a.top() + down * (a.height() - 1));
}

CPlotScaling::Bounds Axes(const CChart2D& chart) { return AxisWindow(chart); }

bool Same(const CPlotScaling::Bounds& a, const CPlotScaling::Bounds& b) {
  return a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin && a.yMax == b.yMax;
}

// Whether the axes show all of the window.
bool Covers(const CPlotScaling::Bounds& axes, const CPlotScaling::Bounds& w) {
  const double e = 1e-9 * std::max(1.0, std::fabs(w.xMax) + std::fabs(w.yMax));
  return axes.xMin <= w.xMin + e && axes.xMax >= w.xMax - e && axes.yMin <= w.yMin + e && axes.yMax >= w.yMax - e;
}

// Pixels per data unit across and up.
double XScale(const CChart2D& chart) { return std::fabs(chart.Layout().XMap().Factor()); }
double YScale(const CChart2D& chart) { return std::fabs(chart.Layout().YMap().Factor()); }

bool EqualScale(const CChart2D& chart) { return std::fabs(XScale(chart) / YScale(chart) - 1.0) < 1e-9; }

// The axes a bare chart of the same area and data gets from the free axes' rule.
CPlotScaling::Bounds DataFit(const CChart2D& shown, double xMin) {
  CChart2D chart;
  chart.SetGeometry(shown.Geometry(), shown.Dpi());
  chart.SetFont(shown.Font());
  chart.SetTopInset(shown.TopInset());
  chart.SetData(ChartLayer::Main, shown.Data(ChartLayer::Main));
  for (const ChartAxisId axis : {ChartAxisId::X, ChartAxisId::Y}) chart.SetAxisTitle(axis, shown.Axis(axis).Title());
  CPlotScaling::FitToData(chart, xMin);
  return AxisWindow(chart);
}

// No chart's axes, labels or titles run into the title or the project-data box.
bool ChartsClear(const CPlotScene& scene) {
  const std::vector<CPlotScene::Part> parts = scene.Parts();
  for (const CPlotScene::Part& chart : parts) {
    if (!chart.chart || chart.onChart) continue;
    for (const CPlotScene::Part& other : parts)
      if (!other.chart && chart.rect.intersects(other.rect)) return false;
  }
  return true;
}

}  // namespace

class ZoomViewTest : public QObject {
  Q_OBJECT

 private slots:
  // A box on one chart: that chart shows the box with one scale on both axes,
  // centred; the other chart of Plot Both keeps its axes.
  void boxZoomsItsChart_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("onPrincipal");
    QTest::addColumn<bool>("boxMode");
    QTest::newRow("principal, Shift") << int(kPrincipal) << true << false;
    QTest::newRow("shear, Zoom Box mode") << int(kShear) << false << true;
    QTest::newRow("both, on principal") << int(kBoth) << true << false;
    QTest::newRow("both, on shear") << int(kBoth) << false << true;
  }
  void boxZoomsItsChart() {
    QFETCH(int, mode);
    QFETCH(bool, onPrincipal);
    QFETCH(bool, boxMode);
    PlotViewFixture f;
    SetMode(*f.view, mode);
    CPlotScene& scene = f.view->scene();
    const CChart2D& chart = onPrincipal ? scene.PrincipalChart() : scene.ShearChart();
    const CChart2D& other = onPrincipal ? scene.ShearChart() : scene.PrincipalChart();
    const CPlotScaling::Bounds otherBefore = Axes(other);
    const QPointF from = InArea(chart, 0.2, 0.3);
    const QPointF to = InArea(chart, 0.5, 0.8);
    const auto box = ZoomBoxWindow(chart, from, to);
    QVERIFY(box);
    if (boxMode) QVERIFY(f.view->ExecuteCommand(ID_ZOOM_BOX));
    DragBox(f.view.get(), from, to, boxMode ? Qt::NoModifier : Qt::ShiftModifier);

    QVERIFY(scene.HasZoomWindow());
    const CPlotScaling::Bounds after = Axes(chart);
    QVERIFY(Covers(after, *box));
    QVERIFY(EqualScale(chart));
    QVERIFY(std::fabs((after.xMin + after.xMax) - (box->xMin + box->xMax)) < 1e-9 * (box->xMax - box->xMin) * 1e3);
    QVERIFY(std::fabs((after.yMin + after.yMax) - (box->yMin + box->yMax)) < 1e-9 * (box->yMax - box->yMin) * 1e3);
    // Only one direction is widened: the box fills the plot area across or up.
    const bool fillsAcross = std::fabs((after.xMax - after.xMin) - (box->xMax - box->xMin)) < 1e-9 * after.xMax;
    const bool fillsUp = std::fabs((after.yMax - after.yMin) - (box->yMax - box->yMin)) < 1e-9 * after.yMax;
    QVERIFY(fillsAcross || fillsUp);
    if (mode == kBoth) QVERIFY(Same(Axes(other), otherBefore));
    QVERIFY(ChartsClear(scene));
  }

  // A click, a one-pixel drag, and a drag begun off the plot areas change nothing.
  void tinyBoxesDoNothing_data() {
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("click") << QPointF(0, 0);
    QTest::newRow("one pixel") << QPointF(1, 1);
    QTest::newRow("four pixels across") << QPointF(4, 80);
  }
  void tinyBoxesDoNothing() {
    QFETCH(QPointF, offset);
    PlotViewFixture f;
    const CPlotScaling::Bounds before = Axes(f.view->scene().PrincipalChart());
    const QPointF from = InArea(f.view->scene().PrincipalChart(), 0.4, 0.4);
    DragBox(f.view.get(), from, from + offset, Qt::ShiftModifier);
    QVERIFY(!f.view->scene().HasZoomWindow());
    QVERIFY(Same(Axes(f.view->scene().PrincipalChart()), before));
  }

  // The wheel zooms by Zoom In's factor a notch and keeps the data point under the
  // cursor where it was, on either chart; a touchpad's pixels zoom too.
  void wheelKeepsThePointUnderTheCursor_data() {
    QTest::addColumn<bool>("onPrincipal");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("factor");
    QTest::newRow("principal, one notch in") << true << 120 << 0 << kZoomInFactor;
    QTest::newRow("principal, three notches out") << true << -360 << 0 << std::pow(kZoomOutFactor, 3);
    QTest::newRow("shear, touchpad") << false << 0 << 80 << std::pow(kZoomInFactor, 80 / kPixelsPerWheelNotch);
  }
  void wheelKeepsThePointUnderTheCursor() {
    QFETCH(bool, onPrincipal);
    QFETCH(int, angle);
    QFETCH(int, pixels);
    QFETCH(double, factor);
    PlotViewFixture f;
    const CChart2D& chart = onPrincipal ? f.view->scene().PrincipalChart() : f.view->scene().ShearChart();
    const QPointF at = InArea(chart, 0.3, 0.6);
    const ChartPick before = *chart.PixelToData(at);
    const double scaleBefore = XScale(chart);
    QVERIFY(Wheel(f.view.get(), at, angle, pixels));
    const ChartPick after = *chart.PixelToData(at);
    const CPlotScaling::Bounds axes = Axes(chart);
    const double tolerance = 1e-9 * (axes.xMax - axes.xMin + axes.yMax - axes.yMin);
    QVERIFY(std::fabs(after.x - before.x) < tolerance);
    QVERIFY(std::fabs(after.y - before.y) < tolerance);
    // A data unit is longer or shorter by the factor exactly, whatever the fit
    // did to the plot area's edges.
    QVERIFY(std::fabs(scaleBefore / XScale(chart) / factor - 1.0) < 1e-9);
    QVERIFY(ChartsClear(f.view->scene()));
    QVERIFY(EqualScale(chart));
  }

  void wheelOffThePlotAreasIsLeftAlone() {
    PlotViewFixture f;
    const CPlotScaling::Bounds before = Axes(f.view->scene().PrincipalChart());
    QVERIFY(!Wheel(f.view.get(), QPointF(1, 1), 120));
    QVERIFY(Same(Axes(f.view->scene().PrincipalChart()), before));
  }

  // With Lock Axes on, no zoom with the mouse changes either chart.
  void lockAxesHoldsAgainstEveryMouseZoom_data() {
    QTest::addColumn<int>("gesture");
    QTest::newRow("Shift box") << 0;
    QTest::newRow("Zoom Box mode box") << 1;
    QTest::newRow("wheel") << 2;
    QTest::newRow("double click") << 3;
  }
  void lockAxesHoldsAgainstEveryMouseZoom() {
    QFETCH(int, gesture);
    PlotViewFixture f;
    CPlotScene& scene = f.view->scene();
    // Zoomed first, so that a double click would have somewhere to return from.
    QVERIFY(scene.WheelZoom(InArea(scene.PrincipalChart(), 0.5, 0.5), 2));
    if (gesture == 1) QVERIFY(f.view->ExecuteCommand(ID_ZOOM_BOX));
    QVERIFY(f.view->ExecuteCommand(ID_LOCK_AXES));
    QVERIFY(!f.view->IsCommandEnabled(ID_ZOOM_BOX));
    const CPlotScaling::Bounds principal = Axes(scene.PrincipalChart());
    const CPlotScaling::Bounds shear = Axes(scene.ShearChart());
    const QPointF from = InArea(scene.PrincipalChart(), 0.2, 0.2);
    const QPointF to = InArea(scene.PrincipalChart(), 0.6, 0.7);
    switch (gesture) {
      case 0: DragBox(f.view.get(), from, to, Qt::ShiftModifier); break;
      case 1: DragBox(f.view.get(), from, to, Qt::NoModifier); break;
      case 2: QVERIFY(!Wheel(f.view.get(), from, 240)); break;
      default: DoubleClick(f.view.get(), from); break;
    }
    QVERIFY(!scene.ZoomToBox(from, to));
    QVERIFY(!scene.WheelZoom(from, 1));
    QVERIFY(Same(Axes(scene.PrincipalChart()), principal));
    QVERIFY(Same(Axes(scene.ShearChart()), shear));
  }

  // A double click is Zoom Extents: after any zoom, the axes Zoom Extents gives.
  void doubleClickIsZoomExtents() {
    PlotViewFixture expected;
    QVERIFY(expected.view->ExecuteCommand(ID_ZOOM_EXTENTS));
    PlotViewFixture f;
    CPlotScene& scene = f.view->scene();
    QVERIFY(scene.ZoomToBox(InArea(scene.PrincipalChart(), 0.1, 0.1), InArea(scene.PrincipalChart(), 0.4, 0.5)));
    QVERIFY(f.view->ExecuteCommand(ID_ZOOM_IN));
    DoubleClick(f.view.get(), InArea(scene.ShearChart(), 0.5, 0.5));
    QVERIFY(!scene.HasZoomWindow());
    QVERIFY(!scene.ZoomsToSurface());
    QCOMPARE(scene.ZoomFactor(), 1.0);
    QVERIFY(Same(Axes(scene.PrincipalChart()), Axes(expected.view->scene().PrincipalChart())));
    QVERIFY(Same(Axes(scene.ShearChart()), Axes(expected.view->scene().ShearChart())));
  }

  // A plain drag with a sampler on moves the sampler and zooms nothing; with Shift
  // held it zooms and leaves the sampler where it was.
  void samplerDragsStayTheSamplers() {
    PlotViewFixture f;
    CPlotScene& scene = f.view->scene();
    QVERIFY(f.view->ExecuteCommand(ID_STRESS_SAMPLER));
    const CChart2D& chart = scene.PrincipalChart();
    const CPlotScaling::Bounds before = Axes(chart);
    DragBox(f.view.get(), InArea(chart, 0.2, 0.5), InArea(chart, 0.6, 0.2), Qt::NoModifier);
    QVERIFY(!scene.HasZoomWindow());
    QVERIFY(Same(Axes(chart), before));
    const double sampled = chart.Data(ChartLayer::Overlay).X(0, 0);
    DragBox(f.view.get(), InArea(chart, 0.1, 0.1), InArea(chart, 0.4, 0.4), Qt::ShiftModifier);
    QVERIFY(scene.HasZoomWindow());
    QCOMPARE(chart.Data(ChartLayer::Overlay).X(0, 0), sampled);
  }

  // On a mouse zoom Zoom In and Out scale what is shown about its centre; Zoom
  // Surface leaves the mouse zoom for the computed axes.
  void zoomCommandsAfterAMouseZoom() {
    PlotViewFixture f;
    CPlotScene& scene = f.view->scene();
    const CChart2D& chart = scene.PrincipalChart();
    const CPlotScaling::Bounds original = Axes(chart);
    QVERIFY(scene.ZoomToBox(InArea(chart, 0.3, 0.3), InArea(chart, 0.6, 0.6)));
    const CPlotScaling::Bounds boxed = Axes(chart);
    QVERIFY(f.view->ExecuteCommand(ID_ZOOM_OUT));
    const CPlotScaling::Bounds out = Axes(chart);
    QCOMPARE(scene.ZoomFactor(), 1.0);
    QVERIFY(std::fabs((out.xMin + out.xMax) - (boxed.xMin + boxed.xMax)) < 1e-6 * (boxed.xMax - boxed.xMin));
    QVERIFY(out.xMax - out.xMin > boxed.xMax - boxed.xMin);
    QVERIFY(f.view->ExecuteCommand(ID_ZOOM_SURFACE));
    QVERIFY(!scene.HasZoomWindow());
    QVERIFY(Same(Axes(chart), original));
  }

  // A model change keeps the mouse zoom; a copy of the view draws it, and a page
  // laid out at another size shows the same window.
  void mouseZoomReachesCopiesAndPages() {
    PlotViewFixture f;
    CPlotScene& scene = f.view->scene();
    const CChart2D& chart = scene.PrincipalChart();
    const auto box = ZoomBoxWindow(chart, InArea(chart, 0.2, 0.2), InArea(chart, 0.5, 0.6));
    QVERIFY(box && scene.ZoomToBox(InArea(chart, 0.2, 0.2), InArea(chart, 0.5, 0.6)));
    f.doc.model().SetInputs(50, 12, 60, 0);
    f.view->OnUpdate(UpdateHint::KeepAxes);
    QVERIFY(Covers(Axes(chart), *box));
    const std::unique_ptr<CPlotScene> copy = scene.Clone();
    QVERIFY(Same(Axes(copy->PrincipalChart()), Axes(chart)));
    copy->Layout(QSize(2000, 900), 96.0);
    QVERIFY(Covers(Axes(copy->PrincipalChart()), *box));
    QVERIFY(EqualScale(copy->PrincipalChart()));
    QVERIFY(Axes(copy->PrincipalChart()).yMax - Axes(copy->PrincipalChart()).yMin < 1.5 * (box->yMax - box->yMin) ||
            Axes(copy->PrincipalChart()).xMax - Axes(copy->PrincipalChart()).xMin < 1.5 * (box->xMax - box->xMin));
  }

  // Equal Axis Scale off: each chart's axes are fitted to its own data by the
  // comparison's rule, in every plot mode; on, the principal chart has one scale.
  void freeAxesFitEachChartToItsData_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("both") << int(kBoth);
    QTest::newRow("principal") << int(kPrincipal);
    QTest::newRow("shear") << int(kShear);
  }
  void freeAxesFitEachChartToItsData() {
    QFETCH(int, mode);
    PlotViewFixture f;
    SetMode(*f.view, mode);
    f.settings.equal_axis_scale = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    CPlotScene& scene = f.view->scene();
    for (const CChart2D* chart : {&scene.PrincipalChart(), &scene.ShearChart()}) {
      if (chart->Geometry().width() == 0) continue;
      const CPlotScaling::Bounds axes = Axes(*chart);
      QVERIFY(Same(axes, DataFit(*chart, f.Sigt())));
      QCOMPARE(axes.xMin, f.Sigt());
      QCOMPARE(axes.yMin, 0.0);
      const ChartExtents data = chart->DataExtents();
      const double xStep = chart->AxisStep(ChartAxisId::X), yStep = chart->AxisStep(ChartAxisId::Y);
      QVERIFY(axes.xMax >= data.xMax - 1e-6 * xStep && axes.xMax - data.xMax <= xStep);
      QVERIFY(axes.yMax >= data.yMax - 1e-6 * yStep && axes.yMax - data.yMax <= yStep);
    }
    if (mode == kBoth) QVERIFY(!EqualScale(scene.PrincipalChart()));
  }

  // Free axes on a copy and a page: they follow the settings the view draws with.
  void freeAxesReachCopiesAndPages() {
    PlotViewFixture f;
    f.settings.equal_axis_scale = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const std::unique_ptr<CPlotScene> copy = f.view->scene().Clone();
    copy->Layout(QSize(1600, 1000), 96.0);
    const CChart2D& chart = copy->PrincipalChart();
    QCOMPARE(Axes(chart).xMin, f.Sigt());
    QVERIFY(Same(Axes(chart), DataFit(chart, f.Sigt())));
  }

  // Zoom In and Out on free axes scale each chart's extents by the factor.
  void freeAxesZoomByTheFactor() {
    PlotViewFixture f;
    f.settings.equal_axis_scale = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QVERIFY(f.view->ExecuteCommand(ID_ZOOM_IN));
    QCOMPARE(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::X), f.Sig3Max() * kZoomInFactor);
    QCOMPARE(f.view->scene().ShearChart().AxisMax(ChartAxisId::X),
             f.doc.model().NormalStress(f.Sig3Max()) * kZoomInFactor);
  }

  // A box on free axes shows exactly the box; turning Equal Axis Scale on again
  // leaves the mouse zoom.
  void freeBoxAndTheSettingsChange() {
    PlotViewFixture f;
    f.settings.equal_axis_scale = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    CPlotScene& scene = f.view->scene();
    const CChart2D& chart = scene.PrincipalChart();
    const auto box = ZoomBoxWindow(chart, InArea(chart, 0.2, 0.2), InArea(chart, 0.7, 0.4));
    QVERIFY(box && scene.ZoomToBox(InArea(chart, 0.2, 0.2), InArea(chart, 0.7, 0.4)));
    QVERIFY(Same(Axes(chart), *box));
    f.settings.equal_axis_scale = 1;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QVERIFY(!scene.HasZoomWindow());
    PlotViewFixture fresh;
    QVERIFY(Same(Axes(chart), Axes(fresh.view->scene().PrincipalChart())));
  }

  // The rubber band is the screen's: the view shows it while dragging, a copy of
  // the picture never does.
  void rubberBandOnlyOnTheScreen() {
    PlotViewFixture f;
    f.settings.grid_overlay = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChart2D& chart = f.view->scene().PrincipalChart();
    const QPointF from = InArea(chart, 0.5, 0.1);
    const QPointF to = InArea(chart, 0.9, 0.3);
    Mouse(f.view.get(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(f.view.get(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    const QImage screen = f.view->grab().toImage();
    QImage picture(f.view->size(), QImage::Format_RGB32);
    {
      QPainter painter(&picture);
      f.view->Picture().draw(painter);
    }
    const QPoint inside = ((from + to) / 2).toPoint();
    QVERIFY(screen.pixel(inside) != qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(inside), qRgb(255, 255, 255));
    Mouse(f.view.get(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QVERIFY(f.view->scene().HasZoomWindow());
  }
};

QTEST_MAIN(ZoomViewTest)
#include "ZoomViewTest.moc"
