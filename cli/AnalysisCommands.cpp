// report, compute and envelope: the numbers of one analysis.

#include <cmath>
#include <string>
#include <vector>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "report/ReportValues.h"

namespace {

// Point count of a new view, which a report's envelope count follows.
constexpr int kDefaultPlotPoints = 100;

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// The report's values, or the status of a failure: an application outside
// 0..3, or values that are not finite (printing "nan" and exiting 0 would pass
// a broken analysis off as a result). `what` names the analysis in messages.
int GatherFiniteValues(CTessaraDoc& doc, const std::string& what, ReportValues& values) {
  if (!GatherReportValues(doc.model(), kDefaultPlotPoints, values))
    return Failure(what + "has an application outside 0 to 3: no report");
  const std::vector<std::string> bad = NonFiniteValues(values);
  if (!bad.empty()) return Failure(what + "has values that are not finite: " + Joined(bad));
  return -1;
}

int PrintReport(const ReportValues& values) {
  if (!WriteStdout(CopyDataText(values))) return Failure("cannot write to standard output");
  return 0;
}

// Checks a given option against the side bar's range of its field; the usage
// status with the side bar's message when it is outside.
bool OutsideRange(const CCliArgs& args, const char* option, InputField field, int application, double value,
                  int& status) {
  const InputRange& range = RangeOf(field);
  if (!args.Has(option) || InRange(range, value)) return false;
  status = UsageError(OutOfRangeText(InputFieldName(field, application), args.Text(option, "")) + " " + RangeRule(range));
  return true;
}

}  // namespace

int LoadSingleFile(const CCliArgs& args, CTessaraDoc& doc) {
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  const std::string& path = args.Positional()[0];
  std::string error;
  if (!doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);
  return -1;
}

int RunReport(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {}, {}, error)) return UsageError(error);
  CTessaraDoc doc;
  int status = LoadSingleFile(args, doc);
  if (status >= 0) return status;
  ReportValues values;
  status = GatherFiniteValues(doc, args.Positional()[0] + ": the analysis ", values);
  return status >= 0 ? status : PrintReport(values);
}

int RunCompute(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"sigci", "gsi", "mi", "d", "units", "application", "sig3max", "gamma", "height", "title", "out"},
                  {}, error))
    return UsageError(error);
  if (!args.Positional().empty()) return UsageError("unexpected argument \"" + args.Positional()[0] + "\"");

  // A new document without the remembered unit system, so that output never
  // depends on the user's settings.
  CTessaraDoc doc;
  CHoekBrownModel& model = doc.model();
  long units = model.GetUnits();
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);
  model.SetUnits(static_cast<int>(units));

  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  int currentApplication;
  double sig3max, gamma, H;
  model.GetApplication(currentApplication, sig3max, gamma, H);
  long application = currentApplication;
  if (!args.Real("sigci", sigci, error) || !args.Real("gsi", GSI, error) || !args.Real("mi", mi, error) ||
      !args.Real("d", D, error) || !args.Integer("application", 0, 3, application, error) ||
      !args.Real("sig3max", sig3max, error) || !args.Real("gamma", gamma, error) || !args.Real("height", H, error))
    return UsageError(error);

  // The side bar's ranges, in the side bar's order.
  const int app = static_cast<int>(application);
  int status = 0;
  if (OutsideRange(args, "sigci", InputField::kSigci, app, sigci, status) ||
      OutsideRange(args, "gsi", InputField::kGSI, app, GSI, status) ||
      OutsideRange(args, "mi", InputField::kMi, app, mi, status) ||
      OutsideRange(args, "d", InputField::kD, app, D, status) ||
      OutsideRange(args, "sig3max", InputField::kSig3max, app, sig3max, status) ||
      OutsideRange(args, "gamma", InputField::kUnitWeight, app, gamma, status) ||
      OutsideRange(args, "height", InputField::kHeight, app, H, status))
    return status;

  // SetInputs leaves sig3max at sigci/4, which a Custom analysis without
  // --sig3max keeps, as a new Custom analysis in the side bar does.
  model.SetInputs(sigci, mi, GSI, D);
  if (!args.Has("sig3max")) sig3max = model.GetSig3max();
  model.SetApplication(app, sig3max, gamma, H);
  doc.setTitle(args.Text("title", doc.title()));

  // Inputs in range can still overflow (a sigci near the largest double):
  // such an analysis is neither saved nor printed.
  ReportValues values;
  status = GatherFiniteValues(doc, "the analysis ", values);
  if (status >= 0) return status;
  if (args.Has("out")) {
    const std::string out = args.Text("out", "");
    if (!doc.Save(out, error)) return Failure("cannot write " + out + ": " + error);
  }
  return PrintReport(values);
}

int RunEnvelope(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"points"}, {}, error)) return UsageError(error);
  long points = kDefaultPlotPoints;
  if (!args.Integer("points", 1, 10000000, points, error)) return UsageError(error);
  CTessaraDoc doc;
  int status = LoadSingleFile(args, doc);
  if (status >= 0) return status;
  const std::string what = args.Positional()[0] + ": the analysis ";
  ReportValues values;
  status = GatherFiniteValues(doc, what, values);
  if (status >= 0) return status;

  const CFailureEnvelope envelope(doc.model(), static_cast<int>(points));
  std::string text;
  int index = 0;
  for (const EnvelopePoint& p : envelope.Points()) {
    ++index;
    if (!std::isfinite(p.sig3) || !std::isfinite(p.sig1) || !std::isfinite(p.sigN) || !std::isfinite(p.tau))
      return Failure(what + "has an envelope point that is not finite: point " + std::to_string(index) +
                     FormatC(" (sig3 %g, sig1 %g, sigN %g, tau %g)", p.sig3, p.sig1, p.sigN, p.tau));
    text += FormatC("%.17g\t%.17g\t%.17g\t%.17g\n", p.sig3, p.sig1, p.sigN, p.tau);
  }
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}
