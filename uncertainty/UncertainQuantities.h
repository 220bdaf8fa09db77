// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four classification inputs a run varies, with the ranges the side bar
// accepts for them, and the ten results it summarises, named as the side bar
// names them.

#include <limits>

#include "report/ResultFormats.h"

enum UncertainInput : int { kInputSigci = 0, kInputGSI = 1, kInputMi = 2, kInputD = 3, kInputCount = 4 };

enum UncertainOutput : int {
  kOutputMb = 0,
  kOutputS,
  kOutputA,
  kOutputC,
  kOutputPhi,
  kOutputSigt,
  kOutputSigc,
  kOutputSigcm,
  kOutputEm,
  kOutputSig3max,
  kOutputCount
};

// Closed interval of values an input may take.
struct InputInterval {
  double minimum;
  double maximum;
};

constexpr const char* kInputNames[kInputCount] = {"sigci", "GSI", "mi", "D"};

// The values an input may take: the side bar's ranges from the model's one
// table (sigci at least 1e-7 in any unit system, GSI 5 to 100, mi 5 to 40, D 0 to 1).
InputInterval ValidRange(UncertainInput input);

// The outputs are the results of the table of results, in its order.
static_assert(kOutputCount == kResultCount && kOutputSig3max == static_cast<int>(Result::kSig3max),
              "one output per result, in the order of Result");
constexpr Result ResultOf(UncertainOutput output) { return static_cast<Result>(output); }
inline constexpr const auto& kOutputNames = kResultNames;
