// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli batch end to end: exit statuses, streams, the files it writes
// beside the results, and the numbers against one analysis at a time.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace {

using quarzel_test::CliRun;
using quarzel_test::RunCli;
using quarzel_test::ScratchDir;
using quarzel_test::Slurp;

// Runs the batch command as a child process through RunCli and checks what it leaves behind: exit
// status, standard error, the results, and the documents, figures and comparison picture beside
// them. The tests write small tables with Written, clear output names with Fresh, and read the
// results back with Slurp, Lines or Listing. Scratch files share the one ScratchDir of the
// process, so a test must use names that no other test relies on. The last test sets the printed
// numbers against AnalyseUnit, called in this process, and against separate compute runs.
const std::string kExample = std::string(QUARZEL_EXAMPLES_DIR) + "/units.csv";

// Clears the name, be it a file or a whole folder, and creates nothing: a later check that the
// file is absent then speaks of this run. The name stands between single quotes in a shell
// command, so it must hold none itself.
std::string Fresh(const std::string& name) {
  const std::string path = ScratchDir() + "/" + name;
  const int removed = std::system(("rm -rf '" + path + "'").c_str());  // best effort
  (void)removed;
  return path;
}

std::string Written(const std::string& name, const std::string& text) {
  const std::string path = Fresh(name);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program opens it.
  std::ofstream(path) << text;
  return path;
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Listing(const std::string& dir) {
  std::string out;
  // The C locale sorts by byte, which the expected lists rely on: "A-2.qzl" comes before "A.qzl"
  // because "-" is below ".". With -A, dot files left behind would show too.
  FILE* pipe = popen(("LC_ALL=C ls -A '" + dir + "'").c_str(), "r");
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return Lines(out);
}

TEST(CliBatch, ExitStatusAndRefusedCount) {
  const std::string out = Fresh("batch-example.csv");
  const CliRun refused = RunCli("batch '" + kExample + "' --out '" + out + "'");
  // One refused row makes the status 1 even though the results are written in full.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "quarzel-cli: 1 of 6 rows refused (their reasons are in the status column)\n");
  const std::vector<std::string> lines = Lines(Slurp(out));
  // The header and six rows. This must be an ASSERT, since lines[6] is read next.
  ASSERT_EQ(lines.size(), 7u);  // every row written, the refused one with its reason
  EXPECT_NE(lines[6].find(",GSI: 3 is out of range. Please enter a number from 5 to 100."), std::string::npos);

  const std::string clean = Written("batch-clean.csv", "sigci,gsi,mi\n30,50,10\n");
  const CliRun done = RunCli("batch '" + clean + "' --out '" + Fresh("batch-clean-out.json") + "'");
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.err, "");

  // Mistakes on the command line end with 2, unlike the 1 of refused rows and unreadable tables.
  // The last case names the input table as its own output.
  const std::pair<std::string, std::string> usage[] = {
      {"batch '" + clean + "'", "--out RESULTS.csv|.json|.xlsx is required"},
      {"batch '" + clean + "' --out x.txt", "--out must end in .csv, .json or .xlsx, not \"x.txt\""},
      {"batch --out x.csv", "expected one units table"},
      {"batch '" + clean + "' '" + clean + "' --out x.csv", "expected one units table"},
      {"batch '" + clean + "' --out x.csv --format svg", "--format names the format of --figures"},
      {"batch '" + clean + "' --out x.csv --threads 300", "--threads"},
      {"batch '" + clean + "' --out '" + clean + "'", "is the units table; give another name"},
  };
  for (const auto& [args, message] : usage) {
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << "\n" << r.err;
  }
  // A table that cannot be read stops, naming the column; nothing is written.
  const std::string noMi = Written("batch-no-mi.csv", "sigci,gsi\n30,50\n");
  const std::string none = Fresh("batch-none.csv");
  const CliRun missing = RunCli("batch '" + noMi + "' --out '" + none + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "quarzel-cli: " + noMi + ": the table has no column \"mi\"\n");
  EXPECT_NE(access(none.c_str(), F_OK), 0);
}

