// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of drawing one chart of 500 envelope points into a 1920x540 picture: the
// drawing alone (axes unchanged, as while a sampler line is dragged) and a full
// replot (new data, so the layout is recomputed first).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "bench/QtBenchmarkMain.h"
#include "chart/CChart2D.h"
#include "bench/QtBenchmarkMain.h"

namespace {

// Builds a two-series chart in memory and times painting it into an image that is allocated once,
// outside the timed loops. Both benchmarks start from the same prepared chart; one repeats only
// the draw, while the other swaps in data of a different height and resets the layout before
// drawing. Reading the pixels through DoNotOptimize keeps the painted result observable.
constexpr int kPoints = 500;

// A Hoek-Brown-like envelope with a Mohr-Coulomb line over it.
CChartData EnvelopeData(double scale) {
  // Series 0 is the curve and series 1 the straight line; both share the same sig3 values. The
  // scale stretches only the vertical values.
  CChartData data(2, kPoints);
  const double sigt = -0.13;
  for (int i = 0; i < kPoints; ++i) {
    // Runs evenly from -0.13 at i = 0 to 12 at i = 499, both ends included.
    const double sig3 = sigt + (12.0 - sigt) * i / (kPoints - 1);
    // The clamp keeps pow from a negative base, which would give NaN with exponent 0.51. At sig3 =
    // -0.13 the base is still 0.0001.
    const double sig1 = sig3 + 50.0 * std::pow(std::max(0.0, 1.5 * sig3 / 50.0 + 0.004), 0.51);
    data.SetPoint(0, i, sig3, scale * sig1);
    data.SetPoint(1, i, sig3, scale * (3.2 + 3.4 * sig3));
  }
  ChartDataStyle hb;
  hb.lineColor = QColor(0, 0, 255);
  hb.lineWidth = 2.0;
  data.SetStyle(0, hb);
  ChartDataStyle mc = hb;
  mc.lineColor = QColor(255, 0, 0);
  mc.pattern = LinePattern::Dashed;
  data.SetStyle(1, mc);
  return data;
}

CChart2D PrincipalChart() {
  CChart2D chart;
  chart.SetData(ChartLayer::Main, EnvelopeData(1.0));
  chart.SetAxisTitle(ChartAxisId::X, QStringLiteral("Minor principal stress (MPa)"));
  chart.SetAxisTitle(ChartAxisId::Y, QStringLiteral("Major principal stress (MPa)"));
  chart.SetGridVisible(ChartAxisId::X, true);
  chart.SetGridVisible(ChartAxisId::Y, true);
  chart.SetPlotBorder(true);
  const int readout = chart.AddTextArea();
  chart.TextArea(readout)->SetAnchor(6.0, 30.0);
  chart.TextArea(readout)->SetLines({QStringLiteral("sig3=6,sig1=30"), QStringLiteral("c=3.1,phi=45.2")});
  return chart;
}

void BM_DrawChart500(benchmark::State& state) {
  CChart2D chart = PrincipalChart();
  QImage image(1920, 540, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DrawChart500)->Unit(benchmark::kMillisecond);

void BM_ReplotChart500(benchmark::State& state) {
  CChart2D chart = PrincipalChart();
  const CChartData a = EnvelopeData(1.0);
  const CChartData b = EnvelopeData(1.1);
  QImage image(1920, 540, QImage::Format_ARGB32_Premultiplied);
  bool flip = false;
  for (auto _ : state) {
    // The chart starts at scale 1.0 and flip at false, so the first pass already brings different
    // data (1.1).
    chart.SetData(ChartLayer::Main, flip ? a : b);  // new extents: layout recomputed
    chart.ResetLayout();
    flip = !flip;
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ReplotChart500)->Unit(benchmark::kMillisecond);

}  // namespace

// Drawing text into a QImage needs a QGuiApplication.
int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
