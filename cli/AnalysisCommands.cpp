// report, compute and envelope: the numbers of one analysis.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "model/CNumericLocale.h"
#include "report/ReportValues.h"

namespace {

// Point count of a new view, which a report's envelope count follows.
constexpr int kDefaultPlotPoints = 100;

// Loads FILE.qzl, the single positional word, into doc; status or -1 when loaded.
int LoadSingleFile(const CCliArgs& args, CTessaraDoc& doc) {
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  const std::string& path = args.Positional()[0];
  std::string error;
  if (!doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);
  return -1;
}

int PrintReport(CTessaraDoc& doc) {
  const std::string text = CopyDataText(doc.model(), kDefaultPlotPoints);
  if (text.empty()) return Failure("the analysis has an application outside 0 to 3: no report");
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}

}  // namespace

int RunReport(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {}, {}, error)) return UsageError(error);
  CTessaraDoc doc;
  const int status = LoadSingleFile(args, doc);
  return status >= 0 ? status : PrintReport(doc);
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

  // SetInputs leaves sig3max at sigci/4: the application follows it.
  model.SetInputs(sigci, mi, GSI, D);
  model.SetApplication(static_cast<int>(application), sig3max, gamma, H);
  doc.setTitle(args.Text("title", doc.title()));

  if (args.Has("out")) {
    const std::string out = args.Text("out", "");
    if (!doc.Save(out, error)) return Failure("cannot write " + out + ": " + error);
  }
  return PrintReport(doc);
}

int RunEnvelope(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"points"}, {}, error)) return UsageError(error);
  long points = kDefaultPlotPoints;
  if (!args.Integer("points", 1, 10000000, points, error)) return UsageError(error);
  CTessaraDoc doc;
  const int status = LoadSingleFile(args, doc);
  if (status >= 0) return status;

  const CFailureEnvelope envelope(doc.model(), static_cast<int>(points));
  std::string text;
  for (const EnvelopePoint& p : envelope.Points())
    text += FormatC("%.17g\t%.17g\t%.17g\t%.17g\n", p.sig3, p.sig1, p.sigN, p.tau);
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}
