// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CNumericLocale.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Runs C library number formatting and scanning under the "C" locale, one thread at a time.
// CNumericLocale installs a single shared handle with uselocale when built and puts the thread's
// earlier locale back when destroyed, so VFormatC, ScanC and ParseFiniteReal declare one before
// their library call and every return path restores. FormatC reaches the switch through VFormatC.
// ScanInt works on characters directly and needs no switch.
locale_t CLocaleHandle() {
  static const locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return handle;
}

}  // namespace

CNumericLocale::CNumericLocale() : previous_(nullptr) {
  const locale_t c = CLocaleHandle();
  // A thread still on the global locale gets LC_GLOBAL_LOCALE back here, which is not null, so it
  // is restored too. Without a handle previous_ stays null and the destructor does nothing.
  if (c != static_cast<locale_t>(nullptr)) previous_ = uselocale(c);
}

CNumericLocale::~CNumericLocale() {
  if (previous_ != nullptr) uselocale(static_cast<locale_t>(previous_));
}

std::string VFormatC(const char* format, va_list args) {
  CNumericLocale cLocale;
  char small[128];
  va_list copy;
  // The first pass uses up the list it is given, so it runs on a copy and leaves args for the
  // second pass.
  va_copy(copy, args);
  const int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return std::string();
  // The length excludes the NUL: 127 characters fit the buffer, while 128 go to the second pass
  // with a string of 129, whose last place resize drops.
  if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string FormatC(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = VFormatC(format, args);
  va_end(args);
  return text;
}

int ScanC(const char* text, const char* format, ...) {
  CNumericLocale cLocale;
  va_list args;
  va_start(args, format);
  const int result = std::vsscanf(text, format, args);
  va_end(args);
  return result;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the whole text has the decimal form ParseFiniteReal takes; strtod
// would take more (blanks before, hexadecimal, inf, nan) and stop early at a NUL.
bool IsDecimalNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < n && IsDigit(text[i]); ++i) ++digits;
  if (i < n && text[i] == '.')
    for (++i; i < n && IsDigit(text[i]); ++i) ++digits;
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+"
  // fail.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i) ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == n;
}

}  // namespace

bool ParseFiniteReal(const std::string& text, double& value) {
  if (!IsDecimalNumber(text)) return false;
  CNumericLocale cLocale;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ScanInt(const char* text, int& value, const char** end) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  // The magnitude stops growing once it is past every int; the digits are still taken.
  constexpr long long kLimit = 2147483648LL;
  long long magnitude = 0;
  // The largest value reached is 2147483648 * 10 + 9 = 21474836489, far inside long long, however
  // many digits follow.
  for (; *p >= '0' && *p <= '9'; ++p)
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (*p - '0');
  // The negative side reaches one further: -2147483648 scans, 2147483648 does not.
  if (magnitude > (negative ? kLimit : kLimit - 1)) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  if (end != nullptr) *end = p;
  return true;
}
