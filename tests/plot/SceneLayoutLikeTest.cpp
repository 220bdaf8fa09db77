// A scene laid out like another (as a printed page is): what the view shows at
// the page's own size and point count, with the view left exactly as it was.
#include "PlotViewFixture.h"

#include "commands/CommandIds.h"
#include "plot/CStressSampler.h"

#include <QTest>

namespace {
using Which = CStressSampler::Which;
}  // namespace

class SceneLayoutLikeTest : public QObject {
  Q_OBJECT

 private slots:
  void pageShowsWhatTheViewShows() {
    PlotViewFixture f(1000, 600);
    CPlotScene& view = f.view->scene();
    view.ExecuteCommand(ID_MOHR_COULOMB);
    view.ExecuteCommand(ID_ZOOM_IN);
    view.ExecuteCommand(ID_STRESS_SAMPLER);
    // A sample away from the middle the sampler starts at.
    view.Press(view.PrincipalChart().DataToPixel(f.Sig3Max() * 0.25, 1.0).value_or(QPointF()));
    view.Release(view.PrincipalChart().DataToPixel(f.Sig3Max() * 0.25, 1.0).value_or(QPointF()));
    const QRect viewPrincipal = view.PrincipalChart().Geometry();
    const double viewTop = view.PrincipalChart().AxisMax(ChartAxisId::Y);
    const int viewPoints = view.PrincipalChart().Data(ChartLayer::Main).PointCount();

    CPlotScene page(&f.doc, &f.settings);
    page.LayoutLike(view, QSize(624, 864), 96, 625);

    QCOMPARE(page.Size(), QSize(624, 864));
    QCOMPARE(page.PlotPointCount(), 625);
    QCOMPARE(page.PrincipalChart().Data(ChartLayer::Main).PointCount(), 626);
    QCOMPARE(page.ShearChart().Data(ChartLayer::Main).PointCount(), 626);
    QCOMPARE(page.Flags().mcOverlay, true);
    QCOMPARE(page.ZoomFactor(), view.ZoomFactor());
    QCOMPARE(page.ZoomsToSurface(), view.ZoomsToSurface());
    // Plot Both: the principal chart takes floor(0.4 w) of the page.
    QCOMPARE(page.PrincipalChart().Geometry(), QRect(0, 0, 249, 864));
    QCOMPARE(page.ShearChart().Geometry(), QRect(249, 0, 375, 864));
    QVERIFY(page.Sampler().IsOn());
    QCOMPARE(page.Sampler().PrincipalSample(), view.Sampler().PrincipalSample());
    QCOMPARE(page.Sampler().ShearSample(), view.Sampler().ShearSample());
    QCOMPARE(page.Sampler().ReadoutLines(Which::Principal), view.Sampler().ReadoutLines(Which::Principal));

    // The view is only read.
    QCOMPARE(view.Size(), QSize(1000, 600));
    QCOMPARE(view.PrincipalChart().Geometry(), viewPrincipal);
    QCOMPARE(view.PrincipalChart().AxisMax(ChartAxisId::Y), viewTop);
    QCOMPARE(view.PrincipalChart().Data(ChartLayer::Main).PointCount(), viewPoints);
    QCOMPARE(view.PlotPointCount(), 100);
  }

  void oneChartAndNoSampler() {
    PlotViewFixture f(800, 600);
    CPlotScene& view = f.view->scene();
    view.ExecuteCommand(ID_PLOT_NORMAL_SHEAR);
    view.ExecuteCommand(ID_INSTANTANEOUS_SAMPLER);
    view.ExecuteCommand(ID_INSTANTANEOUS_SAMPLER);  // and off again
    CPlotScene page(&f.doc, &f.settings);
    page.ExecuteCommand(ID_STRESS_SAMPLER);  // whatever the page had is replaced
    page.LayoutLike(view, QSize(500, 400), 96, -1);
    QVERIFY(!page.Flags().showPrincipal);
    QVERIFY(page.Flags().showShear);
    QCOMPARE(page.ShearChart().Geometry(), QRect(0, 0, 500, 400));
    QVERIFY(!page.Sampler().IsOn());
    QVERIFY(page.ShearChart().Data(ChartLayer::Overlay).IsEmpty());
    // Without its own count the page plots the settings' count.
    QCOMPARE(page.PlotPointCount(), 100);
  }
};

QTEST_MAIN(SceneLayoutLikeTest)
#include "SceneLayoutLikeTest.moc"
