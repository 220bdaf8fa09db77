// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's costs the user feels: a change of one of the open analyses
// replots every envelope of the comparison, and a repaint of the window at
// 1920 x 1080; both should stay well under a 60 Hz frame with the four
// examples at 500 points each.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/QtBenchmarkMain.h"
#include "compare/CCompareScene.h"
#include "document/CTessaraDoc.h"
#include "settings/DisplaySettings.h"

namespace {

struct FourAnalyses {
  FourAnalyses() {
    settings.num_pts_in_plot_index = 5;
    std::vector<ComparedAnalysis> analyses;
    for (const char* name : {"granite-tunnel.qzl", "shale-slope.qzl", "limestone-custom.qzl", "sandstone-lab.qzl"}) {
      auto doc = std::make_shared<CTessaraDoc>();
      std::string error;
      if (!doc->Load(std::string(QUARZEL_EXAMPLES_DIR) + "/" + name, error)) std::abort();
      analyses.push_back({doc, QString::fromLatin1(name)});
    }
    scene = std::make_unique<CCompareScene>(&settings);
    scene->SetAnalyses(std::move(analyses));
    scene->Layout(QSize(1920, 1080), 96);
  }
  void Paint() {
    QPainter painter(&image);
    scene->Draw(painter);
  }

  DisplaySettings settings;
  std::unique_ptr<CCompareScene> scene;
  QImage image{1920, 1080, QImage::Format_RGB32};
};

void BM_CompareReplot(benchmark::State& state) {
  FourAnalyses f;
  for (auto _ : state) {
    f.scene->Replot();
    benchmark::DoNotOptimize(f.scene->Rows().data());
  }
}
BENCHMARK(BM_CompareReplot)->Unit(benchmark::kMillisecond);

void BM_CompareRepaint(benchmark::State& state) {
  FourAnalyses f;
  for (auto _ : state) {
    f.Paint();
    benchmark::DoNotOptimize(f.image.constBits());
  }
}
BENCHMARK(BM_CompareRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
