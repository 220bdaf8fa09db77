// SPDX-License-Identifier: GPL-3.0-or-later
// Laboratory lines of a document file, read for import, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/LabDataReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const LabPairs pairs = ReadLabDocumentPairs(in);
  // Twelve lines come before the first pair, and each pair has a line of its own.
  if (pairs.size() > size) __builtin_trap();
  return 0;
}
