// SPDX-License-Identifier: GPL-3.0-or-later
// Many units at once: the batch kernel against the bare formulas it computes
// (the floor: the closed forms in a plain loop, no checks, no status), on one
// thread and on several, and one unit at a time through AnalyseUnit and
// through a CHoekBrownModel as a document would. Each reports its time a unit
// (per_unit) and its ratio to the floor (x_floor), the floor measured in the
// same program on the same units.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "bench/BenchQuickRun.h"
#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"
#include "model/HoekBrownFormulas.h"
#include "model/UnitFactors.h"

namespace {

// A table of units over the side bar's ranges, every application in turn.
struct Units {
  std::vector<double> sigci, GSI, mi, D, gamma, H, sig3max;
  std::vector<int> units, application;

  explicit Units(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      sigci.push_back(10 + static_cast<double>(i % 997) * 0.19);
      GSI.push_back(20 + static_cast<double>(i % 71));
      mi.push_back(5 + static_cast<double>(i % 31));
      D.push_back(static_cast<double>(i % 9) * 0.1);
      gamma.push_back(0.026);
      H.push_back(50 + static_cast<double>(i % 13) * 20);
      sig3max.push_back(5 + static_cast<double>(i % 7));
      units.push_back(0);
      application.push_back(static_cast<int>(i % 4));
    }
  }
  std::size_t Count() const { return sigci.size(); }
  UnitColumns Columns() const {
    UnitColumns c;
    c.sigci.data = sigci.data();
    c.GSI.data = GSI.data();
    c.mi.data = mi.data();
    c.D.data = D.data();
    c.unitWeight.data = gamma.data();
    c.height.data = H.data();
    c.sig3max.data = sig3max.data();
    c.units.data = units.data();
    c.application.data = application.data();
    return c;
  }
  AnalysisInputs Row(std::size_t i) const {
    AnalysisInputs in;
    in.sigci = sigci[i];
    in.GSI = GSI[i];
    in.mi = mi[i];
    in.D = D[i];
    in.unitWeight = gamma[i];
    in.height = H[i];
    in.sig3max = sig3max[i];
    in.units = units[i];
    in.application = static_cast<Application>(application[i]);
    return in;
  }
};

struct Results {
  std::vector<std::vector<double>> columns;
  std::vector<UnitStatus> status;
  UnitResultColumns out;

  explicit Results(std::size_t n) : columns(kResultCount, std::vector<double>(n)), status(n) {
    for (int k = 0; k < kResultCount; ++k) out.results[k] = columns[k].data();
    out.status = status.data();
  }
};

std::size_t UnitCount() { return BenchSize<std::size_t>(1000000, 1000); }

const Units& TheUnits() {
  static const Units units(UnitCount());
  return units;
}

// The floor: the ten results of every unit by the closed forms alone.
void Floor(const Units& u, Results& r) {
  const UnitFactors& f = kUnitFactors[0];
  double* const* out = r.out.results.data();
  for (std::size_t i = 0; i < u.Count(); ++i) {
    const double sigci = u.sigci[i], GSI = u.GSI[i], D = u.D[i];
    const double mb = HbMb(u.mi[i], GSI, D);
    const double s = HbS(GSI, D);
    const double a = HbA(GSI);
    const double sigcm = HbSigcm(sigci, mb, s, a);
    double sig3max = 0;
    switch (u.application[i]) {
      case kGeneral: sig3max = HbSig3maxGeneral(sigci); break;
      case kTunnels: sig3max = HbSig3maxTunnels(sigcm, u.gamma[i], u.H[i], f.weightTimesLength); break;
      case kSlopes: sig3max = HbSig3maxSlopes(sigcm, u.gamma[i], u.H[i], f.weightTimesLength); break;
      default: sig3max = u.sig3max[i]; break;
    }
    const MohrCoulombLine line = HbEquivalentMohrCoulomb(sigci, mb, s, a, sig3max);
    out[int(Result::kMb)][i] = mb;
    out[int(Result::kS)][i] = s;
    out[int(Result::kA)][i] = a;
    out[int(Result::kC)][i] = line.cohesion;
    out[int(Result::kPhi)][i] = line.phiDegrees;
    out[int(Result::kSigt)][i] = HbSigt(sigci, mb, s);
    out[int(Result::kSigc)][i] = HbSigc(sigci, s, a);
    out[int(Result::kSigcm)][i] = sigcm;
    out[int(Result::kEm)][i] = HbEm(sigci, GSI, D, f);
    out[int(Result::kSig3max)][i] = sig3max;
  }
}

