// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook layout against the recording driver, and the driver rules every
// spreadsheet driver shares.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/TestSupport.h"
#include "model/CFailureEnvelope.h"
#include "model/CHoekBrownModel.h"
#include "report/CRecordingExcelReport.h"
#include "report/ExcelExport.h"

namespace {

// Models are gathered into an export input and written to a recording driver, which keeps cells,
// blocks, charts and a log in memory for the tests to read. The layout tests follow the row
// numbers: a section that grows pushes the later ones down, and charts stack by their own count.
// The last tests call the driver directly, for cell names, number text, the block buffer and chart
// placement. Columns count from 1, so B is 2.
enum { B = 2, C = 3, D = 4, E = 5, F = 6, G = 7 };

// A cell that was never written reads as "<empty>", so one comparison can check both text and
// absence.
std::string TextAt(const CRecordingExcelReport& r, int row, int col) {
  const RecordedCell* cell = r.Cell(row, col);
  return cell ? cell->text : std::string("<empty>");
}

// A missing or text cell fails here and also returns NaN, which equals nothing, so the caller's
// comparison fails too.
double NumberAt(const CRecordingExcelReport& r, int row, int col) {
  const RecordedCell* cell = r.Cell(row, col);
  EXPECT_TRUE(cell && cell->isNumber) << "row " << row << " col " << col;
  return cell && cell->isNumber ? cell->value : std::nan("");
}

// The layout of a model as the plot view would export it.
void Export(CHoekBrownModel& model, bool principal, bool shear, bool mc, CRecordingExcelReport& report,
            int points = 100) {
  ExcelExportInput in;
  // Gathering comes first because the three flags set below are the plot view's choices and must
  // replace whatever it put there.
  EXPECT_TRUE(GatherExcelExportInput(model, points, in));
  in.showPrincipal = principal;
  in.showShear = shear;
  in.mcOverlay = mc;
  WriteExcelExport(in, report);
}

TEST(ExcelExport, NewDocumentPrincipalPlotOnly) {
  CHoekBrownModel model;
  CRecordingExcelReport r;
  Export(model, true, false, false, r);

  // The fixed part, rows 2 to 21, with every number in its "%12g" form.
  struct Row {
    int row;
    // A null column means that no cell may be written there at all.
    const char* b;
    const char* c;
    const char* d;
    const char* e;
  };
  // Numbers are padded on the left to 12 characters, so 30 has ten spaces before it.
  const Row fixed[] = {
      {2, "Hoek Brown Classification", nullptr, nullptr, nullptr},
      {3, nullptr, "sigci", "          30", "MPa"},
      {4, nullptr, "GSI", "          50", nullptr},
      {5, nullptr, "mi", "          10", nullptr},
      {6, nullptr, "D", "           0", nullptr},
      {7, "Hoek Brown Criterion", nullptr, nullptr, nullptr},
      {8, nullptr, "mb", "     1.67677", nullptr},
      {9, nullptr, "s", "  0.00386592", nullptr},
      {10, nullptr, "a", "    0.505734", nullptr},
      {11, "Failure Envelope Range", nullptr, nullptr, nullptr},
      {12, nullptr, "Application", "General", nullptr},
      {13, nullptr, "sig3max", "         7.5", "MPa"},
      {14, "Mohr-Coulomb Fit", nullptr, nullptr, nullptr},
      {15, nullptr, "c", "     1.49414", "MPa"},
      {16, nullptr, "phi", "     30.5151", "degrees"},
      {17, "Rock Mass Parameters", nullptr, nullptr, nullptr},
      {18, nullptr, "sigt", "  -0.0691672", "MPa"},
      {19, nullptr, "sigc", "     1.80682", "MPa"},
      {20, nullptr, "sigcm", "        5.23", "MPa"},
      {21, nullptr, "Em", "     5477.23", "MPa"},
  };
  for (const Row& f : fixed) {
    const char* cols[] = {f.b, f.c, f.d, f.e};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(TextAt(r, f.row, B + i), cols[i] ? cols[i] : "<empty>") << "row " << f.row << " col " << B + i;
  }
  EXPECT_DOUBLE_EQ(NumberAt(r, 8, D), 1.67677);  // the value of the text, not the full double
  // Column D usually holds numbers, but the application's name must stay text.
  EXPECT_FALSE(r.Cell(12, D)->isNumber);
  // Row 1 and column A stay empty; the table starts at B2.
  EXPECT_EQ(r.Cell(1, B), nullptr);
  EXPECT_EQ(r.Cell(2, 1), nullptr);

  EXPECT_EQ(TextAt(r, 22, B), "Principal Stresses");
  EXPECT_EQ(TextAt(r, 23, C), "Number");
  EXPECT_EQ(TextAt(r, 23, D), "Minor principal stress (MPa)");
  EXPECT_EQ(TextAt(r, 23, E), "Major principal stress (MPa)");

  ASSERT_EQ(r.Blocks().size(), 1u);
  const RecordedBlock& block = r.Blocks()[0];
  // Rows 24 to 123 are 100 rows, one per plot point; the columns are the number, x and y.
  EXPECT_EQ(RangeName(block.range), "C24:E123");
  const double sigt = model.GetSigt();
  EXPECT_EQ(block.At(0, 0), 1);
  // The first row isn't an envelope point: it starts the curve at the tensile strength with a
  // major stress of 0.
  EXPECT_EQ(block.At(0, 1), sigt);
  EXPECT_EQ(block.At(0, 2), 0);
  // 99 envelope points and the starting row make up the 100 rows.
  const CFailureEnvelope envelope(model, 99);
  for (int k = 1; k < 100; ++k) {
    EXPECT_EQ(block.At(k, 0), k + 1);
    // The starting row shifts the envelope by one, so row k holds point k - 1. Exact equality
    // shows that blocks, unlike single cells, don't lose digits through the 12-character text.
    EXPECT_EQ(block.At(k, 1), envelope.Points()[static_cast<size_t>(k - 1)].sig3);  // full doubles
    EXPECT_EQ(block.At(k, 2), envelope.Points()[static_cast<size_t>(k - 1)].sig1);
  }
  EXPECT_DOUBLE_EQ(block.At(99, 1), 7.5);

  ASSERT_EQ(r.Charts().size(), 1u);
  const ChartDrawing& chart = r.Charts()[0];
  EXPECT_EQ(chart.placement.left, 150);
  EXPECT_EQ(chart.placement.top, 20);
  EXPECT_EQ(chart.placement.width, 350);
  EXPECT_EQ(chart.placement.height, 250);
  EXPECT_EQ(chart.title, "Principal Stresses");
  EXPECT_EQ(chart.xTitle, "Minor principal stress (MPa)");
  EXPECT_EQ(chart.yTitle, "Major principal stress (MPa)");
  ASSERT_EQ(chart.series.size(), 1u);
  // The number column C isn't plotted: x comes from D and y from E.
  EXPECT_EQ(RangeName(chart.series[0].x), "D24:D123");
  EXPECT_EQ(RangeName(chart.series[0].y), "E24:E123");
  // A single curve needs neither a name nor a legend.
  EXPECT_EQ(chart.series[0].name, "");
  EXPECT_FALSE(chart.legendAtBottom);

  // Cell by cell in the order of the table, then the block and its chart.
  const std::vector<std::string>& log = r.Log();
  ASSERT_GE(log.size(), 3u);
  // The log keeps the order of the calls. Row 2 has only its heading in B, then row 3 goes from C
  // to E.
  EXPECT_EQ(log[0], "text B2");
  EXPECT_EQ(log[1], "text C3");
  EXPECT_EQ(log[2], "number D3");
  EXPECT_EQ(log[3], "text E3");
  // The block must be written before the chart that draws from its range.
  EXPECT_EQ(log[log.size() - 2], "block C24:E123");
  EXPECT_EQ(log.back(), "chart 1");
}

TEST(ExcelExport, MohrCoulombColumnsAndTwoSeries) {
  CHoekBrownModel model;
  CRecordingExcelReport r;
  Export(model, true, false, true, r);
  ASSERT_EQ(r.Blocks().size(), 1u);
  const RecordedBlock& block = r.Blocks()[0];
  EXPECT_EQ(RangeName(block.range), "C24:G123");
  const double sigt = model.GetSigt();
  // The Mohr-Coulomb pair in columns F and G starts at the same point as the Hoek-Brown pair.
  const double first[] = {1, sigt, 0, sigt, 0};
  for (int col = 0; col < 5; ++col) EXPECT_EQ(block.At(0, col), first[col]);
  const double c = model.FitMohrCoulomb().cohesion;
  const double phiDeg = model.FitMohrCoulomb().phiDegrees;
  const double phi = phiDeg * 3.141592653589793 * 0.005555555555555556;
  // Samples the first, a middle and the last envelope row.
  for (int k : {1, 50, 99}) {
    const double sig3 = block.At(k, 1);
    EXPECT_EQ(block.At(k, 3), sig3);
    // The line is sig1 = 2c cos(phi) / (1 - sin(phi)) + sig3 (1 + sin(phi)) / (1 - sin(phi)). With
    // c 1.49414 and phi 30.5151 degrees that is about 5.23 + 3.063 * sig3, or 28.2 MPa at sig3 =
    // 7.5. The tolerance leaves room for rounding in a different order.
    EXPECT_REL_NEAR(block.At(k, 4), 2 * c * std::cos(phi) / (1 - std::sin(phi)) +
                                        (1 + std::sin(phi)) / (1 - std::sin(phi)) * sig3,
                    1e-15);
  }
  EXPECT_EQ(r.Cell(23, F), nullptr);  // the Mohr-Coulomb columns have no heading

  ASSERT_EQ(r.Charts().size(), 1u);
  const ChartDrawing& chart = r.Charts()[0];
  ASSERT_EQ(chart.series.size(), 2u);
  // With two curves the names and the legend appear, so the reader can tell them apart.
  EXPECT_EQ(chart.series[0].name, "Hoek-Brown");
  EXPECT_EQ(chart.series[1].name, "Mohr-Coulomb");
  EXPECT_EQ(RangeName(chart.series[1].x), "F24:F123");
  EXPECT_EQ(RangeName(chart.series[1].y), "G24:G123");
  EXPECT_TRUE(chart.legendAtBottom);
}

TEST(ExcelExport, HeightRowsMoveTheSectionsDown) {
  // Both applications add a unit weight and a height row after sig3max, so what follows moves down
  // by two: Em from row 21 to 23 and the block from 24 to 26.
  for (int application : {1, 2}) {
    CHoekBrownModel model;
    int app;
    double sig3max, gamma, H;
    // Reads the current values so that the call below changes the application alone.
    model.GetApplication(app, sig3max, gamma, H);
    model.SetApplication(application, sig3max, gamma, H);
    CRecordingExcelReport r;
  Export(model, true, false, false, r);
    EXPECT_EQ(TextAt(r, 12, D), application == 1 ? "Tunnels" : "Slopes");
    EXPECT_EQ(TextAt(r, 14, C), "Unit Weight");
    EXPECT_EQ(TextAt(r, 14, D), "       0.026");
    EXPECT_EQ(TextAt(r, 14, E), "MN/m3");
    EXPECT_EQ(TextAt(r, 15, C), application == 1 ? "Tunnel Depth" : "Slope Height");
    EXPECT_EQ(TextAt(r, 15, E), "m");
    EXPECT_EQ(TextAt(r, 16, B), "Mohr-Coulomb Fit");
    EXPECT_EQ(TextAt(r, 23, C), "Em");
    EXPECT_EQ(TextAt(r, 24, B), "Principal Stresses");
    ASSERT_EQ(r.Blocks().size(), 1u);
    EXPECT_EQ(RangeName(r.Blocks()[0].range), "C26:E125");
  }
}

TEST(ExcelExport, ThreeLabTestsAndBothPlots) {
  CHoekBrownModel model;
  const double sig3[] = {0, 5, 10};
  const double sig1[] = {40, 80, 110};
  model.SetLabData({{sig3[0], sig1[0]}, {sig3[1], sig1[1]}, {sig3[2], sig1[2]}});
  CRecordingExcelReport r;
  Export(model, true, true, false, r);

  // The lab section takes row 22 for its heading, 23 for the count, 24 for the labels and 25 to 27
  // for the three tests, so the next heading lands on 28.
  EXPECT_EQ(TextAt(r, 22, B), "Lab Data");
  EXPECT_EQ(TextAt(r, 23, C), "Number of Tests");
  EXPECT_EQ(NumberAt(r, 23, D), 3);
  EXPECT_EQ(TextAt(r, 24, C), "Number");
  EXPECT_EQ(TextAt(r, 24, D), "Minor principal stress (MPa)");
  EXPECT_EQ(TextAt(r, 24, E), "Major principal stress (MPa)");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(NumberAt(r, 25 + i, C), i + 1);
    EXPECT_EQ(NumberAt(r, 25 + i, D), sig3[i]);
    EXPECT_EQ(NumberAt(r, 25 + i, E), sig1[i]);
  }
  EXPECT_EQ(TextAt(r, 28, B), "Principal Stresses");
  // The principal section has its heading in row 28, labels in 29 and 100 rows from 30 to 129,
  // which puts the next heading on 130.
  EXPECT_EQ(TextAt(r, 130, B), "Normal Stress vs. Shear Stress");
  EXPECT_EQ(TextAt(r, 131, D), "Normal stress (MPa)");
  EXPECT_EQ(TextAt(r, 131, E), "Shear stress (MPa)");
  ASSERT_EQ(r.Blocks().size(), 2u);
  EXPECT_EQ(RangeName(r.Blocks()[0].range), "C30:E129");
  EXPECT_EQ(RangeName(r.Blocks()[1].range), "C132:E231");
  // The cells are ordered by row and then column, so the last entry has the highest row. Block
  // values are kept apart from the cells, which is why this is the label row 131 and not 231.
  EXPECT_EQ(r.Cells().rbegin()->first.first, 131);  // nothing below the last block but the block

