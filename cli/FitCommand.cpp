// SPDX-License-Identifier: GPL-3.0-or-later
// fit: mi and sigci fitted to the test pairs of a laboratory file.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/LabDataReaders.h"
#include "document/LabFileImport.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "model/LabFitReason.h"
#include "model/LabFitStatistics.h"
#include "report/LabFitTable.h"
#include "report/ResultTable.h"

// Returns -1 with pairs and newUnits set, or the exit status of a failure with both left
// untouched. A kind of kLabFileNone has the kind worked out from the input path.
int ReadLabFile(const std::string& path, int kind, int units, int unitsChoice, LabPairs& pairs, int& newUnits) {
  LabFileImport import;
  std::string message;
  const std::string input = InputPath(path);
  if (!ReadLabFile(input, kind == kLabFileNone ? LabFileKindOf(input) : kind, units, unitsChoice, import, message)) {
    // The reader names the path it opened; the user gave "-".
    const std::size_t at = IsStdStream(path) ? message.find(input) : std::string::npos;
    // Only the first mention of the opened path is replaced, and only for standard input; a
    // message that does not contain it is passed on unchanged.
    if (at != std::string::npos) message.replace(at, input.size(), ShownName(path));
    return Failure(message);
  }
  pairs = std::move(import.pairs);
  newUnits = import.newUnits;
  return -1;
}

// On success kind may still be kLabFileNone, which tells ReadLabFile to go by the path. An absent
// --type matches none of the names and passes; one that is given but not listed is refused.
int ReadLabKind(const CCliArgs& args, const std::string& file, int& kind) {
  kind = kLabFileNone;
  const std::string type = args.Text("type", "");
  if (type == "cvx") kind = kLabFileCorevex;
  else if (type == "csv") kind = kLabFileComma;
  else if (type == "txt") kind = kLabFileTab;
  else if (type == "qzl") kind = kLabFileDocument;
  else if (args.Has("type")) return UsageError("--type must be cvx, csv, txt or qzl, not \"" + type + "\"");
  // Standard input has no file name to take the kind from.
  if (kind == kLabFileNone && IsStdStream(file))
    return UsageError("a laboratory file on standard input needs --type cvx|csv|txt|qzl");
  return -1;
}

std::string NoFitReason(const CHoekBrownModel& model, const std::string& path) {
  return NoLabFitReason(model, " in " + ShownName(path));
}

// "fit ... --into" (or "--into=DOC") before the end of the options.
bool AsksForInto(const CliWords& words) {
  // This looks at the raw words because it runs before any parsing: the two forms of fit declare
  // different options, so the form must be known first.
  for (const std::string& word : words) {
    // What follows "--" is a file name, even if it reads "--into".
    if (word == "--") return false;
    // Searching backwards from position 0 tests the start of the word alone: "--into=a.qzl"
    // matches and "--intox" does not.
    if (word == "--into" || word.rfind("--into=", 0) == 0) return true;
  }
  return false;
}

// The text argument is a printf format used for plain text only. It must take exactly two doubles,
// mi first and then sigci.
std::string FitText(double mi, double sigci, const std::string& stressUnit, ResultFormat format, const char* text) {
  ValueTable table;
  table.Add("mi", mi, "");
  table.Add("sigci", sigci, stressUnit);
  switch (format) {
    case ResultFormat::kCsv: return ValueTableCsv(table);
    case ResultFormat::kJson: return ValueTableJson(table);
    case ResultFormat::kText: break;
  }
  return FormatC(text, mi, sigci);
}

void DeclareFitChoices(CCliArgs& args) {
  args.Value("exclude", "N,M,...", "leave these tests out of the fit (numbers from 1, as the grid shows them)");
  args.Value("sigci", "X", "sigci is known to be X: fit mi alone");
}

