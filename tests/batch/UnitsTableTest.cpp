// SPDX-License-Identifier: GPL-3.0-or-later
// The units table: ordinary and hostile tables read as the batch reads them,
// and the results written back.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitFileName.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitResultsXlsx.h"
#include "batch/UnitsTable.h"
#include "tests/TestSupport.h"

namespace {

// Passes tables held in strings through ReadUnitsTable and checks the rows, their statuses or the
// error that stopped the reading. The status of a row is the thread through it all: empty means no
// refusal so far, otherwise it holds the reason. Analysed reads a table and then analyses the rows
// not yet refused, and its output goes to the CSV, JSON and XLSX writers. CSV is compared as text
// and read back in, while JSON and XLSX are opened by a Python interpreter whose printed line is
// compared.
struct Read {
  bool ok = false;
  std::string error;
  UnitsTable table;
};

// Keeps the return value, the message and the table together, so a test can look at what was left
// after a failure as well.
Read ReadText(const std::string& text, bool decimalComma = false) {
  Read r;
  std::istringstream in(text);
  r.ok = ReadUnitsTable(in, decimalComma, r.table, r.error);
  return r;
}

// Tables that are read, with what their rows hold.
TEST(UnitsTable, ReadsOrdinaryTables) {
  // sigci, names and statuses run in parallel, one entry per row. The loop below takes its count
  // from sigci, so the other two need the same length.
  struct Case {
    const char* what;
    std::string text;
    bool decimalComma;
    std::vector<double> sigci;           // per row
    std::vector<std::string> names;      // per row
    std::vector<std::string> statuses;   // per row, "" for read
  };
  // In the last case two empty fields beyond the three columns are dropped, whereas
  // RefusedRowsKeepTheirReasons shows that a filled fourth field refuses the row. With the decimal
  // comma flag "30,5" becomes 30.5, which needs semicolons between the fields.
  const Case cases[] = {
      {"comma", "name,sigci,gsi,mi\nA,30,50,10\nB,40,60,12\n", false, {30, 40}, {"A", "B"}, {"", ""}},
      {"semicolon, CR LF", "name;sigci;gsi;mi\r\nA;30;50;10\r\n", false, {30}, {"A"}, {""}},
      {"tab, blank lines", "name\tsigci\tgsi\tmi\n\nA\t30\t50\t10\n\n", false, {30}, {"A"}, {""}},
      {"byte-order mark", "\xef\xbb\xbfsigci,gsi,mi,name\n30,50,10,A\n", false, {30}, {"A"}, {""}},
      {"names in any case, blanks, units", " SigCI (MPa) ,GSI, Mi \n30,50,10\n", false, {30}, {""}, {""}},
      {"quoted separators, quotes and line breaks", "name,sigci,gsi,mi\n\"a, \"\"b\"\"\nc\",30,50,10\n", false,
       {30}, {"a, \"b\"\nc"}, {""}},
      {"decimal comma with the flag", "name;sigci;gsi;mi\nA;30,5;50;10\n", true, {30.5}, {"A"}, {""}},
      {"blanks around numbers, plus sign", "sigci,gsi,mi\n +30 , 50,10\n", false, {30}, {""}, {""}},
      {"trailing empty fields", "sigci,gsi,mi\n30,50,10,,\n", false, {30}, {""}, {""}},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.text, c.decimalComma);
    // ASSERT rather than EXPECT here and on the next line, as the loop indexes rows that would not
    // be there after a failure.
    ASSERT_TRUE(r.ok) << c.what << ": " << r.error;
    ASSERT_EQ(r.table.rows.size(), c.sigci.size()) << c.what;
    for (std::size_t i = 0; i < c.sigci.size(); ++i) {
      EXPECT_EQ(r.table.rows[i].status, c.statuses[i]) << c.what;
      EXPECT_EQ(r.table.rows[i].inputs.sigci, c.sigci[i]) << c.what;
      EXPECT_EQ(r.table.rows[i].name, c.names[i]) << c.what;
    }
  }
}

