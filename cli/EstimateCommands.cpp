// SPDX-License-Identifier: GPL-3.0-or-later
// modulus and gsi: the estimates an engineer checks an analysis against.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/CTessaraDoc.h"
#include "estimates/EstimateRanges.h"
#include "estimates/EstimatesText.h"
#include "model/CNumericLocale.h"
#include "report/ResultTable.h"

namespace {

// A given option checked against its estimate field; false with the usage status.
bool Refused(const CCliArgs& args, const char* option, EstimateField field, double& value, int& status) {
  std::string error;
  if (!args.Real(option, value, error)) {
    status = UsageError(error);
    return true;
  }
  // An absent option is no refusal, and its value goes unchecked, so a caller must ask Has before
  // it uses the number. True means that status holds the exit status to return.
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
    // The number printed is the index k itself, which RunGsi takes as the option's value and hands
    // to the estimate. Reordering a table's classes would therefore change what a number on the
    // command line selects.
    for (int k = 0; k < table.count; ++k)
      text += FormatC("  %d  %s (rating %d)\n", k, table.classes[k].description, table.classes[k].rating);
  }
  return text;
}

// The estimates as the CSV and JSON of --format: the inputs, then each
// available estimate with its formula and source.
ValueTable ModulusTable(const ModulusEstimates& e) {
  ValueTable table;
  // The cells that the estimates add below follow this order, formula and then source; the three
  // inputs give none.
  table.extraColumns = {"formula", "source"};
  table.Add("sigci", e.sigci, e.stressUnit);
  table.Add("GSI", e.GSI, "");
  table.Add("D", e.D, "");
  // The list holds pointers, so no estimate is copied, and its order is the order of the rows. One
  // that is not available leaves no row, so the number of rows varies.
  for (const ModulusEstimate* estimate : {&e.intactModulus, &e.program, &e.simplified, &e.generalised})
    if (estimate->available)
      table.Add(estimate->name, estimate->value, e.stressUnit, {estimate->formula, estimate->source});
  return table;
}

// A GSI outside the program's range is still reported, with the reason in its note. The JCond89
// row comes from the result, so it is filled in when the five ratings were given instead of the
// number.
ValueTable GsiTable(const QuantifiedGsiResult& r) {
  ValueTable table;
  table.extraColumns = {"note"};
  table.Add("JCond89", r.jcond89, "");
  table.Add("RQD", r.RQD, "%");
  table.Add("GSI", r.GSI, "", {r.inProgramRange ? std::string() : r.programRangeProblem});
  return table;
}

// The result is the command's exit status: 0 once the bytes are written, else what Failure
// returns.
int PrintAs(ResultFormat format, const std::string& text, const ValueTable& table) {
  const std::string bytes = format == ResultFormat::kCsv    ? ValueTableCsv(table)
                            : format == ResultFormat::kJson ? ValueTableJson(table)
                                                            : text;
  return WriteStdout(bytes) ? 0 : Failure("cannot write to standard output");
}

}  // namespace

