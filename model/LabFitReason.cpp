#include "model/LabFitReason.h"

#include <cmath>

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

bool FitLabPairs(const LabPairs& pairs, int units, double& mi, double& sigci, std::string& reason) {
  if (pairs.size() < 2) {
    reason = "fewer than 2 test pairs";
    return false;
  }
  CHoekBrownModel model;
  model.SetUnits(units);
  model.SetLabData(pairs);
  // A pair the fit cannot use is named: it would never converge.
  const int unfittable = model.FirstUnfittableLabPair();
  if (unfittable >= 0) {
    const LabPair& p = pairs[static_cast<std::size_t>(unfittable)];
    const bool finite = std::isfinite(p.sig3) && std::isfinite(p.sig1);
    reason = "the fit did not converge: test pair " + std::to_string(unfittable + 1) +
             FormatC(" (%g, %g) ", p.sig3, p.sig1) + (finite ? "is too large to fit" : "is not finite");
    return false;
  }
  if (!model.FitLabData(mi, sigci)) {
    reason = "the fit did not converge";
    return false;
  }
  return true;
}
