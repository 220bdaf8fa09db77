// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An analysis from the examples folder for the benchmarks; the program ends
// when the file cannot be read (a benchmark of nothing would mislead).

#include <cstdlib>
#include <string>

#include "document/CTessaraDoc.h"
#include "model/CHoekBrownModel.h"

inline CHoekBrownModel ExampleAnalysis(const char* name) {
  CTessaraDoc document;
  std::string error;
  if (!document.Load(std::string(QUARZEL_EXAMPLES_DIR) + "/" + name, error)) std::abort();
  return document.model();
}
