// SPDX-License-Identifier: GPL-3.0-or-later
// The .xlsx driver: a workbook written with libxlsxwriter and read back with a
// spreadsheet reader (openpyxl) holds exactly the cells the layout asked for,
// its charts and their series; failures are reported and write nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"
#include "report/CRecordingExcelReport.h"
#include "report/CXlsxReport.h"
#include "report/ExcelExport.h"

namespace {

// Fills workbooks through CXlsxReport, closes them, and lets an outside reader say what the files
// contain; Read parses its answer into a ReadBack. Expected cells come from sending the same
// WriteExcelExport layout to a CRecordingExcelReport, while a few literal values and the chart
// list pin the result independently. Close has to come before Read, because the file is produced
// there. Write calls give no result of their own, so the failure cases look for the reason at
// Close.
struct ReadCell {
  std::string kind;  // "n" or "s"
  std::string value;
};

// charts[0] is the "charts N" line itself, so the first chart's description starts at index 1.
// output keeps the raw text, error messages included, for showing when a test fails.
struct ReadBack {
  std::map<std::string, ReadCell> cells;
  std::vector<std::string> charts;  // every line from "charts" on
  std::string output;
};

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Runs the reader on the workbook; its lines are "cell NAME KIND VALUE" and,
// after "charts N", the chart descriptions.
bool Read(const std::string& path, ReadBack& out) {
  // The quotes keep a path with spaces in one piece, and 2>&1 brings the reader's error messages
  // into the same pipe.
  const std::string command =
      std::string(QUARZEL_PYTHON) + " " + QUARZEL_XLSX_DUMP + " '" + path + "' 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
  // Waits for the reader and yields its exit status. The output has been collected by then, so a
  // caller can still print it after a false return.
  if (::pclose(pipe) != 0) return false;
  std::istringstream lines(out.output);
  std::string line;
  bool inCharts = false;
  while (std::getline(lines, line)) {
    // Prefix test: rfind from position 0 matches at the start of the line or not at all. From this
    // line on, everything counts as chart text.
    if (line.rfind("charts ", 0) == 0) inCharts = true;
    if (inCharts) {
      out.charts.push_back(line);
    } else if (line.rfind("cell ", 0) == 0) {
      // "cell D8 n 1.67677" loses its first five characters and splits into D8, n and 1.67677.
      std::istringstream fields(line.substr(5));
      std::string name;
      ReadCell cell;
      fields >> name >> cell.kind;
      // Drops the one space after the kind; getline then takes the rest of the line, so texts keep
      // their inner and leading spaces.
      fields.get();
      std::getline(fields, cell.value);
      out.cells[name] = cell;
    }
  }
  return true;
}

class XlsxReport : public quarzel_test::TempDirTest {
 protected:

