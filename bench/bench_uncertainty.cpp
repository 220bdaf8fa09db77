// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of uncertainty runs over the granite tunnel example (Tunnels), with
// the inputs an engineer would vary first: GSI normal with SD 5 and sigci
// normal with SD 15 % of the mean; the four-input variant adds a triangular mi
// and a uniform D.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchQuickRun.h"
#include "bench/ExampleAnalysis.h"
#include "model/CHoekBrownModel.h"
#include "uncertainty/CBlockRunner.h"
#include "uncertainty/CTruncatedDistribution.h"
#include "uncertainty/CounterRandom.h"
#include "uncertainty/UncertaintyRun.h"

namespace {

CHoekBrownModel GraniteTunnel() { return ExampleAnalysis("granite-tunnel.qzl"); }

UncertaintySettings Settings(int samples, int threads, int varied) {
  UncertaintySettings s;
  s.inputs[kInputSigci] = InputDistribution::Normal(150, 22.5);
  s.inputs[kInputGSI] = InputDistribution::Normal(65, 5);
  if (varied == 4) {
    s.inputs[kInputMi] = InputDistribution::Triangular(25, 32, 35);
    s.inputs[kInputD] = InputDistribution::Uniform(0, 0.3);
  }
  s.samples = samples;
  s.threads = threads;
  s.seed = 7;
  return s;
}

void RunAndCount(benchmark::State& state, const UncertaintySettings& settings) {
  const CHoekBrownModel analysis = GraniteTunnel();
  for (auto _ : state) {
    UncertaintyResult result;
    std::string error;
    if (RunUncertainty(analysis, settings, result, error) != RunStatus::kDone) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(result.summaries[kOutputC].p5);
  }
  state.counters["threads"] = CBlockRunner(settings.threads).Threads();
  // Time per sample, end to end (sampling, analyses, summaries).
  state.counters["per_sample"] = benchmark::Counter(
      settings.samples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The work of one sample alone, without storing or summarising: two normal
// inputs drawn through their truncated quantiles from one random block, then
// the analysis.
void BM_OneSampleWork(benchmark::State& state) {
  const CHoekBrownModel analysis = GraniteTunnel();
  const UncertaintySettings s = Settings(1, 1, 2);
  CSampleAnalysis sample(analysis);
  const CTruncatedDistribution sigci(kInputSigci, s.inputs[kInputSigci], 150);
  const CTruncatedDistribution gsi(kInputGSI, s.inputs[kInputGSI], 65);
  InputValues in = sample.AnalysisInputs();
  OutputValues out;
  std::uint64_t i = 0;
  for (auto _ : state) {
    const std::array<double, 2> units = RandomOpenUnitPair(7, i, 0, kStreamSamples);
    in[kInputSigci] = sigci.Quantile(units[0]);
    in[kInputGSI] = gsi.Quantile(units[1]);
    sample.Run(in, out);
    benchmark::DoNotOptimize(out.data());
    ++i;
  }
}
BENCHMARK(BM_OneSampleWork);

// Arguments: threads (0: every core), inputs varied (2 or 4), sampling (0 Monte Carlo, 1 Latin hypercube).
void BM_MillionSamples(benchmark::State& state) {
  UncertaintySettings s = Settings(BenchSize(1000000, 1000), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  s.method = state.range(2) ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;
  RunAndCount(state, s);
}
BENCHMARK(BM_MillionSamples)
    ->Args({1, 2, 0})
    ->Args({0, 2, 0})
    ->Args({1, 4, 0})
    ->Args({0, 4, 0})
    ->Args({0, 4, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The dialog's default run: 10,000 samples with the envelope band on 100 grid points.
void BM_TenThousandWithBand(benchmark::State& state) {
  UncertaintySettings s = Settings(10000, static_cast<int>(state.range(0)), 2);
  s.bandPoints = 100;
  RunAndCount(state, s);
}
BENCHMARK(BM_TenThousandWithBand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
