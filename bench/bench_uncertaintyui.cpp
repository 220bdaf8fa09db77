// SPDX-License-Identifier: GPL-3.0-or-later
// The Uncertainty dialog end to end, offscreen, on the granite tunnel example
// with its starting spreads (sigci normal SD 15 %, GSI normal SD 5, mi normal
// SD 10 %): Run pressed, 10,000 samples with the envelope band on 100 grid
// points on every core, then the table and all three plot pages painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTableView>

#include "bench/ExampleAnalysis.h"
#include "bench/QtBenchmarkMain.h"
#include "uncertaintyui/CUncertaintyDlg.h"
#include "uncertaintyui/CUncertaintyPlotWidget.h"

namespace {

void BM_DialogRunTenThousand(benchmark::State& state) {
  const CHoekBrownModel analysis = ExampleAnalysis("granite-tunnel.qzl");
  UncertaintyDialogState start = StartingState(analysis);
  start.samples = 10000;
  CUncertaintyDlg dialog(analysis, QStringLiteral("granite-tunnel.qzl"), start, -1);
  dialog.SetRunThreads(static_cast<int>(state.range(0)));
  dialog.resize(1360, 940);
  dialog.show();
  QApplication::processEvents();
  for (auto _ : state) {
    QEventLoop loop;
    QObject::connect(&dialog, &CUncertaintyDlg::runEnded, &loop, &QEventLoop::quit);
    if (!dialog.StartRun()) state.SkipWithError("the run did not start");
    loop.exec();
    if (!dialog.ShownOutcome()) state.SkipWithError("no results");
    // The table and every page painted at their sizes on the screen.
    dialog.TableView()->viewport()->repaint();
    for (int page = 0; page < CUncertaintyDlg::kPlotPages; ++page) {
      CUncertaintyPlotWidget* plot = dialog.PlotWidget(static_cast<CUncertaintyDlg::PlotPage>(page));
      plot->resize(dialog.PlotWidget(CUncertaintyDlg::kHistogramPage)->size());
      plot->grab();
    }
  }
  state.counters["threads"] = static_cast<double>(dialog.LastSettings().threads);
}
// Arguments: threads (0: every core).
BENCHMARK(BM_DialogRunTenThousand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
