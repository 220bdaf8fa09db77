#pragma once
// The laboratory fit of mi and sigci with the reason it fails, in the words the
// command-line tool and the Python module report it.

#include <string>

#include "model/LabPair.h"

// Fits mi and sigci to `pairs` in unit system `units` (whose typical values start
// the search). False, `mi` and `sigci` untouched, with one of:
//   "fewer than 2 test pairs"
//   "the fit did not converge: test pair 3 (1e+300, 2e+300) is too large to fit"
//   "the fit did not converge: test pair 1 (nan, 20) is not finite"
//   "the fit did not converge"
bool FitLabPairs(const LabPairs& pairs, int units, double& mi, double& sigci, std::string& reason);