// A missing optional column takes a new analysis's value in the row's unit
// system; unknown columns pass through; lines are counted through quoted breaks.
TEST(UnitsTable, DefaultsAndPassedColumns) {
  // The first row gives its unit system and application as names, the second as the numbers 0 and
  // 3; both forms are read in the same column.
  const Read r = ReadText("sigci,gsi,mi,units,application,Borehole,mb\n30,50,10,ksi,tunnels,\"B-1\nx\",9\n"
                          "30,50,10,0,3,B-2,9\n");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.table.rows.size(), 2u);
  const AnalysisInputs& ksi = r.table.rows[0].inputs;
  EXPECT_EQ(ksi.units, kUnitsKsi);
  EXPECT_EQ(ksi.application, kTunnels);
  // The default follows the units of each row and not of the table: 0.166 for this row in ksi,
  // 0.026 for the next one in MPa.
  EXPECT_EQ(ksi.unitWeight, 0.166);
  EXPECT_EQ(ksi.height, 150);
  EXPECT_EQ(ksi.D, 0);
  // This row is Custom without a sig3max. It stays empty instead of taking a number, so that the
  // analysis can tell a value not given.
  EXPECT_FALSE(r.table.rows[1].inputs.sig3max);
  EXPECT_EQ(r.table.rows[1].inputs.unitWeight, 0.026);
  // "mb" is a result's name: the new results take its place.
  EXPECT_EQ(r.table.header.passNames, std::vector<std::string>{"Borehole"});
  EXPECT_EQ(r.table.rows[0].passed[0], "B-1\nx");
  EXPECT_EQ(r.table.rows[0].line, 2);
  EXPECT_EQ(r.table.rows[1].line, 4);
}

// Rows that cannot be analysed keep their reason, in the side bar's words, and
// the rows after them are read.
TEST(UnitsTable, RefusedRowsKeepTheirReasons) {
  // Each is just past its own limit: the row by 10 bytes, the field by 1. The row holding the long
  // field stays well below the row limit, so it is the field that gets reported.
  const std::string long1(UnitsTableLimits::kMaxRowBytes + 10, '7');
  const std::string longField(UnitsTableLimits::kMaxFieldBytes + 1, 'n');
  struct Case {
    std::string header;
    std::string row;
    bool decimalComma;
    std::string status;
  };
  // A number too large for a double, 1e400, is out of range and not "not a number", while 0x10 and
  // nan are refused as numbers. The NUL case passes its length, 9, since the string would
  // otherwise end at the NUL; the literal is split because the 0 that follows would be read as
  // part of the octal escape.
  const Case cases[] = {
      {"sigci,gsi,mi", "0x10,50,10", false,
       "sigci: \"0x10\" is not a number. Please enter a number of at least 1e-7."},
      {"sigci,gsi,mi", "1e400,50,10", false, "sigci: 1e400 is out of range. Please enter a number of at least 1e-7."},
      {"sigci,gsi,mi", "30,nan,10", false, "GSI: \"nan\" is not a number. Please enter a number from 5 to 100."},
      {"sigci,gsi,mi", "30,50,abc", false, "mi: \"abc\" is not a number. Please enter a number from 5 to 40."},
      {"sigci,gsi,mi", "30,,10", false, "GSI: \"\" is not a number. Please enter a number from 5 to 100."},
      {"sigci;gsi;mi", "1,5;50;10", false,
       "sigci: \"1,5\" is not a number. Please enter a number of at least 1e-7. (A decimal comma is read with "
       "--decimal-comma.)"},
      {"sigci,gsi,mi,application,height", "30,50,10,2,x", false,
       "Slope Height: \"x\" is not a number. Please enter a number of at least 0."},
      {"sigci,gsi,mi,application", "30,50,10,Tunnel", false,
       "application: \"Tunnel\" is not an application. Please choose 0 (General), 1 (Tunnels), 2 (Slopes) or 3 (Custom)."},
      {"sigci,gsi,mi,units", "30,50,10,psi", false,
       "units: \"psi\" is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi)."},
      {"sigci,gsi,mi", "30,50", false, "the row has 2 fields; the header has 3."},
      {"sigci,gsi,mi", "30,50,10,4", false, "the row has 4 fields; the header has 3."},
      {"sigci,gsi,mi", std::string("30,5\0" "0,10", 9), false, "the row holds a NUL byte."},
      {"name,sigci,gsi,mi", "\xff\xfe,30,50,10", false, "the row is not UTF-8 text."},
      {"sigci,gsi,mi", long1, false, "the row is longer than 1048576 bytes."},
      {"name,sigci,gsi,mi", longField + ",30,50,10", false, "a field of the row is longer than 65536 bytes."},
  };
  for (const Case& c : cases) {
    // A good row follows each bad one. Two rows in the table then prove that the reader found the
    // start of the next line again, also after an overlong row or one that is not UTF-8.
    const Read r = ReadText(c.header + "\n" + c.row + "\n30,50,10\n", c.decimalComma);
    // Cut to 40 characters, as one of the rows is more than a million bytes long.
    ASSERT_TRUE(r.ok) << c.row.substr(0, 40) << ": " << r.error;
    ASSERT_EQ(r.table.rows.size(), 2u) << c.row.substr(0, 40);
    EXPECT_EQ(r.table.rows[0].status, c.status) << c.row.substr(0, 40);
    // A refused row has an entry for each known column too, so given can be indexed by column
    // whatever the status.
    EXPECT_EQ(r.table.rows[0].given.size(), static_cast<std::size_t>(kTableColumnCount));
  }
  // An unclosed quote takes the rest of the table into one refused row.
  const Read open = ReadText("sigci,gsi,mi\n\"30,50,10\n30,50,10\n");
  ASSERT_TRUE(open.ok);
  ASSERT_EQ(open.table.rows.size(), 1u);
  EXPECT_EQ(open.table.rows[0].status, "a quoted field is not closed before the end of the table.");
}