  const RecordedBlock& shear = r.Blocks()[1];
  const CFailureEnvelope envelope(model, 99);
  EXPECT_EQ(shear.At(0, 1), model.GetSigt());
  EXPECT_EQ(shear.At(0, 2), 0);
  // Again row k holds point k - 1, here with the normal and shear stress of the same envelope.
  EXPECT_EQ(shear.At(42, 1), envelope.Points()[41].sigN);
  EXPECT_EQ(shear.At(42, 2), envelope.Points()[41].tau);

  ASSERT_EQ(r.Charts().size(), 3u);
  // A chart is 250 high and the next starts 25 below it: 20, 295, 570.
  const double tops[] = {20, 295, 570};
  const char* titles[] = {"Lab Data", "Principal Stresses", "Normal Stress vs. Shear Stress"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.Charts()[static_cast<size_t>(i)].placement.top, tops[i]);
    EXPECT_EQ(r.Charts()[static_cast<size_t>(i)].placement.left, 150);
    EXPECT_EQ(r.Charts()[static_cast<size_t>(i)].title, titles[i]);
  }
  // The lab chart takes its series name from the label row.
  const ChartDrawing& lab = r.Charts()[0];
  ASSERT_EQ(lab.series.size(), 1u);
  EXPECT_EQ(RangeName(lab.series[0].x), "D25:D27");
  EXPECT_EQ(RangeName(lab.series[0].y), "E25:E27");
  // The name is a reference to cell E24, the label above the plotted column, not a copied text.
  EXPECT_TRUE(lab.series[0].nameFromCell);
  EXPECT_EQ(RangeName(lab.series[0].nameCell), "E24");
  EXPECT_FALSE(lab.legendAtBottom);
  EXPECT_EQ(r.Charts()[2].xTitle, "Normal stress (MPa)");
}

