// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-delimited reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/LabDataReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const LabPairs pairs = ReadCommaPairs(in);
  // Each pair needs a line of at least three bytes ("1,2" and its end).
  if (pairs.size() > size / 3 + 1) __builtin_trap();
  return 0;
}