// Tables that cannot be read stop with a message naming the problem.
TEST(UnitsTable, RefusesUnreadableTables) {
  // The three needed columns plus 4096 more make 4099, past the limit of 4096. The names c0, c1
  // and so on all differ, so the header is not refused for a repeated column first.
  const std::string manyColumns = [] {
    std::string header = "sigci,gsi,mi";
    for (std::size_t i = 0; i < UnitsTableLimits::kMaxColumns; ++i) header += ",c" + std::to_string(i);
    return header + "\n";
  }();
  // Two header names are the same if they differ only in case or in blanks around them, and this
  // holds for unknown columns such as x and X as well. The message quotes the second one as it was
  // written. The NUL case passes its length, 14, to keep the text behind the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the table is empty: it has no header line"},
      {"name,gsi,mi\nA,50,10\n", "the table has no column \"sigci\""},
      {"sigci,gsi\n", "the table has no column \"mi\""},
      {"sigci,gsi,mi,SIGCI \n", "the column \"SIGCI \" appears twice in the header"},
      {"sigci,gsi,mi,x,X\n", "the column \"X\" appears twice in the header"},
      {std::string("sigci,g\0si,mi\n", 14), "the header line holds a NUL byte: this is no text table"},
      {std::string(UnitsTableLimits::kMaxRowBytes + 1, 'a'), "the header line is longer than 1048576 bytes"},
      {manyColumns, "the header has more than 4096 columns"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "the table has no column \"sigci\""},
  };
  for (const auto& [text, error] : cases) {
    const Read r = ReadText(text);
    EXPECT_FALSE(r.ok) << error;
    EXPECT_EQ(r.error, error);
  }
  // With commas between the fields, "30,5" could be one number or two fields, so the whole table
  // is refused. A decimal comma without the flag refuses only its row.
  const Read comma = ReadText("sigci,gsi,mi\n30,50,10\n", true);
  EXPECT_FALSE(comma.ok);
  EXPECT_EQ(comma.error,
            "a decimal comma is read only in a table separated by semicolons; this one is separated by commas");
}

TEST(UnitsTable, CommonUnitSystem) {
  // Without a units column the answer is 0, MPa. The name ksf and the number 1 agree. An empty
  // field does not take over the system of the row above, so beside ksf there is no common one. A
  // field that names no unit system is passed over: 2 and "bad" give 2.
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"sigci,gsi,mi\n30,50,10\n", 0},
      {"sigci,gsi,mi,units\n30,50,10,ksf\n30,50,10,1\n", 1},
      {"sigci,gsi,mi,units\n30,50,10,ksf\n30,50,10,\n", std::nullopt},
      {"sigci,gsi,mi,units\n30,50,10,2\n30,50,10,bad\n", 2},
  };
  for (const auto& [text, units] : cases) {
    std::istringstream in(text);
    std::optional<int> found;
    std::string error;
    // The return value says whether the table could be read. Having no common system is a valid
    // answer, given as an empty optional with true returned.
    ASSERT_TRUE(CommonUnitSystem(in, false, found, error)) << error;
    EXPECT_EQ(found, units) << text;
  }
}

