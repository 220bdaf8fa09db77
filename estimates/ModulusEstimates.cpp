// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/ModulusEstimates.h"

#include <cmath>

#include "estimates/Citations.h"
#include "estimates/EstimateRanges.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "model/UnitFactors.h"

namespace {

bool CheckFinite(const ModulusEstimate& estimate, std::string& error) {
  if (std::isfinite(estimate.value)) return true;
  error = FormatC("%s: the estimate is not a finite number (%g).", estimate.name, estimate.value);
  return false;
}

// A formula written in MPa or GPa says which unit its value is shown in otherwise.
std::string InUnit(const std::string& formula, const std::string& stressUnit) {
  return stressUnit == "MPa" ? formula : formula + ", shown in " + stressUnit;
}

ModulusEstimate Estimate(const char* name, double value, const std::string& formula, const std::string& source) {
  return {true, name, WithoutNegativeZero(value), formula, source};
}

}  // namespace

double SimplifiedRockMassModulusMPa(double GSI, double D) {
  return 100000 * (1 - D / 2) / (1 + std::exp((75 + 25 * D - GSI) / 11));
}

double GeneralisedRockMassModulus(double Ei, double GSI, double D) {
  return Ei * (0.02 + (1 - D / 2) / (1 + std::exp((60 + 15 * D - GSI) / 11)));
}

bool EstimateRockMassModulus(const CHoekBrownModel& model, const IntactModulusChoice& intact,
                             ModulusEstimates& out, std::string& error) {
  ModulusEstimates r;
  double mi = 0;
  model.GetInputs(r.sigci, mi, r.GSI, r.D);
  for (double* v : {&r.sigci, &r.GSI, &r.D}) *v = WithoutNegativeZero(*v);
  r.units = model.GetUnits();
  r.stressUnit = model.StressUnitLabel(false);
  r.intact = intact;
  // Values read from a file reach here unchecked; outside these ranges the
  // equations give no modulus (a negative one beyond D = 2).
  if (!CheckAnalysisInput(InputField::kGSI, r.GSI, error) || !CheckAnalysisInput(InputField::kD, r.D, error))
    return false;

  double sigc = 0, sigt = 0, Em = 0, sigcm = 0;
  model.GetRockMassParameters(sigc, sigt, Em, sigcm);
  r.program = Estimate("Em", Em,
                       InUnit("Em = (1 - D/2) * sqrt(sigci/100) * 10^((GSI - 10)/40) GPa, sigci in MPa "
                              "(sqrt(sigci/100) = 1 from sigci = 100 MPa)",
                              r.stressUnit),
                       kHoekCarranzaTorresCorkum2002.shortName);
  // A file may hold a sigci for which the model's Em is not a number: shown as not available.
  r.program.available = std::isfinite(Em);
  // In MPa, turned into the analysis's unit with the factor the model writes its
  // Em with, so the two compare in every unit system.
  r.simplified = Estimate("Erm (simplified)", SimplifiedRockMassModulusMPa(r.GSI, r.D) * FactorsOf(r.units).fromMPa,
                          InUnit("Erm = 100000 * (1 - D/2) / (1 + exp((75 + 25*D - GSI)/11)) MPa", r.stressUnit),
                          std::string(kHoekDiederichs2006.shortName) + ", simplified equation");

  if (intact.kind == IntactModulusKind::kTyped) {
    if (!CheckEstimateInput(EstimateField::kIntactModulus, intact.value, error)) return false;
    r.intactModulus = Estimate("Ei", intact.value, "Ei typed", "typed");
  } else if (intact.kind == IntactModulusKind::kModulusRatio) {
    if (!CheckEstimateInput(EstimateField::kModulusRatio, intact.value, error) ||
        !CheckAnalysisInput(InputField::kSigci, r.sigci, error))
      return false;
    std::string formula = FormatC("Ei = MR * sigci, MR = %g", intact.value);
    std::string source = "MR typed";
    if (!intact.rockName.empty()) {
      formula += " (" + intact.rockName + ")";
      source = std::string("MR: ") + kHoekDiederichs2006.shortName + " after " + kDeere1968.shortName + " and " +
               kPalmstromSingh2001.shortName;
    }
    r.intactModulus = Estimate("Ei", intact.value * r.sigci, formula, source);
  }
  if (r.intactModulus.available)
    r.generalised = Estimate("Erm (generalised)", GeneralisedRockMassModulus(r.intactModulus.value, r.GSI, r.D),
                             "Erm = Ei * (0.02 + (1 - D/2) / (1 + exp((60 + 15*D - GSI)/11)))",
                             std::string(kHoekDiederichs2006.shortName) + ", generalised equation");

  for (const ModulusEstimate* e : {&r.simplified, &r.intactModulus, &r.generalised})
    if (e->available && !CheckFinite(*e, error)) return false;
  out = r;
  return true;
}
