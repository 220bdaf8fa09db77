// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a user may enter for the inputs of the modulus and GSI
// estimates, checked with the same words the side bar uses for its own
// fields (model/InputRanges.h):
//   RQD: 120 is out of range. Please enter a number from 0 to 100.
// A dialog that reads typed text builds its message from RangeOf, the field
// name, OutOfRangeText/NotANumberText and RangeRule with the text as typed,
// exactly as the side bar does; CheckEstimateInput serves callers that hold
// a number only (the command line, the Python module).

#include <string>

#include "model/InputRanges.h"

enum class EstimateField : int {
  kIntactModulus,  // Ei, in the stress unit of the analysis: greater than 0
  kModulusRatio,   // MR = Ei / sigci: greater than 0
  kJCond89,        // joint condition rating of RMR89: 0 to 30
  kRQD,            // rock quality designation in percent: 0 to 100
};

const InputRange& RangeOf(EstimateField field);
// "Ei", "MR", "JCond89", "RQD".
const char* EstimateFieldName(EstimateField field);

// True for a value in the field's range. Otherwise false with the side bar's
// two sentences on one line, the value written with "%g" in the C locale:
// "JCond89: 31 is out of range. Please enter a number from 0 to 30."; a NaN
// gets the not-a-number sentence: "RQD: \"nan\" is not a number. ..."
bool CheckEstimateInput(EstimateField field, double value, std::string& error);
// The same check for a field of model/InputRanges.h (GSI, D, sigci of the
// analysis the estimates start from).
bool CheckAnalysisInput(InputField field, double value, std::string& error);

// Zero of either sign as +0, for a value an estimate keeps or shows: a typed
// or stored -0 is zero, and "%g" would write it as "-0".
inline double WithoutNegativeZero(double value) { return value == 0 ? 0.0 : value; }
