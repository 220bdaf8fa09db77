// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One analysis per sample, applied as the side bar applies one: the sampled
// sigci, GSI, mi and D with the document's unit system, application, sig3max
// (a Custom one stays as the document holds it), unit weight and height, then
// the Mohr-Coulomb fit. Each thread works on its own copy.
//
// This is the one place a run drives the model.

#include <array>

#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"
#include "uncertainty/UncertainQuantities.h"

using InputValues = std::array<double, kInputCount>;
using OutputValues = std::array<double, kOutputCount>;

class CSampleAnalysis {
 public:
  explicit CSampleAnalysis(const CHoekBrownModel& analysis);

  // The analysis's own sigci, GSI, mi and D.
  const InputValues& AnalysisInputs() const { return analysisInputs_; }
  // The ten results for the given inputs; phi in degrees, stresses in the
  // analysis's unit.
  void Run(const InputValues& inputs, OutputValues& outputs);

 private:
  CHoekBrownModel model_;
  InputValues analysisInputs_{};
  // The analysis's inputs; each run replaces the four sampled ones.
  ::AnalysisInputs inputs_;
};