// "-" reads standard input and writes standard output, the same bytes as files.
TEST(CliBatch, StandardStreams) {
  const std::string out = Fresh("batch-file.csv");
  RunCli("batch '" + kExample + "' --out '" + out + "'");
  // RunCli puts its arguments into a shell command, so the "<" here redirects the program's
  // standard input.
  const CliRun piped = RunCli("batch - --out - < '" + kExample + "'");
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(piped.out, Slurp(out));
  const CliRun json = RunCli("batch - --out '" + Fresh("batch-stdin.json") + "' < '" + kExample + "'");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(Slurp(ScratchDir() + "/batch-stdin.json").substr(0, 13), "{\"units\": [\n ");
}

// Documents are named after the units, made safe, inside the folder only,
// never replacing a file or following a link planted there.
TEST(CliBatch, DocumentsHaveSafeNames) {
  const std::string dir = Fresh("batch-qzl");
  ASSERT_EQ(mkdir(dir.c_str(), 0777), 0);
  // The link in the folder points at this file. A writer that followed link.qzl would overwrite
  // "keep me".
  const std::string outside = Written("batch-outside.qzl", "keep me");
  ASSERT_EQ(symlink(outside.c_str(), (dir + "/link.qzl").c_str()), 0);
  const std::string kept = dir + "/kept.qzl";
  std::ofstream(kept) << "old";
  const std::string table = Written("batch-names.csv", "name,sigci,gsi,mi\n../x,30,50,10\ncon,30,50,10\n,30,50,10\n" +
                                                           std::string(300, 'n') + ",30,50,10\nlink,30,50,10\n" +
                                                           "kept,30,50,10\nA,30,50,10\nA,40,50,10\n");
  const CliRun r = RunCli("batch '" + table + "' --out '" + Fresh("batch-names-out.csv") + "' --qzl-dir '" + dir + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> expected = {"A-2.qzl", "A.qzl", "_con.qzl", "_x.qzl", "kept-2.qzl", "kept.qzl",
                                             "link-2.qzl", "link.qzl", std::string(100, 'n') + ".qzl", "unit-4.qzl"};
  EXPECT_EQ(Listing(dir), expected);
  EXPECT_EQ(Slurp(outside), "keep me");
  EXPECT_EQ(Slurp(kept), "old");
  // Where "../x" would have landed, one level above the folder.
  EXPECT_NE(access((ScratchDir() + "/x.qzl").c_str(), F_OK), 0);
  // Each is the document compute saves for the same inputs and title.
  const std::string doc = Fresh("batch-compute.qzl");
  ASSERT_EQ(RunCli("compute --sigci 40 --gsi 50 --mi 10 --title A --out '" + doc + "'").status, 0);
  // The second A row has sigci 40. Only its file name gets the suffix; the title inside stays "A".
  EXPECT_EQ(Slurp(dir + "/A-2.qzl"), Slurp(doc));
}

TEST(CliBatch, FiguresAndComparison) {
  const std::string dir = Fresh("batch-figures");
  const std::string compare = Fresh("batch-compare.png");
  const CliRun r = RunCli("batch '" + kExample + "' --out '" + Fresh("batch-fig.csv") + "' --figures '" + dir +
                          "' --format svg --compare '" + compare + "' --qzl-dir '" + dir + "'");
  EXPECT_EQ(r.status, 1) << r.err;
  const std::vector<std::string> files = Listing(dir);
  // Five of the six rows are analysed, and documents and figures go to the same folder: 5 * 2 =
  // 10. In byte order ".qzl" comes before ".svg", so each document precedes its figure.
  ASSERT_EQ(files.size(), 10u);  // the analysed rows only, a document and a figure each
  EXPECT_EQ(files[0], "Granite (cut face).qzl");
  EXPECT_EQ(files[1], "Granite (cut face).svg");
  // The figure is the picture render draws of the unit's document.
  const std::string rendered = Fresh("batch-render.svg");
  ASSERT_EQ(RunCli("render '" + dir + "/" + files[0] + "' --out '" + rendered + "'").status, 0);
  EXPECT_EQ(Slurp(dir + "/" + files[1]), Slurp(rendered));
  // A PNG file starts with a byte that is not a letter, followed by these three.
  EXPECT_EQ(Slurp(compare).substr(1, 3), "PNG");
}

std::map<std::string, double> ComputeValues(const std::string& args) {
  const CliRun r = RunCli("compute " + args + " --format csv");
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, double> values;
  for (const std::string& line : Lines(r.out)) {
    const std::size_t comma = line.find(',');
    // strtod stops at the comma before the unit, so "sigci,30,MPa" gives 30. The header and values
    // that are words become 0.
    values[line.substr(0, comma)] = std::strtod(line.c_str() + comma + 1, nullptr);
  }
  return values;
}

// The numbers of batch are those of one analysis at a time: AnalyseUnit for
// each row, and quarzel-cli compute for the same inputs.
TEST(CliBatch, ResultsEqualOneAnalysisAtATime) {
  // With three threads the rows must still come out in table order, because line i + 1 is compared
  // with row i.
  const CliRun r = RunCli("batch '" + kExample + "' --out - --threads 3");
  const std::vector<std::string> lines = Lines(r.out);
  std::ifstream in(kExample);
  UnitsTable table;
  std::string error;
  ASSERT_TRUE(ReadUnitsTable(in, false, table, error)) << error;
  ASSERT_EQ(lines.size(), table.rows.size() + 1);
  // The inputs of the first rows of the example table, in its order; a change to that table must
  // be repeated here. The refused sixth row has no entry.
  const char* computeArgs[] = {
      "--sigci 80 --gsi 65 --mi 17 --d 0",
      "--sigci 35 --gsi 45 --mi 17 --d 0",
      "--sigci 25 --gsi 35 --mi 6 --d 0 --application 1 --gamma 0.025 --height 120",
      "--sigci 150 --gsi 75 --mi 32 --d 0.7 --application 2 --gamma 0.027 --height 35",
      "--sigci 15 --gsi 40 --mi 9 --d 0 --application 3 --sig3max 2.5",
  };
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    UnitResults expected;
    const std::string status = AnalyseUnit(table.rows[i].inputs, expected);
    // The results' ten fields follow the nine of the inputs.
    std::vector<std::string> fields;
    std::string field;
    std::istringstream row(lines[i + 1]);
    while (std::getline(row, field, ',')) fields.push_back(field);
    // getline yields no empty field after a final comma, and an analysed row ends in one because
    // its status is empty.
    if (lines[i + 1].back() == ',') fields.emplace_back();
    // Counting from the end keeps the position right even if a comma inside an earlier cell splits
    // it in two.
    const std::size_t first = fields.size() - 12;  // ten results, borehole, status
    EXPECT_EQ(fields.back(), status) << i;
    if (!status.empty()) continue;
    std::map<std::string, double> compute;
    if (i < std::size(computeArgs)) compute = ComputeValues(computeArgs[i]);
    for (int k = 0; k < kResultCount; ++k) {
      const double batch = std::strtod(fields[first + static_cast<std::size_t>(k)].c_str(), nullptr);
      // Exact equality on purpose: the CSV must carry enough digits to give back the same double.
      EXPECT_EQ(batch, expected[static_cast<std::size_t>(k)]) << i << " " << kResultNames[k];
      if (!compute.empty()) {
        EXPECT_EQ(batch, compute.at(kResultNames[k])) << i << " " << kResultNames[k];
      }
    }
  }
}

}  // namespace
