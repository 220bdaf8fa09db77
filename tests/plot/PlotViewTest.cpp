// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's layout, envelope data, axis rules (update hint, zoom, lock,
// resize), equal scale, crop and shared tick steps.
#include "tests/plot/PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "chart/CTickEngine.h"

#include <QPainter>
#include <QTest>

#include "tests/QtTestSupport.h"

#include <cmath>

namespace {

// Drives the plot view and its scene through the fixture and checks what the two charts then hold:
// geometry, envelope data, axis bounds, tick steps, fonts and titles. A slot builds its own
// fixture, changes settings, model or mode, and then reads the charts back through the scene.
// Settings are plain fields, so a changed value reaches the charts only with the next call that
// replots, such as OnUpdate, a toggle or a mode change; that call has to come after the
// assignment. The helpers pick the plot mode, turn axis maps into positive scales and test whether
// a value lies on a tick.
enum Mode { kBoth, kPrincipal, kShear };

// Takes an int because the test tables hold the mode as one; any value other than kPrincipal and
// kShear selects both charts. The scene lays the charts out within these calls, so callers read
// the geometry straight afterwards without an OnUpdate.
void SetMode(CTessaraView& view, int mode) {
  if (mode == kPrincipal) view.scene().PlotPrincipalOnly();
  else if (mode == kShear) view.scene().PlotNormalShearOnly();
  else view.scene().PlotBoth();
}

// Pixels per data unit along X and along Y of a chart.
double XScale(const CChart2D& chart) { return std::fabs(chart.Layout().XMap().Factor()); }
// The Y factor is negative, since pixel rows count downwards while data values grow upwards.
// Without fabs the ratio of the two scales would come out near -1 instead of 1.
double YScale(const CChart2D& chart) { return std::fabs(chart.Layout().YMap().Factor()); }

// The tolerance is a fraction of one step, not of the value: 30 with step 10 gives n = 3 and
// passes, 5 with step 2 gives n = 2.5 and fails. A zero step makes the difference NaN, which also
// counts as no multiple.
bool IsMultiple(double value, double step) {
  const double n = value / step;
  return std::fabs(n - std::round(n)) < 1e-9;
}

}  // namespace

// Qt Test runs the private slots; one named like another plus _data fills the table for it, and
// the test body then runs once per row with a new fixture. QFETCH finds a column by name and needs
// the same type as addColumn, hence the int casts of the enum in the rows. QCOMPARE on doubles
// allows a relative error of about 1e-12, but a comparison with 0.0 has to match exactly.
class PlotViewTest : public QObject {
  Q_OBJECT

