// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/CPythonAnalysis.h"

#include <charconv>
#include <cmath>

#include "document/CTessaraDoc.h"
#include "document/DocumentCheck.h"
#include "document/DocumentFile.h"
#include "model/AnalysisInputs.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "model/UnitSystem.h"

namespace {

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// "test pair 2 (nan, 20) is not finite" for the first pair that is not, as the
// laboratory fit names it; empty when every value is finite.
std::string NonFiniteLabPair(const LabPairs& pairs) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const LabPair& p = pairs[i];
    if (std::isfinite(p.sig3) && std::isfinite(p.sig1)) continue;
    return "test pair " + std::to_string(i + 1) + " (" + ShortestText(p.sig3) + ", " + ShortestText(p.sig1) +
           ") is not finite";
  }
  return std::string();
}

}  // namespace

std::string ShortestText(double value) {
  // NaN is answered by hand because to_chars may add a sign or a payload to it. The shortest form
  // of any other double needs at most 24 characters, so the buffer is large enough and the error
  // code need not be read.
  if (std::isnan(value)) return "nan";
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

CPythonAnalysis::CPythonAnalysis() : analysis_{CHoekBrownModel(), kDefaultProjectTitle} {}

bool CPythonAnalysis::Gather(const std::string& what, std::string& error) {
  if (!GatherReportValues(analysis_.model, kReportPlotPoints, values_)) {
    error = what + "has an application outside 0 to 3: no report";
    return false;
  }
  const std::vector<std::string> bad = NonFiniteValues(values_);
  if (!bad.empty()) {
    error = what + "has values that are not finite: " + Joined(bad);
    return false;
  }
  return true;
}

std::unique_ptr<CPythonAnalysis> CPythonAnalysis::Make(const AnalysisArguments& a, std::string& error) {
  if (a.units < 0 || a.units > 2) {
    error = NotAUnitSystemText(std::to_string(a.units));
    return nullptr;
  }
  if (a.application < 0 || a.application > 3) {
    error = NotAnApplicationText(std::to_string(a.application));
    return nullptr;
  }
  // A new unit system brings its own sigci, unit weight and height.
  AnalysisInputs inputs = DefaultInputs(static_cast<int>(a.units));
  inputs.sigci = a.sigci;
  inputs.GSI = a.GSI;
  inputs.mi = a.mi;
  inputs.D = a.D;
  inputs.application = static_cast<Application>(a.application);
  // Without one, a Custom analysis keeps the General rule's sig3max.
  inputs.sig3max = a.sig3max;
  inputs.unitWeight = a.gamma.value_or(inputs.unitWeight);
  inputs.height = a.height.value_or(inputs.height);
  // The side bar's ranges and order, on one line as quarzel-cli gives them; the
  // values not given are the new analysis's, which lie in them.
  const auto typed = [](InputField, double value) { return ShortestText(value); };
  if (const std::optional<InputRefusal> refusal =
          CheckInputs(inputs, InputScope::kAll, typed)) {
    error = refusal->Text();
    return nullptr;
  }
  // The document writes a line break in a title as a blank: a title that would
  // not read back as given is refused instead.
  if (a.title && a.title->find_first_of("\r\n") != std::string::npos) {
    error = "title: a title is one line and holds no line break.";
    return nullptr;
  }
  const std::string badPair = NonFiniteLabPair(a.labData);
  if (!badPair.empty()) {
    error = "lab_data: " + badPair;
    return nullptr;
  }

  std::unique_ptr<CPythonAnalysis> analysis(new CPythonAnalysis);
  CHoekBrownModel& model = analysis->analysis_.model;
  Apply(inputs, model);
  model.SetLabData(a.labData);
  if (a.title) analysis->analysis_.title = *a.title;
  // Inputs in range can still overflow (a sigci near the largest double).
  if (!analysis->Gather("the analysis ", error)) return nullptr;
  return analysis;
}

std::unique_ptr<CPythonAnalysis> CPythonAnalysis::Read(const std::string& path, std::string& error,
                                                       ReadFailure& failure) {
  std::unique_ptr<CPythonAnalysis> analysis(new CPythonAnalysis);
  CTessaraDoc document;
  if (!document.Load(path, error)) {
    failure = ReadFailure::kFile;
    return nullptr;
  }
  failure = ReadFailure::kContent;
  analysis->analysis_ = document.analysis();
  // The reader keeps whatever parses; what the side bar would refuse typed is
  // no analysis here (the desktop asks instead).
  std::vector<std::string> problems = document.loadProblems();
  const std::string badPair = NonFiniteLabPair(analysis->Model().GetLabData());
  if (!badPair.empty()) problems.push_back(badPair);
  if (!problems.empty()) {
    error = path + ": " + JoinedProblems(problems);
    return nullptr;
  }
  if (!analysis->Gather(path + ": the analysis ", error)) return nullptr;
  return analysis;
}

AnalysisArguments CPythonAnalysis::Arguments() const {
  AnalysisArguments a;
  const CHoekBrownModel& model = Model();
  model.GetInputs(a.sigci, a.mi, a.GSI, a.D);
  int application = 0;
  double sig3max = 0, gamma = 0, H = 0;
  model.GetApplication(application, sig3max, gamma, H);
  a.units = model.GetUnits();
  a.application = application;
  // Only Custom takes sig3max as given; the others work it out again.
  if (application == kCustom) a.sig3max = sig3max;
  a.gamma = gamma;
  a.height = H;
  a.title = TitleBytes();
  a.labData = model.GetLabData();
  return a;
}

bool CPythonAnalysis::operator==(const CPythonAnalysis& other) const {
  const AnalysisArguments a = Arguments(), b = other.Arguments();
  const auto samePairs = [](const LabPairs& x, const LabPairs& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (x[i].sig3 != y[i].sig3 || x[i].sig1 != y[i].sig1) return false;
    return true;
  };
  return a.sigci == b.sigci && a.GSI == b.GSI && a.mi == b.mi && a.D == b.D && a.units == b.units &&
         a.application == b.application && a.sig3max == b.sig3max && a.gamma == b.gamma && a.height == b.height &&
         a.title == b.title && samePairs(a.labData, b.labData);
}

bool CPythonAnalysis::Save(const std::string& path, std::string& error) const {
  // The file writer itself, not the document's Save, which records what it wrote:
  // an analysis is shared by the caller's threads and never changes.
  return SaveDocumentFile(path, Model(), TitleBytes(), error);
}

std::string CPythonAnalysis::Report() const { return CopyDataText(values_); }

bool CPythonAnalysis::CheckEnvelopeCount(const WholeNumber& n, std::string& error) {
  if (n.Within(1, kMaxEnvelopePoints)) return true;
  error = "n: " + n.text + FormatC(" is out of range. Please enter a whole number from 1 to %lld.", kMaxEnvelopePoints);
  return false;
}

bool CPythonAnalysis::Envelope(int n, double* table, std::string& error) const {
  // The first point that is not finite, if any; the rest are written all the same.
  int bad = -1;
  CFailureEnvelope::ForEachPoint(CFailureEnvelope::SpanOf(Model()), n, [table, &bad](int i, const EnvelopePoint& p) {
    double* row = table + 4 * static_cast<std::size_t>(i);
    row[0] = p.sig3;
    row[1] = p.sig1;
    row[2] = p.sigN;
    row[3] = p.tau;
    if (bad < 0 && !(std::isfinite(p.sig3) && std::isfinite(p.sig1) && std::isfinite(p.sigN) && std::isfinite(p.tau)))
      bad = i;
  });
  if (bad < 0) return true;
  const double* row = table + 4 * static_cast<std::size_t>(bad);
  error = FormatC("the analysis has an envelope point that is not finite: point %zu (sig3 %g, sig1 %g, sigN %g, tau %g)",
                  static_cast<std::size_t>(bad) + 1, row[0], row[1], row[2], row[3]);
  return false;
}
