// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentFile.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "document/CInputFile.h"
#include "document/DocumentCheck.h"
#include "document/CLineReader.h"
#include "document/CSafeFileWriter.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

const char* const kDefaultProjectTitle = "Analysis of Rock Strength using Quarzel";
const char* const kLabLeftOutMark = "excluded";

std::string WriteDocumentText(const CHoekBrownModel& model, const std::string& title) {
  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  int application;
  double sig3max, gamma, H;
  model.GetApplication(application, sig3max, gamma, H);

  // The title is one line of the file: a line break inside it would shift every
  // line after it, so breaks are written as blanks.
  std::string oneLineTitle = title;
  for (char& c : oneLineTitle)
    if (c == '\n' || c == '\r') c = ' ';

  std::string text;
  text += FormatC("Version: %g\n", 1.0);
  text += "Project Title: " + oneLineTitle + "\n";
  text += FormatC("Units: %d\n", model.GetUnits());
  text += FormatC("sigci: %g\n", sigci);
  text += FormatC("GSI: %g\n", GSI);
  text += FormatC("mi: %g\n", mi);
  text += FormatC("D: %g\n", D);
  text += FormatC("Fit Type: %d\n", application);
  text += FormatC("sig3max: %g\n", sig3max);
  text += FormatC("gamma: %g\n", gamma);
  text += FormatC("H: %g\n", H);
  const int n = model.GetLabCount();
  text += FormatC("Num Lab Data: %d\n", n);
  const std::vector<double>& sig3 = model.LabSig3();
  const std::vector<double>& sig1 = model.LabSig1();
  for (int i = 0; i < n; ++i) {
    text += FormatC("%d %lg %lg", i + 1, sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]);
    // After the three values, where every reader of the format stops reading.
    if (!model.IsLabTestUsed(i)) text += std::string(" ") + kLabLeftOutMark;
    text += "\n";
  }
  return text;
}

namespace {

// The value text of the next line, and the parsers the groups use.
class CValueReader {
 public:
  explicit CValueReader(CLineReader& lines) : lines_(lines) {}
  const std::string& Next() {
    lines_.ReadLine(line_);
    if (first_) begins_ = line_.compare(0, std::strlen(kDocumentMagic), kDocumentMagic) == 0;
    first_ = false;
    value_ = ValueText(line_);
    return value_;
  }
  bool NextReal(double& v) { return ScanC(Next().c_str(), "%lg", &v) == 1; }
  bool NextInt(int& v) { return ScanInt(Next().c_str(), v); }
  // Whether the first line read began as the writer begins a document.
  bool BeganAsDocument() const { return begins_; }

 private:
  CLineReader& lines_;
  bool first_ = true;
  bool begins_ = false;
  std::string line_;
  std::string value_;
};

}  // namespace

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One real of the quick path: blanks, then a plain decimal number
// ([+-]digits[.digits][e[+-]digits], or with the digits after the point only)
// that ends at a blank or at the end of the text. Anything else (hexadecimal,
// infinities, NaNs, a number cut short or running into other characters) is
// left to sscanf, whose own reading of such text is peculiar ("0x" fails,
// "0x.p1" is 0, "1.5ex" is 1.5). On success `p` moves past the number.
bool ScanPlainReal(const char*& p, double& value) {
  const char* s = p;
  while (IsBlank(*s)) ++s;
  const char* number = *s == '+' ? s + 1 : s;  // from_chars takes no plus sign
  if (*s == '+' || *s == '-') ++s;
  const char* digits = s;
  while (IsDigit(*s)) ++s;
  bool any = s > digits;
  if (*s == '.') {
    const char* fraction = ++s;
    while (IsDigit(*s)) ++s;
    any = any || s > fraction;
  }
  if (!any) return false;
  if (*s == 'e' || *s == 'E') {
    ++s;
    if (*s == '+' || *s == '-') ++s;
    const char* exponent = s;
    while (IsDigit(*s)) ++s;
    if (s == exponent) return false;
  }
  if (*s != '\0' && !IsBlank(*s)) return false;
  // Correctly rounded, as sscanf is; out of range (1e999) is left to sscanf.
  const std::from_chars_result result = std::from_chars(number, s, value);
  if (result.ec != std::errc() || result.ptr != s) return false;
  p = s;
  return true;
}