int RunModulus(const CliWords& words) {
  CCliArgs args("modulus", CommandDescription("modulus"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  args.Value("ei", "X", "the intact rock modulus Ei, typed (stress unit)");
  args.Value("mr", "X", "the modulus ratio MR: Ei = MR x sigci");
  args.Value("rock", "NAME", "the MR the modulus-ratio table proposes for a rock");
  DeclareFormat(args);
  // A negative status means carry on; zero or more is the exit status, returned at once.
  // ReadFormat and LoadAnalysis follow the same convention.
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  // Giving none of the three is allowed: the choice then stays None and the estimate runs without
  // an intact modulus from the command line.
  const int given = (args.Has("ei") ? 1 : 0) + (args.Has("mr") ? 1 : 0) + (args.Has("rock") ? 1 : 0);
  if (given > 1) return UsageError("give at most one of --ei, --mr and --rock");

  IntactModulusChoice intact = IntactModulusChoice::None();
  // One variable serves both options, since the count above lets through at most one of them. With
  // --ei 5000 the first call reads 5000, and the second, for the absent --mr, has to leave it in
  // place.
  double value = 0;
  if (Refused(args, "ei", EstimateField::kIntactModulus, value, status) ||
      Refused(args, "mr", EstimateField::kModulusRatio, value, status))
    return status;
  if (args.Has("ei")) intact = IntactModulusChoice::Typed(value);
  if (args.Has("mr")) intact = IntactModulusChoice::Ratio(value);
  if (args.Has("rock")) {
    // The lookup gives null for a rock that is not in the table, so the entry is tested before it
    // is dereferenced.
    const ModulusRatioEntry* entry = FindModulusRatio(args.Text("rock", ""));
    if (entry == nullptr) return UsageError("--rock \"" + args.Text("rock", "") + "\" is not in the modulus-ratio table");
    intact = IntactModulusChoice::FromTable(*entry);
  }

  // The document is loaded only after the options have passed, so a usage error is reported before
  // the file or standard input is read.
  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if ((status = LoadAnalysis(path, doc)) >= 0) return status;
  // What is refused here came from the file: its values were never checked.
  ModulusEstimates estimates;
  if (!EstimateRockMassModulus(doc.model(), intact, estimates, error)) return Failure(ShownName(path) + ": " + error);
  return PrintAs(format, ModulusEstimatesText(estimates), ModulusTable(estimates));
}

int RunGsi(const CliWords& words) {
  CCliArgs args("gsi", CommandDescription("gsi"));
  args.Value("rqd", "X", "Rock Quality Designation, 0 to 100");
  args.Value("jcond89", "X", "the joint condition rating JCond89, 0 to 30");
  // The option names come from the tables, and the loops below look the options up by the same
  // names, so renaming a table renames its option everywhere.
  for (int p = 0; p < kJointParameterCount; ++p) {
    const JointParameterTable& table = JointConditionTable(static_cast<JointParameter>(p));
    args.Value(table.name, "K", FormatC("the class of %s (gsi --list)", table.title));
  }
  args.Flag("list", "list the classes of the five ratings");
  DeclareFormat(args);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  ResultFormat format;
  if ((status = ReadFormat(args, format)) >= 0) return status;
  if (!args.Positional().empty()) return UsageError("unexpected argument \"" + args.Positional()[0] + "\"");
  // Answered before the ratings are checked, so --list works without --rqd.
  if (args.Has("list")) return WriteStdout(JointClassList()) ? 0 : Failure("cannot write to standard output");

  int ratings = 0;
  for (int p = 0; p < kJointParameterCount; ++p)
    ratings += args.Has(JointConditionTable(static_cast<JointParameter>(p)).name) ? 1 : 0;
  if (!args.Has("rqd")) return UsageError("--rqd is required");
  // Equal truth values mean that both forms were given or neither was, and both cases are refused.
  // Three ratings without --jcond89 pass here and are stopped by the next test.
  if (args.Has("jcond89") == (ratings > 0))
    return UsageError("give --jcond89, or the five ratings --persistence --aperture --roughness --infilling --weathering");
  if (ratings > 0 && ratings < kJointParameterCount)
    return UsageError("give all five ratings --persistence --aperture --roughness --infilling --weathering");

  double jcond89 = 0, RQD = 0;
  // With the five ratings, --jcond89 is absent: its check passes and its 0 is never used. --rqd is
  // known to be present by now.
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
      long k = 0;
      // All five options are present here, so each k comes from the command line. The upper limit
      // is the last index of that table: one with 5 classes takes 0 to 4.
      if (!args.Integer(table.name, 0, table.count - 1, k, error)) return UsageError(error);
      classes[static_cast<std::size_t>(p)] = static_cast<int>(k);
    }
    if (!EstimateQuantifiedGsi(classes, RQD, result, error)) return UsageError(error);
  }
  return PrintAs(format, QuantifiedGsiText(result), GsiTable(result));
}
