// SPDX-License-Identifier: GPL-3.0-or-later
// xlsx: the workbook the Excel command of a plot view writes, for the view
// given by --plot, --mc and --points, saved at --out.

#include <string>

#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/PlotOptions.h"
#include "document/CTessaraDoc.h"
#include "report/CCellRange.h"
#include "report/ExcelExport.h"
#include "report/ReportValues.h"

int RunXlsx(const CliWords& words) {
  CCliArgs args("xlsx", CommandDescription("xlsx"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  args.Value("out", "BOOK.xlsx", "the workbook (- for standard output)");
  DeclarePlotOptions(args, true);
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  const std::string out = args.Text("out", "");
  if (out.empty()) return UsageError("--out BOOK.xlsx is required");
  PlotOptions plot;
  if (!ReadPlotOptions(args, plot, error)) return UsageError(error);

  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if ((status = RefuseOutputOverInputs(out, {path}, "analysis file")) >= 0) return status;
  // A sheet holds kSheetRows rows: more tests than that can never be written,
  // and the count says so before a line of them is read.
  if ((status = LoadAnalysis(path, doc, nullptr, kSheetRows)) >= 0) return status;
  if (doc.labLinesSkipped())
    return Failure(ShownName(path) + ": its " + std::to_string(doc.statedLabCount()) +
                   " laboratory tests are more than a worksheet has rows (" + std::to_string(kSheetRows) +
                   "): no workbook");

  ExcelExportInput input;
  if (!GatherExcelExportInput(doc.model(), plot.points, input))
    return Failure(ShownName(path) + " has an application outside 0 to 3: no workbook");
  input.showPrincipal = plot.principal;
  input.showShear = plot.shear;
  input.mcOverlay = plot.mohrCoulomb;

  const FileProducer produce = [&input](int, const std::string& temporary, std::string& reason) {
    return WriteExcelWorkbook(input, temporary, reason);
  };
  status = WriteOutputWith(out, produce, "book.xlsx");
  return status >= 0 ? status : 0;
}
