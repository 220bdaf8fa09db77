// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Estimates of the rock-mass deformation modulus beside the program's own Em:
// the simplified and generalised equations of Hoek and Diederichs (2006),
// "Empirical estimation of rock mass modulus".
//
//   simplified   Erm = 100000 (1 - D/2) / (1 + exp((75 + 25 D - GSI)/11))   [MPa]
//   generalised  Erm = Ei (0.02 + (1 - D/2) / (1 + exp((60 + 15 D - GSI)/11)))
//
// The intact modulus Ei of the generalised equation is typed, or taken as
// MR * sigci with a modulus ratio MR (ModulusRatioTable.h). Every result is in
// the stress unit of the analysis.

#include <string>

#include "estimates/ModulusRatioTable.h"

class CHoekBrownModel;

// The simplified equation, in MPa whatever the unit system.
double SimplifiedRockMassModulusMPa(double GSI, double D);
// The generalised equation, in the unit of Ei.
double GeneralisedRockMassModulus(double Ei, double GSI, double D);

// Where the generalised equation's Ei comes from.
enum class IntactModulusKind : int {
  kNone,          // no Ei: the generalised estimate is left out
  kTyped,         // Ei typed, in the stress unit of the analysis
  kModulusRatio,  // Ei = MR * sigci
};

struct IntactModulusChoice {
  IntactModulusKind kind = IntactModulusKind::kNone;
  double value = 0;      // Ei, or MR
  std::string rockName;  // the table row an MR came from; empty when typed

  static IntactModulusChoice None() { return {}; }
  static IntactModulusChoice Typed(double Ei) { return {IntactModulusKind::kTyped, Ei, {}}; }
  static IntactModulusChoice Ratio(double MR, const std::string& rockName = {}) {
    return {IntactModulusKind::kModulusRatio, MR, rockName};
  }
  // The row's suggested MR, named after the row.
  static IntactModulusChoice FromTable(const ModulusRatioEntry& entry) {
    return Ratio(SuggestedModulusRatio(entry), entry.name);
  }
};

// One estimate as it is shown: its value in the stress unit of the analysis,
// the formula, and the published source it follows.
struct ModulusEstimate {
  bool available = false;
  const char* name = "";  // "Em", "Erm (simplified)", "Erm (generalised)", "Ei"
  double value = 0;
  std::string formula;
  std::string source;
};

struct ModulusEstimates {
  int units = 0;
  std::string stressUnit;  // "MPa", "ksf" or "ksi"
  double sigci = 0, GSI = 0, D = 0;
  IntactModulusChoice intact;
  ModulusEstimate program;      // the model's own Em
  ModulusEstimate simplified;   // always available
  ModulusEstimate intactModulus;  // Ei, when the choice gives one
  ModulusEstimate generalised;  // with Ei only
};

// The estimates for the analysis. False with a message, `out` untouched, when
// the analysis's GSI, D or (for MR) sigci lies outside the side bar's range,
// when the typed Ei or MR is not greater than 0, or when a result is not
// finite; the message names the value, in the side bar's words, e.g.
// "MR: -5 is out of range. Please enter a number greater than 0."
bool EstimateRockMassModulus(const CHoekBrownModel& model, const IntactModulusChoice& intact,
                             ModulusEstimates& out, std::string& error);
