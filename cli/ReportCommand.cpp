// SPDX-License-Identifier: GPL-3.0-or-later
// report ... --out REPORT.pdf|.odt|.html: the analysis report of one or more
// documents, and the report of a batch's units. Built with the desktop
// libraries only (the plots are the plot scene's).

#include <QGuiApplication>

#include <climits>
#include <memory>
#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/CliGuiApplication.h"
#include "cli/ReportCommand.h"
#include "document/CTessaraDoc.h"
#include "pagesetup/PaperSizes.h"
#include "report/ReportValues.h"
#include "reportdoc/AnalysisReport.h"
#include "settings/CRegistryKey.h"
#include "uncertainty/DistributionText.h"

namespace {

// The option of each input's distribution, in the order of UncertainInput, as
// the uncertainty command names them.
constexpr const char* kInputOptions[kInputCount] = {"sigci", "gsi", "mi", "d"};

}  // namespace

// An option added here that only a report takes must also go into the list of ReportOptionsGiven.
// If it belongs to the sampled run, it goes into the check at the end of ReadReportRequest too.
void DeclareReportOptions(CCliArgs& args) {
  args.Value("out", "REPORT", "write the analysis report instead: .pdf, .odt or .html by the extension");
  args.Flag("modulus", "the report: add the modulus estimates (Hoek and Diederichs 2006)");
  args.Flag("uncertainty", "the report: add a sampled run over the distributions of --sigci --gsi --mi --d");
  for (const char* input : kInputOptions)
    args.Value(input, "DIST", std::string("the report's uncertainty run: the distribution of ") + input);
  // The limits written here are only text; UncertaintyOf enforces them, through kMaxSamples for
  // the upper one.
  args.Value("samples", "N", "the report's uncertainty run: samples, 1 to 1000000 (default 10000)");
  args.Value("seed", "S", "the report's uncertainty run: the random seed (default 1)");
  args.Flag("lhs", "the report's uncertainty run: Latin hypercube sampling instead of Monte Carlo");
  args.Flag("date", "the report: write the date (SOURCE_DATE_EPOCH's when set)");
  args.Flag("grayscale", "the report: draw the plots in grayscale");
  args.Value("paper", "a4|letter", "the report's paper (PDF; default the one chosen in Page Setup, else A4)");
}

bool ReportOptionsGiven(const CCliArgs& args) {
  // Every option of DeclareReportOptions except --out, which is left to the caller to look at.
  for (const char* name : {"modulus", "uncertainty", "sigci", "gsi", "mi", "d", "samples", "seed", "lhs", "date",
                           "grayscale", "paper"})
    if (args.Has(name)) return true;
  return false;
}

// Fills the parts of the request that hold for the whole report and leaves its analyses to
// RunReportDocument. It returns -1 to carry on, else the exit status of a usage error already
// told. After -1 the format holds a value, which is why the caller may dereference it.
int ReadReportRequest(const CCliArgs& args, ReportRequest& request, std::optional<ReportFormat>& format) {
  const std::string out = args.Text("out", "");
  format = ReportFormatOfPath(out);
  if (!format) return UsageError("the report must end in .pdf, .odt or .html, not \"" + out + "\"");
  request.paper = RememberedPaper(CRegistryKey()).value_or(QPageSize::A4);
  // Only two papers are offered here, so a remembered A3, for instance, becomes A4, while Letter
  // is kept. An explicit --paper then overrides the remembered one.
  if (request.paper != QPageSize::Letter) request.paper = QPageSize::A4;
  if (args.Has("paper")) {
    const std::string name = args.Text("paper", "");
    if (name == "a4") request.paper = QPageSize::A4;
    else if (name == "letter") request.paper = QPageSize::Letter;
    else return UsageError("--paper must be a4 or letter, not \"" + name + "\"");
  }
  request.modulus = args.Has("modulus");
  request.date = args.Has("date");
  request.display.grayscale = args.Has("grayscale");
  request.uncertainty = args.Has("uncertainty");
  // Without --uncertainty these options would have no effect, so giving one, such as --lhs alone,
  // is refused rather than ignored.
  for (const char* name : {"sigci", "gsi", "mi", "d", "samples", "seed", "lhs"})
    if (args.Has(name) && !request.uncertainty)
      return UsageError(std::string("--") + name + " belongs to the report's uncertainty run (--uncertainty)");
  return -1;
}