  // Three laboratory tests, both plots, the Mohr-Coulomb line.
  static ExcelExportInput LabInput() {
    CHoekBrownModel model;
    model.SetLabData({{0, 40}, {5, 80}, {10, 110}});
    ExcelExportInput in;
    EXPECT_TRUE(GatherExcelExportInput(model, 100, in));
    in.mcOverlay = true;
    return in;
  }
};

TEST_F(XlsxReport, WorkbookReadsBackAsWritten) {
  const ExcelExportInput in = LabInput();
  const std::string path = dir_ + "/book.xlsx";
  CXlsxReport xlsx(path);
  WriteExcelExport(in, xlsx);
  std::string error;
  ASSERT_TRUE(xlsx.Close(error)) << error;

  ReadBack book;
  ASSERT_TRUE(Read(path, book)) << "the reader failed (python3-openpyxl comes with scripts/setup):\n"
                                << book.output;

  // Every cell the layout wrote, and nothing else: texts as strings, numbers
  // as number cells holding exactly the recorded value.
  CRecordingExcelReport expected;
  // The second run of the layout goes to the recorder, which supplies the expected cells without a
  // workbook.
  WriteExcelExport(in, expected);
  std::map<std::string, ReadCell> want;
  for (const auto& [at, cell] : expected.Cells())
    want[CellName(at.first, at.second)] = ReadCell{cell.isNumber ? "n" : "s", cell.text};
  // Table values enter with an empty text because just their kind is compared in the loop below;
  // two samples are checked by value further down.
  for (const RecordedBlock& block : expected.Blocks())
    for (int r = 0; r < block.range.Rows(); ++r)
      for (int c = 0; c < block.range.Cols(); ++c)
        want[CellName(block.range.row1 + r, block.range.col1 + c)] = ReadCell{"n", ""};
  // Equal counts rule out extra cells, and the loop rules out missing ones.
  EXPECT_EQ(book.cells.size(), want.size());
  for (const auto& [name, cell] : want) {
    const auto it = book.cells.find(name);
    ASSERT_NE(it, book.cells.end()) << name;
    EXPECT_EQ(it->second.kind, cell.kind) << name;
    // Number texts are skipped here, as the file's spelling of a number may differ from the
    // recorded one; they are compared as doubles below.
    if (cell.kind == "s") {
      EXPECT_EQ(it->second.value, cell.value) << name;
    }
  }
  // Fixed values, since a mistake in the layout would appear in both the workbook and the
  // recording and cancel out.
  EXPECT_EQ(book.cells["D8"].value, "1.67677");
  EXPECT_EQ(book.cells["D18"].value, "-0.0691672");
  for (const auto& [at, cell] : expected.Cells()) {
    if (cell.isNumber) {
      EXPECT_EQ(std::strtod(book.cells[CellName(at.first, at.second)].value.c_str(), nullptr), cell.value);
    }
  }
  // At counts from zero, with row 0 on sheet row 30 and column 1 on D. At(50, 4) is therefore G80
  // and At(0, 1) is D30.
  const RecordedBlock& principal = expected.Blocks()[0];
  // Table values are full doubles; the file keeps 16 significant digits of them.
  EXPECT_REL_NEAR(std::strtod(book.cells["G80"].value.c_str(), nullptr), principal.At(50, 4), 1e-15);
  EXPECT_REL_NEAR(std::strtod(book.cells["D30"].value.c_str(), nullptr), principal.At(0, 1), 1e-15);

  // 20 points are 26.67 pixels, placed at 27, which is 20.25 points; 570 points are exactly 760
  // pixels and stay put. A series line gives name, x range and y range: 100 points starting in row
  // 30 end in row 129.
  const std::vector<std::string> charts = {
      "charts 3",
      // Placed in whole pixels at 96 per inch: 20 and 295 points become 20.25 and 294.75.
      "chart ScatterChart lineMarker legend none at 150.00 20.25 350.00 250.00",
      "title Lab Data",
      "xtitle Minor principal stress (MPa)",
      "ytitle Major principal stress (MPa)",
      "series =Sheet1!$E$24 Sheet1!$D$25:$D$27 Sheet1!$E$25:$E$27",
      "chart ScatterChart lineMarker legend b at 150.00 294.75 350.00 250.00",
      "title Principal Stresses",
      "xtitle Minor principal stress (MPa)",
      "ytitle Major principal stress (MPa)",
      "series Hoek-Brown Sheet1!$D$30:$D$129 Sheet1!$E$30:$E$129",
      "series Mohr-Coulomb Sheet1!$F$30:$F$129 Sheet1!$G$30:$G$129",
      "chart ScatterChart lineMarker legend b at 150.00 570.00 350.00 250.00",
      "title Normal Stress vs. Shear Stress",
      "xtitle Normal stress (MPa)",
      "ytitle Shear stress (MPa)",
      "series Hoek-Brown Sheet1!$D$132:$D$231 Sheet1!$E$132:$E$231",
      "series Mohr-Coulomb Sheet1!$F$132:$F$231 Sheet1!$G$132:$G$231",
  };
  EXPECT_EQ(book.charts, charts);
}

TEST_F(XlsxReport, OneSeriesHasNoNameAndNoLegend) {
  CHoekBrownModel model;
  ExcelExportInput in;
  ASSERT_TRUE(GatherExcelExportInput(model, 10, in));
  // Leaves out the shear plot, so one chart remains.
  in.showShear = false;
  const std::string path = dir_ + "/one.xlsx";
  CXlsxReport xlsx(path);
  WriteExcelExport(in, xlsx);
  std::string error;
  ASSERT_TRUE(xlsx.Close(error)) << error;
  ReadBack book;
  ASSERT_TRUE(Read(path, book)) << book.output;
  // Six lines: the count, then the chart, its title, two axis titles and one series. The size
  // check is fatal because indexes 1 and 5 are read next.
  ASSERT_EQ(book.charts.size(), 6u);
  EXPECT_EQ(book.charts[1], "chart ScatterChart lineMarker legend none at 150.00 20.25 350.00 250.00");
  // A dash stands where the series name would be. Without laboratory rows the table starts at row
  // 24 instead of 30, and ten points end at row 33.
  EXPECT_EQ(book.charts[5], "series - Sheet1!$D$24:$D$33 Sheet1!$E$24:$E$33");
}

TEST_F(XlsxReport, NonFiniteValuesStayReadableText) {
  const std::string path = dir_ + "/odd.xlsx";
  CXlsxReport xlsx(path);
  xlsx.WriteNumber(CCellRange::Cell(1, 1), HUGE_VAL);
  // One row, columns A to C. SetBlockValue takes the value first, then row and column counted from
  // zero inside the block; WriteBlock sends the block once it is filled.
  xlsx.BeginBlock(CCellRange(2, 1, 2, 3));
  xlsx.SetBlockValue(-HUGE_VAL, 0, 0);
  xlsx.SetBlockValue(std::nan(""), 0, 1);
  xlsx.SetBlockValue(2.5, 0, 2);
  xlsx.WriteBlock();
  std::string error;
  ASSERT_TRUE(xlsx.Close(error)) << error;
  ReadBack book;
  ASSERT_TRUE(Read(path, book)) << book.output;
  // A number cell in a workbook cannot hold infinity or NaN, so such values arrive as strings.
  EXPECT_EQ(book.cells["A1"].kind, "s");
  EXPECT_EQ(book.cells["A1"].value, "inf");
  EXPECT_EQ(book.cells["A2"].value, "-inf");
  EXPECT_EQ(book.cells["B2"].value, "nan");
  // The finite neighbour stays a number: the switch to text is made per cell, not for the whole
  // block.
  EXPECT_EQ(book.cells["C2"].kind, "n");
}

TEST_F(XlsxReport, FailuresAreReportedAndWriteNothing) {
  std::string error;
  {
    // A folder that does not exist.
    CXlsxReport xlsx(dir_ + "/missing/book.xlsx");
    xlsx.WriteText(CCellRange::Cell(1, 1), "x");
    EXPECT_FALSE(xlsx.Close(error));
    // Path and system reason are looked for separately, which leaves the wording around them free.
    EXPECT_NE(error.find(dir_ + "/missing/book.xlsx"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  }
  {
    // A cell beyond the sheet: the reason names it, and no file appears.
    const std::string path = dir_ + "/big.xlsx";
    CXlsxReport xlsx(path);
    xlsx.WriteText(CCellRange::Cell(1, 1), "x");
    // One row past the last. The valid write that follows must not clear the failure, which still
    // has to be there at Close.
    xlsx.WriteNumber(CCellRange::Cell(kSheetRows + 1, 3), 1);
    xlsx.WriteText(CCellRange::Cell(2, 1), "after");
    EXPECT_FALSE(xlsx.Close(error));
    EXPECT_NE(error.find("outside the worksheet"), std::string::npos) << error;
    EXPECT_FALSE(Exists(path));
  }
  {
    // A point count beyond the sheet's rows: reported, not built.
    ExcelExportInput in;
    CHoekBrownModel model;
    // The largest 32-bit int. Gathering accepts this count; the refusal comes from the report, and
    // adding any start row to the count would exceed an int.
    ASSERT_TRUE(GatherExcelExportInput(model, 2147483647, in));
    const std::string path = dir_ + "/points.xlsx";
    CXlsxReport xlsx(path);
    WriteExcelExport(in, xlsx);
    EXPECT_FALSE(xlsx.Close(error));
    EXPECT_NE(error.find("outside the worksheet"), std::string::npos) << error;
    EXPECT_FALSE(Exists(path));
  }
  {
    // A full disk.
    CXlsxReport xlsx("/dev/full");
    xlsx.WriteText(CCellRange::Cell(1, 1), "x");
    EXPECT_FALSE(xlsx.Close(error));
    // The device opens normally and refuses the data, so this reason comes from writing the file,
    // unlike the missing folder above.
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  }
  {
    // Dropped without Close.
    const std::string path = dir_ + "/dropped.xlsx";
    { CXlsxReport xlsx(path); xlsx.WriteText(CCellRange::Cell(1, 1), "x"); }
    // The inner braces destroy the report before this check, so it also covers what the destructor
    // does.
    EXPECT_FALSE(Exists(path));
  }
}

}  // namespace
