// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the document reader and writes the result back.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/DocumentFile.h"
#include "model/CHoekBrownModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CHoekBrownModel model;
  std::string title;
  ReadDocument(in, model, title);
  const std::string again = WriteDocumentText(model, title);
  (void)again;
  return 0;
}
