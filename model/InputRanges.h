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

const InputRange& RangeOf(InputField field);
// False for a value outside the range, NaN included.
bool InRange(const InputRange& range, double value);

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
