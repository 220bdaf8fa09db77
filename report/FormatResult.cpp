// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormatResult.h"

#include "model/CNumericLocale.h"

#include <cmath>
#include <string>

namespace {

bool HasSignificantDigit(const std::string& text) { return text.find_first_of("123456789") != std::string::npos; }

// A double has at most 1074 digits after the decimal point (the smallest subnormal),
// so more decimals only add zeros; a corrupt setting of two billion would otherwise
// take minutes and gigabytes to format.
constexpr int kMaxDecimalPlaces = 1074;

// From here on a fixed form only adds digits a double does not hold (1e300 in
// "%.2f" is 304 characters, which no field, label or table cell can show).
constexpr double kLargestFixedValue = 1e15;

}  // namespace

std::string FormatResult(const char* automaticFormat, double value, int decimalPlaces) {
  // Any negative setting means automatic: "%.-2f" is no conversion at all.
  if (decimalPlaces < 0) decimalPlaces = -1;
  if (decimalPlaces > kMaxDecimalPlaces) decimalPlaces = kMaxDecimalPlaces;
  const std::string format =
      decimalPlaces == -1 ? std::string(automaticFormat ? automaticFormat : "%g") : FormatC("%%.%df", decimalPlaces);
  if (std::fabs(value) >= kLargestFixedValue) return TidyExponent(FormatC("%g", value));
  std::string text = FormatC(format.c_str(), value);
  if (!HasSignificantDigit(text)) {
    const std::string general =
        decimalPlaces < 0 ? std::string("%.3g") : FormatC("%%.%dg", decimalPlaces == 0 ? 1 : decimalPlaces);
    text = FormatC(general.c_str(), value);
  }
  return TidyExponent(text);
}

std::string TidyExponent(std::string text) {
  // 1. Trailing zeros of the mantissa, then a dangling decimal point.
  const std::size_t e = text.rfind('e');
  if (e != std::string::npos) {
    std::size_t start = e;
    while (start > 0 && text[start - 1] == '0') --start;
    text.erase(start, e - start);
    const std::size_t dot = text.find(".e");
    if (dot != std::string::npos) text.erase(dot, 1);
  }
  // 2. Leading zeros of a negative exponent.
  const std::size_t minus = text.find("e-");
  if (minus != std::string::npos) {
    std::size_t end = minus + 2;
    while (end < text.size() && text[end] == '0') ++end;
    text.erase(minus + 2, end - (minus + 2));
  }
  // 3. The plus sign and leading zeros of a positive exponent.
  const std::size_t plus = text.find("e+");
  if (plus != std::string::npos) {
    std::size_t end = plus + 2;
    while (end < text.size() && text[end] == '0') ++end;
    text.erase(plus + 1, end - (plus + 1));
  }
  // 4. An exponent that was all zeros.
  if (!text.empty() && text.back() == 'e') text.pop_back();
  return text;
}
