// SPDX-License-Identifier: GPL-3.0-or-later
// The pick dialogs' felt costs, offscreen: drawing a GSI chart picture (once per
// chart and screen ratio, when the dialog first shows it), opening the GSI dialog to
// its first paint, one pick (the value and the repaint of the two mark squares), and
// the value lookup alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "pick/CGsiDlg.h"
#include "pick/CGsiPicture.h"
#include "pick/CGsiPlacer.h"
#include "pick/GsiChart.h"
#include "bench/QtBenchmarkMain.h"

namespace {

void BM_RenderGsiPicture(benchmark::State& state) {
  const int chart = static_cast<int>(state.range(0));
  const double ratio = static_cast<double>(state.range(1));
  for (auto _ : state) {
    QImage image = CGsiPicture::Render(chart, ratio);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RenderGsiPicture)
    ->ArgNames({"chart", "ratio"})
    ->Args({kGeneralChart, 1})
    ->Args({kGeneralChart, 2})
    ->Args({kFlyschChart, 1})
    ->Args({kFlyschChart, 2})
    ->Unit(benchmark::kMillisecond);

void BM_OpenGsiDialog(benchmark::State& state) {
  for (auto _ : state) {
    CGsiDlg dlg;
    dlg.SetGsi(50);
    dlg.show();
    QApplication::processEvents();
    QImage shot = dlg.grab().toImage();
    benchmark::DoNotOptimize(shot.constBits());
  }
}
BENCHMARK(BM_OpenGsiDialog)->Unit(benchmark::kMillisecond);

void BM_PickOnTheChart(benchmark::State& state) {
  CGsiDlg dlg;
  dlg.show();
  QApplication::processEvents();
  int k = 0;
  for (auto _ : state) {
    const QPointF at(300 + (k % 2) * 52, 200 + (k % 2) * 69);
    QMouseEvent press(QEvent::MouseButtonPress, at, dlg.Placer()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dlg.Placer(), &press);
    dlg.Placer()->repaint();
    ++k;
  }
}
BENCHMARK(BM_PickOnTheChart)->Unit(benchmark::kMicrosecond);

void BM_GsiAtPointWholeField(benchmark::State& state) {
  const GsiChart& chart = GsiChartAt(kGeneralChart);
  for (auto _ : state) {
    long sum = 0;
    for (int y = chart.pickArea.y; y < chart.pickArea.Bottom(); ++y)
      for (int x = chart.pickArea.x; x < chart.pickArea.Right(); ++x) sum += chart.GsiAtPoint(x, y);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * chart.pickArea.width * chart.pickArea.height);
}
BENCHMARK(BM_GsiAtPointWholeField)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
