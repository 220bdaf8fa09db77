// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole-number argument as a Python caller gave it: any int, however large.
// Counts are checked against their ranges with the caller's own digits in the
// message ("n: 100000000000000000000 is out of range. ..."), which a value cut
// to long long could not give.

#include <string>

struct WholeNumber {
  long long value = 0;
  // False when the number lies outside long long; `value` then means nothing.
  bool fits = true;
  // The number in decimal, as Python writes it.
  std::string text = "0";

  bool Within(long long low, long long high) const { return fits && value >= low && value <= high; }
};
