// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/InputRanges.h"

#include "model/UnitSystem.h"

namespace {

// Turns an input field, its range and the typed text into the messages shown on a refusal. The
// names are picked by the numeric value of InputField, so this table must keep the enumerators'
// order.
const char* const kNames[] = {"sigci", "GSI", "mi", "D", "sig3max", "Unit Weight", "Tunnel Depth"};

}  // namespace

std::string InputFieldName(InputField field, int application) {
  if (field == InputField::kHeight && application == kSlopes) return "Slope Height";
  return kNames[static_cast<int>(field)];
}

std::string RangeRule(const InputRange& range) {
  // Tested first and silent about a maximum, so this wording suits ranges without an upper bound,
  // as sig3max has.
  if (range.minimumExcluded) return std::string("Please enter a number greater than ") + range.minimumText + ".";
  if (range.maximumText == nullptr) return std::string("Please enter a number of at least ") + range.minimumText + ".";
  return std::string("Please enter a number from ") + range.minimumText + " to " + range.maximumText + ".";
}

std::string OutOfRangeText(const std::string& name, const std::string& typed) {
  return name + ": " + typed + " is out of range.";
}

std::string NotANumberText(const std::string& name, const std::string& typed) {
  return name + ": \"" + typed + "\" is not a number.";
}
