#include "batch/UnitAnalysis.h"

#include <cmath>
#include <limits>

#include "model/CHoekBrownModel.h"

namespace {

void Refuse(UnitResults& results) { results.fill(std::numeric_limits<double>::quiet_NaN()); }

}  // namespace

std::string AnalyseUnit(const quarzel::AnalysisInputs& inputs, UnitResults& results) {
  if (const auto refusal = quarzel::CheckInputs(inputs, quarzel::InputScope::kShown)) {
    Refuse(results);
    return refusal->Text();
  }
  CHoekBrownModel model;
  quarzel::Apply(inputs, model);
  double sigci = 0;
  model.GetHoekBrownConstants(sigci, results[int(Result::kMb)], results[int(Result::kS)], results[int(Result::kA)]);
  model.GetRockMassParameters(results[int(Result::kSigc)], results[int(Result::kSigt)], results[int(Result::kEm)],
                              results[int(Result::kSigcm)]);
  const MohrCoulombLine line = model.FitMohrCoulomb();
  results[int(Result::kC)] = line.cohesion;
  results[int(Result::kPhi)] = line.phiDegrees;
  results[int(Result::kSig3max)] = model.GetSig3max();
  for (int r = 0; r < kResultCount; ++r) {
    if (!std::isfinite(results[r])) {
      const std::string reason = std::string("The results are not finite (") + kResultNames[r] + ").";
      Refuse(results);
      return reason;
    }
  }
  return "";
}