// Turns the options into the settings of one document's sampled run. It is called once per
// document because the distributions are parsed against that document's own inputs: --gsi normal:5
// means 50 with a deviation of 5 for a GSI of 50, and 65 with the same deviation for a GSI of 65.
// When --uncertainty is absent, out is left as it was and -1 tells the caller to go on.
int UncertaintyOf(const CCliArgs& args, const CTessaraDoc& doc, const std::string& path,
                  std::optional<UncertaintySettings>& out) {
  if (!args.Has("uncertainty")) return -1;
  UncertaintySettings settings;
  std::string error;
  // Integer works on long, so the defaults are copied into long variables and cast back to the
  // types of the settings once the ranges have been checked.
  long samples = settings.samples, seed = static_cast<long>(settings.seed);
  if (!args.Integer("samples", 1, kMaxSamples, samples, error) ||
      !args.Integer("seed", 0, LONG_MAX, seed, error))
    return UsageError(error);
  double analysis[kInputCount];
  // GetInputs takes mi before GSI, while kInputOptions has gsi before mi. Indexing by the named
  // constants puts each value where the loop below looks for it; filling the array in argument
  // order would swap the two.
  doc.model().GetInputs(analysis[kInputSigci], analysis[kInputMi], analysis[kInputGSI],
                        analysis[kInputD]);
  bool varied = false;
  for (int j = 0; j < kInputCount; ++j) {
    if (!args.Has(kInputOptions[j])) continue;
    // Set as soon as an option is given, whatever distribution it names.
    varied = true;
    if (!ParseDistribution(static_cast<UncertainInput>(j), args.Text(kInputOptions[j], ""),
                                    analysis[j], settings.inputs[static_cast<std::size_t>(j)], error))
      return UsageError(ShownName(path) + ": " + error);
  }
  // Tested after the loop, so an error in a distribution that was given is told first.
  if (!varied) return UsageError("--uncertainty needs the distribution of one input at least (--sigci, --gsi, --mi, --d)");
  settings.samples = static_cast<int>(samples);
  // The range check above keeps the seed at 0 or more, so the cast to unsigned does not change it.
  settings.seed = static_cast<std::uint64_t>(seed);
  settings.method = args.Has("lhs") ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;
  // Assigned only here, after the last check, so a refused run leaves the caller's optional
  // untouched.
  out = settings;
  return -1;
}

// Checks the command line first, then loads the documents one by one, and writes once at the end.
// A document that fails to load or to take its distributions ends the command before WriteReport
// is called, so no report of only some of the files is made.
int RunReportDocument(const CCliArgs& args) {
  ReportRequest request;
  std::optional<ReportFormat> format;
  int status = ReadReportRequest(args, request, format);
  if (status >= 0) return status;
  const std::string out = args.Text("out", "");
  if (IsStdStream(out)) return UsageError("--out must name a report file");
  if (args.Positional().empty()) return UsageError("expected one document file at least");
  // Done before any file is loaded or written, so that --out cannot replace one of the analyses
  // being reported.
  if ((status = RefuseOutputOverInputs(out, args.Positional(), "analysis file")) >= 0) return status;
  // Created after the checks of the command line, so these errors are told without starting the
  // GUI side, and held to the end of the function because WriteReport needs it for the plots.
  const std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  for (const std::string& path : args.Positional()) {
    // Shared, because the analysis pushed into the request keeps the document until the report is
    // written, after this loop step has ended.
    auto doc = std::make_shared<CTessaraDoc>();
    // With the values, an analysis whose results are not finite is refused
    // as by every command that reports them.
    ReportValues values;
    if ((status = LoadAnalysis(path, *doc, &values)) >= 0) return status;
    // The file's name, without the folders it was found in.
    const QString shown = QString::fromStdString(ShownName(path));
    // The uncertainty starts empty and UncertaintyOf fills it just below, if asked for.
    ReportAnalysis analysis{doc, shown.section(QLatin1Char('/'), -1), std::nullopt};
    if ((status = UncertaintyOf(args, *doc, path, analysis.uncertainty)) >= 0) return status;
    // Added in the order of the command line, and only when complete.
    request.analyses.push_back(std::move(analysis));
  }
  std::string error;
  if (!WriteReport(request, out, *format, error)) return Failure(ShownName(out) + ": " + error);
  return 0;
}
