// SPDX-License-Identifier: GPL-3.0-or-later
// report, compute and envelope: the numbers of one analysis.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "model/AnalysisInputs.h"
#include "model/CFailureEnvelope.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "report/ReportValues.h"
#include "report/ResultTable.h"
#ifdef QUARZEL_CLI_RENDER
#include "cli/ReportCommand.h"
#endif

namespace {

// Point count of a new view, which a report's envelope count follows.
constexpr int kDefaultPlotPoints = 100;

// The text is built whole before any of it goes out, and csv and json share one value table, so
// both carry the same values. Returns the exit status: 0, or Failure's when the write fails.
int PrintReport(const ReportValues& values, ResultFormat format) {
  std::string text;
  switch (format) {
    case ResultFormat::kText: text = CopyDataText(values); break;
    case ResultFormat::kCsv: text = ValueTableCsv(ReportValueTable(values)); break;
    case ResultFormat::kJson: text = ValueTableJson(ReportValueTable(values)); break;
  }
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}

// The option that gives a field's value.
const char* OptionOf(InputField field) {
  switch (field) {
    case InputField::kSigci: return "sigci";
    case InputField::kGSI: return "gsi";
    case InputField::kMi: return "mi";
    case InputField::kD: return "d";
    case InputField::kSig3max: return "sig3max";
    case InputField::kUnitWeight: return "gamma";
    case InputField::kHeight: return "height";
  }
  // Reached only by a value outside the enumerators; having no default lets a compiler warn when a
  // new field lacks its option.
  return "";
}

// One document file, the single positional word.
int OneDocument(const CCliArgs& args) {
  // -1 means carry on; zero or more is an exit status for the caller to return. No word and two
  // words are both refused.
  return args.Positional().size() == 1 ? -1 : UsageError("expected one document file");
}

}  // namespace

void DeclareFormat(CCliArgs& args) {
  args.Value("format", "text|csv|json",
             "text (the default), csv (a header, one line per value, a unit column) or json");
}

// Sets format and returns -1 when the name is known, otherwise returns the usage error's status,
// after which format must not be read. An absent option counts as text.
int ReadFormat(const CCliArgs& args, ResultFormat& format) {
  const std::string name = args.Text("format", "text");
  return ResultFormatNamed(name, format) ? -1 : UsageError(ResultFormatRefusal(name));
}

