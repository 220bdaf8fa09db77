// SPDX-License-Identifier: GPL-3.0-or-later
// The stress samplers: the command state machine, the drag on either chart with
// the other following, clamping, the tangent line and the readout texts.
#include "tests/plot/PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "model/CNumericLocale.h"
#include "plot/CStressSampler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "tests/QtTestSupport.h"

#include <clocale>
#include <cmath>
#include <limits>

namespace {

using Which = CStressSampler::Which;

// sendEvent delivers synchronously, so the view has dealt with the event when this returns and a
// test can check the result on the next line. button is the one whose change caused the event,
// buttons the ones held once it has happened; the view tells a drag from a stray move by the
// second.
void Mouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}
void Press(QWidget* w, const QPointF& pos) {
  Mouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
// No button changes state in a move, hence NoButton as the cause and the left one among those
// held. dragEnds sends the same move with none held to break off a drag.
void Drag(QWidget* w, const QPointF& pos) { Mouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
// The released button is the cause but is no longer among those held, as Qt reports a real
// release.
void Release(QWidget* w, const QPointF& pos) {
  Mouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// The view pixel of a data point, inside the plot area.
QPointF Pixel(const CChart2D& chart, double x, double y) {
  // An unmappable point falls back to (0, 0), the view's top left corner, so the mouse event still
  // goes out and the test fails on its sample check, not on an empty optional.
  const auto p = chart.DataToPixel(x, y);
  return p ? *p : QPointF();
}
// A pixel just inside the plot area's left or right edge, half way up.
QPointF Edge(const CChart2D& chart, bool left) {
  const QRect plot = chart.PlotArea();
  // The right edge is worked out as left + width because QRect::right() is one less for an integer
  // rectangle. With left 50 and width 300 the two pixels are 50.1 and 349.9, while right() would
  // give 349; the 0.1 keeps both inside the area.
  return QPointF(left ? plot.left() + 0.1 : plot.left() + plot.width() - 0.1, plot.center().y());
}

// Draws into an off-screen image so that a stored move is worked out at once, without waiting for
// a paint event. The image is declared before the painter and so outlives it; the painter's
// destructor still ends painting on it.
void Paint(CTessaraView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  view.scene().Draw(painter);
}

// Set 0 of the overlay is the sampler's upright line; set 1 is the tangent, present while the
// instantaneous sampler runs.
const CChartData& Overlay(const CTessaraView& view, Which which) {
  return (which == Which::Principal ? view.scene().PrincipalChart() : view.scene().ShearChart()).Data(ChartLayer::Overlay);
}
// Point 0 is the foot of the line and point 1 its top, so set 0 must exist: call these with a
// sampler running.
double LineX(const CTessaraView& view, Which which) { return Overlay(view, which).X(0, 0); }
// The top tells which chart led: the line on the chart under the mouse reaches the Y axis maximum,
// the one that follows stops at the highest data value.
double LineTop(const CTessaraView& view, Which which) { return Overlay(view, which).Y(0, 1); }

QString C(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Each test builds its own charts or fixture, so no sampler state passes from one to the next.
// Mouse positions go through pixels and come back slightly changed, so a sample is first checked
// loosely against the intended value, and then the sample itself is fed to the model to get exact
// expectations for the line, the other chart and the readout.
class StressSamplerTest : public QObject {
  Q_OBJECT

 private slots:
  void commands_data() {
    QTest::addColumn<QString>("sequence");  // S stress sampler, I instantaneous
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("instantaneous");
    QTest::newRow("S starts") << "S" << true << false;
    QTest::newRow("SS ends") << "SS" << false << false;
    QTest::newRow("I starts") << "I" << true << true;
    QTest::newRow("II ends") << "II" << false << false;
    QTest::newRow("SI switches") << "SI" << true << true;
    QTest::newRow("IS switches") << "IS" << true << false;
    QTest::newRow("ISS ends") << "ISS" << false << false;
    QTest::newRow("SII ends") << "SII" << false << false;
    QTest::newRow("SIS switches back") << "SIS" << true << false;
  }
  void commands() {
    QFETCH(QString, sequence);
    QFETCH(bool, on);
    QFETCH(bool, instantaneous);
    PlotViewFixture f;
    // Any letter but S counts as the instantaneous command.
    for (QChar c : sequence) f.view->ExecuteCommand(c == 'S' ? ID_STRESS_SAMPLER : ID_INSTANTANEOUS_SAMPLER);
    const CStressSampler& s = f.view->scene().Sampler();
    QCOMPARE(s.IsOn(), on);
    QCOMPARE(s.IsInstantaneous(), instantaneous);
    QCOMPARE(f.view->IsCommandChecked(ID_STRESS_SAMPLER), on && !instantaneous);
    // Needs no test of on: IsInstantaneous must itself be false once the sampler is off, as the
    // SII row checks.
    QCOMPARE(f.view->IsCommandChecked(ID_INSTANTANEOUS_SAMPLER), instantaneous);
    // The overlay exists exactly while a sampler runs: line, plus tangent when instantaneous.
    for (Which w : {Which::Principal, Which::Shear}) {
      QCOMPARE(Overlay(*f.view, w).SetCount(), on ? (instantaneous ? 2 : 1) : 0);
      QCOMPARE(s.ReadoutLines(w).isEmpty(), !on);
    }
  }

  // Works on two bare charts without a view, so the start position depends on known numbers: the
  // data run from -1.2 to 10.0 in X, and (-1.2 + 10.0) / 2 = 4.4. Both charts hold the same data,
  // so both samples must be 4.4.
  void switchOnAtMiddleOfData() {
    CChart2D principal, shear;
    for (CChart2D* chart : {&principal, &shear}) {
      chart->SetGeometry(QRect(0, 0, 400, 300));
      CChartData data(1, 2);
      data.SetPoint(0, 0, -1.2, 0.0);
      data.SetPoint(0, 1, 10.0, 5.0);
      chart->SetData(ChartLayer::Main, data);
    }
    PlotFlags flags;
    CStressSampler::State state;
    CHoekBrownModel model;
    DisplaySettings settings;
    // Declared last and so destroyed first, while the charts, flags, state, model and settings
    // handed to it still exist.
    CStressSampler sampler(principal, shear, flags, state, model, settings);
    sampler.SwitchOn();
    QCOMPARE(sampler.PrincipalSample(), 4.4);
    QCOMPARE(sampler.ShearSample(), 4.4);
    // The line stands from 0 to the Y axis maximum on the overlay's own range.
    QCOMPARE(principal.Data(ChartLayer::Overlay).Y(0, 1), principal.AxisMax(ChartAxisId::Y));
    QCOMPARE(principal.OverlayYMax(), principal.AxisMax(ChartAxisId::Y));
  }

  void pressOnPrincipalFollowsOnShear() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    const CChart2D& p = f.view->scene().PrincipalChart();
    // The height of the press plays no part in the expected sample, which is checked against the X
    // value alone.
    Press(f.view.get(), Pixel(p, 3.0, 5.0));
    const CStressSampler& s = f.view->scene().Sampler();
    QVERIFY(s.IsDragging());
    const double x = s.PrincipalSample();
    // Within 0.1 because the position has been through pixels; from here on the checks use x as
    // sampled, not 3.0.
    QVERIFY_NEAR(x, 3.0, 0.1);
    QCOMPARE(LineX(*f.view, Which::Principal), x);
    QCOMPARE(LineTop(*f.view, Which::Principal), p.AxisMax(ChartAxisId::Y));
    // The follower's position comes from the model, not from the mouse: the normal stress that
    // belongs to the sampled sig3.
    QCOMPARE(s.ShearSample(), f.doc.model().NormalStress(x));
    QCOMPARE(LineX(*f.view, Which::Shear), f.doc.model().NormalStress(x));
    // The following line ends at the envelope's top, not at the axis maximum.
    QCOMPARE(LineTop(*f.view, Which::Shear), f.view->scene().ShearChart().DataExtents().yMax);
    QCOMPARE(s.ReadoutLines(Which::Principal),
             QStringList{C(FormatC("sig3=%.4g,sig1=%.4g", x, f.doc.model().Sig1(x)))});
    QCOMPARE(s.ReadoutLines(Which::Shear), QStringList{C(FormatC("sign=%.4g,sigtau=%.4g",
                                                                 f.doc.model().NormalStress(x),
                                                                 f.doc.model().ShearStress(x)))});
  }

  // The reverse of the test above: the mouse sets the normal stress and the model is solved for
  // the sig3 that produces it. Mapping that sig3 forward again must return the sampled value to
  // within 1e-6 * 30 = 3e-5, which leaves room for the solution being approximate.
  void pressOnShearFollowsOnPrincipal() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    const CChart2D& sh = f.view->scene().ShearChart();
    Press(f.view.get(), Pixel(sh, 6.0, 2.0));
    const CStressSampler& s = f.view->scene().Sampler();
    const double sigN = s.ShearSample();
    QVERIFY_NEAR(sigN, 6.0, 0.1);
    QCOMPARE(LineTop(*f.view, Which::Shear), sh.AxisMax(ChartAxisId::Y));
    const double sig3 = f.doc.model().Sig3AtNormal(sigN);
    QCOMPARE(s.PrincipalSample(), sig3);
    QCOMPARE(LineTop(*f.view, Which::Principal), f.view->scene().PrincipalChart().DataExtents().yMax);
    // The follower's state of stress matches the sampled one.
    QVERIFY_NEAR(f.doc.model().NormalStress(sig3), sigN, 1e-6 * 30);
  }

  // Left of the data the sample clamps to sigt: sig1 = 0, the MC line of the
  // readout repeats 0, and the tangent is vertical ("phi=90").
  void leftEndReadouts_data() {
    QTest::addColumn<bool>("mc");
    QTest::addColumn<bool>("instantaneous");
    // Empty means that the readout has a single line.
    QTest::addColumn<QString>("second");  // %1 = sig3
    QTest::newRow("stress sampler") << false << false << "";
    QTest::newRow("with Mohr-Coulomb") << true << false << "MC: sig3=%1,sig1=0";
    QTest::newRow("instantaneous") << false << true << "phi=90";
    QTest::newRow("instantaneous wins over MC") << true << true << "phi=90";
  }
  void leftEndReadouts() {
    QFETCH(bool, mc);
    QFETCH(bool, instantaneous);
    QFETCH(QString, second);
    PlotViewFixture f;
    if (mc) f.view->scene().ToggleMohrCoulomb();
    if (instantaneous) f.view->scene().InstantaneousSamplerCommand();
    else f.view->scene().StressSamplerCommand();
    // The pixel lies left of the first data point, so the expected value is the clamped end of the
    // data and not the position pressed.
    Press(f.view.get(), Edge(f.view->scene().PrincipalChart(), true));
    const CStressSampler& s = f.view->scene().Sampler();
    QCOMPARE(s.PrincipalSample(), f.Sigt());
    const QString sig3 = C(FormatC("%.4g", f.Sigt()));
    // The "HB: " prefix is there to tell two envelopes apart, so it appears just when an MC line
    // follows. With mc set and instantaneous off the lines are "HB: sig3=%1,sig1=0" and "MC:
    // sig3=%1,sig1=0"; with both set the first line has no prefix and the second is "phi=90".
    QStringList expected{(mc && !instantaneous ? "HB: " : "") + QString("sig3=%1,sig1=0").arg(sig3)};
    // "phi=90" has no %1, and QString::arg warns when there is no place marker to fill, hence the
    // check first.
    if (!second.isEmpty()) expected << (second.contains("%1") ? second.arg(sig3) : second);
    QCOMPARE(s.ReadoutLines(Which::Principal), expected);
    // sig1 = 0: the normal-shear sample sits at sigma-n = sigt with tau = 0.
    QCOMPARE(s.ShearSample(), f.Sigt());
    if (instantaneous) {
      // A vertical tangent has no finite cohesion; the largest double stands for it, and the
      // readout shows the angle alone.
      QCOMPARE(s.InstCohesion(), std::numeric_limits<double>::max());
      const CChartData& o = Overlay(*f.view, Which::Principal);
      QCOMPARE(o.X(1, 2), f.Sigt());  // vertical at sigt
      // With no slope to give the upper end a height, the line is drawn up to the envelope's value
      // at sig3max.
      QCOMPARE(o.Y(1, 2), f.doc.model().Sig1(f.Sig3Max()));
    }
  }

  void tangentLine() {
    PlotViewFixture f;
    f.view->scene().InstantaneousSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 4.0, 1.0));
    const CStressSampler& s = f.view->scene().Sampler();
    const double x = s.PrincipalSample();
    double c, phi;
    // Fills both c and phi, with phi in radians: it goes straight into std::sin below and is
    // turned into degrees for the readout.
    f.doc.model().InstantaneousMohrCoulomb(x, c, phi);
    // The Mohr-Coulomb line in principal stresses is sig1 = k * sig3 + A. For phi = 30 degrees,
    // sin is 0.5, so k = 1.5 / 0.5 = 3 and A = 2 * c * 0.866 / 0.5, about 3.46 c. At 90 degrees
    // the divisor is 0, which is why the vertical case is tested apart, in leftEndReadouts.
    const double k = (1 + std::sin(phi)) / (1 - std::sin(phi));
    const double A = 2 * c * std::cos(phi) / (1 - std::sin(phi));
    const CChartData& o = Overlay(*f.view, Which::Principal);
    // Points 1 and 2 of the tangent are its two ends, at sigt and at sig3max, so it spans the
    // whole data range whatever the sample.
    QCOMPARE(o.X(1, 1), f.Sigt());
    QCOMPARE(o.Y(1, 1), k * f.Sigt() + A);
    QCOMPARE(o.X(1, 2), f.Sig3Max());
    QCOMPARE(o.Y(1, 2), k * f.Sig3Max() + A);
    // The tangent touches the envelope at the sample.
    QVERIFY_NEAR(k * x + A, f.doc.model().Sig1(x), 1e-9);
    QCOMPARE(o.Style(1).lineColor, QColor(255, 0, 255));
    QCOMPARE(o.Style(1).pattern, LinePattern::Solid);
    // value(1) yields an empty string when there is no second line, so a missing line fails the
    // comparison and does not index out of range.
    QCOMPARE(s.ReadoutLines(Which::Principal).value(1), C(FormatC("c=%.4g,phi=%.4g", c, phi * 57.29577951308232)));
    // Grayscale recolours it at the next replot.
    f.settings.grayscale = true;
    // Changing the settings alone recolours nothing; the update makes the view replot.
    f.view->OnUpdate(UpdateHint::ResetAxes);
    // Fetched anew, not read through o, since the replot may have replaced the overlay's data.
    QCOMPARE(Overlay(*f.view, Which::Principal).Style(1).lineColor, QColor(128, 128, 128));
  }

  // A normal stress with tau = 0 puts the principal sample at sig3 = sigma-n with
  // sig1 = 0; a second click on that same (clamped) value changes nothing.
  void zeroShearFollowAndRepeatedClick() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Edge(f.view->scene().ShearChart(), true));
    const CStressSampler& s = f.view->scene().Sampler();
    QCOMPARE(s.ShearSample(), f.Sigt());
    QCOMPARE(s.PrincipalSample(), f.Sigt());
    QCOMPARE(s.ReadoutLines(Which::Principal).value(0), C(FormatC("sig3=%.4g,sig1=%.4g", f.Sigt(), 0.0)));
    // Kept as a number, and the readout below as a copy, so that they can be compared after the
    // second press.
    const double followTop = LineTop(*f.view, Which::Principal);
    QCOMPARE(followTop, f.view->scene().PrincipalChart().DataExtents().yMax);
    const QStringList shearReadout = s.ReadoutLines(Which::Shear);
    // Released where it was pressed, so the first drag ends without moving the sample.
    Release(f.view.get(), Edge(f.view->scene().ShearChart(), true));

    // This press would make the principal chart the leader, but it clamps to sigt, where the
    // sample already is.
    Press(f.view.get(), Edge(f.view->scene().PrincipalChart(), true));
    // The drag begins even though the sample does not change, so later moves can still lead from
    // here.
    QVERIFY(s.IsDragging());
    // Unchanged: a redrawn line would reach the Y axis maximum.
    QCOMPARE(LineTop(*f.view, Which::Principal), followTop);
    QCOMPARE(s.ReadoutLines(Which::Shear), shearReadout);
    // The shear line likewise keeps the full height it got as leader.
    QCOMPARE(LineTop(*f.view, Which::Shear), f.view->scene().ShearChart().AxisMax(ChartAxisId::Y));
  }

  void clampsToDataRange() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    // The cropped axis runs past the data; the sample stops at sig3max.
    Press(f.view.get(), Edge(f.view->scene().PrincipalChart(), false));
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), f.Sig3Max());
    // The follower is worked out from the clamped sample, not from the position under the mouse.
    QCOMPARE(f.view->scene().Sampler().ShearSample(), f.doc.model().NormalStress(f.Sig3Max()));
  }

  void outsidePlotAreasIgnored() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    const double before = f.view->scene().Sampler().PrincipalSample();
    Press(f.view.get(), QPointF(2, 2));  // the principal chart's margin
    QVERIFY(!f.view->scene().Sampler().IsDragging());
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), before);
    // A drag that leaves the plot areas keeps its last sample.
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    const double sampled = f.view->scene().Sampler().PrincipalSample();
    Drag(f.view.get(), QPointF(2, 2));
    // Needed for the check to mean anything: a move takes effect when the scene is drawn, so
    // without this the sample would be unchanged in any case.
    Paint(*f.view);
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), sampled);
    QVERIFY(f.view->scene().Sampler().IsDragging());
  }

  // A burst of moves is worked out once, at the next paint, for the last position.
  void movesCoalesceUntilPaint() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    const CChart2D& p = f.view->scene().PrincipalChart();
    Press(f.view.get(), Pixel(p, 1.0, 1.0));
    const double pressed = f.view->scene().Sampler().PrincipalSample();
    // The last of the twenty moves is at 1.0 + 0.25 * 20 = 6.0, the value expected after painting.
    for (int i = 1; i <= 20; ++i) Drag(f.view.get(), Pixel(p, 1.0 + 0.25 * i, 1.0));
    QVERIFY(f.view->scene().Sampler().HasPendingMove());
    // The press is worked out at once and the moves are not, so the sample still stands where it
    // was pressed.
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), pressed);
    Paint(*f.view);
    QVERIFY(!f.view->scene().Sampler().HasPendingMove());
    QVERIFY_NEAR(f.view->scene().Sampler().PrincipalSample(), 6.0, 0.1);
  }

  // The drag passes from one chart to the other; whichever is under the mouse leads.
  void dragAcrossCharts() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    Drag(f.view.get(), Pixel(f.view->scene().ShearChart(), 8.0, 1.0));
    // Painting after each move lets each chart lead in turn; otherwise the second move would
    // replace the first before it was worked out.
    Paint(*f.view);
    const CStressSampler& s = f.view->scene().Sampler();
    QVERIFY_NEAR(s.ShearSample(), 8.0, 0.1);
    QCOMPARE(s.PrincipalSample(), f.doc.model().Sig3AtNormal(s.ShearSample()));
    Drag(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 5.0, 1.0));
    Paint(*f.view);
    QVERIFY_NEAR(s.PrincipalSample(), 5.0, 0.1);
    QCOMPARE(s.ShearSample(), f.doc.model().NormalStress(s.PrincipalSample()));
  }

  void dragEnds() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    QVERIFY(f.view->scene().Sampler().IsDragging());
    Drag(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 5.0, 1.0));
    // A move seen without the button ends the drag (the release went elsewhere); the
    // move stored before it is still worked out at the next paint.
    Mouse(f.view.get(), QEvent::MouseMove, Pixel(f.view->scene().PrincipalChart(), 3.0, 1.0), Qt::NoButton, Qt::NoButton);
    QVERIFY(!f.view->scene().Sampler().IsDragging());
    QVERIFY(f.view->scene().Sampler().HasPendingMove());
    Paint(*f.view);
    QVERIFY(!f.view->scene().Sampler().HasPendingMove());
    // 5.0 is the stored move; the buttonless one at 3.0 ended the drag without being sampled.
    QVERIFY_NEAR(f.view->scene().Sampler().PrincipalSample(), 5.0, 0.1);
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    // A release is worked out at once, with no move before it and no paint after it: the sample
    // goes from 2.0 to 4.0.
    Release(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 4.0, 1.0));
    QVERIFY(!f.view->scene().Sampler().IsDragging());
    QVERIFY(!f.view->scene().Sampler().HasPendingMove());
    // The release position is where the drag ended.
    QVERIFY_NEAR(f.view->scene().Sampler().PrincipalSample(), 4.0, 0.1);
  }

  void switchingOffEndsTheDrag() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    Drag(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 3.0, 1.0));
    // Switches off with the move to 3.0 still stored; it must be dropped, or the next paint would
    // apply it to a sampler that is off.
    f.view->scene().StressSamplerCommand();
    QVERIFY(!f.view->scene().Sampler().IsDragging());
    QVERIFY(!f.view->scene().Sampler().HasPendingMove());
    // On again, a stray move with the button does not move the new line.
    f.view->scene().StressSamplerCommand();
    // Read before the stray move, as the restarted sampler begins at the middle of the data again.
    const double middle = f.view->scene().Sampler().PrincipalSample();
    Drag(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 6.0, 1.0));
    Paint(*f.view);
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), middle);
  }

  void samplerOffIgnoresMouse() {
    PlotViewFixture f;
    // Falls well inside the plot area, so it is ignored because no sampler runs and not because of
    // where it lands.
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 2.0, 1.0));
    QVERIFY(!f.view->scene().Sampler().IsDragging());
    QVERIFY(Overlay(*f.view, Which::Principal).IsEmpty());
  }

  void replotReclampsSample() {
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Edge(f.view->scene().PrincipalChart(), false));
    // The right end of the fixture's data, reached by clamping.
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), 7.5);
    // 5.0 becomes the new upper end of the data, below the current sample of 7.5. The model is
    // changed directly, so the charts learn of it from the update that follows.
    f.doc.model().SetApplication(3, 5.0, 0.026, 50);
    f.view->OnUpdate(UpdateHint::ResetAxes);
    QVERIFY(f.view->scene().Sampler().IsOn());
    QCOMPARE(f.view->scene().Sampler().PrincipalSample(), 5.0);
    QCOMPARE(LineX(*f.view, Which::Principal), 5.0);
    // The clamped line is drawn afresh at full height, as on the chart that leads.
    QCOMPARE(LineTop(*f.view, Which::Principal), f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y));
  }

  void readoutPlacement_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("aboveLeft");
    QTest::newRow("left half") << 2.0 << false;
    QTest::newRow("right half") << 6.0 << true;
  }
  void readoutPlacement() {
    QFETCH(double, x);
    QFETCH(bool, aboveLeft);
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), x, 1.0));
    const CChart2D& p = f.view->scene().PrincipalChart();
    const CChartTextArea& area = p.TextAreas().begin()->second;
    // AboveLeft is the placement wanted in the right half, where text opening to the right would
    // run out of room; for the left half any other placement passes.
    QCOMPARE(area.Placement() == TextPlacement::AboveLeft, aboveLeft);
    QCOMPARE(area.AnchorX(), f.view->scene().Sampler().PrincipalSample());
    // The readout is tied to the envelope at the sample, not to the height of the press, which was
    // 1.0.
    QCOMPARE(area.AnchorY(), f.doc.model().Sig1(area.AnchorX()));
  }

  void mohrCoulombReadout() {
    PlotViewFixture f;
    f.view->scene().ToggleMohrCoulomb();
    f.view->scene().StressSamplerCommand();
    Press(f.view.get(), Pixel(f.view->scene().PrincipalChart(), 4.0, 1.0));
    const double x = f.view->scene().Sampler().PrincipalSample();
    CHoekBrownModel& m = f.doc.model();
    const MohrCoulombLine line = m.FitMohrCoulomb();
    const double sigN = m.NormalStress(x);
    // The MC shear stress is taken at the normal stress of the Hoek-Brown sample, so both shear
    // lines show the same sign and differ in sigtau.
    const double tau = line.TauAtSigN(sigN);
    QCOMPARE(f.view->scene().Sampler().ReadoutLines(Which::Principal),
             (QStringList{C(FormatC("HB: sig3=%.4g,sig1=%.4g", x, m.Sig1(x))),
                          C(FormatC("MC: sig3=%.4g,sig1=%.4g", x, line.Sig1AtSig3(x)))}));
    QCOMPARE(f.view->scene().Sampler().ReadoutLines(Which::Shear),
             (QStringList{C(FormatC("HB: sign=%.4g,sigtau=%.4g", sigN, m.ShearStress(x))),
                          C(FormatC("MC: sign=%.4g,sigtau=%.4g", sigN, tau))}));
  }

  void readoutIgnoresProcessLocale() {
    // setlocale returns null and changes nothing when the locale is missing, so skipping here
    // leaves nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) QSKIP("no German locale installed");
    PlotViewFixture f;
    f.view->scene().StressSamplerCommand();
    const QString line = f.view->scene().Sampler().ReadoutLines(Which::Principal).value(0);
    // Restored before the checks, because a failing QVERIFY returns from the function and would
    // leave the German locale set for the tests after it. The text was already made under that
    // locale.
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(line.contains('.') && !line.contains(QLatin1String(",sig1=") + ","), qPrintable(line));
    QVERIFY(!line.section(',', 0, 0).contains(','));
  }
};

// Supplies main() with the application object that a widget needs. The .moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(StressSamplerTest)
#include "StressSamplerTest.moc"
