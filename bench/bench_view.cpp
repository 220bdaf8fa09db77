// The plot view's costs that the user feels: a full repaint of a large view and one
// step of a sampler drag (the pending move worked out, then the repaint). Both
// should stay well under a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <memory>

#include "bench/QtBenchmarkMain.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "plot/CTessaraView.h"

namespace {

// Plot Both at 1920 x 1080 with the heaviest content: 500 points, the
// Mohr-Coulomb overlay, Mogi's line, the title and the project-data box.
struct HeavyView {
  HeavyView() {
    settings.num_pts_in_plot_index = 5;
    settings.show_mogi = 1;
    doc.setTitle("Benchmark analysis");
    doc.UpdateAllViews(CTessaraDoc::kHintResetAxes);
    view = std::make_unique<CTessaraView>(&doc, &settings);
    view->resize(1920, 1080);
    QResizeEvent resize(view->size(), QSize());
    QCoreApplication::sendEvent(view.get(), &resize);
    view->scene().ToggleMohrCoulomb();
    view->OnUpdate();
  }
  void Paint() {
    QPainter painter(&image);
    view->scene().Draw(painter);
  }
  void Mouse(QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &event);
  }

  CTessaraDoc doc;
  DisplaySettings settings;
  std::unique_ptr<CTessaraView> view;
  QImage image{1920, 1080, QImage::Format_RGB32};
};

void BM_FullRepaint(benchmark::State& state) {
  HeavyView v;
  for (auto _ : state) {
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// A model change as the side bar pushes it: new envelopes, new axes, repaint.
void BM_ReplotAndRepaint(benchmark::State& state) {
  HeavyView v;
  for (auto _ : state) {
    v.view->OnUpdate();
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
}
BENCHMARK(BM_ReplotAndRepaint)->Unit(benchmark::kMillisecond);

// One drag step in the instantaneous sampler (the costlier mode: the tangent and a
// normal-stress search on the other chart), alternating between the two charts.
void BM_SamplerDragStep(benchmark::State& state) {
  HeavyView v;
  v.view->scene().InstantaneousSamplerCommand();
  const CChart2D& p = v.view->scene().PrincipalChart();
  const CChart2D& s = v.view->scene().ShearChart();
  const QPointF start = *p.DataToPixel(1.0, 1.0);
  v.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const double t = (step % 100) / 100.0;
    const QPointF pos = (step / 100) % 2 == 0 ? *p.DataToPixel(0.5 + 6.5 * t, 1.0) : *s.DataToPixel(0.5 + 12.0 * t, 1.0);
    ++step;
    v.Mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
  v.Mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SamplerDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