// The floor's time per unit in nanoseconds, the best of three runs.
double FloorNanoseconds() {
  static const double floor = [] {
    const Units& u = TheUnits();
    Results r(u.Count());
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      Floor(u, r);
      benchmark::ClobberMemory();
      const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
    }
    return best / static_cast<double>(u.Count());
  }();
  return floor;
}

// The ratio of a run's time a unit to the floor's.
void RatioToFloor(benchmark::State& state, double seconds, std::size_t units) {
  const double perUnit = seconds * 1e9 / static_cast<double>(state.iterations() * units);
  state.counters["x_floor"] = perUnit / FloorNanoseconds();
}

// Seconds a unit ("124n" is 124 ns).
void PerUnit(benchmark::State& state, std::size_t units) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * units));
  state.counters["per_unit"] = benchmark::Counter(static_cast<double>(units),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void BM_FormulaFloor(benchmark::State& state) {
  const Units& u = TheUnits();
  Results r(u.Count());
  for (auto _ : state) {
    Floor(u, r);
    benchmark::ClobberMemory();
  }
  PerUnit(state, u.Count());
}
BENCHMARK(BM_FormulaFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The kernel over the whole table; the argument is the thread count (0: one per core).
void BM_AnalyseUnits(benchmark::State& state) {
  const Units& u = TheUnits();
  Results r(u.Count());
  const UnitColumns in = u.Columns();
  const int threads = static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    AnalyseUnits(in, u.Count(), r.out, threads);
    benchmark::ClobberMemory();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  PerUnit(state, u.Count());
  RatioToFloor(state, seconds, u.Count());
}
BENCHMARK(BM_AnalyseUnits)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One unit at a time: the kernel's row through AnalyseUnit (the reason as a
// string, "" when analysed) ...
void BM_AnalyseUnitEach(benchmark::State& state) {
  const Units& u = TheUnits();
  const std::size_t n = std::min<std::size_t>(u.Count(), 100000);
  UnitResults r;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < n; ++i) {
      benchmark::DoNotOptimize(AnalyseUnit(u.Row(i), r));
      benchmark::DoNotOptimize(r.data());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  PerUnit(state, n);
  RatioToFloor(state, seconds, n);
}
BENCHMARK(BM_AnalyseUnitEach)->Unit(benchmark::kMillisecond);

// ... and as a document analyses it: its inputs checked, applied to a
// CHoekBrownModel and the results read from it.
void BM_ModelEach(benchmark::State& state) {
  const Units& u = TheUnits();
  const std::size_t n = std::min<std::size_t>(u.Count(), 100000);
  UnitResults r;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < n; ++i) {
      const AnalysisInputs in = u.Row(i);
      benchmark::DoNotOptimize(CheckInputs(in, InputScope::kShown));
      CHoekBrownModel model;
      Apply(in, model);
      double sigci = 0;
      model.GetHoekBrownConstants(sigci, r[int(Result::kMb)], r[int(Result::kS)], r[int(Result::kA)]);
      model.GetRockMassParameters(r[int(Result::kSigc)], r[int(Result::kSigt)], r[int(Result::kEm)],
                                  r[int(Result::kSigcm)]);
      const MohrCoulombLine line = model.FitMohrCoulomb();
      r[int(Result::kC)] = line.cohesion;
      r[int(Result::kPhi)] = line.phiDegrees;
      r[int(Result::kSig3max)] = model.GetSig3max();
      benchmark::DoNotOptimize(r.data());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  PerUnit(state, n);
  RatioToFloor(state, seconds, n);
}
BENCHMARK(BM_ModelEach)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
