// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LabFitReason.h"

#include <cmath>

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

// Checks whether laboratory pairs can be fitted before the solver runs, and words the reason when
// they cannot. FitLabPairs loads the pairs into a model of its own, asks NoLabFitReason, and calls
// FitLabData only when the reason is empty.
std::string NoLabFitReason(const CHoekBrownModel& model, const std::string& where) {
  if (model.GetUsedLabCount() < 2) return "fewer than 2 test pairs" + where;
  // A pair the fit cannot use is named: it would never converge.
  const int unfittable = model.FirstUnfittableLabPair();
  // A negative index means no unfittable pair was found; what remains is whether the confining
  // stresses differ.
  if (unfittable < 0) {
    if (model.LabConfiningStressesVary()) return std::string();
    return "every test" + where + " has the same confining stress: mi and sigci cannot be told apart";
  }
  const double sig3 = model.LabSig3()[static_cast<std::size_t>(unfittable)];
  const double sig1 = model.LabSig1()[static_cast<std::size_t>(unfittable)];
  const bool finite = std::isfinite(sig3) && std::isfinite(sig1);
  // The index counts from 0 and the message from 1, so index 2 reads "test pair 3".
  return "the fit did not converge: test pair " + std::to_string(unfittable + 1) + FormatC(" (%g, %g) ", sig3, sig1) +
         (finite ? "is too large to fit" : "is not finite");
}

bool FitLabPairs(const LabPairs& pairs, int units, double& mi, double& sigci, std::string& reason) {
  CHoekBrownModel model;
  model.SetUnits(units);
  model.SetLabData(pairs);
  reason = NoLabFitReason(model, "");
  if (!reason.empty()) return false;
  if (model.FitLabData(mi, sigci)) return true;
  reason = "the fit did not converge";
  return false;
}
