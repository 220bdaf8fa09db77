// SPDX-License-Identifier: GPL-3.0-or-later
// The lab data dialog's costs that the user feels: a spreadsheet paste of a
// hundred thousand rows into an empty grid (through the refit), the refit
// after one cell edit in a grid of ten thousand tests, which must keep typing
// instant, and the chart's repaint at those sizes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchQuickRun.h"
#include "bench/QtBenchmarkMain.h"
#include "document/CTessaraDoc.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CLabDataTable.h"
#include "chart/CChart2D.h"

namespace {

// Tests scattered about an intact envelope of mi 20, sigci 100 MPa, as a
// spreadsheet copies them: tab between the cells, CR LF after every row.
QString SpreadsheetRows(int rows) {
  QString text;
  text.reserve(rows * 16);
  for (int i = 0; i < rows; ++i) {
    const double sig3 = (i % 400) * 0.1;
    const double sig1 = sig3 + 100 * std::sqrt(20 * sig3 / 100 + 1) + (i % 7 - 3) * 0.5;
    text += QString::number(sig3, 'g', 6) + '\t' + QString::number(sig1, 'g', 6) + QStringLiteral("\r\n");
  }
  return text;
}

void FillDocument(CTessaraDoc& doc, int n) {
  LabPairs pairs(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double sig3 = (i % 400) * 0.1;
    pairs[static_cast<size_t>(i)] = {sig3, sig3 + 100 * std::sqrt(20 * sig3 / 100 + 1)};
  }
  doc.model().SetLabData(pairs);
}

// Arguments: the rows, and whether the dialog is on screen, in which case the
// time includes the grid's and the chart's repaint after the paste.
void BM_PasteIntoEmptyGrid(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool shown = state.range(1) != 0;
  QApplication::clipboard()->setText(SpreadsheetRows(rows));
  for (auto _ : state) {
    state.PauseTiming();
    CTessaraDoc doc;
    auto dialog = std::make_unique<CLabDataDlg>(doc, [] {});
    if (shown) {
      dialog->show();
      QApplication::processEvents();
    }
    state.ResumeTiming();
    dialog->Paste();
    if (shown) dialog->repaint();
    state.PauseTiming();
    if (dialog->TestCount() != rows || doc.model().GetLabCount() != rows) state.SkipWithError("rows missing");
    dialog.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PasteIntoEmptyGrid)
    ->Args({BenchSize(100000, 1000), 0})
    ->Args({BenchSize(100000, 1000), 1})
    ->Unit(benchmark::kMillisecond);

void BM_RefreshAfterOneEdit(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CTessaraDoc doc;
  FillDocument(doc, rows);
  CLabDataDlg dialog(doc, [] {});
  CLabDataTable* table = dialog.Table();
  int i = 0;
  for (auto _ : state) {
    // What the in-place editor does when the user commits a cell.
    const int row = (i * 37) % rows;
    table->setData(table->index(row, CLabDataTable::kSig1), QString::number(150 + i % 50));
    ++i;
  }
  if (doc.model().GetLabCount() != rows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_RefreshAfterOneEdit)->Arg(BenchSize(10000, 100))->Unit(benchmark::kMillisecond);

void BM_ChartRepaint(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CTessaraDoc doc;
  FillDocument(doc, rows);
  CLabDataDlg dialog(doc, [] {});
  dialog.resize(1200, 800);
  CChart2D chart = dialog.Chart();
  QImage image(700, 640, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ChartRepaint)
    ->Arg(BenchSize(10000, 100))
    ->Arg(BenchSize(100000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
