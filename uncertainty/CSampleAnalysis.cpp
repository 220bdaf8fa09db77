#include "uncertainty/CSampleAnalysis.h"

namespace quarzel {

// A model of its own with the analysis's unit system; everything else it needs
// is set on every Run. The laboratory pairs play no part and are not copied.
CSampleAnalysis::CSampleAnalysis(const CHoekBrownModel& analysis) {
  model_.SetUnits(analysis.GetUnits());
  analysis.GetInputs(analysisInputs_[kInputSigci], analysisInputs_[kInputMi], analysisInputs_[kInputGSI],
                     analysisInputs_[kInputD]);
  analysis.GetApplication(application_, sig3max_, gamma_, H_);
}

void CSampleAnalysis::Run(const InputValues& in, OutputValues& out) {
  model_.SetInputs(in[kInputSigci], in[kInputMi], in[kInputGSI], in[kInputD]);
  model_.SetApplication(application_, sig3max_, gamma_, H_);
  double sigci = 0;
  model_.GetHoekBrownConstants(sigci, out[kOutputMb], out[kOutputS], out[kOutputA]);
  model_.GetRockMassParameters(out[kOutputSigc], out[kOutputSigt], out[kOutputEm], out[kOutputSigcm]);
  const MohrCoulombLine line = model_.FitMohrCoulomb();
  out[kOutputC] = line.cohesion;
  out[kOutputPhi] = line.phiDegrees;
  out[kOutputSig3max] = model_.GetSig3max();
}

}  // namespace quarzel
