/*
 * Builds a document from arguments or from a file, gathers its report values once, and hands out
 * the object only if that succeeds. Make() checks its arguments before it touches a model, Read()
 * relies on the document's loader, and both finish in Gather(). Report() then uses the stored
 * values, while Save() and Envelope() go back to the document. The two agree because nothing here
 * changes the document after Gather().
 */
#include "python/CPythonAnalysis.h"

#include <charconv>
#include <cmath>

#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "model/UnitSystem.h"

namespace {

// The side bar's refusal of one value, on one line as quarzel-cli gives it.
bool Refused(InputField field, int application, double value, std::string& error) {
  // Returns true for a refusal and leaves error untouched otherwise. NaN gets its own wording, and
  // both wordings end with the range's rule.
  const InputRange& range = RangeOf(field);
  if (InRange(range, value)) return false;
  const std::string name = InputFieldName(field, application);
  const std::string text = ShortestText(value);
  error = (std::isnan(value) ? NotANumberText(name, text) : OutOfRangeText(name, text)) + " " + RangeRule(range);
  return true;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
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

CPythonAnalysis::CPythonAnalysis() : doc_(std::make_unique<CTessaraDoc>()) {}

// The text in what starts the message and has to end in a space: Read() passes "PATH: the analysis
// ", which gives "PATH: the analysis has values that are not finite: ...".
bool CPythonAnalysis::Gather(const std::string& what, std::string& error) {
  if (!GatherReportValues(doc_->model(), kReportPlotPoints, values_)) {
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
  // Checked as long long before the cast to int: 4294967296 would otherwise turn into 0 and pass
  // as MPa.
  if (a.units < 0 || a.units > 2) {
    error = "units: " + std::to_string(a.units) + " is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).";
    return nullptr;
  }
  if (a.application < 0 || a.application > 3) {
    error = "application: " + std::to_string(a.application) +
            " is not an application. Please choose 0 (General), 1 (Tunnels), 2 (Slopes) or 3 (Custom).";
    return nullptr;
  }
  const int application = static_cast<int>(a.application);
  // The side bar's order; sig3max, unit weight and height only when given.
  if (Refused(InputField::kSigci, application, a.sigci, error) ||
      Refused(InputField::kGSI, application, a.GSI, error) || Refused(InputField::kMi, application, a.mi, error) ||
      Refused(InputField::kD, application, a.D, error) ||
      (a.sig3max && Refused(InputField::kSig3max, application, *a.sig3max, error)) ||
      (a.gamma && Refused(InputField::kUnitWeight, application, *a.gamma, error)) ||
      (a.height && Refused(InputField::kHeight, application, *a.height, error)))
    return nullptr;

  // make_unique cannot reach the private constructor, hence the plain new.
  std::unique_ptr<CPythonAnalysis> analysis(new CPythonAnalysis);
  CHoekBrownModel& model = analysis->doc_->model();
  // A new unit system brings its own sigci, unit weight and height.
  model.SetUnits(static_cast<int>(a.units));
  int unused = 0;
  double sig3max = 0, gamma = 0, H = 0;
  // Read after SetUnits() and before SetApplication(), so that gamma and H hold the new unit
  // system's defaults. The other two results are not used.
  model.GetApplication(unused, sig3max, gamma, H);
  // SetInputs leaves sig3max at sigci/4, which a Custom analysis without one keeps.
  model.SetInputs(a.sigci, a.mi, a.GSI, a.D);
  // With sigci 30 and no sig3max, a Custom analysis passes 30 / 4 = 7.5 here, so GetSig3max() must
  // be called after SetInputs().
  model.SetApplication(application, a.sig3max.value_or(model.GetSig3max()), a.gamma.value_or(gamma),
                       a.height.value_or(H));
  // Inputs in range can still overflow (a sigci near the largest double).
  if (!analysis->Gather("the analysis ", error)) return nullptr;
  return analysis;
}

std::unique_ptr<CPythonAnalysis> CPythonAnalysis::Read(const std::string& path, std::string& error, bool& fileError) {
  std::unique_ptr<CPythonAnalysis> analysis(new CPythonAnalysis);
  std::string reason;
  fileError = !analysis->doc_->Load(path, reason);
  if (fileError) {
    error = "cannot open " + path + ": " + reason;
    return nullptr;
  }
  if (!analysis->Gather(path + ": the analysis ", error)) return nullptr;
  return analysis;
}

bool CPythonAnalysis::Save(const std::string& path, std::string& error) const {
  std::string reason;
  if (doc_->Save(path, reason)) return true;
  error = "cannot write " + path + ": " + reason;
  return false;
}

std::string CPythonAnalysis::Report() const { return CopyDataText(values_); }

bool CPythonAnalysis::Envelope(long long n, std::vector<EnvelopePoint>& points, std::string& error) const {
  if (n < 1 || n > kMaxEnvelopePoints) {
    error = FormatC("n: %lld is out of range. Please enter a whole number from 1 to %lld.", n, kMaxEnvelopePoints);
    return false;
  }
  const CFailureEnvelope envelope(doc_->model(), static_cast<int>(n));
  // The points are scanned before the caller's vector is written, so it stays as it was when one
  // is refused. The message counts from 1: index 0 is point 1.
  for (std::size_t i = 0; i < envelope.Points().size(); ++i) {
    const EnvelopePoint& p = envelope.Points()[i];
    if (std::isfinite(p.sig3) && std::isfinite(p.sig1) && std::isfinite(p.sigN) && std::isfinite(p.tau)) continue;
    error = FormatC("the analysis has an envelope point that is not finite: point %zu (sig3 %g, sig1 %g, sigN %g, tau %g)",
                    i + 1, p.sig3, p.sig1, p.sigN, p.tau);
    return false;
  }
  points = envelope.Points();
  return true;
}
