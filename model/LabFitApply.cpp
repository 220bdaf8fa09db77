// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LabFitApply.h"

#include <cmath>

#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"

// Takes a laboratory fit from the model, rounds it as displayed, checks it and stores it.
// FitLabDataOrZero supplies the pair, AsDisplayedFit gives the value a result box would hold,
// LabFitRefusal judges the pair, and StoreLabFit writes it without checking, so callers must ask
// for the refusal first.
const char* const kLabFitMiLimitText = "9999999999999";
const char* const kLabFitSigciLimitText = "1e+27";

namespace {

double Rescanned(const std::string& text) {
  double value = 0;
  return ScanC(text.c_str(), "%lg", &value) == 1 ? value : 0;
}

// A NaN fails both comparisons and so counts as outside the box.
bool WithinBox(double value, double limit) { return value >= 0 && value <= limit; }

}  // namespace

std::string LabFitLimitMessage(const char* limitText) {
  return std::string("Enter a number between 0 and ") + limitText + ".";
}

// 12.34567 becomes "12.346" and then 12.346; a value below 0.0005 becomes 0.
double AsDisplayedFit(double value) { return Rescanned(FormatC("%.3f", value)); }

double AsDisplayedLabValue(double value) { return Rescanned(FormatC("%g", value)); }

bool FitLabDataOrZero(const CHoekBrownModel& model, double& mi, double& sigci) {
  double fittedMi = 0;
  double fittedSigci = 0;
  const bool fitted =
      model.FitLabData(fittedMi, fittedSigci) && std::isfinite(fittedMi) && std::isfinite(fittedSigci);
  mi = fitted ? fittedMi : 0;
  sigci = fitted ? fittedSigci : 0;
  return fitted;
}

std::string LabFitRefusal(double mi, double sigci) {
  if (!WithinBox(mi, kLabFitMiLimit)) return LabFitLimitMessage(kLabFitMiLimitText);
  if (!WithinBox(sigci, kLabFitSigciLimit)) return LabFitLimitMessage(kLabFitSigciLimitText);
  // Apply's bounds are the side bar's: mi from 5 to 40, sigci at least 1e-7.
  if (!InRange(RangeOf(InputField::kMi), mi))
    return FormatC("mi = %g\nThis is invalid.\n(mi should be in the range 5-40 for rock)", mi);
  // WithinBox has already turned NaN away, so a plain comparison is enough here.
  if (sigci < RangeOf(InputField::kSigci).minimum)
    return "Invalid sigci, sigci should be greater than 1.e-007 for rock";
  return std::string();
}

void StoreLabFit(CHoekBrownModel& model, double mi, double sigci) {
  // Starts from the model's current inputs, so that replacing two of them leaves the rest as they
  // were.
  AnalysisInputs inputs = InputsOf(model);
  inputs.mi = mi;
  inputs.sigci = sigci;
  Apply(inputs, model);
}
