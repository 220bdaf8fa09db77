// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the uncertainty dialog shows of one run: the run itself, the rank
// correlations of every input with every output and the tornado of every
// output, so that choosing another output needs no more work.

#include <array>
#include <string>

#include "uncertainty/Tornado.h"
#include "uncertainty/UncertaintyRun.h"

class CRunControl;

struct UncertaintyOutcome {
  RunStatus status = RunStatus::kInvalid;
  std::string error;  // why the run did not complete; empty when cancelled
  UncertaintyResult result;
  RankCorrelationTable correlations{};
  std::array<TornadoChart, kOutputCount> tornadoes{};
  // Per output: why it has no tornado (a result that is not finite at an input's fractile).
  std::array<std::string, kOutputCount> tornadoErrors;
  double seconds = 0;  // the whole study, wall time
};

// Runs `settings` over the analysis on every core the settings give, then the
// correlations and the tornadoes. The control (may be null) cancels any step;
// a cancelled study has the status Cancelled and no results.
UncertaintyOutcome RunStudy(const CHoekBrownModel& analysis, const UncertaintySettings& settings,
                            CRunControl* control);
