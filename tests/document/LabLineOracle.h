// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference reading of a document's laboratory line for differential
// checks (a unit test on generated lines, a fuzz target on arbitrary ones):
// what sscanf's "%d %lg %lg" keeps of the line's value text. The test number
// must also lie within int: past it sscanf's result is undefined (glibc wraps
// it), so such a number does not scan; strtol, which takes the digits %d
// takes, judges that. Run in the C locale.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/CLineReader.h"

inline bool SscanfKeeps(const std::string& line, double& sig3, double& sig1) {
  const std::string text = ValueText(line);
  int number = 0;
  if (std::sscanf(text.c_str(), "%d %lg %lg", &number, &sig3, &sig1) != 3) return false;
  errno = 0;
  const long wide = std::strtol(text.c_str(), nullptr, 10);
  return errno != ERANGE && wide >= INT_MIN && wide <= INT_MAX;
}
