// uncertainty: the results table of a sampled run over one analysis.

#include <climits>
#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "uncertainty/DistributionText.h"
#include "uncertainty/ResultsCsv.h"
#include "uncertainty/UncertaintyRun.h"

using namespace quarzel;

namespace {

// The option of each input, in the order of UncertainInput.
constexpr const char* kInputOptions[kInputCount] = {"sigci", "gsi", "mi", "d"};
constexpr long kMaxThreadOption = 256;

}  // namespace

int RunUncertainty(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"samples", "seed", "sigci", "gsi", "mi", "d", "threads", "out"}, {"lhs"}, error))
    return UsageError(error);
  UncertaintySettings settings;
  long samples = settings.samples, seed = static_cast<long>(settings.seed), threads = settings.threads;
  if (!args.Integer("samples", 1, kMaxSamples, samples, error) || !args.Integer("seed", 0, LONG_MAX, seed, error) ||
      !args.Integer("threads", 0, kMaxThreadOption, threads, error))
    return UsageError(error);
  CTessaraDoc doc;
  const int status = LoadSingleFile(args, doc);
  if (status >= 0) return status;
  const std::string& path = args.Positional()[0];
  if (args.Has("out")) {
    const int refused = RefuseOutputOverInput(args.Text("out", ""), path, "analysis file");
    if (refused >= 0) return refused;
  }

  // Each distribution's mean is the analysis value; an input without its
  // option stays fixed there.
  double analysis[kInputCount];
  doc.model().GetInputs(analysis[kInputSigci], analysis[kInputMi], analysis[kInputGSI], analysis[kInputD]);
  for (int j = 0; j < kInputCount; ++j) {
    if (!args.Has(kInputOptions[j])) continue;
    if (!ParseDistribution(static_cast<UncertainInput>(j), args.Text(kInputOptions[j], ""), analysis[j],
                           settings.inputs[static_cast<std::size_t>(j)], error))
      return UsageError(error);
  }
  settings.samples = static_cast<int>(samples);
  settings.seed = static_cast<std::uint64_t>(seed);
  settings.threads = static_cast<int>(threads);
  settings.method = args.Has("lhs") ? SamplingMethod::kLatinHypercube : SamplingMethod::kMonteCarlo;

  UncertaintyResult result;
  // Whatever remains refused lies in the file's own values (a fixed input
  // outside its range, results that are not finite): a failure, not a usage error.
  if (RunUncertainty(doc.model(), settings, result, error) != RunStatus::kDone) return Failure(path + ": " + error);
  if (args.Has("out")) {
    const std::string out = args.Text("out", "");
    if (!WriteFileAtomically(out, ResultsCsvText(result), error)) return Failure("cannot write " + out + ": " + error);
  }
  if (!WriteStdout(ResultsTableText(result, doc.model().StressUnitLabel(false))))
    return Failure("cannot write to standard output");
  return 0;
}
