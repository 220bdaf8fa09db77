// SPDX-License-Identifier: GPL-3.0-or-later
// A table of units, CSV to CSV, as quarzel-cli batch runs it on one core: the
// rows read, analysed and written. BM_UnitsCsvToCsv is the whole path;
// BM_UnitsCsvReadWrite leaves the analyses out, to show what the table's text
// costs by itself. The table is generated in memory, so no disk is timed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <istream>
#include <streambuf>
#include <string>

#include "batch/UnitAnalysis.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitsTable.h"
#include "bench/BenchQuickRun.h"

namespace {

// Rows of every application, with names and a passed-through column.
std::string UnitsCsv(int rows) {
  std::string text = "name,sigci,gsi,mi,d,application,gamma,height,sig3max,borehole\n";
  char line[160];
  for (int i = 0; i < rows; ++i) {
    const int application = i % 4;
    std::snprintf(line, sizeof line, "Unit %d,%.1f,%d,%d,%.2f,%d,0.026,%d,%s,BH-%d\n", i, 10.0 + (i % 200) * 0.5,
                  20 + i % 70, 5 + i % 30, (i % 5) * 0.25, application, 20 + i % 300, application == 3 ? "4.5" : "",
                  i % 97);
    text += line;
  }
  return text;
}

// The table read where it lies, without a copy.
struct TextBuffer : std::streambuf {
  explicit TextBuffer(std::string& text) { setg(&text[0], &text[0], &text[0] + text.size()); }
};

void Run(benchmark::State& state, bool analyse) {
  const int rows = BenchSize(1000000, 1000);
  std::string table = UnitsCsv(rows);
  for (auto _ : state) {
    TextBuffer buffer(table);
    std::istream in(&buffer);
    CUnitsReader reader(in, false);
    std::string error;
    if (!reader.ReadHeader(error)) state.SkipWithError(error.c_str());
    CUnitResultsCsv csv(reader.Header(), 0);
    std::string out = csv.Header();
    std::size_t written = 0;
    UnitRow row;
    UnitResults results{};
    while (reader.Next(row)) {
      if (analyse && row.status.empty()) row.status = AnalyseUnit(row.inputs, results);
      csv.AppendRow(row, results, out);
      // As the command writes: a piece at a time.
      if (out.size() >= (1 << 20)) {
        written += out.size();
        benchmark::DoNotOptimize(out.data());
        out.clear();
      }
    }
    written += out.size();
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(table.size()));
}

void BM_UnitsCsvToCsv(benchmark::State& state) { Run(state, true); }
void BM_UnitsCsvReadWrite(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_UnitsCsvToCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitsCsvReadWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