TEST(ExcelExport, TenPlotPointsGiveTenRows) {
  CHoekBrownModel model;
  CRecordingExcelReport r;
  Export(model, true, true, true, r, 10);
  ASSERT_EQ(r.Blocks().size(), 2u);
  // Ten points fill rows 24 to 33, so the second heading is on 34, its labels on 35 and its block
  // on 36 to 45.
  EXPECT_EQ(RangeName(r.Blocks()[0].range), "C24:G33");
  EXPECT_EQ(TextAt(r, 34, B), "Normal Stress vs. Shear Stress");
  EXPECT_EQ(RangeName(r.Blocks()[1].range), "C36:G45");
  EXPECT_EQ(r.Blocks()[0].At(9, 0), 10);
  EXPECT_DOUBLE_EQ(r.Blocks()[0].At(9, 1), 7.5);  // the last of the 9 envelope points is sig3max
}

// The overlay flag is on but adds nothing, since it only extends a plot that is shown. Row 21, the
// Em line, stays the last one.
TEST(ExcelExport, NoChartShownWritesTheFixedPartOnly) {
  CHoekBrownModel model;
  CRecordingExcelReport r;
  Export(model, false, false, true, r);
  EXPECT_TRUE(r.Blocks().empty());
  EXPECT_TRUE(r.Charts().empty());
  EXPECT_EQ(r.Cells().rbegin()->first.first, 21);
}

