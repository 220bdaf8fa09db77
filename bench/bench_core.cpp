// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the calculation core on the paths a user drives interactively.

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "document/DocumentFile.h"
#include "model/AnalysisInputs.h"
#include "model/CFailureEnvelope.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

namespace {

// One side-bar apply: inputs, application, Mohr-Coulomb fit and, when asked,
// a 500-point envelope.
void ApplyCycle(benchmark::State& state, bool withEnvelope) {
  CHoekBrownModel model;
  AnalysisInputs inputs;
  inputs.application = kTunnels;
  inputs.sig3max = 7.5;
  for (auto _ : state) {
    inputs.GSI = inputs.GSI >= 90 ? 50 : inputs.GSI + 1;
    Apply(inputs, model);
    const MohrCoulombLine line = model.FitMohrCoulomb();
    benchmark::DoNotOptimize(line.cohesion);
    benchmark::DoNotOptimize(line.phiDegrees);
    if (withEnvelope) {
      CFailureEnvelope envelope(model, 500);
      benchmark::DoNotOptimize(envelope.Points().data());
    }
  }
}

void BM_ApplyCycle(benchmark::State& state) { ApplyCycle(state, true); }
BENCHMARK(BM_ApplyCycle);

// The envelope as it was computed before, with a second power for the slope,
// kept here so that the two are measured side by side.
std::vector<EnvelopePoint> TwoPowerEnvelope(const CHoekBrownModel& model, int n) {
  const EnvelopeSpan span = CFailureEnvelope::SpanOf(model);
  const double sigci = span.sigci, mb = span.mb, s = span.s, a = span.a;
  std::vector<EnvelopePoint> points(static_cast<size_t>(n));
  const double start = mb > 0 ? -sigci * s / mb : 0;
  points[0] = EnvelopePoint{0, start, start, 0};
  const double step = (span.sig3End - start) / (n - 1);
  for (int i = 1; i < n; ++i) {
    const double x = i * step + start;
    const double t = x * mb / sigci + s;
    const double S = x + sigci * std::pow(t, a);
    const double d = 1 + a * mb * std::pow(t, a - 1);
    points[static_cast<size_t>(i)] =
        EnvelopePoint{S, x, (S + x) / 2 - (S - x) / 2 * (d - 1) / (d + 1), (S - x) * std::sqrt(d) / (d + 1)};
  }
  return points;
}

void BM_ApplyCycleTwoPowers(benchmark::State& state) {
  CHoekBrownModel model;
  AnalysisInputs inputs;
  inputs.application = kTunnels;
  inputs.sig3max = 7.5;
  for (auto _ : state) {
    inputs.GSI = inputs.GSI >= 90 ? 50 : inputs.GSI + 1;
    Apply(inputs, model);
    const MohrCoulombLine line = model.FitMohrCoulomb();
    benchmark::DoNotOptimize(line.cohesion);
    benchmark::DoNotOptimize(line.phiDegrees);
    const std::vector<EnvelopePoint> points = TwoPowerEnvelope(model, 500);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_ApplyCycleTwoPowers);

// Without the envelope: the work one sample of an uncertainty run repeats.
void BM_ApplyCycleWithoutEnvelope(benchmark::State& state) { ApplyCycle(state, false); }
BENCHMARK(BM_ApplyCycleWithoutEnvelope);

// The floor of the apply cycle: the bare pow, exp and sqrt calls a 500-point
// envelope and the recomputation need (two pow and one sqrt a point).
void BM_ApplyFloor(benchmark::State& state) {
  double a = 0.5057335599243188;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 1; i < 500; ++i) {
      const double t = 0.0038 + i * 1e-3;
      sum += std::pow(t, a) + std::pow(t, a - 1) + std::sqrt(t);
    }
    sum += std::exp(a) + std::exp(-a) + std::exp(a * 2) + std::pow(sum, a);
    benchmark::DoNotOptimize(sum);
    a += 1e-12;
  }
}
BENCHMARK(BM_ApplyFloor);

// The floor of the one-power envelope BM_ApplyCycle computes: one pow, one
// sqrt and the two reciprocals (1/T and 1/(d + 1)) a point, and the
// recomputation's calls.
void BM_ApplyFloorOnePower(benchmark::State& state) {
  double a = 0.5057335599243188;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 1; i < 500; ++i) {
      const double t = 0.0038 + i * 1e-3;
      sum += std::pow(t, a) + 1 / t + 1 / (t + 1) + std::sqrt(t);
    }
    sum += std::exp(a) + std::exp(-a) + std::exp(a * 2) + std::pow(sum, a);
    benchmark::DoNotOptimize(sum);
    a += 1e-12;
  }
}
BENCHMARK(BM_ApplyFloorOnePower);

// One sampler evaluation on the shear chart: shear strength and sig3 at a normal stress.
void BM_SamplerEvaluation(benchmark::State& state) {
  CHoekBrownModel model;
  double sigN = 0.5;
  for (auto _ : state) {
    sigN = sigN > 12 ? 0.5 : sigN + 0.37;
    double tau = 0;
    model.ShearAtNormal(sigN, tau);
    benchmark::DoNotOptimize(tau);
    benchmark::DoNotOptimize(model.Sig3AtNormal(sigN));
  }
}
BENCHMARK(BM_SamplerEvaluation);

void BM_FitLabData(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> sig3(static_cast<size_t>(n)), sig1(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double x = 20.0 * i / n;
    sig3[static_cast<size_t>(i)] = x;
    // intact rock mi 15, sigci 80 with a deterministic scatter of about 2 %
    sig1[static_cast<size_t>(i)] = (x + 80 * std::sqrt(15 * x / 80 + 1)) * (1 + 0.02 * std::sin(i * 1.7));
  }
  CHoekBrownModel model;
  LabPairs pairs;
  for (int i = 0; i < n; ++i) pairs.push_back({sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]});
  model.SetLabData(pairs);
  for (auto _ : state) {
    double mi = 0, sigci = 0;
    benchmark::DoNotOptimize(model.FitLabData(mi, sigci));
    benchmark::DoNotOptimize(mi);
  }
}
BENCHMARK(BM_FitLabData)->Arg(5)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReadDocumentWithLabLines(benchmark::State& state) {
  CHoekBrownModel source;
  std::vector<double> sig3(10000), sig1(10000);
  for (int i = 0; i < 10000; ++i) {
    sig3[static_cast<size_t>(i)] = i * 0.01;
    sig1[static_cast<size_t>(i)] = 95 + i * 0.037;
  }
  LabPairs pairs;
  for (int i = 0; i < 10000; ++i) pairs.push_back({sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]});
  source.SetLabData(pairs);
  const std::string text = WriteDocumentText(source, "Benchmark");
  for (auto _ : state) {
    std::istringstream in(text);
    CHoekBrownModel model;
    std::string title;
    ReadDocument(in, model, title);
    benchmark::DoNotOptimize(model.GetLabCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadDocumentWithLabLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
