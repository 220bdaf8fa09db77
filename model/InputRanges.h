// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a user may enter for the inputs of an analysis, and the texts
// that say so. The side bar checks what is typed against these ranges, and
// quarzel-cli checks its options against the same ones, so both refuse the
// same values with the same words:
//   GSI: 101 is out of range.
//   Please enter a number from 5 to 100.
// The model itself checks nothing (values read from files pass unchecked).

#include <string>

enum class InputField { kSigci, kGSI, kMi, kD, kSig3max, kUnitWeight, kHeight };

struct InputRange {
  double minimum;
  double maximum;
  bool minimumExcluded;     // the value must be greater than the minimum
  const char* minimumText;  // the bounds as the rule shows them
  const char* maximumText;  // nullptr for a range without an upper bound
};

// The upper bound of the ranges that have none: this decimal literal, a little
// below the largest double, as the forms have always used.
constexpr double kNoUpperBound = 1.79769313486231e308;

// Indexed by InputField.
inline constexpr InputRange kInputRanges[] = {
    {1e-7, kNoUpperBound, false, "1e-7", nullptr},  // sigci
    {5, 100, false, "5", "100"},                    // GSI
    {5, 40, false, "5", "40"},                      // mi
    {0, 1, false, "0", "1"},                        // D
    {0, kNoUpperBound, true, "0", nullptr},         // sig3max (Custom): a range needs a positive upper limit
    {0, kNoUpperBound, false, "0", nullptr},        // unit weight
    {0, kNoUpperBound, false, "0", nullptr},        // tunnel depth or slope height
};

inline const InputRange& RangeOf(InputField field) { return kInputRanges[static_cast<int>(field)]; }
// False for a value outside the range, NaN included.
inline bool InRange(const InputRange& range, double value) {
  const bool aboveMinimum = range.minimumExcluded ? value > range.minimum : value >= range.minimum;
  return aboveMinimum && value <= range.maximum;
}

// The field's name as the side bar labels it; the height is "Tunnel Depth",
// or "Slope Height" for Slopes (application 2).
std::string InputFieldName(InputField field, int application);

// "Please enter a number from 5 to 100.", "Please enter a number of at least
// 1e-7." or "Please enter a number greater than 0.".
std::string RangeRule(const InputRange& range);
// "GSI: 101 is out of range." with the text as the user gave it.
std::string OutOfRangeText(const std::string& name, const std::string& typed);
// "GSI: \"abc\" is not a number."
std::string NotANumberText(const std::string& name, const std::string& typed);
