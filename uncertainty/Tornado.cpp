// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/Tornado.h"

#include <algorithm>
#include <cmath>

#include "uncertainty/CTruncatedDistribution.h"

// Runs the analysis once at its own values for the chart's base, then twice for each input that is
// not fixed, reading the chosen output after each run. The settings check comes first, so the
// distributions built here have already been accepted. Bars collect in a local chart that reaches
// the caller only at the end, so a failure leaves the caller's chart as it was.
bool ComputeTornado(const CHoekBrownModel& analysis, const std::array<InputDistribution, kInputCount>& inputs,
                    UncertainOutput output, TornadoChart& chart, std::string& error) {
  UncertaintySettings settings;
  settings.inputs = inputs;
  if (!ValidateSettings(analysis, settings, error)) return false;

  CSampleAnalysis sample(analysis);
  const InputValues& base = sample.AnalysisInputs();
  const auto o = static_cast<std::size_t>(output);
  OutputValues out;
  sample.Run(base, out);
  TornadoChart result{output, out[o], {}};
  for (int j = 0; j < kInputCount; ++j) {
    const std::size_t jj = static_cast<std::size_t>(j);
    const CTruncatedDistribution d(static_cast<UncertainInput>(j), inputs[jj], base[jj]);
    if (d.IsFixed()) continue;
    TornadoBar bar{static_cast<UncertainInput>(j), d.Quantile(0.05), d.Quantile(0.95), 0, 0};
    InputValues moved = base;
    moved[jj] = bar.inputLow;
    sample.Run(moved, out);
    bar.outputLow = out[o];
    moved[jj] = bar.inputHigh;
    sample.Run(moved, out);
    bar.outputHigh = out[o];
    if (!std::isfinite(bar.outputLow) || !std::isfinite(bar.outputHigh)) {
      error = std::string(kOutputNames[o]) + " is not a finite number with " + kInputNames[j] +
              " at its 5 % or 95 % fractile.";
      return false;
    }
    result.bars.push_back(bar);
  }
  // The stable sort keeps bars of equal width in input order, for example two inputs that both
  // leave the output unmoved.
  std::stable_sort(result.bars.begin(), result.bars.end(), [](const TornadoBar& a, const TornadoBar& b) {
    return std::fabs(a.outputHigh - a.outputLow) > std::fabs(b.outputHigh - b.outputLow);
  });
  chart = std::move(result);
  return true;
}
