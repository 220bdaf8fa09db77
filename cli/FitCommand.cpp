// fit: mi and sigci fitted to the test pairs of a laboratory file.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/LabDataReaders.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

namespace {

std::string OneLine(const char* message) {
  std::string text = message;
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace

int ReadLabFile(const std::string& path, int units, int unitsChoice, LabPairs& pairs, int& newUnits) {
  newUnits = kNoUnitsChange;
  const int kind = LabFileKindOf(path);
  std::string error;
  const auto cannotOpen = [&path, &error]() { return Failure("cannot open " + path + ": " + error); };
  switch (kind) {
    case kLabFileCorevex: {
      CorevexReadResult read;
      if (!ReadCorevexFile(path, units, read, error)) return cannotOpen();
      if (read.status == kCorevexHeaderIncomplete)
        return Failure("cannot read " + path + ": no Corevex header line with five fields");
      if (read.status != kCorevexOk) return Failure(OneLine(CorevexMessage(read.status)));
      CorevexImport import = ApplyUnitsChoice(read, units, unitsChoice);
      pairs = std::move(import.pairs);
      newUnits = import.newUnits;
      return -1;
    }
    case kLabFileComma:
      return ReadCommaFile(path, pairs, error) ? -1 : cannotOpen();
    case kLabFileTab:
      return ReadTabFile(path, pairs, error) ? -1 : cannotOpen();
    case kLabFileDocument:
      return ReadLabDocumentFile(path, pairs, error) ? -1 : cannotOpen();
    default:
      return Failure("cannot read " + path + ": not a .cvx, .csv, .txt or .qzl file");
  }
}

std::string NoFitReason(const CHoekBrownModel& model, const std::string& path) {
  if (model.GetLabCount() < 2) return "fewer than 2 test pairs in " + path;
  if (!model.LabConfiningStressesVary())
    return "every test in " + path + " has the same confining stress: mi and sigci cannot be told apart";
  const int unfittable = model.FirstUnfittableLabPair();
  if (unfittable < 0) return std::string();
  const double sig3 = model.LabSig3()[static_cast<size_t>(unfittable)];
  const double sig1 = model.LabSig1()[static_cast<size_t>(unfittable)];
  const bool finite = std::isfinite(sig3) && std::isfinite(sig1);
  return "the fit did not converge: test pair " + std::to_string(unfittable + 1) + FormatC(" (%g, %g) ", sig3, sig1) +
         (finite ? "is too large to fit" : "is not finite");
}

int RunFit(const CliWords& words) {
  if (std::find(words.begin(), words.end(), "--into") != words.end()) return RunFitInto(words);
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"units"}, {}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  long units = 0;
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);

  LabPairs pairs;
  int newUnits = kNoUnitsChange;
  // As "Convert data to current unit system": the unit system stays.
  const int status = ReadLabFile(args.Positional()[0], static_cast<int>(units), kChoiceConvertData, pairs, newUnits);
  if (status >= 0) return status;

  CHoekBrownModel model;
  model.SetUnits(static_cast<int>(units));
  model.SetLabData(pairs);
  const std::string noFit = NoFitReason(model, args.Positional()[0]);
  if (!noFit.empty()) return Failure(noFit);
  double mi = 0, sigci = 0;
  if (!model.FitLabData(mi, sigci)) return Failure("the fit did not converge");
  if (!WriteStdout(FormatC("mi\t%.17g\nsigci\t%.17g\n", mi, sigci))) return Failure("cannot write to standard output");
  return 0;
}
