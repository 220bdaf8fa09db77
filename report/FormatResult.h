// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number display rule shared by the side bar's result fields and the plot's
// project-data box. Pure functions, no Qt; numbers are formatted in the C locale.
//
//   std::string FormatResult(const char* automaticFormat, double value, int decimalPlaces);
//     automaticFormat: the field's own printf conversion for one double, used when
//                      decimalPlaces is -1 ("%.3f" for mb, "%.4f" for s, "%g" for
//                      the inputs, ...).
//     decimalPlaces:   the user's decimal-places setting, -1 (automatic) or 0 to 8;
//                      any other negative value also means automatic, and values
//                      above 8 are used as they are up to 1074 (a double has no
//                      further non-zero decimals).
//     Returns the text for the value: the automatic format when decimalPlaces is -1,
//     else "%.<dp>f". A text with no digit 1-9 (0.000, -0.0000) is formatted again in
//     general form ("%.3g" when automatic, else "%.<dp>g", "%.1g" for dp 0), so that
//     a small non-zero value keeps its significant digits. A value of 1e15 or more
//     in size (a fixed form of more digits than a double holds) is formatted "%g".
//     The result goes through TidyExponent.
//
//   std::string TidyExponent(std::string text);
//     Shortens a printf exponent: 1.500e+003 -> 1.5e3, 2.000e-005 -> 2e-5,
//     1e+000 -> 1. Texts without an exponent are returned unchanged.
#include <string>

std::string FormatResult(const char* automaticFormat, double value, int decimalPlaces);
std::string TidyExponent(std::string text);
