// SPDX-License-Identifier: GPL-3.0-or-later
// fit LABFILE --into DOC.qzl --out OUT.qzl [--convert]: the lab data dialog's
// Import and Apply for batch work. The laboratory file's pairs become the
// document's laboratory data, mi and sigci are fitted to them and stored
// under Apply's rules, and the document is written to OUT.qzl. When a rule
// refuses the fit, its message is the error and nothing is written.

#include <optional>
#include <string>
#include <vector>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "document/LabDataReaders.h"
#include "model/UnitConversion.h"
#include "model/CNumericLocale.h"
#include "model/LabFitApply.h"
#include "model/LabFitStatistics.h"
#include "report/ResultTable.h"

namespace {

// Apply's messages span lines in a message box; on standard error they take one.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace

int RunFitInto(const CliWords& words) {
  CCliArgs args("fit", CommandDescription("fit"));
  args.Words("LABFILE", "the laboratory file (- for standard input, with --type)");
  args.Value("into", "DOC.qzl", "the document the fit is applied to (- for standard input)");
  args.Value("out", "OUT.qzl", "where the document is written (- for standard output)");
  args.Value("type", "cvx|csv|txt|qzl", "read LABFILE as this kind, whatever its name");
  args.Flag("convert", "convert Corevex data to the document's unit system");
  DeclareFitChoices(args);
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  if (args.Positional().size() != 1) return UsageError("expected one laboratory data file");
  if (!args.Has("out")) return UsageError("fit --into needs --out OUT.qzl");
  const std::string& labFile = args.Positional()[0];
  const std::string into = args.Text("into", "");
  const std::string out = args.Text("out", "");
  int kind;
  if ((status = ReadLabKind(args, labFile, kind)) >= 0) return status;
  // A slip in the order of the names would replace the test data with a
  // document; the document itself may be replaced by its fitted self.
  if ((status = RefuseRepeatedStandardInput({labFile, into})) >= 0) return status;
  if ((status = RefuseOutputOverInputs(out, {labFile}, "laboratory data file")) >= 0) return status;

  CTessaraDoc doc;
  if ((status = LoadAnalysis(into, doc)) >= 0) return status;
  CHoekBrownModel& model = doc.model();

  // The units question of a Corevex file: --convert keeps the document's unit
  // system; otherwise the document takes the file's, as the question's
  // preselected answer does (the analysis is converted to that system, as the
  // dialog's switch converts it).
  LabPairs pairs;
  int newUnits = kNoUnitsChange;
  const int choice = args.Has("convert") ? kChoiceConvertData : kChoiceMatchData;
  status = ReadLabFile(labFile, kind, model.GetUnits(), choice, pairs, newUnits);
  if (status >= 0) return status;
  if (pairs.empty()) return Failure("no test data were found in " + ShownName(labFile));
  if (newUnits != kNoUnitsChange) ConvertToUnitSystem(model, newUnits);

  // The pairs as the dialog's grid shows them, which is what its fit reads and
  // what the document file keeps.
  for (LabPair& pair : pairs) pair = {AsDisplayedLabValue(pair.sig3), AsDisplayedLabValue(pair.sig1)};
  model.SetLabData(pairs);
  // The tests left out stay in the document, marked; the fit is of the tests used.
  std::vector<bool> leftOut;
  std::optional<double> knownSigci;
  if ((status = ReadFitChoices(args, model.GetLabCount(), leftOut, knownSigci)) >= 0) return status;
  model.SetLabLeftOut(leftOut);

  // A failed fit shows 0 and 0, which Apply refuses; the reason comes first.
  double mi = 0, sigci = 0;
  const LabFitResult fit = FitLabTests(model, knownSigci, " in " + ShownName(labFile));
  if (fit.fitted) {
    mi = fit.statistics.mi;
    sigci = fit.statistics.sigci;
  } else {
    Failure(fit.reason);
  }
  mi = AsDisplayedFit(mi);
  sigci = AsDisplayedFit(sigci);
  const std::string refusal = LabFitRefusal(mi, sigci);
  if (!refusal.empty()) return Failure(OneLine(refusal));

  StoreLabFit(model, mi, sigci);
  if ((status = WriteOutput(out, WriteDocumentText(doc.model(), doc.title()))) >= 0) return status;
  // The document is the output; the fit's lines after it would spoil it.
  if (IsStdStream(out)) return 0;
  if (!WriteStdout(FitText(mi, sigci, model.StressUnitLabel(false), format, "mi\t%.3f\nsigci\t%.3f\n")))
    return Failure("cannot write to standard output");
  return 0;
}
