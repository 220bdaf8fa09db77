// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LabDataReaders.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "document/CInputFile.h"
#include "document/CLineReader.h"
#include "document/DocumentFile.h"
#include "model/CNumericLocale.h"
#include "model/UnitConversion.h"
#include "model/UnitFactors.h"

const char* const kCorevexNotIntactTriaxialMessage = "Error, Only Corevex files with intact\ntriaxial data can be read";
const char* const kCorevexNoDataMessage = "Error, This Corevex file does not\ncontain any triaxial data.";

namespace {

// File names and header words are plain 8-bit text: only A to Z change, so
// the result never depends on the process locale.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The characters "%s" stops at in the C locale.
bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool BeginsWith(const std::string& text, const char* prefix3) { return text.compare(0, 3, prefix3) == 0; }

// One read of a Corevex file: at most kCorevexLineLength characters, stopping
// after a line feed (CR LF counts as one line feed, as text-mode reading gives
// it). `line` gets the text without its line feed. False only when the input
// was already exhausted.
bool ReadCorevexLine(std::istream& in, std::string& line) {
  using Traits = std::istream::traits_type;
  line.clear();
  int taken = 0;
  while (taken < kCorevexLineLength) {
    Traits::int_type c = in.get();
    if (Traits::eq_int_type(c, Traits::eof())) break;
    ++taken;
    if (c == '\r' && in.peek() == '\n') c = in.get();
    if (c == '\n') return true;
    line.push_back(Traits::to_char_type(c));
  }
  return taken > 0;
}

// A comment is recognised by its first character only; the rest of a comment
// line is one bounded read, so a very long comment continues as a plain line.
void SkipCommentLines(std::istream& in) {
  std::string rest;
  while (in.peek() == '*') {
    in.get();
    ReadCorevexLine(in, rest);
  }
}

// The header "count test-type unit sample-type word" as "%d%s%s%s%s " reads
// it, but with every word cut to kCorevexWordLength characters instead of
// overflowing a buffer. Cutting must not split a long word into two fields,
// so the words are taken here rather than with "%99s". A count outside int
// does not scan, so such a header has no fields. Returns the number of fields
// found.
int ScanCorevexHeader(const std::string& line, int& count, std::string words[4]) {
  const char* text = line.c_str();  // stops at a NUL byte, as sscanf does
  const char* p = nullptr;
  if (!ScanInt(text, count, &p)) return 0;
  int fields = 1;
  for (int w = 0; w < 4; ++w) {
    while (*p != '\0' && IsScanSpace(*p)) ++p;
    if (*p == '\0') break;
    const char* start = p;
    while (*p != '\0' && !IsScanSpace(*p)) ++p;
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(p - start), kCorevexWordLength);
    words[w].assign(start, length);
    ++fields;
  }
  return fields;
}

LabPairs ReadDelimitedPairs(std::istream& in, bool tabs) {
  LabPairs pairs;
  CLineReader reader(in);
  std::string line;
  while (reader.ReadLine(line)) {
    double sig3 = 0;
    double sig1 = 0;
    const int got = tabs ? ScanC(line.c_str(), "%lg\t%lg", &sig3, &sig1) : ScanC(line.c_str(), "%lg,%lg", &sig3, &sig1);
    if (got == 2) pairs.push_back({sig3, sig1});
  }
  return pairs;
}

// Opens `path` and hands the stream to `read`, which returns what it found;
// `out` receives it only when the whole file could be read. Anything but a
// regular file, or a file whose reading fails part way, counts as a file that
// cannot be opened, with the reason in `error`.
template <typename Result, typename Read>
bool ReadFile(const std::string& path, Result& out, std::string& error, Read read) {
  CInputFile file;
  if (!file.Open(path, error)) return false;
  Result result = read(file.Stream());
  if (!file.ReadSucceeded(error)) return false;
  out = std::move(result);
  return true;
}

}  // namespace

int LabFileKindOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return kLabFileNone;
  const std::string extension = LowerAscii(path.substr(dot + 1));
  if (extension == "cvx") return kLabFileCorevex;
  if (extension == "csv") return kLabFileComma;
  if (extension == "txt") return kLabFileTab;
  if (extension == "qzl") return kLabFileDocument;
  return kLabFileNone;
}

// ---- Corevex

const char* CorevexMessage(int status) {
  switch (status) {
    case kCorevexNotIntactTriaxial:
      return kCorevexNotIntactTriaxialMessage;
    case kCorevexNoData:
      return kCorevexNoDataMessage;
    default:
      return nullptr;
  }
}

int CorevexUnitFromWord(const std::string& unitWord) {
  const std::string word = LowerAscii(unitWord.substr(0, 3));
  if (BeginsWith(word, "ksi")) return kCorevexKsi;
  if (BeginsWith(word, "psi")) return kCorevexPsi;
  return kCorevexMPa;  // "mpa" and every unit we do not know
}

const char* UnitsQuestionName(int currentUnits) {
  switch (currentUnits) {
    case kUnitsKsf:
      return "ksf";
    case kUnitsKsi:
      return "ksi";
    default:
      return "mpa";
  }
}

bool CorevexAsksUnits(const std::string& unitWord, int currentUnits) {
  const std::string word = LowerAscii(unitWord.substr(0, 3));
  if (BeginsWith(word, "mpa")) return currentUnits != kUnitsMPa;
  if (BeginsWith(word, "psi") || BeginsWith(word, "ksi")) return currentUnits != kUnitsKsi;
  return false;  // unknown units are taken as MPa without asking
}