// Reads the text and analyses the rows that were read. AnalyseUnit returns an empty text on
// success, so its return value becomes the status directly. A row refused while reading keeps its
// reason and is not analysed, and its entry in results stays as resize made it.
UnitsTable Analysed(const std::string& text, std::vector<UnitResults>& results) {
  Read r = ReadText(text);
  EXPECT_TRUE(r.ok) << r.error;
  results.resize(r.table.rows.size());
  for (std::size_t i = 0; i < r.table.rows.size(); ++i)
    if (r.table.rows[i].status.empty()) r.table.rows[i].status = AnalyseUnit(r.table.rows[i].inputs, results[i]);
  return r.table;
}

// One row for each path through the writers: an analysed unit whose name needs quoting, a Custom
// unit with a typed sig3max, a unit whose numbers are read but refused by the analysis (GSI 101),
// and one refused while reading because sigci is a word.
const char kTable[] =
    "name,sigci,gsi,mi,d,application,sig3max,Borehole\n"
    "\"Sandstone, fresh\",80,65,17,0,General,,B1\n"
    "Custom,30,50,10,0.5,3,5,B2\n"
    "Bad,30,101,10,0,0,,B3\n"
    "Text,abc,50,10,0,0,,B4\n";

TEST(UnitResults, CsvBytes) {
  std::vector<UnitResults> results;
  const UnitsTable table = Analysed(kTable, results);
  CUnitResultsCsv csv(table.header, 0);
  std::string text = csv.Header();
  for (std::size_t i = 0; i < table.rows.size(); ++i) csv.AppendRow(table.rows[i], results[i], text);
  // Splitting at line ends gives one row per line only because no field of kTable holds a line
  // break.
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "name,sigci (MPa),gsi,mi,d,application,units,gamma (MN/m3),height (m),mb,s,a,c (MPa),phi (degrees),"
            "sigt (MPa),sigc (MPa),sigcm (MPa),Em (MPa),sig3max (MPa),Borehole,status");
  std::getline(lines, line);
  char expected[512];
  const UnitResults& r = results[0];
  // 17 significant digits are enough to read a double back exactly, which is why 0.026 appears as
  // 0.025999999999999999. The line ends in a comma because the status, its last field, is empty.
  std::snprintf(expected, sizeof expected,
                "\"Sandstone, fresh\",80,65,17,0,General,MPa,0.025999999999999999,50,%.17g,%.17g,%.17g,%.17g,%.17g,"
                "%.17g,%.17g,%.17g,%.17g,%.17g,B1,",
                r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
  EXPECT_EQ(line, expected);
  std::getline(lines, line);
  EXPECT_EQ(line.substr(line.size() - 8), "48,5,B2,");  // Custom: the typed sig3max
  std::getline(lines, line);
  // The inputs were read, so they are written with the defaults filled in, and only the ten
  // results are left blank.
  EXPECT_EQ(line, "Bad,30,101,10,0,General,MPa,0.025999999999999999,50,,,,,,,,,,,B3,"
                  "GSI: 101 is out of range. Please enter a number from 5 to 100.");
  std::getline(lines, line);
  // Refused while reading, the row is written with its fields as given: the application stays 0
  // instead of General, and units, gamma and height are blank instead of defaults. The status
  // contains quotes, so it is quoted and they are doubled.
  EXPECT_EQ(line, "Text,abc,50,10,0,0,,,,,,,,,,,,,,B4,"
                  "\"sigci: \"\"abc\"\" is not a number. Please enter a number of at least 1e-7.\"");
  // Mixed unit systems: the header names none.
  EXPECT_EQ(CUnitResultsCsv(table.header, std::nullopt).Header().substr(0, 30), "name,sigci,gsi,mi,d,applicatio");
}

// The results read back as a units table give the same inputs.
TEST(UnitResults, CsvReadsBackAsAUnitsTable) {
  std::vector<UnitResults> results;
  const UnitsTable table = Analysed(kTable, results);
  CUnitResultsCsv csv(table.header, 0);
  std::string text = csv.Header();
  // Only the first two rows of kTable, the ones that were analysed.
  for (std::size_t i = 0; i < 2; ++i) csv.AppendRow(table.rows[i], results[i], text);
  // The reader has to accept what the writer adds: units in the header such as "sigci (MPa)", the
  // result columns and the status column.
  const Read again = ReadText(text);
  ASSERT_TRUE(again.ok) << again.error;
  ASSERT_EQ(again.table.rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again.table.rows[i].status, "");
    // sig3max comes back as a value; only Custom takes it.
    AnalysisInputs in = again.table.rows[i].inputs;
    if (!UsesTypedSig3max(in.application)) in.sig3max.reset();
    // Exact equality can hold because the numbers were written with 17 digits.
    EXPECT_EQ(in, table.rows[i].inputs);
  }
}

