// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory tests on the plots: a point per test on the principal chart,
// the tests' Mohr circles on the normal-shear chart, both switched by the
// display settings, drawn into every picture of the scene, taken in by Zoom
// Extents and leaving the envelopes' data alone; and the line patterns that keep
// the Mohr-Coulomb and instantaneous lines apart from the envelope in grey levels.
#include "tests/plot/PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "plot/LabTestMarks.h"
#include "plot/ScenePicture.h"
#include "tests/QtTestSupport.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(LabPairs)

namespace {

const LabPairs kTests = {{0, 92}, {2.5, 118}, {5, 141}, {10, 178}};

bool Blue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; }

int CountBlue(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += Blue(image.pixel(x, y));
  return n;
}

// The scene's picture, as Copy and Export Image File draw it.
QImage Picture(const CPlotScene& scene) {
  const PictureSource picture = ScenePicture(scene);
  QImage image(picture.size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  picture.draw(painter);
  return image;
}

// A fixture with nothing drawn over the charts but the charts.
void ChartsOnly(PlotViewFixture& f) {
  f.settings.show_icons = 0;
  f.settings.project_data = 0;
  f.settings.show_title = 0;
}

const CChartData& Marks(const CChart2D& chart) { return chart.Data(ChartLayer::Marks); }

int SetPoints(const CChartData& data) {
  int n = 0;
  for (int i = 0; i < data.PointCount(); ++i) n += data.IsSet(0, i);
  return n;
}

bool Within(const CChart2D& chart, double x, double y) {
  return x >= chart.AxisMin(ChartAxisId::X) && x <= chart.AxisMax(ChartAxisId::X) && y >= 0 &&
         y <= chart.AxisMax(ChartAxisId::Y);
}

}  // namespace

class LabTestMarksTest : public QObject {
  Q_OBJECT

 private slots:
  // A point per drawable test, where the test lies, in the lab data dialog's
  // marker; none without tests or with the switch off.
  void pointsMarkTheTests_data() {
    QTest::addColumn<LabPairs>("tests");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("points");
    QTest::addColumn<QColor>("colour");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("colour") << kTests << false << true << 4 << QColor(0, 0, 255);
    QTest::newRow("grayscale") << kTests << true << true << 4 << QColor(0, 0, 0);
    QTest::newRow("switched off") << kTests << false << false << 0 << QColor();
    QTest::newRow("no tests") << LabPairs{} << false << true << 0 << QColor();
    QTest::newRow("a test that cannot be drawn") << LabPairs{{0, 92}, {nan, 100}, {10, 178}} << false << true << 2
                                                 << QColor(0, 0, 255);
  }
  void pointsMarkTheTests() {
    QFETCH(LabPairs, tests);
    QFETCH(bool, gray);
    QFETCH(bool, shown);
    QFETCH(int, points);
    QFETCH(QColor, colour);
    PlotViewFixture plain;
    PlotViewFixture f;
    f.settings.grayscale = gray;
    f.settings.show_lab_data = shown ? 1 : 0;
    f.doc.model().SetLabData(tests);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChartData& marks = Marks(f.view->scene().PrincipalChart());
    QCOMPARE(SetPoints(marks), points);
    if (points > 0) {
      int at = 0;
      for (const LabPair& test : tests) {
        if (!std::isfinite(test.sig3)) continue;
        QCOMPARE(marks.X(0, at), test.sig3);
        QCOMPARE(marks.Y(0, at), test.sig1);
        ++at;
      }
      QCOMPARE(marks.Style(0).point, PointStyle::FilledSquare);
      QCOMPARE(marks.Style(0).pattern, LinePattern::None);
      QCOMPARE(marks.Style(0).pointColor, colour);
      QCOMPARE(marks.Style(0).pointSize, 3.0);
    }
    // Only circles, when asked for, go on the normal-shear chart.
    QVERIFY(Marks(f.view->scene().ShearChart()).IsEmpty());
    // The envelopes' data and axes are those of the analysis without tests.
    const CChart2D& chart = f.view->scene().PrincipalChart();
    const CChart2D& without = plain.view->scene().PrincipalChart();
    QCOMPARE(chart.Data(ChartLayer::Main).SetCount(), without.Data(ChartLayer::Main).SetCount());
    QCOMPARE(chart.DataExtents().yMax, without.DataExtents().yMax);
    QCOMPARE(chart.AxisMax(ChartAxisId::Y), without.AxisMax(ChartAxisId::Y));
  }

  // The points reach the scene's pictures: a blue square at every test on the
  // chart, and no blue once the switch is off.
  void pointsAreInThePicture() {
    PlotViewFixture f(1000, 600);
    ChartsOnly(f);
    f.view->scene().PlotPrincipalOnly();
    f.doc.model().SetLabData({{1, 10}, {3, 16}, {5, 22}});
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChart2D& chart = f.view->scene().PrincipalChart();
    QImage image = Picture(f.view->scene());
    for (const LabPair& test : f.doc.model().GetLabData()) {
      QVERIFY(Within(chart, test.sig3, test.sig1));
      const QPoint p = chart.DataToPixel(test.sig3, test.sig1)->toPoint();
      QCOMPARE(CountBlue(image, QRect(p - QPoint(2, 2), QSize(5, 5))), 25);
    }
    f.settings.show_lab_data = 0;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    image = Picture(f.view->scene());
    QCOMPARE(CountBlue(image, image.rect()), 0);
  }