// Gathering reports the refusal itself, so a caller can stop before anything is written to the
// sheet.
TEST(ExcelExport, ApplicationOutsideTheRangeGathersNothing) {
  CHoekBrownModel model;
  int app;
  double sig3max, gamma, H;
  model.GetApplication(app, sig3max, gamma, H);
  model.SetApplication(7, sig3max, gamma, H);
  ExcelExportInput in;
  EXPECT_FALSE(GatherExcelExportInput(model, 100, in));
}

TEST(ExcelExport, KsiTitles) {
  CHoekBrownModel model;
  model.SetUnits(2);
  ExcelExportInput in;
  ASSERT_TRUE(GatherExcelExportInput(model, 100, in));
  // The titles carry the unit already when gathered, so the writer and both kinds of heading use
  // the same text.
  EXPECT_EQ(in.principalXTitle, "Minor principal stress (ksi)");
  EXPECT_EQ(in.shearYTitle, "Shear stress (ksi)");
}

// Two letters reach column 702: 26 single letters plus 26 * 26 pairs. Column 53 is 2 * 26 + 1,
// hence BA. Columns 0 and 703 lie outside the scheme and give an empty name.
TEST(CellName, ColumnsAcrossTheTwoLetterScheme) {
  const struct {
    int row, col;
    const char* name;
  } cases[] = {{1, 1, "A1"},     {7, 26, "Z7"},     {7, 27, "AA7"}, {9, 52, "AZ9"}, {9, 53, "BA9"},
               {12, 702, "ZZ12"}, {5, 28, "AB5"},  {3, 4, "D3"},   {1, 0, ""},     {1, 703, ""}};
  for (const auto& c : cases) EXPECT_EQ(CellName(c.row, c.col), c.name) << c.row << "," << c.col;
  // The arguments are first row, first column, last row, last column.
  EXPECT_EQ(RangeName(CCellRange(24, 3, 123, 7)), "C24:G123");
}

