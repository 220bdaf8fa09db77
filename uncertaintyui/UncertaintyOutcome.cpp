// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/UncertaintyOutcome.h"

#include <chrono>

#include "uncertainty/CRunControl.h"

// Runs the sampling, then the rank correlations, then a tornado for each output, going on only
// when the run is done and the correlations were not cancelled. The elapsed time is set last, so
// it is filled in whatever the status.
UncertaintyOutcome RunStudy(const CHoekBrownModel& analysis, const UncertaintySettings& settings,
                            CRunControl* control) {
  const auto start = std::chrono::steady_clock::now();
  UncertaintyOutcome outcome;
  outcome.status = RunUncertainty(analysis, settings, outcome.result, outcome.error, control);
  if (outcome.status == RunStatus::kDone) {
    if (!AllRankCorrelations(outcome.result, settings.threads, control ? control->CancelFlag() : nullptr,
                             outcome.correlations)) {
      // Discards the finished samples as well; the status must be set after this reset, which
      // returns it to kInvalid.
      outcome = UncertaintyOutcome();
      outcome.status = RunStatus::kCancelled;
    } else {
      for (int o = 0; o < kOutputCount; ++o) {
        const std::size_t oo = static_cast<std::size_t>(o);
        if (!ComputeTornado(analysis, settings.inputs, static_cast<UncertainOutput>(o), outcome.tornadoes[oo],
                            outcome.tornadoErrors[oo]))
          outcome.tornadoes[oo] = TornadoChart{static_cast<UncertainOutput>(o), 0, {}};
      }
    }
  }
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}
