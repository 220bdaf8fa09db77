// SPDX-License-Identifier: GPL-3.0-or-later
// uncertainty: the results table of a sampled run over one analysis.

#include <climits>
#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/CTessaraDoc.h"
#include "report/ResultTable.h"
#include "uncertainty/DistributionText.h"
#include "uncertainty/ResultsCsv.h"
#include "uncertainty/UncertaintyRun.h"

namespace {

// The option of each input, in the order of UncertainInput.
constexpr const char* kInputOptions[kInputCount] = {"sigci", "gsi", "mi", "d"};
// The upper end of --threads, whose help text repeats the number. The lower end is 0, which stands
// for every core.
constexpr long kMaxThreadOption = 256;

// {"mb": {"unit": "", "mean": ..., ...}, ...}: every output with its unit.
std::string ResultsJson(const UncertaintyResult& result, const std::string& stressUnit) {
  // These names pair by position with the values array in the loop below, and the inner loop runs
  // to 7. A statistic added or moved must change in all three places.
  static const char* const kStatistics[] = {"mean", "sd", "min", "p5", "p50", "p95", "max"};
  std::string text = "{";
  for (int o = 0; o < kOutputCount; ++o) {
    const Summary& s = result.summaries[static_cast<std::size_t>(o)];
    const double values[] = {s.mean, s.sd, s.minimum, s.p5, s.p50, s.p95, s.maximum};
    // The separator goes before each entry, not after it, so the last one has no trailing comma.
    // The first output starts with a newline and a space, each later one with a comma ahead of
    // them.
    text += (o ? ",\n " : "\n ") + JsonString(kOutputNames[o]) +
            ": {\"unit\": " + JsonString(OutputUnit(static_cast<UncertainOutput>(o), stressUnit));
    for (int k = 0; k < 7; ++k) text += ", " + JsonString(kStatistics[k]) + ": " + ShortestNumber(values[k]);
    text += "}";
  }
  return text + "\n}\n";
}

}  // namespace

// The command line is checked as far as it can be before the file is read; the distributions have
// to wait, since they need the values of the analysis. The RunUncertainty called further down with
// a model and settings is the overload that does the sampling, not this function calling itself.
int RunUncertainty(const CliWords& words) {
  CCliArgs args("uncertainty", CommandDescription("uncertainty"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  args.Value("samples", "N", "samples, 1 to 1000000 (default 10000)");
  args.Value("seed", "S", "the random seed (default 1)");
  args.Flag("lhs", "Latin hypercube sampling instead of Monte Carlo");
  for (const char* input : kInputOptions) args.Value(input, "DIST", std::string("the distribution of ") + input);
  args.Value("threads", "N", "threads, 0 (every core, the default) to 256");
  args.Value("out", "RESULTS.csv", "also write the results as CSV (- for standard output, instead of the table)");
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  UncertaintySettings settings;
  // Integer works on long; the values go back into the settings, in their own types, after the
  // ranges are checked.
  long samples = settings.samples, seed = static_cast<long>(settings.seed), threads = settings.threads;
  if (!args.Integer("samples", 1, kMaxSamples, samples, error) || !args.Integer("seed", 0, LONG_MAX, seed, error) ||
      !args.Integer("threads", 0, kMaxThreadOption, threads, error))
    return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  const std::string& path = args.Positional()[0];
  const std::string out = args.Text("out", "");
  // Checked only when --out is given, as the results otherwise go to standard output alone.
  if (args.Has("out") && (status = RefuseOutputOverInputs(out, {path}, "analysis file")) >= 0) return status;
  CTessaraDoc doc;
  if ((status = LoadAnalysis(path, doc)) >= 0) return status;

  // Each distribution's mean is the analysis value; an input without its
  // option stays fixed there.
  double analysis[kInputCount];
  // The arguments are in the order sigci, mi, GSI, D, which is not the order of kInputOptions. The
  // named indices keep analysis[j] and kInputOptions[j] on the same input.
  doc.model().GetInputs(analysis[kInputSigci], analysis[kInputMi], analysis[kInputGSI], analysis[kInputD]);
  for (int j = 0; j < kInputCount; ++j) {
    // An input may be left out, and so may all four: unlike the report's run, this command does
    // not insist on one distribution.
    if (!args.Has(kInputOptions[j])) continue;
    if (!ParseDistribution(static_cast<UncertainInput>(j), args.Text(kInputOptions[j], ""), analysis[j],
                           settings.inputs[static_cast<std::size_t>(j)], error))
      return UsageError(error);
  }
  // The casts lose nothing: samples and threads are held to ranges that fit an int, and the seed
  // is not negative.
  settings.samples = static_cast<int>(samples);
  settings.seed = static_cast<std::uint64_t>(seed);
  settings.threads = static_cast<int>(threads);
  settings.method = args.Has("lhs") ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;

  UncertaintyResult result;
  // Whatever remains refused lies in the file's own values (results that are
  // not finite): a failure, not a usage error.
  if (RunUncertainty(doc.model(), settings, result, error) != RunStatus::kDone)
    return Failure(ShownName(path) + ": " + error);
  const std::string unit = doc.model().StressUnitLabel(false);
  // The CSV is written in addition to the output chosen by --format, so --out R.csv --format json
  // gives the file and the JSON text. With --out - the CSV already went to standard output, and
  // returning here keeps a second table from following it.
  if (args.Has("out")) {
    if ((status = WriteOutput(out, ResultsCsvText(result, unit))) >= 0) return status;
    if (IsStdStream(out)) return 0;
  }
  // The same CSV text serves --out and --format csv. Text is what remains when the format is
  // neither CSV nor JSON.
  const std::string text = format == ResultFormat::kCsv    ? ResultsCsvText(result, unit)
                           : format == ResultFormat::kJson ? ResultsJson(result, unit)
                                                           : ResultsTableText(result, unit);
  if (!WriteStdout(text)) return Failure("cannot write to standard output");
  return 0;
}