// The count must be that of the tests already in the model, because leftOut gets one entry for
// each. An empty sigci on return means that both values are to be fitted.
int ReadFitChoices(const CCliArgs& args, int count, std::vector<bool>& leftOut, std::optional<double>& sigci) {
  leftOut.assign(static_cast<std::size_t>(count), false);
  sigci.reset();
  if (args.Has("sigci")) {
    double value = 0;
    std::string error;
    if (!args.Real("sigci", value, error)) return UsageError(error);
    // Written as a negation so that NaN is refused too; value <= 0 would let it through.
    if (!(value > 0)) return UsageError("--sigci must be a number greater than 0, not \"" + args.Text("sigci", "") + "\"");
    sigci = value;
  }
  if (!args.Has("exclude")) return -1;
  const std::string list = args.Text("exclude", "");
  const std::string refusal = "--exclude takes test numbers from 1 to " + std::to_string(count) +
                              " separated by commas, not \"" + list + "\"";
  // For "3,5" the first word ends at the comma at 1 and start becomes 2; no comma follows, so "5"
  // is the last word. A trailing comma, as in "3,", leaves an empty word, which is refused.
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Digits only, at most nine of them: no sign, blank or exponent.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
      return UsageError(refusal);
    // Nine digits give at most 999999999, which fits even a 32-bit long, so the conversion cannot
    // throw.
    const long number = std::stol(word);
    if (number < 1 || number > count) return UsageError(refusal);
    // Test 1 is entry 0. A number given twice just sets the same mark again, and leaving out every
    // test is not refused here.
    leftOut[static_cast<std::size_t>(number - 1)] = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return -1;
}

std::string FitStatisticsText(const LabFitStatistics& statistics, const std::string& stressUnit,
                              ResultFormat format, const char* text) {
  switch (format) {
    case ResultFormat::kCsv: return ValueTableCsv(LabFitValueTable(statistics, stressUnit));
    case ResultFormat::kJson: return ValueTableJson(LabFitValueTable(statistics, stressUnit));
    case ResultFormat::kText: break;
  }
  return FormatC(text, statistics.mi, statistics.sigci) + LabFitRowsText(statistics, stressUnit);
}

int RunFit(const CliWords& words) {
  // This must come before parsing, as RunFitInto declares --out and --convert, which are not
  // declared below.
  if (AsksForInto(words)) return RunFitInto(words);
  CCliArgs args("fit", CommandDescription("fit"));
  args.Words("FILE", "the laboratory file (- for standard input, with --type)");
  args.Value("units", "0|1|2", "the unit system of the fit: 0 MPa (default), 1 ksf, 2 ksi");
  args.Value("type", "cvx|csv|txt|qzl", "read the file as this kind, whatever its name");
  // Declared but never read here, since a command line with this option has already gone to
  // RunFitInto.
  args.Value("into", "DOC.qzl", "apply the fit to this document (see above)");
  DeclareFitChoices(args);
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  long units = 0;
  if (!args.Integer("units", 0, 2, units, error)) return UsageError(error);
  const std::string& file = args.Positional()[0];
  int kind;
  if ((status = ReadLabKind(args, file, kind)) >= 0) return status;

  LabPairs pairs;
  int newUnits = kNoUnitsChange;
  // As "Convert data to current unit system": the unit system stays.
  status = ReadLabFile(file, kind, static_cast<int>(units), kChoiceConvertData, pairs, newUnits);
  if (status >= 0) return status;

  CHoekBrownModel model;
  model.SetUnits(static_cast<int>(units));
  model.SetLabData(pairs);
  std::vector<bool> leftOut;
  std::optional<double> knownSigci;
  // The lab data must be in the model by now, since its count sets the range of --exclude, and the
  // marks must be set before the fit reads them.
  if ((status = ReadFitChoices(args, model.GetLabCount(), leftOut, knownSigci)) >= 0) return status;
  model.SetLabLeftOut(leftOut);
  const LabFitResult fit = FitLabTests(model, knownSigci, " in " + ShownName(file));
  if (!fit.fitted) return Failure(fit.reason);
  // Seventeen significant digits are enough to read the same double back.
  if (!WriteStdout(
          FitStatisticsText(fit.statistics, model.StressUnitLabel(false), format, "mi\t%.17g\nsigci\t%.17g\n")))
    return Failure("cannot write to standard output");
  return 0;
}