std::string CorevexUnitsQuestion(const std::string& unitWord, int currentUnits) {
  // The wording (typos included) is the one users know from the dialog.
  return "The units of the Corevex traixial stress data are in " + unitWord + " while the current unit system is " +
         UnitsQuestionName(currentUnits) + ". How would like to proceed?";
}

double CorevexConversionFactor(int corevexUnit, int currentUnits) {
  if (!IsValidUnitSystem(currentUnits)) return 1.0;
  switch (corevexUnit) {
    case kCorevexMPa:
      return StressConversionFactor(kUnitsMPa, currentUnits);
    case kCorevexKsi:
      return StressConversionFactor(kUnitsKsi, currentUnits);
    case kCorevexPsi: {
      // psi belongs to no unit system: its own factors.
      const double perPsi[3] = {kMPaPerPsi, kKsfPerPsi, kKsiPerPsi};
      return perPsi[currentUnits];
    }
    default:
      break;
  }
  return 1.0;
}

LabPairs ConvertCorevexPairs(const LabPairs& pairs, int corevexUnit, int currentUnits) {
  const double factor = CorevexConversionFactor(corevexUnit, currentUnits);
  LabPairs converted = pairs;
  if (factor == 1.0) return converted;  // pairs outside the table stay as read
  for (LabPair& pair : converted) {
    pair.sig3 *= factor;
    pair.sig1 *= factor;
  }
  return converted;
}

int UnitsAfterChoice(int corevexUnit, int currentUnits, int choice) {
  if (choice != kChoiceMatchData) return currentUnits;
  // psi has no unit system of its own: ksi is the nearest.
  return corevexUnit == kCorevexPsi ? kUnitsKsi : corevexUnit;
}

CorevexImport ApplyUnitsChoice(const CorevexReadResult& result, int currentUnits, int choice) {
  CorevexImport import;
  int units = currentUnits;
  if (result.askUnits && choice == kChoiceMatchData) {
    units = UnitsAfterChoice(result.corevexUnit, currentUnits, choice);
    import.newUnits = units;
  }
  import.pairs = ConvertCorevexPairs(result.pairs, result.corevexUnit, units);
  return import;
}

CorevexReadResult ReadCorevex(std::istream& in, int currentUnits) {
  CorevexReadResult result;
  std::string line;

  // Comments, three title lines, comments, then the header.
  SkipCommentLines(in);
  for (int i = 0; i < 3; ++i) ReadCorevexLine(in, line);
  SkipCommentLines(in);
  ReadCorevexLine(in, line);  // past the end this leaves an empty header

  int count = 0;
  std::string words[4];
  if (ScanCorevexHeader(line, count, words) < 5) return result;
  result.count = count;
  const std::string testType = LowerAscii(words[0]);
  const std::string unitWord = LowerAscii(words[1]);
  const std::string sampleType = LowerAscii(words[2]);
  if (count <= 0 || testType[0] != 't' || sampleType[0] != 'i') {
    result.status = kCorevexNotIntactTriaxial;
    return result;
  }

  result.unitWord = unitWord;
  result.corevexUnit = CorevexUnitFromWord(unitWord);
  result.askUnits = CorevexAsksUnits(unitWord, currentUnits);
  if (result.askUnits) result.question = CorevexUnitsQuestion(unitWord, currentUnits);

  // The count is the file's word only: the end of the input ends the data,
  // and room is made for the pairs actually found.
  SkipCommentLines(in);
  for (int i = 0; i < count; ++i) {
    if (!ReadCorevexLine(in, line)) break;
    double sig3 = 0;
    double sig1 = 0;
    if (ScanC(line.c_str(), "%lg%lg", &sig3, &sig1) == 2) result.pairs.push_back({sig3, sig1});
  }
  result.status = result.pairs.empty() ? kCorevexNoData : kCorevexOk;
  return result;
}

bool ReadCorevexFile(const std::string& path, int currentUnits, CorevexReadResult& result, std::string& error) {
  return ReadFile(path, result, error, [&](std::istream& in) { return ReadCorevex(in, currentUnits); });
}

// ---- Comma- and tab-delimited text

LabPairs ReadCommaPairs(std::istream& in) { return ReadDelimitedPairs(in, false); }
LabPairs ReadTabPairs(std::istream& in) { return ReadDelimitedPairs(in, true); }

bool ReadCommaFile(const std::string& path, LabPairs& pairs, std::string& error) {
  return ReadFile(path, pairs, error, [](std::istream& in) { return ReadCommaPairs(in); });
}

bool ReadTabFile(const std::string& path, LabPairs& pairs, std::string& error) {
  return ReadFile(path, pairs, error, [](std::istream& in) { return ReadTabPairs(in); });
}

// ---- Document files

LabPairs ReadLabDocumentPairs(std::istream& in) {
  CLineReader reader(in);
  std::string line;
  for (int i = 0; i < 12; ++i) reader.ReadLine(line);  // the twelfth is "Num Lab Data"
  int n = 0;
  if (!ScanInt(ValueText(line).c_str(), n) || n <= 0) return LabPairs();
  return ReadLabLines(reader, n);
}

bool ReadLabDocumentFile(const std::string& path, LabPairs& pairs, std::string& error) {
  return ReadFile(path, pairs, error, [](std::istream& in) { return ReadLabDocumentPairs(in); });
}