// A number is formatted to six significant digits and the cell takes the value of that text, so
// 1234567 becomes 1.23457e+06 and is stored as 1234570. Infinity isn't stored as a number: its
// cell holds unpadded text.
TEST(ExcelDriver, NumbersGoThroughTheirTwelveCharacterText) {
  const struct {
    double value;
    const char* text;
    bool isNumber;
    double stored;
  } cases[] = {
      {1.676767676, "     1.67677", true, 1.67677},
      {1234567.0, " 1.23457e+06", true, 1234570.0},
      {-0.000012345678, "-1.23457e-05", true, -1.23457e-05},
      {0.0, "           0", true, 0.0},
      {std::numeric_limits<double>::infinity(), "inf", false, 0},
      {-std::numeric_limits<double>::infinity(), "-inf", false, 0},
  };
  for (const auto& c : cases) {
    CRecordingExcelReport r;
    r.WriteNumber(CCellRange::Cell(1, 1), c.value);
    const RecordedCell* cell = r.Cell(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, c.text);
    EXPECT_EQ(cell->isNumber, c.isNumber) << c.text;
    // The stored value means something only for numbers; the 0 in the infinity rows is a filler.
    if (c.isNumber) {
      EXPECT_EQ(cell->value, c.stored);
    }
  }
  CRecordingExcelReport r;
  r.WriteNumber(CCellRange::Cell(1, 1), std::nan(""));
  EXPECT_FALSE(r.Cell(1, 1)->isNumber);
  // The spelling of NaN, such as its sign, can differ between C libraries, so only the core of the
  // text is checked.
  EXPECT_NE(r.Cell(1, 1)->text.find("nan"), std::string::npos);
}

