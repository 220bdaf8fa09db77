// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of reading the display settings at start-up, from a store that holds
// every value (the usual case after the first run) and from an empty one, and of
// writing them back at exit into a store that also holds one huge entry.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include "bench/BenchQuickRun.h"
#include "settings/DisplaySettings.h"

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

// Some other program (or an older one) left a 50 MB value in the settings file;
// every write of the store rewrites the whole file.
void BM_SaveSettingsHugeStore(benchmark::State& state) {
  QTemporaryDir dir;
  const CRegistryKey store(dir.path());
  {
    QSettings raw(dir.path() + QStringLiteral("/Brenvik/Quarzel 1.0.ini"), QSettings::IniFormat);
    raw.setValue(QStringLiteral("Settings/huge"), QByteArray(BenchSize(50, 1) * 1024 * 1024, 'x'));
  }
  DisplaySettings settings;
  for (auto _ : state) {
    settings.line_width = settings.line_width % 20 + 1;  // something changed each time
    settings.SaveSettings(store);
  }
}
BENCHMARK(BM_SaveSettingsHugeStore)->Unit(benchmark::kMillisecond)->Iterations(BenchSize(3, 1));

}  // namespace

BENCHMARK_MAIN();
