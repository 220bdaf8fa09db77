#include "document/DocumentFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "document/CInputFile.h"
#include "document/CLineReader.h"
#include "document/CSafeFileWriter.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

const char* const kDefaultProjectTitle = "Analysis of Rock Strength using Quarzel";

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
  for (int i = 0; i < n; ++i)
    text += FormatC("%d %lg %lg\n", i + 1, sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]);
  return text;
}

namespace {

// The value text of the next line, and the parsers the groups use.
class CValueReader {
 public:
  explicit CValueReader(CLineReader& lines) : lines_(lines) {}
  const std::string& Next() {
    lines_.ReadLine(line_);
    value_ = ValueText(line_);
    return value_;
  }
  bool NextReal(double& v) { return ScanC(Next().c_str(), "%lg", &v) == 1; }
  bool NextInt(int& v) { return ScanC(Next().c_str(), "%d", &v) == 1; }

 private:
  CLineReader& lines_;
  std::string line_;
  std::string value_;
};

}  // namespace

namespace {

// What sscanf(text, "%d %lg %lg") gives for a laboratory line, without
// sscanf's per-call set-up: long laboratory sections read several times faster.
// Must run in the C locale. The quick path takes every line sscanf takes with
// the same values, but sscanf also takes a few it refuses (a number cut short
// such as "2e" or "0x1p" counts as 2 or 1 there), so a refused line is scanned
// once more with sscanf itself.
bool ScanLabLine(const char* text, double& sig3, double& sig1) {
  char* end = nullptr;
  std::strtol(text, &end, 10);
  if (end != text) {
    const char* p = end;
    sig3 = std::strtod(p, &end);
    if (end != p) {
      p = end;
      sig1 = std::strtod(p, &end);
      if (end != p) return true;
    }
  }
  int number;
  return std::sscanf(text, "%d %lg %lg", &number, &sig3, &sig1) == 3;
}

}  // namespace

LabPairs ReadLabLines(CLineReader& reader, long long n) {
  CNumericLocale cLocale;
  LabPairs pairs;
  std::string line;
  // Stop at the end of the stream: a count far beyond the file adds nothing more.
  for (long long i = 0; i < n && reader.ReadLine(line); ++i) {
    double sig3, sig1;
    if (ScanLabLine(ValueText(line).c_str(), sig3, sig1)) pairs.push_back({sig3, sig1});
  }
  return pairs;
}

void ReadDocument(std::istream& in, CHoekBrownModel& model, std::string& title) {
  CLineReader lines(in);
  CValueReader values(lines);

  double version;
  values.NextReal(version);
  title = values.Next();

  int units;
  if (values.NextInt(units)) model.SetUnits(units);

  // Each group stops at its first line that does not parse; the next group
  // starts with the following line.
  double sigci, GSI, mi, D;
  if (values.NextReal(sigci) && values.NextReal(GSI) && values.NextReal(mi) && values.NextReal(D))
    model.SetInputs(sigci, mi, GSI, D);

  int application;
  double sig3max, gamma, H;
  if (values.NextInt(application) && values.NextReal(sig3max) && values.NextReal(gamma) && values.NextReal(H))
    model.SetApplication(application, sig3max, gamma, H);

  int n;
  if (values.NextInt(n) && n > 0) {
    const LabPairs pairs = ReadLabLines(lines, n);
    if (!pairs.empty()) {
      std::vector<double> sig3, sig1;
      sig3.reserve(pairs.size());
      sig1.reserve(pairs.size());
      for (const LabPair& p : pairs) {
        sig3.push_back(p.sig3);
        sig1.push_back(p.sig1);
      }
      model.SetLabData(static_cast<int>(pairs.size()), sig3.data(), sig1.data());
    }
  }
}

bool SaveDocumentFile(const std::string& path, const CHoekBrownModel& model, const std::string& title,
                      std::string& error) {
  return WriteFileAtomically(path, WriteDocumentText(model, title), error);
}

bool LoadDocumentFile(const std::string& path, CHoekBrownModel& model, std::string& title, std::string& error) {
  CInputFile file;
  if (!file.Open(path, error)) return false;
  ReadDocument(file.Stream(), model, title);
  return file.ReadSucceeded(error);
}