TEST(ExcelDriver, BlockBufferIgnoresIndicesOutside) {
  CRecordingExcelReport r;
  // Rows 2 to 3 and columns 3 to 4 make a 2 x 2 buffer. Its indices start at 0 and are relative to
  // the range, not to the sheet.
  r.BeginBlock(CCellRange(2, 3, 3, 4));
  r.SetBlockValue(7, 1, 1);
  r.SetBlockValue(9, 2, 0);
  // Row and column are checked separately: column 2 of row 0 would otherwise land at flat index 2,
  // the first value of row 1.
  r.SetBlockValue(9, 0, 2);
  r.SetBlockValue(9, -1, 0);
  r.WriteBlock();
  r.WriteBlock();  // released: nothing more
  ASSERT_EQ(r.Blocks().size(), 1u);
  // Values are stored row by row and start at 0, so the one accepted write, at row 1 and column 1,
  // comes last.
  EXPECT_EQ(r.Blocks()[0].values, (std::vector<double>{0, 0, 0, 7}));

  // A range outside the sheet gets no buffer at all.
  r.BeginBlock(CCellRange(1, 1, kSheetRows + 1, 3));
  r.SetBlockValue(1, 0, 0);
  r.WriteBlock();
  // The write is still recorded as a block, but it has no values.
  ASSERT_EQ(r.Blocks().size(), 2u);
  EXPECT_TRUE(r.Blocks()[1].values.empty());
}

TEST(ExcelDriver, SeriesChartNeedsOneNamePerRange) {
  CRecordingExcelReport r;
  ChartRequest request;
  r.AddSeriesChart(request);  // no ranges
  request.ranges = {CCellRange(1, 1, 5, 2), CCellRange(1, 3, 5, 4)};
  request.names = {"one"};
  r.AddSeriesChart(request);  // two ranges, one name
  EXPECT_TRUE(r.Charts().empty());
  // The count decides where the next chart goes, so a refused request must not raise it.
  EXPECT_EQ(r.ChartCount(), 0);
  request.names.push_back("two");
  r.AddSeriesChart(request);
  r.AddSeriesChart(request);
  ASSERT_EQ(r.Charts().size(), 2u);
  EXPECT_EQ(r.Charts()[0].placement.top, 20);  // the refused ones took no place
  EXPECT_EQ(r.Charts()[1].placement.top, 295);
  // Gives the place of the chart that follows two others: 20 + 2 * 275 = 570.
  EXPECT_EQ(CExcelReport::PlacementAfter(2).top, 570);
}

}  // namespace

namespace {

// The lab section lists the fit of the tests used beside the tests, and marks
// the tests left out; nothing below it moves.
TEST(ExcelExport, LabFitStatisticsBesideTheTests) {
  CHoekBrownModel model;
  model.SetLabData({{0, 95}, {2, 130}, {3, 1e6}, {5, 160}, {10, 205}, {15, 240}});
  model.SetLabLeftOut({false, false, true});
  CRecordingExcelReport r;
  Export(model, true, false, false, r);
  const int H = 8, I = 9, J = 10;
  EXPECT_EQ(TextAt(r, 22, H), "Fit of mi and sigci to the tests used");
  EXPECT_EQ(TextAt(r, 23, H), "mi");
  EXPECT_NEAR(NumberAt(r, 23, I), 27.2865, 1e-4);
  EXPECT_EQ(TextAt(r, 24, J), "MPa");
  EXPECT_EQ(TextAt(r, 25, H), "Tests used");
  EXPECT_EQ(NumberAt(r, 25, I), 5);
  EXPECT_EQ(TextAt(r, 27, H), "RMS deviation of sig1");
  EXPECT_EQ(TextAt(r, 32, H), "Possible outliers");
  EXPECT_EQ(TextAt(r, 32, I), "none");
  EXPECT_EQ(TextAt(r, 27, F), "left out");
  EXPECT_EQ(TextAt(r, 25, F), "<empty>");
  EXPECT_EQ(TextAt(r, 31, B), "Principal Stresses");
}

}  // namespace