TEST(UnitResults, JsonParses) {
  std::vector<UnitResults> results;
  const UnitsTable table = Analysed(kTable, results);
  const CUnitResultsJson json(table.header);
  std::string text = json.Begin();
  // The fourth argument marks the first row, as JSON wants commas between elements and none before
  // the first.
  for (std::size_t i = 0; i < table.rows.size(); ++i) json.AppendRow(table.rows[i], results[i], i == 0, text);
  text += json.End(table.rows.empty());
  const std::string path = testing::TempDir() + "/units-results.json";
  // The temporary stream is destroyed at the end of this statement, which closes the file, so
  // Python finds it complete.
  ASSERT_TRUE(std::ofstream(path) << text);
  // The script stands in single quotes for the shell and therefore uses only double quotes inside.
  const std::string check =
      std::string("'") + QUARZEL_PYTHON +
      "' -c 'import json,sys; d=json.load(open(sys.argv[1]))[\"units\"]; "
      "print(len(d), d[0][\"results\"][\"c\"][\"unit\"], d[0][\"inputs\"][\"gamma\"][\"unit\"], d[2][\"results\"], "
      "d[3][\"inputs\"], d[3][\"given\"][\"sigci\"], d[0][\"columns\"][\"Borehole\"], d[1][\"line\"])' '" +
      path + "'";
  FILE* pipe = popen(check.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[256] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  EXPECT_EQ(std::string(buffer, got), "4 MPa MN/m3 None None abc B1 3\n");
  std::remove(path.c_str());
}

TEST(UnitResults, XlsxOpens) {
  std::vector<UnitResults> results;
  const UnitsTable table = Analysed(kTable, results);
  const std::string path = testing::TempDir() + "/units-results.xlsx";
  std::string error;
  ASSERT_TRUE(WriteUnitResultsXlsx(path, table, results, 0, error)) << error;
  // Row 1 is the header, so unit i of kTable is in row i + 1. Column M is the 13th and holds c,
  // after nine inputs and mb, s and a. M4 belongs to the refused unit and must be an empty cell,
  // and B5 keeps the word "abc" as text.
  const std::string check =
      std::string("'") + QUARZEL_PYTHON +
      "' -c 'import openpyxl,sys; b=openpyxl.load_workbook(sys.argv[1]); u=b[\"Units\"]; c=b[\"Chart\"]; "
      "print(b.sheetnames, u.freeze_panes, u[\"M1\"].value, u[\"A2\"].value, type(u[\"M2\"].value).__name__, "
      "u[\"M4\"].value, u[\"B5\"].value, len(c._charts))' '" +
      path + "'";
  FILE* pipe = popen(check.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[256] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  EXPECT_EQ(std::string(buffer, got), "['Units', 'Chart'] A2 c (MPa) Sandstone, fresh float None abc 2\n");
  std::remove(path.c_str());
}

// Turns a unit's name into a file name without extension; the number, 7 here, is used when nothing
// of the name is left.
TEST(UnitFileName, SafeStems) {
  // Separators and control characters become "_", and dots and blanks at the ends go, so "../x"
  // ends as "_x". Device names of Windows get a "_" in front, also with an extension and in any
  // case. The stem is cut at 100 bytes between characters: 99 letters and a two-byte character
  // make 101, so the whole character goes and 99 remain.
  const std::pair<std::string, std::string> cases[] = {
      {"Sandstone 1", "Sandstone 1"}, {"../x", "_x"},        {"a/b\\c:d", "a_b_c_d"}, {"", "unit-7"},
      {"..", "unit-7"},              {"con", "_con"},       {"LPT1", "_LPT1"},      {"nul.txt", "_nul.txt"},
      {"a\nb\x01", "a_b_"},          {" .hidden. ", "hidden"},
      {std::string(300, 'x'), std::string(100, 'x')},
      {std::string(99, 'x') + "\xc3\xa9", std::string(99, 'x')},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(UnitFileStem(name, 7), stem) << name;
}

}  // namespace

