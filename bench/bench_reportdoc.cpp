// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis report of a batch table's worth of units: 200 analyses, one
// section each with its two plots, the comparison first, in each format. A
// report of 200 units should be written in well under 5 s.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchQuickRun.h"
#include "bench/QtBenchmarkMain.h"
#include "document/CTessaraDoc.h"
#include "model/AnalysisInputs.h"
#include "reportdoc/AnalysisReport.h"

namespace {

ReportRequest Units(int count) {
  ReportRequest request;
  for (int i = 0; i < count; ++i) {
    auto doc = std::make_shared<CTessaraDoc>();
    AnalysisInputs inputs = InputsOf(doc->model());
    inputs.GSI = 30 + (i % 60);
    inputs.mi = 5 + (i % 30);
    inputs.sigci = 20 + 2 * (i % 90);
    Apply(inputs, doc->model());
    doc->setTitle("Unit " + std::to_string(i + 1));
    request.analyses.push_back({doc, QStringLiteral("Unit %1").arg(i + 1), std::nullopt});
  }
  return request;
}

void BM_Report(benchmark::State& state) {
  const ReportRequest request = Units(BenchSize(200, 3));
  const ReportFormat format = static_cast<ReportFormat>(state.range(0));
  for (auto _ : state) {
    std::string bytes, error;
    if (!ReportBytes(request, format, bytes, error)) std::abort();
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_Report)->Arg(static_cast<int>(ReportFormat::kPdf))->Arg(static_cast<int>(ReportFormat::kOdt))
    ->Arg(static_cast<int>(ReportFormat::kHtml))->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
