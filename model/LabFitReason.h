// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The laboratory fit of mi and sigci with the reason it cannot run, in the
// words the command-line tool and the Python module report it.

#include <string>

#include "model/LabPair.h"

class CHoekBrownModel;

// Why the model's laboratory pairs cannot be fitted; empty when the fit may
// run. `where` names the pairs for the messages (" in FILE", or empty):
//   "fewer than 2 test pairs in FILE"
//   "every test in FILE has the same confining stress: mi and sigci cannot be told apart"
//   "the fit did not converge: test pair 3 (1e+300, 2e+300) is too large to fit"
//   "the fit did not converge: test pair 1 (nan, 20) is not finite"
std::string NoLabFitReason(const CHoekBrownModel& model, const std::string& where);

// Fits mi and sigci to `pairs` in unit system `units` (whose typical values start
// the search). False, `mi` and `sigci` untouched, with the reason above (no
// file named) or "the fit did not converge".
bool FitLabPairs(const LabPairs& pairs, int units, double& mi, double& sigci, std::string& reason);
