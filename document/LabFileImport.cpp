// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LabFileImport.h"

#include "document/LabDataReaders.h"

namespace {

// Runs the one reader that fits the file's kind and gathers its pairs and units in a local result,
// which is moved into `import` after the last check, so a refusal leaves the caller's `import` as
// it was. The overload without a kind takes it from the path and calls the other. A file that
// cannot be opened leaves the switch with `opened` false and gets its message at the end; the
// other refusals return at once with their own.
std::string OneLine(const char* message) {
  std::string text = message;
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace

bool ReadLabFile(const std::string& path, int units, int choice, LabFileImport& import, std::string& message) {
  return ReadLabFile(path, LabFileKindOf(path), units, choice, import, message);
}

bool ReadLabFile(const std::string& path, int kind, int units, int choice, LabFileImport& import,
                 std::string& message) {
  LabFileImport read;
  read.units = units;
  read.newUnits = kNoUnitsChange;
  std::string error;
  bool opened = false;
  switch (kind) {
    case kLabFileCorevex: {
      CorevexReadResult corevex;
      opened = ReadCorevexFile(path, units, corevex, error);
      if (!opened) break;
      // Tested before the other statuses, since CorevexMessage has no text for this one and
      // OneLine needs a string.
      if (corevex.status == kCorevexHeaderIncomplete) {
        message = "cannot read " + path + ": no Corevex header line with five fields";
        return false;
      }
      if (corevex.status != kCorevexOk) {
        message = OneLine(CorevexMessage(corevex.status));
        return false;
      }
      CorevexImport converted = ApplyUnitsChoice(corevex, units, choice);
      read.newUnits = converted.newUnits;
      // Psi data matched in an MPa document give newUnits 2, so units goes from 0 to 2; converted
      // data leave it at 0.
      if (converted.newUnits != kNoUnitsChange) read.units = converted.newUnits;
      read.pairs = std::move(converted.pairs);
      break;
    }
    case kLabFileComma:
      opened = ReadCommaFile(path, read.pairs, error);
      break;
    case kLabFileTab:
      opened = ReadTabFile(path, read.pairs, error);
      break;
    case kLabFileDocument:
      opened = ReadLabDocumentFile(path, read.pairs, error);
      break;
    default:
      message = "cannot read " + path + ": not a .cvx, .csv, .txt or .qzl file";
      return false;
  }
  if (!opened) {
    message = "cannot open " + path + ": " + error;
    return false;
  }
  import = std::move(read);
  return true;
}