// Two outputs share this command: with --out in a rendering build the whole job passes to
// RunReportDocument, otherwise the report is printed. For the printed report the options are
// settled before the file is loaded, so a mistyped one costs no reading.
int RunReport(const CliWords& words) {
  CCliArgs args("report", CommandDescription("report"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  DeclareFormat(args);
#ifdef QUARZEL_CLI_RENDER
  DeclareReportOptions(args);
#endif
  int status = args.Parse(words);
  if (status >= 0) return status;
#ifdef QUARZEL_CLI_RENDER
  if (args.Has("out")) {
    if (args.Has("format")) return UsageError("--format is for the report on standard output, not --out");
    return RunReportDocument(args);
  }
  // Without --out the document's options would have no effect, so they are refused rather than
  // ignored.
  if (ReportOptionsGiven(args)) return UsageError("the report's options need --out REPORT.pdf|.odt|.html");
#endif
  ResultFormat format;
  // The || runs ReadFormat first and stops at the first refusal; past this line format is set and
  // Positional() holds exactly one word.
  if ((status = ReadFormat(args, format)) >= 0 || (status = OneDocument(args)) >= 0) return status;
  CTessaraDoc doc;
  ReportValues values;
  status = LoadAnalysis(args.Positional()[0], doc, &values);
  return status >= 0 ? status : PrintReport(values, format);
}

// Starts from a new document, overlays the options given, checks the result and only then saves or
// prints. Nothing is written until the inputs are in range and the results finite.
int RunCompute(const CliWords& words) {
  CCliArgs args("compute", CommandDescription("compute"));
  args.Value("sigci", "X", "intact uniaxial compressive strength (stress unit)");
  args.Value("gsi", "X", "Geological Strength Index");
  args.Value("mi", "X", "intact rock constant mi");
  args.Value("d", "X", "disturbance factor D");
  args.Value("units", "0|1|2", "unit system: 0 MPa, 1 ksf, 2 ksi");
  args.Value("application", "0|1|2|3", "0 General, 1 Tunnels, 2 Slopes, 3 Custom");
  args.Value("sig3max", "X", "a Custom analysis's sig3max");
  args.Value("gamma", "X", "unit weight");
  args.Value("height", "X", "tunnel depth or slope height");
  args.Value("title", "T", "the project title");
  args.Value("out", "FILE.qzl", "also save the analysis (- for standard output, instead of the report)");
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  if (!args.Positional().empty()) return UsageError("unexpected argument \"" + args.Positional()[0] + "\"");

  // A new document without the remembered unit system, so that output never
  // depends on the user's settings.
  CTessaraDoc doc;
  CHoekBrownModel& model = doc.model();
  // Integer and Real leave their variable alone when the option is absent, so each variable is
  // filled with its default first.
  long units = model.GetUnits();
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);
  model.SetUnits(static_cast<int>(units));

  // The unit system is set before this read, so the starting values are those the model holds
  // under the chosen units.
  AnalysisInputs inputs = InputsOf(model);
  // Integer fills a long, so the enumeration passes through one and is cast back below, once the
  // range 0 to 3 has been checked.
  long application = inputs.application;
  double sig3max = *inputs.sig3max;
  if (!args.Real("sigci", inputs.sigci, error) || !args.Real("gsi", inputs.GSI, error) ||
      !args.Real("mi", inputs.mi, error) || !args.Real("d", inputs.D, error) ||
      !args.Integer("application", 0, 3, application, error) || !args.Real("sig3max", sig3max, error) ||
      !args.Real("gamma", inputs.unitWeight, error) || !args.Real("height", inputs.height, error))
    return UsageError(error);
  inputs.application = static_cast<Application>(application);
  // Without --sig3max a Custom analysis keeps the General rule's, as a new
  // Custom analysis in the side bar does.
  inputs.sig3max = args.Has("sig3max") ? std::optional<double>(sig3max) : std::nullopt;

  // Every value given, in the side bar's ranges and order; the values not
  // given are the new analysis's, which lie in them.
  const auto typed = [&args](InputField field, double) { return args.Text(OptionOf(field), ""); };
  // CheckInputs gets the parsed numbers and, through typed, each option's text as entered, which
  // is empty for one not given.
  if (const std::optional<InputRefusal> refusal =
          CheckInputs(inputs, InputScope::kAll, typed))
    return UsageError(refusal->Text());
  Apply(inputs, model);
  doc.setTitle(args.Text("title", doc.title()));

  // Inputs in range can still overflow (a sigci near the largest double):
  // such an analysis is neither saved nor printed.
  ReportValues values;
  status = GatherFiniteValues(doc, "the analysis ", values);
  if (status >= 0) return status;
  if (args.Has("out")) {
    const std::string out = args.Text("out", "");
    if ((status = WriteOutput(out, WriteDocumentText(doc.model(), doc.title()))) >= 0) return status;
    // The document is the output; a report after it would spoil it.
    if (IsStdStream(out)) return 0;
  }
  return PrintReport(values, format);
}

// Computes the whole envelope, checks it in a first pass over the points and prints it in a
// second.
int RunEnvelope(const CliWords& words) {
  CCliArgs args("envelope", CommandDescription("envelope"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  args.Value("points", "N", "envelope points, 1 to 10000000 (default 100)");
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  long points = kDefaultPlotPoints;
  if (!args.Integer("points", 1, 10000000, points, error)) return UsageError(error);
  if ((status = OneDocument(args)) >= 0) return status;
  CTessaraDoc doc;
  ReportValues values;
  if ((status = LoadAnalysis(args.Positional()[0], doc, &values)) >= 0) return status;
  const std::string what = ShownName(args.Positional()[0]) + ": the analysis ";

  const CFailureEnvelope envelope(doc.model(), static_cast<int>(points));
  const NumberColumns columns{{"sig3", "sig1", "sign", "tau"}, std::vector<std::string>(4, values.stressUnit)};
  // Written in pieces: ten million points would otherwise be held as text whole.
  constexpr std::size_t kPiece = 1 << 20;
  std::string text = NumberColumnsBegin(columns, format, "points");
  int index = 0;
  // This pass comes before any output, so an envelope with a bad point is refused without leaving
  // half a table behind. Points are counted from 1 in the message.
  for (const EnvelopePoint& p : envelope.Points()) {
    ++index;
    if (!std::isfinite(p.sig3) || !std::isfinite(p.sig1) || !std::isfinite(p.sigN) || !std::isfinite(p.tau))
      return Failure(what + "has an envelope point that is not finite: point " + std::to_string(index) +
                     FormatC(" (sig3 %g, sig1 %g, sigN %g, tau %g)", p.sig3, p.sig1, p.sigN, p.tau));
  }
  index = 0;
  for (const EnvelopePoint& p : envelope.Points()) {
    const double row[] = {p.sig3, p.sig1, p.sigN, p.tau};
    // 17 significant digits let a double be read back exactly. The index moves only for csv and
    // json, where it marks the first row; text rows need no such mark.
    text += format == ResultFormat::kText ? FormatC("%.17g\t%.17g\t%.17g\t%.17g\n", p.sig3, p.sig1, p.sigN, p.tau)
                                          : NumberColumnsRow(columns, format, row, index++ == 0);
    // Flushes at 1048576 bytes, so text never holds much more than that plus one row; clear() must
    // follow the write or the piece would be sent twice.
    if (text.size() >= kPiece) {
      if (!WriteStdout(text)) return Failure("cannot write to standard output");
      text.clear();
    }
  }
  // What remains after the last flush goes out with the closing text.
  text += NumberColumnsEnd(format);
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}