 private slots:
  // With both charts shown the principal one takes floor(0.4 w) and the shear one the rest, so no
  // pixel column is lost: 999 gives 399.6, cut to 399, and 600 remain; 7 gives 2 and 5. The chart
  // that is not shown has width 0, which later loops use to skip it.
  void layoutWidths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("principalWidth");
    QTest::addColumn<int>("shearLeft");
    QTest::addColumn<int>("shearWidth");
    QTest::newRow("both 1000") << 1000 << int(kBoth) << 400 << 400 << 600;
    QTest::newRow("both 999 floors") << 999 << int(kBoth) << 399 << 399 << 600;
    QTest::newRow("both 7") << 7 << int(kBoth) << 2 << 2 << 5;
    QTest::newRow("principal only") << 1000 << int(kPrincipal) << 1000 << 0 << 0;
    QTest::newRow("shear only") << 1000 << int(kShear) << 0 << 0 << 1000;
  }
  void layoutWidths() {
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(int, principalWidth);
    QFETCH(int, shearLeft);
    QFETCH(int, shearWidth);
    PlotViewFixture f(width, 500);
    SetMode(*f.view, mode);
    QCOMPARE(f.view->scene().PrincipalChart().Geometry().width(), principalWidth);
    QCOMPARE(f.view->scene().ShearChart().Geometry().left(), shearLeft);
    QCOMPARE(f.view->scene().ShearChart().Geometry().width(), shearWidth);
    // Both charts keep the full view height in all three modes, even the one whose width is 0.
    QCOMPARE(f.view->scene().PrincipalChart().Geometry().height(), 500);
    QCOMPARE(f.view->scene().ShearChart().Geometry().height(), 500);
  }

  // Indexes 0 to 6 and -1 are tried: 0 to 5 select a count, while those outside that range fall
  // back to 100. An override above zero wins over the index (37 beats the 10 of index 0); 0 and -1
  // leave the index in charge.
  void pointCount_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("override");
    QTest::addColumn<int>("expected");
    QTest::newRow("index 0") << 0 << -1 << 10;
    QTest::newRow("index 1") << 1 << -1 << 20;
    QTest::newRow("index 2") << 2 << -1 << 50;
    QTest::newRow("index 3 (default)") << 3 << -1 << 100;
    QTest::newRow("index 4") << 4 << -1 << 200;
    QTest::newRow("index 5") << 5 << -1 << 500;
    QTest::newRow("index 6") << 6 << -1 << 100;
    QTest::newRow("index -1") << -1 << -1 << 100;
    QTest::newRow("print override") << 0 << 37 << 37;
    QTest::newRow("override 0 is none") << 1 << 0 << 20;
  }
  void pointCount() {
    QFETCH(int, index);
    QFETCH(int, override);
    QFETCH(int, expected);
    PlotViewFixture f;
    f.settings.num_pts_in_plot_index = index;
    // A printed page lays its scene out with its own point count.
    f.view->scene().Layout(f.view->size(), f.view->logicalDpiY(), override);
    // The update replots after the layout, and the override given to Layout has to survive it: the
    // override row still expects 37 points here.
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QCOMPARE(f.view->scene().PlotPointCount(), expected);
    // One point more than the envelope: the tensile point comes twice.
    QCOMPARE(f.view->scene().PrincipalChart().Data(ChartLayer::Main).PointCount(), expected + 1);
    QCOMPARE(f.view->scene().ShearChart().Data(ChartLayer::Main).PointCount(), expected + 1);
  }

  void tenPointEnvelope() {
    PlotViewFixture f;
    f.settings.num_pts_in_plot_index = 0;
    f.settings.show_mogi = 1;
    // The toggle switches the overlay on and also rebuilds the data, which is how the two settings
    // above take effect without an OnUpdate.
    f.view->scene().ToggleMohrCoulomb();
    const CChartData& data = f.view->scene().PrincipalChart().Data(ChartLayer::Main);
    // Set 0 is the model's own envelope, set 1 the Mohr-Coulomb line and set 2 Mogi's line. The
    // sets share one point count, so the two-point line has to be padded.
    QCOMPARE(data.SetCount(), 3);
    QCOMPARE(data.PointCount(), 11);
    for (int i : {0, 1}) {
      QCOMPARE(data.X(0, i), f.Sigt());
      QCOMPARE(data.Y(0, i), 0.0);
    }
    // Index 10 is the last of the 11 points and lies exactly at sig3max, the end of the envelope.
    QCOMPARE(data.X(0, 10), f.Sig3Max());
    QCOMPARE(data.Y(0, 10), f.doc.model().Sig1(f.Sig3Max()));
    // Mogi's line: two points, the rest unset and not drawn.
    const double S = data.Y(0, 10);
    // The factor below equals 1 / 3.4, so the line ends where sig1 reaches the envelope's top
    // value S: an S of 34 would put its end at sig3 = 10.
    QCOMPARE(data.X(2, 0), 0.0);
    QCOMPARE(data.X(2, 1), S * 0.29411764705882354);
    QCOMPARE(data.Y(2, 1), S);
    // Nine of the eleven slots stay unset. If they held zeros and counted as set, the line would
    // run back to the origin.
    for (int i = 2; i < 11; ++i) QVERIFY(!data.IsSet(2, i));
    // The Mohr-Coulomb line over the same sig3.
    const MohrCoulombLine line = f.doc.model().FitMohrCoulomb();
    // phi is in radians, as it goes straight into std::sin and std::cos.
    const double c = line.cohesion;
    const double p = line.phi;
    // Works out sig1 = 2c cos(phi) / (1 - sin(phi)) + (1 + sin(phi)) / (1 - sin(phi)) * sig3
    // independently of the plot. With c = 1, phi = 30 degrees and sig3 = 2 that is 3.46 + 3 * 2 =
    // 9.46. The tolerance covers rounding from a different order of operations.
    QVERIFY(std::fabs(data.Y(1, 10) - (2 * c * std::cos(p) / (1 - std::sin(p)) +
                                        (1 + std::sin(p)) / (1 - std::sin(p)) * f.Sig3Max())) < 1e-9);
    // The normal-shear chart has no Mogi line.
    QCOMPARE(f.view->scene().ShearChart().Data(ChartLayer::Main).SetCount(), 2);
  }

  void envelopeColours_data() {
    QTest::addColumn<bool>("gray");
    QTest::addColumn<QColor>("hb");
    QTest::addColumn<QColor>("mc");
    QTest::addColumn<QColor>("mogi");
    QTest::newRow("colour") << false << QColor(255, 0, 0) << QColor(0, 0, 255) << QColor(0, 255, 0);
    QTest::newRow("grayscale") << true << QColor(0, 0, 0) << QColor(128, 128, 128) << QColor(192, 192, 192);
  }
  void envelopeColours() {
    QFETCH(bool, gray);
    QFETCH(QColor, hb);
    QFETCH(QColor, mc);
    QFETCH(QColor, mogi);
    PlotViewFixture f;
    f.settings.grayscale = gray;
    f.settings.show_mogi = 1;
    f.settings.line_width = 3;
    // Has to follow the settings: it adds set 1 and rebuilds the styles from the colours and line
    // width in force at that moment.
    f.view->scene().ToggleMohrCoulomb();
    const CChartData& data = f.view->scene().PrincipalChart().Data(ChartLayer::Main);
    QCOMPARE(data.Style(0).lineColor, hb);
    QCOMPARE(data.Style(1).lineColor, mc);
    QCOMPARE(data.Style(2).lineColor, mogi);
    QCOMPARE(data.Style(0).lineWidth, 3.0);
    QCOMPARE(f.view->scene().ShearChart().Data(ChartLayer::Main).Style(1).lineColor, mc);
  }

  // Whether a model change redraws against new axes depends on the hint, the zoom
  // mode and Lock Axes.
  void updateHint_data() {
    QTest::addColumn<bool>("surface");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("axesChange");
    QTest::newRow("surface, hint 1") << true << false << 1 << true;
    QTest::newRow("surface, hint 2") << true << false << 2 << true;
    QTest::newRow("extents, hint 1 keeps") << false << false << 1 << false;
    QTest::newRow("extents, hint 2") << false << false << 2 << true;
    QTest::newRow("locked, hint 2 keeps") << true << true << 2 << false;
    QTest::newRow("locked extents, hint 2 keeps") << false << true << 2 << false;
  }
  void updateHint() {
    QFETCH(bool, surface);
    QFETCH(bool, locked);
    QFETCH(int, hint);
    QFETCH(bool, axesChange);
    PlotViewFixture f;
    // The zoom mode is chosen before the lock, so that the axes being locked are already those of
    // that mode.
    if (!surface) f.view->scene().ZoomExtents();
    if (locked) f.view->scene().ToggleLockAxes();
    // Read only after the mode and the lock are in place, because ZoomExtents itself refits the
    // axes and would spoil the comparison.
    const double before = f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y);
    const double shearBefore = f.view->scene().ShearChart().AxisMax(ChartAxisId::X);
    // sigci changes every envelope, so every axis would change.
    f.doc.model().SetInputs(60, 10, 50, 0);
    // With these inputs the plotted envelope ends at sig3 = 15, a quarter of the 60 set above; the
    // last check of this test relies on that value.
    f.doc.model().SetApplication(0, 0, 0.026, 50);
    // The document tells its view, with the hint.
    f.doc.UpdateAllViews(static_cast<UpdateHint>(hint));
    // The comparison with the old maximum is exact, so a kept axis must hold the identical value,
    // not merely a close one. One axis per chart is enough to tell a refit from none.
    QCOMPARE(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y) != before, axesChange);
    QCOMPARE(f.view->scene().ShearChart().AxisMax(ChartAxisId::X) != shearBefore, axesChange);
    // The data are renewed either way.
    QCOMPARE(f.view->scene().PrincipalChart().DataExtents().xMax, 15.0);
  }

  // The lock holds against an update that asks for new axes but gives way to a resize, since the
  // old bounds would not keep equal scale in a plot area of another shape. The lock itself stays
  // on throughout.
  void resizeRecomputesWhileLocked() {
    PlotViewFixture f;
    f.view->scene().ToggleLockAxes();
    const double before = f.view->scene().PrincipalChart().AxisMax(ChartAxisId::X);
    f.doc.model().SetInputs(60, 10, 50, 0);
    f.doc.model().SetApplication(0, 0, 0.026, 50);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QCOMPARE(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::X), before);  // locked: old axes
    f.Resize(1400, 600);
    QVERIFY(f.view->scene().AxesLocked());
    // floor(0.4 * 1400) = 560, so the resize has reached the charts.
    QCOMPARE(f.view->scene().PrincipalChart().Geometry().width(), 560);
    QVERIFY(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::X) >= 15.0);  // fitted to the new envelope
    QVERIFY_NEAR(XScale(f.view->scene().PrincipalChart()) / YScale(f.view->scene().PrincipalChart()), 1, 0.01);
  }

  // Zooming in multiplies the factor by 0.95 and zooming out by 1.05, so one step each way gives
  // 0.9975 rather than 1. Only the two mode commands, ZoomExtents and ZoomSurface, are shown to
  // bring it back to 1.
  void zoomFactor() {
    PlotViewFixture f;
    f.settings.crop = 0;  // the extents then show directly in the axes
    f.view->scene().ZoomIn();
    f.view->scene().ZoomIn();
    QCOMPARE(f.view->scene().ZoomFactor(), 0.95 * 0.95);
    QVERIFY_NEAR(f.view->scene().ZoomFactor(), 0.9025, 1e-15);
    // The factor scales both ends of the X range about zero, not about the middle of the plot.
    QCOMPARE(f.view->scene().PrincipalExtents().xMax, f.Sig3Max() * 0.95 * 0.95);
    QCOMPARE(f.view->scene().PrincipalExtents().xMin, f.Sigt() * 0.95 * 0.95);
    f.view->scene().ZoomOut();
    QCOMPARE(f.view->scene().ZoomFactor(), 0.95 * 0.95 * 1.05);
    f.view->scene().ZoomExtents();
    QCOMPARE(f.view->scene().ZoomFactor(), 1.0);
    QVERIFY(!f.view->scene().ZoomsToSurface());
    // Moves the factor off 1 first, so that the check after ZoomSurface proves a reset.
    f.view->scene().ZoomIn();
    f.view->scene().ZoomSurface();
    QCOMPARE(f.view->scene().ZoomFactor(), 1.0);
    QVERIFY(f.view->scene().ZoomsToSurface());
  }

  void zoomExtentsCoversAllEnvelopes() {
    PlotViewFixture f;
    f.view->scene().ZoomExtents();
    // Intact rock (GSI 100, mi 40) bounds sig1; the weakest mass bounds sigt.
    const CHoekBrownModel strong(30, 40, 100, 0);
    // The extents are what the fit is asked to cover; the axis maximum is the result after equal
    // scale and crop and may lie higher, hence >= in the next check.
    QCOMPARE(f.view->scene().PrincipalExtents().yMax, strong.Sig1(f.Sig3Max()));
    QVERIFY(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y) >= strong.Sig1(f.Sig3Max()));
  }

  void lockDisablesZoom() {
    PlotViewFixture f;
    f.view->scene().ToggleLockAxes();
    // A command must be shown as disabled and also refuse to run, because a caller can reach
    // ExecuteCommand without asking IsCommandEnabled first.
    for (int id : {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE}) {
      QVERIFY(!f.view->IsCommandEnabled(id));
      QVERIFY(!f.view->ExecuteCommand(id));
    }
    QCOMPARE(f.view->scene().ZoomFactor(), 1.0);
    QVERIFY(f.view->scene().ZoomsToSurface());
    QVERIFY(f.view->IsCommandChecked(ID_LOCK_AXES));
    f.view->scene().ToggleLockAxes();
    QVERIFY(f.view->IsCommandEnabled(ID_ZOOM_IN));
  }

  // The three mode commands behave like radio buttons: exactly one is checked in each mode.
  void plotModeChecks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("principal");
    QTest::addColumn<bool>("shear");
    QTest::addColumn<bool>("both");
    QTest::newRow("both") << int(kBoth) << false << false << true;
    QTest::newRow("principal") << int(kPrincipal) << true << false << false;
    QTest::newRow("shear") << int(kShear) << false << true << false;
  }
  void plotModeChecks() {
    QFETCH(int, mode);
    QFETCH(bool, principal);
    QFETCH(bool, shear);
    QFETCH(bool, both);
    PlotViewFixture f;
    SetMode(*f.view, mode);
    QCOMPARE(f.view->IsCommandChecked(ID_PLOT_PRINCIPAL), principal);
    QCOMPARE(f.view->IsCommandChecked(ID_PLOT_NORMAL_SHEAR), shear);
    QCOMPARE(f.view->IsCommandChecked(ID_PLOT_BOTH), both);
  }

  // One data unit has the same length on both axes of every shown chart, in every
  // mode and size; with both charts the two share one scale and one tick step.
  void equalScale_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("crop");
    QTest::addColumn<bool>("surface");
    QTest::newRow("both 1000x600") << int(kBoth) << 1000 << 600 << true << true;
    QTest::newRow("both 1920x1080") << int(kBoth) << 1920 << 1080 << true << true;
    QTest::newRow("both uncropped") << int(kBoth) << 1000 << 600 << false << true;
    QTest::newRow("both extents") << int(kBoth) << 1000 << 600 << true << false;
    QTest::newRow("principal 800x800") << int(kPrincipal) << 800 << 800 << true << true;
    QTest::newRow("shear 1000x400") << int(kShear) << 1000 << 400 << true << true;
    QTest::newRow("shear tall") << int(kShear) << 300 << 900 << true << true;
  }
  void equalScale() {
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, crop);
    QFETCH(bool, surface);
    PlotViewFixture f(width, height);
    f.settings.crop = crop ? 1 : 0;
    if (!surface) f.view->scene().ZoomExtents();
    // Comes last because it lays the charts out again, and so picks up the crop setting and the
    // zoom mode together.
    SetMode(*f.view, mode);
    const CPlotScene& v = f.view->scene();
    for (const CChart2D* chart : {&v.PrincipalChart(), &v.ShearChart()}) {
      // A hidden chart has width 0 and no usable plot area, so neither its scales nor the
      // tolerance below would mean anything.
      if (chart->Geometry().width() == 0) continue;
      // The crop moves whole-pixel margins: at most half a pixel over each axis.
      const double tolerance = 0.5 / (chart->PlotArea().width() - 1) + 0.5 / (chart->PlotArea().height() - 1);
      // The spans are one pixel less than the plot area, as they run between the centres of its
      // end pixels. For an area of 341 x 251 the tolerance is 0.5 / 340 + 0.5 / 250, about 0.0035.
      QVERIFY2(std::fabs(XScale(*chart) / YScale(*chart) - 1) <= tolerance,
               qPrintable(QString("x %1 y %2").arg(XScale(*chart)).arg(YScale(*chart))));
      QCOMPARE(chart->AxisStep(ChartAxisId::X), chart->AxisStep(ChartAxisId::Y));
      QCOMPARE(chart->AxisMin(ChartAxisId::Y), 0.0);
      // The whole envelope is inside the axes.
      const ChartExtents data = chart->DataExtents();
      // (The extents come from the model's evaluators, the data from the envelope
      // generator: they may differ in the last bits.)
      QVERIFY(chart->AxisMin(ChartAxisId::X) <= data.xMin);
      QVERIFY(chart->AxisMax(ChartAxisId::X) >= data.xMax * (1 - 1e-12));
      QVERIFY(chart->AxisMax(ChartAxisId::Y) >= data.yMax * (1 - 1e-12));
    }
    if (mode == kBoth) {
      QCOMPARE(v.ShearChart().AxisStep(ChartAxisId::X), v.PrincipalChart().AxisStep(ChartAxisId::X));
      // Looser than the check within one chart, because the two charts are cropped separately and
      // their margins round to whole pixels on their own.
      QVERIFY_NEAR(XScale(v.ShearChart()) / XScale(v.PrincipalChart()), 1, 0.01);
    }
  }

  void crop_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("both") << int(kBoth);
    QTest::newRow("principal") << int(kPrincipal);
    QTest::newRow("shear") << int(kShear);
  }
  void crop() {
    QFETCH(int, mode);
    PlotViewFixture f;
    SetMode(*f.view, mode);
    // Without crop the X axis runs on to the equal-scale width.
    PlotViewFixture g;
    // Set before SetMode, whose layout then leaves the crop out. The other fixture keeps the
    // default, which crops.
    g.settings.crop = 0;
    SetMode(*g.view, mode);
    const CChart2D* uncropped[] = {&g.view->scene().PrincipalChart(), &g.view->scene().ShearChart()};
    int i = 0;
    for (const CChart2D* chart : {&f.view->scene().PrincipalChart(), &f.view->scene().ShearChart()}) {
      // The index advances before the hidden chart is skipped; otherwise the shear chart would be
      // paired with the principal twin in shear-only mode.
      const CChart2D& twin = *uncropped[i++];
      if (chart->Geometry().width() == 0) continue;
      // Cut at the first multiple at or above the data of the step the chart chose
      // itself for the uncropped bounds.
      CChart2D probe = twin;
      // Drops the shared or equalised step from the copy so that the chart picks its own again.
      // The twin keeps its step, which is compared at the end of the loop.
      probe.SetAxisStepAuto(ChartAxisId::X);
      const double own = probe.AxisStep(ChartAxisId::X);
      const double xMax = chart->AxisMax(ChartAxisId::X);
      // Together the three checks pin the cut to the smallest multiple that covers the data: with
      // step 2 and data up to 7.3 only 8 passes, as 6 is below the data and 10 still leaves a
      // spare step.
      QVERIFY(IsMultiple(xMax, own));
      QVERIFY(xMax >= chart->DataExtents().xMax);
      QVERIFY(xMax - own < chart->DataExtents().xMax);
      // The tick step is the shared or equalised one all the same.
      QCOMPARE(chart->AxisStep(ChartAxisId::X), twin.AxisStep(ChartAxisId::X));
    }
    for (const CChart2D* chart : {&g.view->scene().PrincipalChart(), &g.view->scene().ShearChart()}) {
      if (chart->Geometry().width() == 0) continue;
      // An uncropped axis either has a full step to spare beyond the data or ends between ticks.
      // With step 2 and data up to 7.3, an end at 8 fails both conditions, while 13.87 passes.
      QVERIFY(chart->AxisMax(ChartAxisId::X) - chart->AxisStep(ChartAxisId::X) >= chart->DataExtents().xMax ||
              !IsMultiple(chart->AxisMax(ChartAxisId::X), chart->AxisStep(ChartAxisId::X)));
    }
  }

  void shearYStartsFromPrincipal() {
    PlotViewFixture f;
    // With the crop on, the principal axis would be cut after the fit and might no longer show the
    // maximum handed to the shear chart.
    f.settings.crop = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QCOMPARE(f.view->scene().ShearExtents().yMax, f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y));
    // Alone, the normal-shear chart fits its own envelope.
    f.view->scene().PlotNormalShearOnly();
    QCOMPARE(f.view->scene().ShearExtents().yMax, f.doc.model().ShearStress(f.Sig3Max()));
  }

  // s is the mean of width and height, so 400 x 300 gives 350 and a factor of 0.75, and the
  // default 8 points become 6. The factor rises in steps of 0.125 and stays at 1 from 500 on; 499
  // and 500 sit on either side of the last step.
  void fontsFollowViewSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("points");
    QTest::newRow("s 99") << 99 << 99 << 3.0;     // 8 * 0.375
    QTest::newRow("s 150") << 200 << 100 << 4.0;  // 8 * 0.5
    QTest::newRow("s 299") << 299 << 299 << 5.0;  // 8 * 0.625
    QTest::newRow("s 350") << 400 << 300 << 6.0;  // 8 * 0.75
    QTest::newRow("s 499") << 499 << 499 << 7.0;  // 8 * 0.875
    QTest::newRow("s 500") << 600 << 400 << 8.0;
    QTest::newRow("s 1500") << 1920 << 1080 << 8.0;
  }
  void fontsFollowViewSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, points);
    PlotViewFixture f(width, height);
    QCOMPARE(f.view->scene().PrincipalChart().Font().points, points);
    QCOMPARE(f.view->scene().ShearChart().Font().points, points);
  }

  void chartFontFromSettings() {
    PlotViewFixture f;
    f.settings.chart_font.SetFaceName("DejaVu Serif");
    f.settings.chart_font.weight = 700;
    f.settings.chart_font.italic = 1;
    // The fixture's 1000 x 600 view has a mean size of 800, where the font factor is 1, so 11
    // arrives unscaled.
    f.settings.font_point_size = 11;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const ChartFont& font = f.view->scene().PrincipalChart().Font();
    QCOMPARE(font.face, QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.points, 11.0);
    QVERIFY(font.bold);
    QVERIFY(font.italic);
  }

  void axisTitlesCarryUnits() {
    PlotViewFixture f;
    f.doc.model().SetUnits(2);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QCOMPARE(f.view->scene().PrincipalChart().Axis(ChartAxisId::X).Title(), QStringLiteral("Minor principal stress (ksi)"));
    QCOMPARE(f.view->scene().PrincipalChart().Axis(ChartAxisId::Y).Title(), QStringLiteral("Major principal stress (ksi)"));
    QCOMPARE(f.view->scene().ShearChart().Axis(ChartAxisId::X).Title(), QStringLiteral("Normal stress (ksi)"));
    QCOMPARE(f.view->scene().ShearChart().Axis(ChartAxisId::Y).Title(), QStringLiteral("Shear stress (ksi)"));
  }

  void decorationsFromSettings() {
    PlotViewFixture f;
    // Checks the defaults first, so that the opposite results after the update can only come from
    // the changed settings.
    QVERIFY(f.view->scene().PrincipalChart().Axis(ChartAxisId::X).GridVisible());
    QVERIFY(!f.view->scene().PrincipalChart().PlotBorder());
    f.settings.grid_overlay = 0;
    f.settings.bounding_box = 1;
    f.settings.axes_line_width = 4;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    for (const CChart2D* chart : {&f.view->scene().PrincipalChart(), &f.view->scene().ShearChart()}) {
      QVERIFY(!chart->Axis(ChartAxisId::X).GridVisible());
      QVERIFY(!chart->Axis(ChartAxisId::Y).GridVisible());
      QVERIFY(chart->PlotBorder());
      QCOMPARE(chart->Axis(ChartAxisId::Y).LineWidth(), 4.0);
    }
  }

  // All-zero inputs invite divisions by zero; the axes must still end up finite, since a NaN or
  // infinite bound would spoil the mapping to pixels.
  void degenerateModelDoesNotBreak() {
    PlotViewFixture f;
    f.doc.model().SetInputs(0, 0, 0, 0);
    f.doc.model().SetApplication(3, 0, 0, 0);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    for (const CChart2D* chart : {&f.view->scene().PrincipalChart(), &f.view->scene().ShearChart()}) {
      QVERIFY(std::isfinite(chart->AxisMin(ChartAxisId::X)));
      QVERIFY(std::isfinite(chart->AxisMax(ChartAxisId::Y)));
    }
    // The image is smaller than the view and its pixels are not read: the drawing only has to run
    // through. The painter is declared after the image and so is destroyed before it, as Qt
    // requires.
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    f.view->scene().Draw(painter);
  }
};

// Supplies main with the Qt application object that must exist before a widget is created. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PlotViewTest)
#include "PlotViewTest.moc"
