// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Monte Carlo or Latin hypercube run over one analysis: each sample draws
// sigci, GSI, mi and D from their distributions and runs the analysis as the
// side bar does (CSampleAnalysis); the run summarises the ten results, and can
// add the envelope band.
//
// Sample i's numbers come from a counter-based stream keyed by (seed, i, input)
// and every summary is reduced in sample order, so a seed gives bit-identical
// results on any number of threads.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "uncertainty/CColumnAllocator.h"
#include "uncertainty/CSampleAnalysis.h"
#include "uncertainty/EnvelopeBand.h"
#include "uncertainty/InputDistribution.h"
#include "uncertainty/SampleStatistics.h"

class CRunControl;

enum class SamplingMethod : int { kMonteCarlo, kLatinHypercube };

constexpr int kMaxSamples = 1000000;
constexpr int kMaxBandPoints = 1000;
constexpr int kMaxHistogramBins = 1000;

struct UncertaintySettings {
  std::array<InputDistribution, kInputCount> inputs;  // by UncertainInput; all fixed by default
  int samples = 10000;                                // 1 .. kMaxSamples
  std::uint64_t seed = 1;
  SamplingMethod method = SamplingMethod::kMonteCarlo;
  int threads = 0;         // 0: one per core
  int histogramBins = 40;  // 1 .. kMaxHistogramBins
  int bandPoints = 0;      // grid points of the envelope band, 2 .. kMaxBandPoints; 0: no band
};

struct UncertaintyResult {
  UncertaintySettings settings;  // as run
  InputValues analysisInputs{};  // the analysis's sigci, GSI, mi, D
  OutputValues analysis{};       // its deterministic results
  // Per varied input, one value per sample; empty for a fixed input, whose
  // every sample is its analysis value.
  std::array<SampleColumn, kInputCount> inputSamples;
  std::array<SampleColumn, kOutputCount> outputSamples;  // per output, one value per sample
  std::array<Summary, kOutputCount> summaries;
  EnvelopeBand band;  // empty without bandPoints
};

enum class RunStatus : int {
  kDone,
  kInvalid,    // settings or analysis refused; the message says why
  kCancelled,  // stopped through the run control
  kFailed,     // a sample gave a result that is not finite, the samples of a result spread
               // beyond what a double holds, or memory ran out
};

// Checks the settings against the analysis: counts in range, each input's
// distribution valid (messages as ValidateDistribution's), and the analysis's
// own results finite.
bool ValidateSettings(const CHoekBrownModel& analysis, const UncertaintySettings& settings, std::string& error);

// Runs on the calling thread and settings.threads - 1 more. The result is
// written only when the status is Done; otherwise `error` says why (empty when
// cancelled). control, when given, may be polled and cancelled from any thread.
RunStatus RunUncertainty(const CHoekBrownModel& analysis, const UncertaintySettings& settings,
                         UncertaintyResult& result, std::string& error, CRunControl* control = nullptr);

// Spearman's rank correlation of each input's samples with one output's;
// 0 for a fixed input.
std::array<double, kInputCount> RankCorrelations(const UncertaintyResult& result, UncertainOutput output);

// RankCorrelations for every output at once, by output then input, each
// column ranked once on `threads` threads (0: one per core). The same numbers
// as RankCorrelations. False when cancelled (*cancel set).
using RankCorrelationTable = std::array<std::array<double, kInputCount>, kOutputCount>;
bool AllRankCorrelations(const UncertaintyResult& result, int threads, const std::atomic<bool>* cancel,
                         RankCorrelationTable& table);