// What sscanf(text, "%d %lg %lg") keeps of a laboratory line, without
// sscanf's per-call set-up: long laboratory sections read several times
// faster. The test number is read with a checked conversion (a number outside
// int does not scan); two plain numbers after it are read at once, and
// anything else by sscanf itself, so the kept lines and values are exactly
// sscanf's. Must run in the C locale.
// `after` receives the text after the third value.
bool ScanLabLine(const char* text, double& sig3, double& sig1, const char*& after) {
  int number;
  const char* rest;
  if (!ScanInt(text, number, &rest)) return false;
  const char* p = rest;
  if (ScanPlainReal(p, sig3) && ScanPlainReal(p, sig1)) {
    after = p;
    return true;
  }
  int consumed = 0;
  if (std::sscanf(rest, "%lg %lg%n", &sig3, &sig1, &consumed) != 2) return false;
  after = rest + consumed;
  return true;
}

// Whether the text after a laboratory line's values is the left-out mark:
// the mark as its one word, blanks around it.
bool IsLeftOutMark(const char* after) {
  if (!IsBlank(*after)) return false;
  while (IsBlank(*after)) ++after;
  const std::size_t length = std::strlen(kLabLeftOutMark);
  if (std::strncmp(after, kLabLeftOutMark, length) != 0) return false;
  after += length;
  while (IsBlank(*after)) ++after;
  return *after == '\0';
}

}  // namespace

LabPairs ReadLabLines(CLineReader& reader, long long n, std::vector<bool>* leftOut) {
  CNumericLocale cLocale;
  LabPairs pairs;
  std::string line;
  if (leftOut != nullptr) leftOut->clear();
  // Stop at the end of the stream: a count far beyond the file adds nothing more.
  for (long long i = 0; i < n && reader.ReadLine(line); ++i) {
    double sig3, sig1;
    const std::string value = ValueText(line);
    const char* after = nullptr;
    if (ScanLabLine(value.c_str(), sig3, sig1, after)) {
      pairs.push_back({sig3, sig1});
      if (leftOut != nullptr) leftOut->push_back(IsLeftOutMark(after));
    }
  }
  return pairs;
}

void ReadDocument(std::istream& in, CHoekBrownModel& model, std::string& title, DocumentReading* reading) {
  CLineReader lines(in);
  CValueReader values(lines);
  DocumentReading seen;
  if (reading != nullptr) seen.maxLabLines = reading->maxLabLines;

  double version;
  values.NextReal(version);
  seen.beginsAsDocument = values.BeganAsDocument();
  title = values.Next();

  int units;
  if (values.NextInt(units)) {
    model.SetUnits(units);
    seen.unitsRead = true;
    seen.units = units;
  }

  // Each group stops at its first line that does not parse; the next group
  // starts with the following line.
  double sigci, GSI, mi, D;
  if (values.NextReal(sigci) && values.NextReal(GSI) && values.NextReal(mi) && values.NextReal(D))
    model.SetInputs(sigci, mi, GSI, D);

  int application;
  double sig3max, gamma, H;
  if (values.NextInt(application) && values.NextReal(sig3max) && values.NextReal(gamma) && values.NextReal(H)) {
    model.SetApplication(application, sig3max, gamma, H);
    seen.applicationRead = true;
    seen.application = application;
  }

  int n;
  if (values.NextInt(n) && n > 0) seen.labCount = n;
  if (seen.labCount > seen.maxLabLines) {
    seen.labLinesSkipped = true;
  } else if (seen.labCount > 0) {
    std::vector<bool> leftOut;
    const LabPairs pairs = ReadLabLines(lines, n, &leftOut);
    if (!pairs.empty()) {
      model.SetLabData(pairs);
      model.SetLabLeftOut(leftOut);
    }
  }
  if (reading != nullptr) *reading = seen;
}

bool SaveDocumentFile(const std::string& path, const CHoekBrownModel& model, const std::string& title,
                      std::string& error) {
  return WriteFileAtomically(path, WriteDocumentText(model, title), error);
}

bool LoadDocumentFile(const std::string& path, CHoekBrownModel& model, std::string& title, std::string& error,
                      DocumentReading* reading) {
  CInputFile file;
  if (!file.Open(path, error)) return false;
  ReadDocument(file.Stream(), model, title, reading);
  return file.ReadSucceeded(error);
}
