// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers in files and on the clipboard are written and read in the C locale,
// whatever locale the process runs in (a Qt application adopts the user's
// locale, where "%g" could write a decimal comma).

#include <cstdarg>
#include <string>

// Switches the calling thread to the C locale for its lifetime.
class CNumericLocale {
 public:
  CNumericLocale();
  ~CNumericLocale();
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  void* previous_;
};

// printf-style formatting in the C locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatC(const char* format, va_list args);

// sscanf in the C locale; returns what sscanf returns.
int ScanC(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// The whole text as one finite decimal number, as a user types it: an optional
// sign, digits with an optional decimal point (at least one digit), and an
// optional exponent (e or E, optional sign, digits); nothing before or after
// it: no blanks, no NUL, no hexadecimal, no inf or nan, nothing that rounds
// to infinity. Read in the C locale. False otherwise, with value untouched.
bool ParseFiniteReal(const std::string& text, double& value);

// What sscanf(text, "%d") reads, with a checked conversion: blanks, an optional
// sign and decimal digits. A number outside int does not scan (sscanf's result
// would be undefined there; glibc wraps 4294967297 to 1). When `end` is given
// it receives the first character after the number. Needs no locale: the
// blanks are those of the C locale.
bool ScanInt(const char* text, int& value, const char** end = nullptr);
