// fit: mi and sigci fitted to the test pairs of a laboratory file.

#include <cmath>
#include <string>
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

// Reads the pairs with the reader the extension chooses, in unit system `units`.
// Returns -1 when pairs were read, or the exit status of a failure.
int ReadPairs(const std::string& path, int units, LabPairs& pairs) {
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
      // As "Convert data to current unit system": the unit system stays.
      pairs = ApplyUnitsChoice(read, units, kChoiceConvertData).pairs;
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

}  // namespace

int RunFit(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"units"}, {}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  long units = 0;
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);

  LabPairs pairs;
  const int status = ReadPairs(args.Positional()[0], static_cast<int>(units), pairs);
  if (status >= 0) return status;
  if (pairs.size() < 2) return Failure("fewer than 2 test pairs in " + args.Positional()[0]);

  CHoekBrownModel model;
  model.SetUnits(static_cast<int>(units));
  model.SetLabData(pairs);
  double mi = 0, sigci = 0;
  const int unfittable = model.FirstUnfittableLabPair();
  if (unfittable >= 0) {
    const LabPair& p = pairs[static_cast<size_t>(unfittable)];
    const bool finite = std::isfinite(p.sig3) && std::isfinite(p.sig1);
    return Failure("the fit did not converge: test pair " + std::to_string(unfittable + 1) +
                   FormatC(" (%g, %g) ", p.sig3, p.sig1) + (finite ? "is too large to fit" : "is not finite"));
  }
  if (!model.FitLabData(mi, sigci)) return Failure("the fit did not converge");
  if (!WriteStdout(FormatC("mi\t%.17g\nsigci\t%.17g\n", mi, sigci))) return Failure("cannot write to standard output");
  return 0;
}
