// fit: mi and sigci fitted to the test pairs of a laboratory file.

#include <algorithm>
#include <string>
#include <utility>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/LabDataReaders.h"
#include "document/LabFileImport.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "model/LabFitReason.h"

// The inner call picks the overload by its last two argument types, a LabFileImport and a message.
// On failure pairs and newUnits are left untouched.
int ReadLabFile(const std::string& path, int units, int unitsChoice, LabPairs& pairs, int& newUnits) {
  LabFileImport import;
  std::string message;
  if (!ReadLabFile(path, units, unitsChoice, import, message)) return Failure(message);
  pairs = std::move(import.pairs);
  newUnits = import.newUnits;
  return -1;
}

std::string NoFitReason(const CHoekBrownModel& model, const std::string& path) {
  return NoLabFitReason(model, " in " + path);
}

int RunFit(const CliWords& words) {
  // Looked for before parsing, since the parser below would refuse --into as unknown; RunFitInto
  // parses the same words afresh with its own options.
  if (std::find(words.begin(), words.end(), "--into") != words.end()) return RunFitInto(words);
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"units"}, {}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  long units = 0;
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);

  LabPairs pairs;
  // Filled by the call but not used afterwards, as the model takes the units given on the command
  // line.
  int newUnits = kNoUnitsChange;
  // As "Convert data to current unit system": the unit system stays.
  const int status = ReadLabFile(args.Positional()[0], static_cast<int>(units), kChoiceConvertData, pairs, newUnits);
  if (status >= 0) return status;

  CHoekBrownModel model;
  model.SetUnits(static_cast<int>(units));
  model.SetLabData(pairs);
  // Asked before the fit so that unusable data get their specific reason, naming the file, instead
  // of the general message below.
  const std::string noFit = NoFitReason(model, args.Positional()[0]);
  if (!noFit.empty()) return Failure(noFit);
  double mi = 0, sigci = 0;
  if (!model.FitLabData(mi, sigci)) return Failure("the fit did not converge");
  // 17 significant digits let a reader recover exactly the same doubles.
  if (!WriteStdout(FormatC("mi\t%.17g\nsigci\t%.17g\n", mi, sigci))) return Failure("cannot write to standard output");
  return 0;
}
