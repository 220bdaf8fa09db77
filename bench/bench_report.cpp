// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the report outputs: the spreadsheet workbook and the picture files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "report/CDib.h"
#include "report/CRecordingExcelReport.h"
#include "report/CXlsxReport.h"
#include "report/ExcelExport.h"
#include "report/ImageWriters.h"

namespace {

std::string TempPath(const char* name) { return "/tmp/quarzel-bench-" + std::to_string(::getpid()) + "-" + name; }

// Both plots with the Mohr-Coulomb line at 500 points and 1,000 laboratory tests.
ExcelExportInput LargeWorkbook() {
  CHoekBrownModel model;
  std::vector<double> sig3(1000), sig1(1000);
  for (int i = 0; i < 1000; ++i) {
    sig3[static_cast<size_t>(i)] = 0.01 * i;
    sig1[static_cast<size_t>(i)] = model.Sig1(0.01 * i) * (1 + 0.05 * std::sin(i));
  }
  LabPairs pairs;
  for (int i = 0; i < 1000; ++i) pairs.push_back({sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]});
  model.SetLabData(pairs);
  ExcelExportInput in;
  GatherExcelExportInput(model, 500, in);
  in.mcOverlay = true;
  return in;
}

// The whole export: layout, libxlsxwriter and the finished file on disk.
void BM_WorkbookFile(benchmark::State& state) {
  const ExcelExportInput in = LargeWorkbook();
  const std::string path = TempPath("book.xlsx");
  for (auto _ : state) {
    CXlsxReport xlsx(path);
    WriteExcelExport(in, xlsx);
    std::string error;
    if (!xlsx.Close(error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_WorkbookFile)->Unit(benchmark::kMillisecond);

// The layout alone, into the recording driver.
void BM_WorkbookLayout(benchmark::State& state) {
  const ExcelExportInput in = LargeWorkbook();
  for (auto _ : state) {
    CRecordingExcelReport report;
    WriteExcelExport(in, report);
    benchmark::DoNotOptimize(report.Cells().size());
  }
}
BENCHMARK(BM_WorkbookLayout)->Unit(benchmark::kMillisecond);

// A 1920 x 1080 picture like a plot view: white, a grid, two thick curves and
// a shaded box; or, harder for JPEG, a full-colour gradient.
CDib Picture(bool gradient) {
  CDib dib;
  dib.Create(1920, 1080);
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      if (gradient) {
        dib.SetPixel(x, y, static_cast<unsigned char>(x * 255 / 1919), static_cast<unsigned char>(y * 255 / 1079),
                     static_cast<unsigned char>((x + y) % 256));
        continue;
      }
      unsigned char r = 255, g = 255, b = 255;
      if (x % 120 == 0 || y % 90 == 0) r = g = b = 200;
      const double c1 = 1000 - 900 * std::pow(x / 1920.0, 0.5);
      const double c2 = 1000 - 700 * (x / 1920.0);
      if (std::fabs(y - c1) < 2) g = b = 0;
      if (std::fabs(y - c2) < 2) r = g = 0;
      if (x > 1500 && x < 1880 && y > 40 && y < 300) b = 230;
      dib.SetPixel(x, y, r, g, b);
    }
  }
  return dib;
}

void BM_Jpeg1920x1080(benchmark::State& state) {
  const CDib dib = Picture(state.range(0) != 0);
  const std::string path = TempPath("view.jpg");
  for (auto _ : state) {
    std::string error;
    if (!WriteJpeg(&dib, 100, path, error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_Jpeg1920x1080)->Arg(0)->Arg(1)->ArgName("gradient")->Unit(benchmark::kMillisecond);

void BM_Bmp1920x1080(benchmark::State& state) {
  const CDib dib = Picture(false);
  const std::string path = TempPath("view.bmp");
  for (auto _ : state) {
    std::string error;
    if (!WriteBmp(path, dib, error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_Bmp1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
