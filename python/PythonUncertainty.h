// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quarzel.uncertainty: a Monte Carlo or Latin hypercube run over one analysis
// with the distributions written as quarzel-cli writes them ("normal:SD",
// "truncnormal:SD:MIN:MAX", "lognormal:SD", "uniform:MIN:MAX",
// "triangular:MIN:MODE:MAX", "fixed"), an input left out staying fixed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "python/WholeNumber.h"
#include "uncertainty/UncertaintyRun.h"

class CHoekBrownModel;

struct UncertaintyArguments {
  WholeNumber samples;
  std::uint64_t seed = 0;
  // By UncertainInput: sigci, GSI, mi, D.
  std::array<std::optional<std::string>, kInputCount> distributions;
  bool latinHypercube = false;
  // 0: one per core.
  WholeNumber threads;
};

// A thread count outside 0 (one per core) to CBlockRunner::kMaxThreads, as every
// entry point that takes one refuses it: "threads: 300 is out of range; use 0
// (one per core) to 256."; none for a count in range.
std::optional<std::string> ThreadsRefusal(const WholeNumber& threads);

enum class PythonRunOutcome { kDone, kRefused, kFailed };

// kRefused: the arguments or the analysis were refused (a distribution that
// does not parse or leaves its input's range, a sample count outside 1 to
// 1000000, a thread count outside 0 to CBlockRunner::kMaxThreads), kFailed: a
// sample gave a result that is not finite or memory ran out; `error` says
// which. `result` is written only when done.
PythonRunOutcome RunPythonUncertainty(const CHoekBrownModel& analysis, const UncertaintyArguments& arguments,
                                      UncertaintyResult& result, std::string& error);
