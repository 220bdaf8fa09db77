/*
 * Keeps the input limits and their wording in tables indexed by InputField, so a check and the
 * message that explains it read the same entry. A caller takes a range from RangeOf, tests with
 * InRange and builds the refusal from the text functions. The bounds are stored both as numbers
 * and as text, and the two must be changed together.
 */
#include "model/InputRanges.h"

#include "model/UnitSystem.h"

namespace {

// Indexed by InputField.
const InputRange kRanges[] = {
    {1e-7, kNoUpperBound, false, "1e-7", nullptr},  // sigci
    {5, 100, false, "5", "100"},                    // GSI
    {5, 40, false, "5", "40"},                      // mi
    {0, 1, false, "0", "1"},                        // D
    {0, kNoUpperBound, true, "0", nullptr},         // sig3max (Custom): a range needs a positive upper limit
    {0, kNoUpperBound, false, "0", nullptr},        // unit weight
    {0, kNoUpperBound, false, "0", nullptr},        // tunnel depth or slope height
};

// Same order as InputField. The last entry serves kHeight for applications other than Slopes.
const char* const kNames[] = {"sigci", "GSI", "mi", "D", "sig3max", "Unit Weight", "Tunnel Depth"};

}  // namespace

const InputRange& RangeOf(InputField field) { return kRanges[static_cast<int>(field)]; }

bool InRange(const InputRange& range, double value) {
  // NaN fails either comparison, and infinity fails the maximum below, as kNoUpperBound is finite.
  const bool aboveMinimum = range.minimumExcluded ? value > range.minimum : value >= range.minimum;
  return aboveMinimum && value <= range.maximum;
}

std::string InputFieldName(InputField field, int application) {
  if (field == InputField::kHeight && application == quarzel::kSlopes) return "Slope Height";
  return kNames[static_cast<int>(field)];
}

std::string RangeRule(const InputRange& range) {
  // Tested first, so a range with an excluded minimum never mentions an upper bound.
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
