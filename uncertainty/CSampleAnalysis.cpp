// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/CSampleAnalysis.h"

// A model of its own with the analysis's unit system; everything else it needs
// is set on every Run. The laboratory pairs play no part and are not copied.
CSampleAnalysis::CSampleAnalysis(const CHoekBrownModel& analysis) {
  inputs_ = InputsOf(analysis);
  model_.SetUnits(inputs_.units);
  analysisInputs_[kInputSigci] = inputs_.sigci;
  analysisInputs_[kInputMi] = inputs_.mi;
  analysisInputs_[kInputGSI] = inputs_.GSI;
  analysisInputs_[kInputD] = inputs_.D;
}

void CSampleAnalysis::Run(const InputValues& in, OutputValues& out) {
  inputs_.sigci = in[kInputSigci];
  inputs_.mi = in[kInputMi];
  inputs_.GSI = in[kInputGSI];
  inputs_.D = in[kInputD];
  Apply(inputs_, model_);
  double sigci = 0;
  model_.GetHoekBrownConstants(sigci, out[kOutputMb], out[kOutputS], out[kOutputA]);
  model_.GetRockMassParameters(out[kOutputSigc], out[kOutputSigt], out[kOutputEm], out[kOutputSigcm]);
  const MohrCoulombLine line = model_.FitMohrCoulomb();
  out[kOutputC] = line.cohesion;
  out[kOutputPhi] = line.phiDegrees;
  out[kOutputSig3max] = model_.GetSig3max();
}