  // A test left out of the fit is a hollow square of the same colour, in the
  // picture too: its edge blue, its middle not.
  void leftOutTestsAreHollow() {
    PlotViewFixture f(1000, 600);
    ChartsOnly(f);
    f.view->scene().PlotPrincipalOnly();
    f.doc.model().SetLabData({{1, 10}, {3, 16}, {5, 22}});
    f.doc.model().SetLabLeftOut({false, true, false});
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChart2D& chart = f.view->scene().PrincipalChart();
    const CChartData& marks = Marks(chart);
    QCOMPARE(marks.SetCount(), 2);
    QCOMPARE(SetPoints(marks), 2);
    QCOMPARE(marks.X(0, 1), 5.0);
    QCOMPARE(marks.X(1, 0), 3.0);
    QCOMPARE(marks.Y(1, 0), 16.0);
    QVERIFY(!marks.IsSet(1, 1));
    QCOMPARE(marks.Style(1).point, PointStyle::Square);
    QCOMPARE(marks.Style(1).pointColor, marks.Style(0).pointColor);
    const QImage image = Picture(f.view->scene());
    const QPoint used = chart.DataToPixel(1, 10)->toPoint();
    const QPoint out = chart.DataToPixel(3, 16)->toPoint();
    QCOMPARE(CountBlue(image, QRect(used - QPoint(1, 1), QSize(3, 3))), 9);
    QCOMPARE(CountBlue(image, QRect(out - QPoint(1, 1), QSize(3, 3))), 0);
    // A crisp ring 7 pixels across.
    QCOMPARE(CountBlue(image, QRect(out - QPoint(4, 4), QSize(9, 9))), 24);

    // Every test used again: one set, as without flags.
    f.doc.model().SetLabLeftOut({});
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QCOMPARE(Marks(f.view->scene().PrincipalChart()).SetCount(), 1);
  }

  // Zoom Extents takes in every test and circle, at its zoom; Zoom Surface
  // keeps to the envelope.
  void zoomExtentsTakesInTheTests_data() {
    QTest::addColumn<int>("plot");  // 0 both, 1 principal, 2 shear
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<bool>("circles");
    QTest::newRow("both") << 0 << 0 << false;
    QTest::newRow("principal alone") << 1 << 0 << false;
    QTest::newRow("zoomed out") << 0 << 2 << false;
    QTest::newRow("both with circles") << 0 << 0 << true;
    QTest::newRow("normal-shear alone with circles") << 2 << 0 << true;
    QTest::newRow("normal-shear alone, zoomed out") << 2 << 2 << true;
  }
  void zoomExtentsTakesInTheTests() {
    QFETCH(int, plot);
    QFETCH(int, zoomOuts);
    QFETCH(bool, circles);
    // Far beyond every envelope of sigci 30 at its sig3max of 7.5.
    const LabPairs tests = {{-2, 60}, {20, 300}};
    PlotViewFixture plain;
    PlotViewFixture f;
    for (PlotViewFixture* x : {&plain, &f}) {
      x->settings.show_mohr_circles = circles ? 1 : 0;
      if (plot == 1) x->view->scene().PlotPrincipalOnly();
      if (plot == 2) x->view->scene().PlotNormalShearOnly();
    }
    f.doc.model().SetLabData(tests);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChart2D& principal = f.view->scene().PrincipalChart();
    const CChart2D& shear = f.view->scene().ShearChart();
    QCOMPARE(principal.AxisMax(ChartAxisId::Y), plain.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y));
    QCOMPARE(shear.AxisMax(ChartAxisId::X), plain.view->scene().ShearChart().AxisMax(ChartAxisId::X));

