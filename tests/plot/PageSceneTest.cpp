// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the view's scene laid out for a printed page: what the view shows
// (charts, overlay, zoom, samplers) at the page's own size and point count,
// with the axes fitted anew and the view left exactly as it was.
#include "tests/plot/PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "plot/CStressSampler.h"

#include <QTest>

#include <memory>

namespace {
using Which = CStressSampler::Which;
}  // namespace

class PageSceneTest : public QObject {
  Q_OBJECT

 private slots:
  void pageShowsWhatTheViewShows() {
    PlotViewFixture f(1000, 600);
    CPlotScene& view = f.view->scene();
    view.ExecuteCommand(ID_MOHR_COULOMB);
    view.ExecuteCommand(ID_ZOOM_IN);
    view.ExecuteCommand(ID_STRESS_SAMPLER);
    const QPointF sample = view.PrincipalChart().DataToPixel(f.Sig3Max() * 0.25, 1.0).value_or(QPointF());
    QVERIFY(view.Press(sample));
    view.Release(sample);
    view.ExecuteCommand(ID_LOCK_AXES);
    const QRect viewPrincipal = view.PrincipalChart().Geometry();
    const double viewTop = view.PrincipalChart().AxisMax(ChartAxisId::Y);

    const std::unique_ptr<CPlotScene> page = view.Clone();
    page->Layout(QSize(624, 1100), 96, 625);

    QCOMPARE(page->PlotPointCount(), 625);
    QCOMPARE(page->PrincipalChart().Data(ChartLayer::Main).PointCount(), 626);
    QCOMPARE(page->ShearChart().Data(ChartLayer::Main).PointCount(), 626);
    QVERIFY(page->Flags().mcOverlay);
    QCOMPARE(page->ZoomFactor(), view.ZoomFactor());
    // Plot Both: the principal chart takes floor(0.4 w) of the page.
    QCOMPARE(page->PrincipalChart().Geometry(), QRect(0, 0, 249, 1100));
    QCOMPARE(page->ShearChart().Geometry(), QRect(249, 0, 375, 1100));
    // The page's axes are its own, locked or not.
    QVERIFY(page->PrincipalChart().AxisMax(ChartAxisId::Y) != viewTop);
    QVERIFY(page->Sampler().IsOn());
    QCOMPARE(page->Sampler().PrincipalSample(), view.Sampler().PrincipalSample());
    QCOMPARE(page->Sampler().ReadoutLines(Which::Principal), view.Sampler().ReadoutLines(Which::Principal));

    QCOMPARE(view.Size(), QSize(1000, 600));
    QCOMPARE(view.PrincipalChart().Geometry(), viewPrincipal);
    QCOMPARE(view.PrincipalChart().AxisMax(ChartAxisId::Y), viewTop);
    QCOMPARE(view.PrincipalChart().Data(ChartLayer::Main).PointCount(), 101);
    QCOMPARE(view.PlotPointCount(), 100);
  }
};

QTEST_MAIN(PageSceneTest)
#include "PageSceneTest.moc"
