// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storing a laboratory fit of mi and sigci in an analysis: the rules the lab
// data dialog's Apply and OK follow, and quarzel-cli fit --into with them.
//
//   1. The values are taken as the result boxes show them, "%.3f".
//   2. They must fit the boxes (mi at most 9999999999999, sigci at most 1e27,
//      neither negative), mi must lie in the side bar's range 5 to 40 and
//      sigci must be at least 1e-7; otherwise nothing is stored and the
//      refusal says why.
//   3. The fitted values are applied with the other inputs and the
//      application as they are.

#include <string>

class CHoekBrownModel;

// The largest values the result boxes take back.
constexpr double kLabFitMiLimit = 9999999999999.0;
constexpr double kLabFitSigciLimit = 1e27;
// The box limits as their range message shows them.
extern const char* const kLabFitMiLimitText;
extern const char* const kLabFitSigciLimitText;

// The message of a result outside its box: "Enter a number between 0 and 1e+27."
std::string LabFitLimitMessage(const char* limitText);

// A value as the result boxes show it: "%.3f" of it, scanned back.
double AsDisplayedFit(double value);
// A laboratory stress as the grid shows it and the document file keeps it:
// "%g" of it, scanned back.
double AsDisplayedLabValue(double value);

// FitLabData as the dialog shows its result: a fit that gives a value that is
// not finite counts as failed, and a failed fit gives 0 and 0. True for a fit.
bool FitLabDataOrZero(const CHoekBrownModel& model, double& mi, double& sigci);

// Empty when the fit (as displayed) may be stored; otherwise the message that
// refuses it, for the first rule it breaks, e.g.
//   "mi = 0\nThis is invalid.\n(mi should be in the range 5-40 for rock)"
//   "Invalid sigci, sigci should be greater than 1.e-007 for rock"
std::string LabFitRefusal(double mi, double sigci);

// Rule 3: the fitted values into the model, the other inputs and the
// application kept.
void StoreLabFit(CHoekBrownModel& model, double mi, double sigci);
