// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/EstimateRanges.h"

#include "model/CNumericLocale.h"
#include "model/UnitSystem.h"

namespace {

// Indexed by EstimateField.
const InputRange kRanges[] = {
    {0, kNoUpperBound, true, "0", nullptr},  // Ei
    {0, kNoUpperBound, true, "0", nullptr},  // MR
    {0, 30, false, "0", "30"},               // JCond89: five ratings of at most 6 each
    {0, 100, false, "0", "100"},             // RQD, percent
};

// Same order as EstimateField and kRanges: the lookups below cast the enum straight to an index
// without a bounds check, so a new field needs an entry at the same position in both arrays.
const char* const kNames[] = {"Ei", "MR", "JCond89", "RQD"};

bool Check(const std::string& name, const InputRange& range, double value, std::string& error) {
  if (InRange(range, value)) return true;
  const std::string text = FormatC("%g", WithoutNegativeZero(value));
  // NaN is the one value unequal to itself, which is how it gets its own sentence.
  error = (value != value ? NotANumberText(name, text) : OutOfRangeText(name, text)) + " " + RangeRule(range);
  return false;
}

}  // namespace

const InputRange& RangeOf(EstimateField field) { return kRanges[static_cast<int>(field)]; }

const char* EstimateFieldName(EstimateField field) { return kNames[static_cast<int>(field)]; }

bool CheckEstimateInput(EstimateField field, double value, std::string& error) {
  return Check(EstimateFieldName(field), RangeOf(field), value, error);
}

bool CheckAnalysisInput(InputField field, double value, std::string& error) {
  // The InputField argument selects the side bar's own range rather than an entry of kRanges, so
  // GSI, D and sigci have no second set of limits here.
  return Check(InputFieldName(field, kGeneral), ::RangeOf(field), value, error);
}
