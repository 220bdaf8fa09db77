// fit: mi and sigci fitted to the test pairs of a laboratory file.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/LabDataReaders.h"
#include "document/LabFileImport.h"
#include "model/CNumericLocale.h"
#include "model/LabFitReason.h"

int RunFit(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"units"}, {}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  long units = 0;
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);

  // A Corevex file in another unit is converted, as "Convert data to current
  // unit system": the unit system stays.
  const std::string& path = args.Positional()[0];
  LabFileImport import;
  if (!ReadLabFile(path, static_cast<int>(units), kChoiceConvertData, import, error)) return Failure(error);
  if (import.pairs.size() < 2) return Failure("fewer than 2 test pairs in " + path);

  double mi = 0, sigci = 0;
  if (!FitLabPairs(import.pairs, static_cast<int>(units), mi, sigci, error)) return Failure(error);
  if (!WriteStdout(FormatC("mi\t%.17g\nsigci\t%.17g\n", mi, sigci))) return Failure("cannot write to standard output");
  return 0;
}
