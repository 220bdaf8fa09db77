// SPDX-License-Identifier: GPL-3.0-or-later
// Laboratory lines of a document against the scan format itself: every line
// of the input must be kept exactly when sscanf's "%d %lg %lg" keeps it, with
// the same values bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "document/CLineReader.h"
#include "document/DocumentFile.h"
#include "tests/document/LabLineOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream all(std::string(reinterpret_cast<const char*>(data), size));
  CLineReader lines(all);
  std::string line;
  while (lines.ReadLine(line)) {
    double sig3 = 0, sig1 = 0;
    const bool keeps = SscanfKeeps(line, sig3, sig1);
    std::istringstream one(line);
    CLineReader reader(one);
    const LabPairs pairs = ReadLabLines(reader, 1);
    if (keeps != (pairs.size() == 1)) __builtin_trap();
    if (keeps && (std::memcmp(&pairs[0].sig3, &sig3, sizeof sig3) != 0 ||
                  std::memcmp(&pairs[0].sig1, &sig1, sizeof sig1) != 0))
      __builtin_trap();
  }
  return 0;
}
