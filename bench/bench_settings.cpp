// Cost of reading the display settings at start-up, from a store that holds
// every value (the usual case after the first run) and from an empty one.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/DisplaySettings.h"

namespace {

void BM_LoadSettingsFullStore(benchmark::State& state) {
  QTemporaryDir dir;
  const CRegistryKey store(dir.path());
  DisplaySettings written;
  written.line_width = 3;
  written.chart_font.SetFaceName("Verdana");
  written.SaveSettings(store);

  DisplaySettings settings;
  for (auto _ : state) {
    settings.LoadSettings(store);
    benchmark::DoNotOptimize(settings.line_width);
  }
  if (settings.line_width != 3) state.SkipWithError("the store was not read");
}
BENCHMARK(BM_LoadSettingsFullStore)->Unit(benchmark::kMicrosecond);

void BM_LoadSettingsEmptyStore(benchmark::State& state) {
  QTemporaryDir dir;
  const CRegistryKey store(dir.path());
  DisplaySettings settings;
  for (auto _ : state) {
    settings.LoadSettings(store);
    benchmark::DoNotOptimize(settings.line_width);
  }
}
BENCHMARK(BM_LoadSettingsEmptyStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
