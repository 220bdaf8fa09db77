// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/PythonUncertainty.h"

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "uncertainty/CBlockRunner.h"
#include "uncertainty/DistributionText.h"

std::optional<std::string> ThreadsRefusal(const WholeNumber& threads) {
  if (threads.Within(0, CBlockRunner::kMaxThreads)) return std::nullopt;
  return "threads: " + threads.text + FormatC(" is out of range; use 0 (one per core) to %d.", CBlockRunner::kMaxThreads);
}

PythonRunOutcome RunPythonUncertainty(const CHoekBrownModel& analysis, const UncertaintyArguments& arguments,
                                      UncertaintyResult& result, std::string& error) {
  UncertaintySettings settings;
  // The run checks the counts again; this keeps a count beyond int from wrapping.
  if (!arguments.samples.Within(1, kMaxSamples)) {
    error = "samples: " + arguments.samples.text + FormatC(" is out of range; use 1 to %d.", kMaxSamples);
    return PythonRunOutcome::kRefused;
  }
  if (const std::optional<std::string> refusal = ThreadsRefusal(arguments.threads)) {
    error = *refusal;
    return PythonRunOutcome::kRefused;
  }
  settings.samples = static_cast<int>(arguments.samples.value);
  settings.threads = static_cast<int>(arguments.threads.value);
  settings.seed = arguments.seed;
  settings.method = arguments.latinHypercube ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;
  double values[kInputCount];
  analysis.GetInputs(values[kInputSigci], values[kInputMi], values[kInputGSI], values[kInputD]);
  for (int i = 0; i < kInputCount; ++i) {
    const std::optional<std::string>& text = arguments.distributions[static_cast<std::size_t>(i)];
    if (text && !ParseDistribution(static_cast<UncertainInput>(i), *text, values[i],
                                   settings.inputs[static_cast<std::size_t>(i)], error))
      return PythonRunOutcome::kRefused;
  }
  switch (RunUncertainty(analysis, settings, result, error)) {
    case RunStatus::kDone: return PythonRunOutcome::kDone;
    case RunStatus::kInvalid: return PythonRunOutcome::kRefused;
    default: return PythonRunOutcome::kFailed;
  }
}
