// SPDX-License-Identifier: GPL-3.0-or-later
// Corevex reader on arbitrary bytes; the first byte also picks the document's
// unit system, including values outside 0..2.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/LabDataReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int currentUnits = size > 0 ? static_cast<int>(data[0] % 5) - 1 : 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const CorevexReadResult result = ReadCorevex(in, currentUnits);

  // Every pair comes from a line of its own.
  if (result.pairs.size() > size) __builtin_trap();
  if (result.status == kCorevexOk && result.pairs.empty()) __builtin_trap();
  if (result.status != kCorevexOk && !result.pairs.empty()) __builtin_trap();
  if (result.askUnits == result.question.empty()) __builtin_trap();
  if (result.unitWord.size() > static_cast<size_t>(kCorevexWordLength)) __builtin_trap();

  for (int choice : {kChoiceMatchData, kChoiceConvertData}) {
    const CorevexImport import = ApplyUnitsChoice(result, currentUnits, choice);
    if (import.pairs.size() != result.pairs.size()) __builtin_trap();
    if (import.newUnits != kNoUnitsChange && (import.newUnits < 0 || import.newUnits > 2)) __builtin_trap();
  }
  return 0;
}
