// xlsx: the workbook the Excel command of a plot view writes, for the view
// given by --plot, --mc and --points, saved at --out.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/PlotOptions.h"
#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "report/ExcelExport.h"
#include "report/ReportValues.h"

int RunXlsx(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"out", "plot", "points"}, {"mc"}, error)) return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  const std::string out = args.Text("out", "");
  if (out.empty()) return UsageError("--out BOOK.xlsx is required");
  PlotOptions plot;
  if (!ReadPlotOptions(args, plot, error)) return UsageError(error);

  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  const int refused = RefuseOutputOverInput(out, path, "analysis file");
  if (refused >= 0) return refused;
  if (!doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);

  ExcelExportInput input;
  if (!GatherExcelExportInput(doc.model(), plot.points, input))
    return Failure(path + " has an application outside 0 to 3: no workbook");
  // As report and envelope do: a workbook of "nan" cells would pass a broken analysis off as a result.
  std::string bad;
  for (const std::string& value : NonFiniteValues(input.values)) bad += (bad.empty() ? "" : ", ") + value;
  if (!bad.empty()) return Failure(path + ": the analysis has values that are not finite: " + bad);
  input.showPrincipal = plot.principal;
  input.showShear = plot.shear;
  input.mcOverlay = plot.mohrCoulomb;

  const FileProducer produce = [&input](int, const std::string& temporary, std::string& reason) {
    return WriteExcelWorkbook(input, temporary, reason);
  };
  if (!WriteFileWith(out, produce, error)) return Failure("cannot write " + out + ": " + error);
  return 0;
}
