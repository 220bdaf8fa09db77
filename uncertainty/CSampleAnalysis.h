#pragma once
// One analysis per sample, run as the side bar's Apply runs it: the inputs,
// then the application with the document's unit system, sig3max rule (a Custom
// sig3max stays as the document holds it), unit weight and height, then the
// Mohr-Coulomb fit. Each thread works on its own copy.
//
// This is the one place a run drives the model.

#include <array>

#include "model/CHoekBrownModel.h"
#include "uncertainty/UncertainQuantities.h"

namespace quarzel {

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
  int application_ = 0;
  double sig3max_ = 0, gamma_ = 0, H_ = 0;
};

}  // namespace quarzel
