// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-at-a-time sensitivity: each varied input moves to its own 5 % and 95 %
// fractiles (of its distribution as sampled, truncation included) while the
// others stay at the analysis values. The bars come widest first.

#include <array>
#include <string>
#include <vector>

#include "uncertainty/UncertaintyRun.h"

struct TornadoBar {
  UncertainInput input;
  double inputLow, inputHigh;    // the input's 5 % and 95 % fractiles
  double outputLow, outputHigh;  // the output with the input at inputLow, at inputHigh
};

struct TornadoChart {
  UncertainOutput output;
  double base;                    // the output at the analysis values
  std::vector<TornadoBar> bars;   // varied inputs only, by |outputHigh - outputLow| descending
};

// False with a message for invalid distributions (as ValidateSettings) or a
// result that is not finite.
bool ComputeTornado(const CHoekBrownModel& analysis, const std::array<InputDistribution, kInputCount>& inputs,
                    UncertainOutput output, TornadoChart& chart, std::string& error);
