// modulus and gsi: the estimates an engineer checks an analysis against.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "document/CTessaraDoc.h"
#include "estimates/EstimateRanges.h"
#include "estimates/EstimatesText.h"
#include "model/CNumericLocale.h"

using namespace quarzel;

namespace {

// A given option checked against its estimate field; false with the usage status.
bool Refused(const CCliArgs& args, const char* option, EstimateField field, double& value, int& status) {
  // True means the caller must stop and return status, with the usage message already printed. An
  // absent option gives false and leaves value as it was.
  std::string error;
  if (!args.Real(option, value, error)) {
    status = UsageError(error);
    return true;
  }
  // The Has test comes first so that a caller's preset value is never range-checked as if the user
  // had typed it.
  if (!args.Has(option) || CheckEstimateInput(field, value, error)) return false;
  status = UsageError(error);
  return true;
}

// The five joint-condition tables as the gsi options take them.
std::string JointClassList() {
  std::string text;
  for (int p = 0; p < kJointParameterCount; ++p) {
    const JointParameterTable& table = JointConditionTable(static_cast<JointParameter>(p));
    text += FormatC("--%s (%s):\n", table.name, table.title);
    // The k printed here is the number RunGsi accepts for the option, from 0 to count - 1, so the
    // list and the parser must keep the same table order.
    for (int k = 0; k < table.count; ++k)
      text += FormatC("  %d  %s (rating %d)\n", k, table.classes[k].description, table.classes[k].rating);
  }
  return text;
}

}  // namespace

int RunModulus(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"ei", "mr", "rock"}, {}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  // The three options are rival sources for one intact modulus. None of them is allowed too, and
  // intact then stays None().
  const int given = (args.Has("ei") ? 1 : 0) + (args.Has("mr") ? 1 : 0) + (args.Has("rock") ? 1 : 0);
  if (given > 1) return UsageError("give at most one of --ei, --mr and --rock");

  IntactModulusChoice intact = IntactModulusChoice::None();
  double value = 0;
  int status = 0;
  // Both checks share one variable, which works because at most one option was given: with --mr
  // 400 the first call leaves value at 0 and the second stores 400.
  if (Refused(args, "ei", EstimateField::kIntactModulus, value, status) ||
      Refused(args, "mr", EstimateField::kModulusRatio, value, status))
    return status;
  if (args.Has("ei")) intact = IntactModulusChoice::Typed(value);
  if (args.Has("mr")) intact = IntactModulusChoice::Ratio(value);
  if (args.Has("rock")) {
    // The lookup comes before the document is loaded, so an unknown rock name is a usage error
    // (status 2) even when the file is unreadable too.
    const ModulusRatioEntry* entry = FindModulusRatio(args.Text("rock", ""));
    if (entry == nullptr) return UsageError("--rock \"" + args.Text("rock", "") + "\" is not in the modulus-ratio table");
    intact = IntactModulusChoice::FromTable(*entry);
  }

  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if (!doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);
  // What is refused here came from the file: its values were never checked.
  ModulusEstimates estimates;
  if (!EstimateRockMassModulus(doc.model(), intact, estimates, error)) return Failure(path + ": " + error);
  if (!WriteStdout(ModulusEstimatesText(estimates))) return Failure("cannot write to standard output");
  return 0;
}

int RunGsi(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"jcond89", "rqd", "persistence", "aperture", "roughness", "infilling", "weathering"},
                  {"list"}, error))
    return UsageError(error);
  if (!args.Positional().empty()) return UsageError("unexpected argument \"" + args.Positional()[0] + "\"");
  // Handled before the checks for required options, so --list works without --rqd; any other
  // options given with it are ignored.
  if (args.Has("list")) return WriteStdout(JointClassList()) ? 0 : Failure("cannot write to standard output");

  // Counts how many of the five rating options are present; the checks below need none or all of
  // them.
  int ratings = 0;
  for (int p = 0; p < kJointParameterCount; ++p)
    ratings += args.Has(JointConditionTable(static_cast<JointParameter>(p)).name) ? 1 : 0;
  if (!args.Has("rqd")) return UsageError("--rqd is required");
  // Equality refuses two cases at once: both forms given (true == true) and neither given (false
  // == false). A partial set of ratings without --jcond89 passes here and is caught by the next
  // check.
  if (args.Has("jcond89") == (ratings > 0))
    return UsageError("give --jcond89, or the five ratings --persistence --aperture --roughness --infilling --weathering");
  if (ratings > 0 && ratings < kJointParameterCount)
    return UsageError("give all five ratings --persistence --aperture --roughness --infilling --weathering");

  double jcond89 = 0, RQD = 0;
  int status = 0;
  // Without --jcond89 the variable stays 0, which is never used, since the branch below then takes
  // the ratings.
  if (Refused(args, "jcond89", EstimateField::kJCond89, jcond89, status) ||
      Refused(args, "rqd", EstimateField::kRQD, RQD, status))
    return status;
  QuantifiedGsiResult result;
  if (args.Has("jcond89")) {
    if (!EstimateQuantifiedGsi(jcond89, RQD, result, error)) return UsageError(error);
  } else {
    JointClassChoice classes{};
    for (int p = 0; p < kJointParameterCount; ++p) {
      const JointParameterTable& table = JointConditionTable(static_cast<JointParameter>(p));
      // All five options are known to be present by now, so this 0 never stands in for a missing
      // rating.
      long k = 0;
      if (!args.Integer(table.name, 0, table.count - 1, k, error)) return UsageError(error);
      classes[static_cast<std::size_t>(p)] = static_cast<int>(k);
    }
    if (!EstimateQuantifiedGsi(classes, RQD, result, error)) return UsageError(error);
  }
  if (!WriteStdout(QuantifiedGsiText(result))) return Failure("cannot write to standard output");
  return 0;
}