    f.view->scene().ZoomExtents();
    for (int i = 0; i < zoomOuts; ++i) f.view->scene().ZoomOut();
    for (const LabPair& test : tests) {
      if (plot != 2) QVERIFY(Within(principal, test.sig3, test.sig1));
      if (plot != 1 && circles) {
        QVERIFY(Within(shear, test.sig3, 0));
        QVERIFY(Within(shear, test.sig1, (test.sig1 - test.sig3) / 2));
      }
    }
  }

  // Each circle: the upper half through sig3 and sig1 on the axis, centred
  // between them, the circles apart; off until asked for.
  void circlesOfTheTests() {
    PlotViewFixture f;
    f.doc.model().SetLabData(kTests);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QVERIFY(Marks(f.view->scene().ShearChart()).IsEmpty());
    f.settings.show_mohr_circles = 1;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChartData& circles = Marks(f.view->scene().ShearChart());
    QCOMPARE(circles.SetCount(), 1);
    QCOMPARE(SetPoints(circles), int(kTests.size()) * kMohrCirclePoints);
    int at = 0;
    for (const LabPair& test : kTests) {
      const double centre = (test.sig1 + test.sig3) / 2;
      const double radius = (test.sig1 - test.sig3) / 2;
      QCOMPARE(circles.X(0, at), test.sig1);
      QCOMPARE(circles.Y(0, at), 0.0);
      for (int k = 0; k < kMohrCirclePoints; ++k, ++at) {
        const double x = circles.X(0, at);
        const double y = circles.Y(0, at);
        QVERIFY(y >= 0);
        QVERIFY_NEAR(std::hypot(x - centre, y), radius, 1e-12 * radius);
      }
      QCOMPARE(circles.X(0, at - 1), test.sig3);
      QCOMPARE(circles.Y(0, at - 1), 0.0);
      QVERIFY(!circles.IsSet(0, at++));
    }
    QVERIFY_NEAR(circles.Y(0, kMohrCirclePoints / 2), (kTests[0].sig1 - kTests[0].sig3) / 2, 1e-12);
  }

  // A circle beyond the chart is cut at the plot area: blue inside, none outside.
  void circlesAreClippedToThePlotArea() {
    PlotViewFixture f(900, 600);
    ChartsOnly(f);
    f.settings.show_mohr_circles = 1;
    f.view->scene().PlotNormalShearOnly();
    f.doc.model().SetLabData({{0, 40}, {5, 400}});
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const CChart2D& chart = f.view->scene().ShearChart();
    QVERIFY(chart.AxisMax(ChartAxisId::X) < 400);
    const QImage image = Picture(f.view->scene());
    const QRect plot = chart.PlotArea();
    QVERIFY(CountBlue(image, plot) > 100);
    QCOMPARE(CountBlue(image, image.rect()), CountBlue(image, plot.adjusted(-1, -1, 1, 1)));
  }

  // In grey levels the Mohr-Coulomb line is dashed and the instantaneous lines
  // (Mogi's and the sampler's tangent) dotted; in colour all are solid. The
  // circles are solid in both, blue or grey.
  void linePatterns_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QColor>("colour");
    const struct {
      const char* line;
      LinePattern colourPattern, grayPattern;
      QColor colour, gray;
    } rows[] = {
        {"Hoek-Brown", LinePattern::Solid, LinePattern::Solid, QColor(255, 0, 0), QColor(0, 0, 0)},
        {"Mohr-Coulomb principal", LinePattern::Solid, LinePattern::Dashed, QColor(0, 0, 255), QColor(128, 128, 128)},
        {"Mohr-Coulomb shear", LinePattern::Solid, LinePattern::Dashed, QColor(0, 0, 255), QColor(128, 128, 128)},
        {"Mogi", LinePattern::Solid, LinePattern::Dotted, QColor(0, 255, 0), QColor(192, 192, 192)},
        {"tangent", LinePattern::Solid, LinePattern::Dotted, QColor(255, 0, 255), QColor(128, 128, 128)},
        {"circles", LinePattern::Solid, LinePattern::Solid, QColor(0, 0, 255), QColor(96, 96, 96)},
    };
    for (const auto& r : rows) {
      QTest::addRow("%s, colour", r.line) << r.line << false << int(r.colourPattern) << r.colour;
      QTest::addRow("%s, grayscale", r.line) << r.line << true << int(r.grayPattern) << r.gray;
    }
  }
  void linePatterns() {
    QFETCH(QString, line);
    QFETCH(bool, gray);
    QFETCH(int, pattern);
    QFETCH(QColor, colour);
    PlotViewFixture f;
    f.settings.grayscale = gray;
    f.settings.show_mogi = 1;
    f.settings.show_mohr_circles = 1;
    f.doc.model().SetLabData(kTests);
    f.view->ExecuteCommand(ID_MOHR_COULOMB);
    f.view->ExecuteCommand(ID_INSTANTANEOUS_SAMPLER);
    const CPlotScene& scene = f.view->scene();
    const CChartData& principal = scene.PrincipalChart().Data(ChartLayer::Main);
    ChartDataStyle style;
    if (line == "Hoek-Brown") style = principal.Style(0);
    if (line == "Mohr-Coulomb principal") style = principal.Style(1);
    if (line == "Mohr-Coulomb shear") style = scene.ShearChart().Data(ChartLayer::Main).Style(1);
    if (line == "Mogi") style = principal.Style(2);
    if (line == "tangent") style = scene.PrincipalChart().Data(ChartLayer::Overlay).Style(1);
    if (line == "circles") style = Marks(scene.ShearChart()).Style(0);
    QCOMPARE(int(style.pattern), pattern);
    QCOMPARE(style.lineColor, colour);
  }
};

QTEST_MAIN(LabTestMarksTest)
#include "LabTestMarksTest.moc"
