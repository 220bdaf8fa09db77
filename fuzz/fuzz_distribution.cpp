// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line distribution syntax on arbitrary text: the first byte picks
// the input and an analysis value, the rest is the text. Whatever parses must
// sample inside the input's valid range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "uncertainty/CTruncatedDistribution.h"
#include "uncertainty/DistributionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto input = static_cast<UncertainInput>(data[0] % kInputCount);
  const InputInterval range = ValidRange(input);
  // An analysis value inside the range, or just outside it.
  const double analysisValue = range.minimum + (range.maximum > 1e6 ? 1e3 : range.maximum - range.minimum) *
                                                   (static_cast<double>(data[0] / kInputCount) / 60.0 - 0.02);
  InputDistribution distribution;
  std::string error;
  if (!ParseDistribution(input, std::string(reinterpret_cast<const char*>(data) + 1, size - 1), analysisValue,
                         distribution, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const CTruncatedDistribution sampled(input, distribution, analysisValue);
  for (double u : {1e-300, 1e-12, 0.05, 0.3, 0.5, 0.95, 1 - 1e-16}) {
    const double x = sampled.Quantile(u);
    if (!(x >= range.minimum && x <= range.maximum)) __builtin_trap();
  }
  return 0;
}
