// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the uncertainty dialog holds for one document during a session: the
// four inputs' distributions, the size, seed and method of the run, and the
// output its histogram and tornado show. The main window remembers it per
// open document; it is never written into the document's file.

#include <array>
#include <cstdint>

#include "uncertainty/InputDistribution.h"
#include "uncertainty/UncertaintyRun.h"

class CHoekBrownModel;

struct UncertaintyDialogState {
  std::array<InputDistribution, kInputCount> inputs;
  // The analysis's sigci, GSI, mi and D when the state was made.
  InputValues analysisInputs{};
  int samples = 10000;
  std::uint64_t seed = 1;
  SamplingMethod method = SamplingMethod::kMonteCarlo;
  UncertainOutput output = kOutputC;
  int plotPage = 0;
  int bandCurves = 0;  // both stress spaces, principal only, shear only
};

// The spreads an engineer starts from, around the analysis values: sigci
// normal with a standard deviation of 15 % of its value, GSI normal with 5,
// mi normal with 10 % of its value, D fixed.
UncertaintyDialogState StartingState(const CHoekBrownModel& analysis);

// The standard deviation an input starts from around `value`: 15 % of it for
// sigci, 5 for GSI, 10 % of it for mi, 0.1 for D.
double StartingSpread(UncertainInput input, double value);

// A remembered state brought up to the analysis as it is now: an input still
// at its starting distribution takes the new starting one, and a mean still at
// the old analysis value follows the new one.
UncertaintyDialogState RestoredState(const UncertaintyDialogState& remembered, const CHoekBrownModel& analysis);

// Why each input starts as it does, for the tool tips.
const char* StartingSpreadNote(UncertainInput input);

// Largest seed the dialog and the command line take (a signed long).
constexpr std::uint64_t kMaxSeed = 9223372036854775807ULL;
