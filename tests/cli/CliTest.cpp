// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli end to end: the programme run as a script would run it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace {

using quarzel_test::CliRun;
using quarzel_test::DataPath;
using quarzel_test::RunCli;
using quarzel_test::ScratchDir;
using quarzel_test::Slurp;

// Runs quarzel-cli as a child process through RunCli and compares its exit status, standard
// output, standard error and written files with fixed expectations. Most tests walk a table of
// argument strings, each with the status and text it must give. The statuses follow one scheme: 0
// for success, 1 when a file, an analysis or a write fails, 2 when the command line itself is
// wrong. Input files are fixtures, examples, or documents made by editing the text of a good one.
// They and the outputs go to the ScratchDir shared by the whole process, so names must not clash
// and several tests delete what they made.
TEST(Cli, ComputeDefaultsWritesReportAndDocument) {
  const std::string out = ScratchDir() + "/cli-new.qzl";
  const CliRun r = RunCli("compute --sigci 30 --gsi 50 --mi 10 --d 0 --out '" + out + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The 25 letters and blanks of the heading and its CR LF make 27 bytes. The report ends its
  // lines with CR LF, the document below with a bare LF.
  EXPECT_EQ(r.out.substr(0, 27), "Hoek Brown Classification\r\n");
  EXPECT_NE(r.out.find("\tc\t1.49414\tMPa\r\n"), std::string::npos);
  size_t lines = 0;
  for (char c : r.out) lines += c == '\n';
  EXPECT_EQ(lines, 20u);
  const std::string file = Slurp(out);
  EXPECT_EQ(file.substr(0, 11), "Version: 1\n");
  // No sig3max was given: 7.5 is a quarter of the sigci of 30. Gamma and H are defaults as well.
  EXPECT_NE(file.find("sig3max: 7.5\ngamma: 0.026\nH: 50\nNum Lab Data: 0\n"), std::string::npos);

  // report on the written file gives the same bytes.
  const CliRun again = RunCli("report '" + out + "'");
  EXPECT_EQ(again.status, 0);
  // Equal bytes show that the saved document keeps everything the report prints.
  EXPECT_EQ(again.out, r.out);
}

TEST(Cli, ComputeAppliesUnitsBeforeInputs) {
  // With no sigci given, the output shows the default that belongs to the chosen units. It is 4
  // ksi, not the MPa default of 30 converted, which would be about 4.35. If units were applied
  // after the inputs, these lines would differ.
  const CliRun r = RunCli("compute --units 2 --application 1");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tsigci\t4\tksi\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\tUnit Weight\t0.166\tkip/ft3\r\n\tTunnel Depth\t150\tft\r\n"), std::string::npos);
}

TEST(Cli, FitPrintsMiAndSigci) {
  const CliRun r = RunCli("fit '" + DataPath("cli-five-tests.csv") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  double mi = 0, sigci = 0;
  // Only the first two lines are parsed; the statistics that follow them are covered by the tests
  // below. A decimal comma in the output would stop sscanf after the first number and fail the
  // count of 2.
  ASSERT_EQ(std::sscanf(r.out.c_str(), "mi\t%lg\nsigci\t%lg\n", &mi, &sigci), 2) << r.out;
  EXPECT_NEAR(mi, 27.29, 0.005);
  EXPECT_NEAR(sigci, 100.41, 0.005);
}

// The fit takes the document's laboratory lines the scan format takes: a last
// line "4 15 0x" is no pair (a quick reader once kept it as (15, 0)).
TEST(Cli, FitTakesOnlyTheLaboratoryLinesTheScanFormatTakes) {
  const CliRun r = RunCli("fit '" + DataPath("doc-lab-cut-hex.qzl") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole output is compared, so a change in the fit's arithmetic, in the number format or in
  // the order of the lines shows here. The n of 3 is what proves that the cut line was not
  // counted.
  EXPECT_EQ(r.out,
            "mi\t30.248292549760293\nsigci\t95.873180121797702\nn\t3\nr2\t0.9996038034865293\n"
            "rmse\t0.8384443662235551\nmi_low\t15.701171394615846\nmi_high\t44.79541370490474\n"
            "sigci_low\t71.17741580583564\nsigci_high\t120.56894443775977\noutliers\tnone\n");
}

// The statistics after mi and sigci; --exclude leaves tests out by number,
// --sigci fits mi alone; a number that is no test's is a usage error.
TEST(Cli, FitStatisticsExcludeAndSigci) {
  const std::string five = "fit '" + DataPath("cli-five-tests.csv") + "'";
  // The file has five tests. Leaving out three keeps two, enough for a fit but not for ranges, so
  // the status is still 0. Leaving out four keeps one, and the fit itself fails with 1. Numbers
  // below 1 or above 5, and empty places in the list, are usage errors with 2. The same arguments
  // may appear twice, because a case looks for one text only.
  const struct {
    std::string args;
    int status;
    std::string shows;  // in the output, or the start of the error
  } cases[] = {
      {"", 0, "\nn\t5\nr2\t0.99781095"},
      {" --exclude 3", 0, "\nn\t4\n"},
      {" --exclude 1,5 --format json", 0, "\"n\": {\"value\": 3, \"unit\": \"\"}"},
      {" --exclude 1,2,3", 0, "\nranges\tnone: fewer than 3 tests\n"},
      {" --sigci 100", 0, "mi\t27.4722598870056"},
      {" --sigci 100", 0, "\nsigci\t100\nn\t5\n"},
      {" --sigci 100 --format csv", 0, "\nmi_low,26.3123767964"},
      {" --exclude 0", 2, "quarzel-cli: --exclude takes test numbers from 1 to 5 separated by commas, not \"0\""},
      {" --exclude 6", 2, "quarzel-cli: --exclude takes test numbers from 1 to 5"},
      {" --exclude 1,,2", 2, "quarzel-cli: --exclude takes test numbers from 1 to 5"},
      {" --exclude=-1", 2, "quarzel-cli: --exclude takes test numbers from 1 to 5"},
      {" --exclude 1,2,3,4", 1, "quarzel-cli: fewer than 2 test pairs in "},
      {" --sigci 0", 2, "quarzel-cli: --sigci must be a number greater than 0, not \"0\""},
      {" --sigci nan", 2, "quarzel-cli: --sigci needs a finite number"},
  };
  for (const auto& c : cases) {
    // Adds the arguments to the message of a failed check in this pass, so the checks need not
    // print them.
    SCOPED_TRACE(c.args);
    const CliRun r = RunCli(five + c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0)
      EXPECT_NE(r.out.find(c.shows), std::string::npos) << r.out;
    else
      EXPECT_EQ(r.err.rfind(c.shows, 0), 0u) << r.err;
  }
  // A sigci that was given is not estimated, so it has no range, while mi_low is still printed for
  // the same arguments above.
  EXPECT_EQ(RunCli(five + " --sigci 100 --format csv").out.find("sigci_low"), std::string::npos);
}

TEST(Cli, EnvelopePointsInFullPrecision) {
  // With two points only the ends of the envelope are left, so the second line must start at the
  // largest sig3.
  const CliRun r = RunCli("envelope '" + DataPath("doc-custom-lab.qzl") + "' --points 2");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second, extra;
  std::getline(lines, first);
  std::getline(lines, second);
  // Exactly two lines: the text format has no header and nothing after the points.
  EXPECT_FALSE(std::getline(lines, extra));
  // The 17 digits show that the double is printed in full and not rounded to 12.3457.
  EXPECT_EQ(second.substr(0, second.find('\t')), "12.345700000000001");  // the Custom sig3max
  // RunCli sets a German locale, where a careless number format would write a decimal comma.
  EXPECT_EQ(first.find(','), std::string::npos);
}

// A command line that must fail. The last field is only the beginning of the message, so a case
// can stop before the usage text or before the system's own wording of an error.
struct ErrorCase {
  const char* args;
  int status;
  const char* stderrStart;
};

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

// rfind with position 0 can match at the very start only, which makes it a "starts with" test.
// Standard output must stay empty, so that a script reading it does not take part of a failed run
// for a result.
TEST_P(CliErrors, StatusAndMessage) {
  const ErrorCase& c = GetParam();
  const CliRun r = RunCli(c.args);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err.rfind(c.stderrStart, 0), 0u) << r.err;
  EXPECT_TRUE(r.out.empty());
}

// The status tells the two kinds of failure apart: a malformed or out-of-range option gives 2,
// while a file that cannot be read or written, or an analysis that overflows, gives 1. In "5O" the
// last character is the letter O: a parser that stopped at the first bad character would accept it
// as 5.
INSTANTIATE_TEST_SUITE_P(
    All, CliErrors,
    ::testing::Values(ErrorCase{"", 2, "quarzel-cli: no command given\nusage:"},
                      ErrorCase{"frobnicate", 2, "quarzel-cli: unknown command"},
                      ErrorCase{"compute --gsi", 2, "quarzel-cli: option --gsi needs a value\nusage:"},
                      ErrorCase{"compute --gsi inf", 2, "quarzel-cli: --gsi needs a finite number"},
                      ErrorCase{"compute --gsi 5O", 2, "quarzel-cli: --gsi needs a finite number"},
                      // Numbers are whole words: no blanks before them either.
                      ErrorCase{"compute --gsi ' 50'", 2, "quarzel-cli: --gsi needs a finite number"},
                      ErrorCase{"compute --units ' 1'", 2, "quarzel-cli: --units needs a whole number from 0 to 2"},
                      ErrorCase{"compute --units 3", 2, "quarzel-cli: --units needs a whole number from 0 to 2"},
                      ErrorCase{"compute --colour red", 2, "quarzel-cli: unknown option --colour"},
                      ErrorCase{"envelope x.qzl --points 0", 2, "quarzel-cli: --points needs a whole number"},
                      ErrorCase{"report /nonexistent/a.qzl", 1, "quarzel-cli: cannot open /nonexistent/a.qzl: "},
                      ErrorCase{"fit /nonexistent/a.csv", 1, "quarzel-cli: cannot open /nonexistent/a.csv: "},
                      ErrorCase{"fit /etc/hostname", 1, "quarzel-cli: cannot read /etc/hostname: not a"},
                      ErrorCase{"compute --out /nonexistent/dir/a.qzl", 1, "quarzel-cli: cannot write "},
                      // The side bar's ranges and messages.
                      ErrorCase{"compute --sigci 0", 2,
                                "quarzel-cli: sigci: 0 is out of range. Please enter a number of at least 1e-7.\nusage:"},
                      ErrorCase{"compute --gsi 101", 2,
                                "quarzel-cli: GSI: 101 is out of range. Please enter a number from 5 to 100.\nusage:"},
                      ErrorCase{"compute --mi 0", 2,
                                "quarzel-cli: mi: 0 is out of range. Please enter a number from 5 to 40.\nusage:"},
                      ErrorCase{"compute --d 2", 2,
                                "quarzel-cli: D: 2 is out of range. Please enter a number from 0 to 1.\nusage:"},
                      ErrorCase{"compute --application 3 --sig3max 0", 2,
                                "quarzel-cli: sig3max: 0 is out of range. Please enter a number greater than 0.\n"},
                      ErrorCase{"compute --application 1 --gamma -0.1", 2,
                                "quarzel-cli: Unit Weight: -0.1 is out of range. Please enter a number of at least 0.\n"},
                      ErrorCase{"compute --application 2 --height -5", 2,
                                "quarzel-cli: Slope Height: -5 is out of range. Please enter a number of at least 0.\n"},
                      ErrorCase{"uncertainty", 2, "quarzel-cli: expected one document file\nusage:"},
                      // In range, yet beyond what a double holds.
                      ErrorCase{"compute --sigci 1e308 --gsi 100 --mi 40", 1,
                                "quarzel-cli: the analysis has values that are not finite: c inf, sigcm inf\n"}));

TEST(Cli, ComputeCustomWithoutSig3maxTakesAQuarterOfSigci) {
  // Application 3 is the one that takes a sig3max from the user. When none is given, 100 / 4 = 25
  // is used.
  const CliRun r = RunCli("compute --application 3 --sigci 100");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tsig3max\t25\tMPa\r\n"), std::string::npos) << r.out;
}

// An analysis outside the side bar's ranges, or whose values are not finite
// (in range, yet beyond what a double holds), is a failure of every command:
// nothing on standard output, the values named, status 1.
TEST(Cli, CommandsRefuseAnalysesOutsideTheRangesOrNotFinite) {
  const std::string dir = ScratchDir();
  const std::string base = Slurp(DataPath("doc-custom-lab.qzl"));
  // Each case edits a good document, because compute would refuse to save such values. The
  // overflow case needs three edits: each value is allowed by itself, and only the results
  // computed from them exceed a double.
  const struct {
    const char* file;
    std::vector<std::pair<std::string, std::string>> edits;
    const char* problem;
  } cases[] = {
      {"cli-d-two.qzl", {{"D: 0.2", "D: 2"}}, "D: 2 is out of range. Please enter a number from 0 to 1."},
      {"cli-nan-sigci.qzl", {{"sigci: 45", "sigci: nan"}},
       "sigci: nan is out of range. Please enter a number of at least 1e-7."},
      {"cli-overflow.qzl", {{"sigci: 45", "sigci: 1e308"}, {"GSI: 60", "GSI: 100"}, {"mi: 12", "mi: 40"}},
       "the analysis has values that are not finite: c inf, sigcm inf"},
  };
  const std::string out = dir + "/cli-not-finite";
  for (const auto& c : cases) {
    std::string text = base;
    for (const auto& edit : c.edits) {
      // A text that is not found would make replace throw, so a fixture that has changed stops the
      // test here and names the edit it no longer fits.
      ASSERT_NE(text.find(edit.first), std::string::npos) << edit.first;
      text.replace(text.find(edit.first), edit.first.size(), edit.second);
    }
    const std::string path = dir + "/" + c.file;
    std::ofstream(path, std::ios::binary) << text;
    // The second part follows the path on the command line, so the comparison gets the bad file
    // first and a good one after it. One bad document must be enough to refuse the whole picture.
    const std::pair<std::string, std::string> commands[] = {
        {"report", ""}, {"envelope", ""}, {"modulus", ""}, {"uncertainty", ""},
        {"xlsx", " --out '" + out + ".xlsx'"}, {"render", " --out '" + out + ".png'"},
        {"print", " --out '" + out + ".pdf'"}, {"report", " --out '" + out + ".html'"},
        {"render", " --compare --out '" + out + ".svg' '" + DataPath("doc-custom-lab.qzl") + "'"}};
    for (const auto& [command, rest] : commands) {
      const CliRun r = RunCli(command + " '" + path + "'" + rest);
      EXPECT_EQ(r.status, 1) << command;
      EXPECT_TRUE(r.out.empty()) << r.out;
      // The full message is compared, so the commands must share one wording and may not add a
      // usage text: the file is at fault, not the arguments.
      EXPECT_EQ(r.err, "quarzel-cli: " + path + ": " + c.problem + "\n") << command;
    }
    // The refusal has to come before an output is created. The cases share these output names, so
    // a file left by one would also fail the next.
    for (const char* ext : {".xlsx", ".png", ".pdf", ".svg", ".html"}) EXPECT_NE(access((out + ext).c_str(), F_OK), 0) << ext;
    unlink(path.c_str());
  }
}

TEST(Cli, ComputeSavesNoAnalysisWhoseValuesAreNotFinite) {
  const std::string out = ScratchDir() + "/cli-overflow.qzl";
  // The test above writes a document under this same name. Removing it first makes the check for
  // absence at the end speak of this run alone.
  unlink(out.c_str());
  const CliRun r = RunCli("compute --sigci 1e308 --gsi 100 --mi 40 --out '" + out + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(access(out.c_str(), F_OK), 0);
}

// One pair the fit cannot use ends it at once, and the message names it.
TEST(Cli, FitNamesThePairItCannotUse) {
  // Pairs are counted from 1 in file order. In the first file the third pair is reported and the
  // later "inf" is not, since the fit stops at the first it cannot use. In the second the values
  // are finite, but a square such as 1e400 is beyond a double, whose limit is near 1.8e308.
  const std::pair<const char*, const char*> cases[] = {
      {"0,95\n5,160\nnan,5\n10,205\ninf,1\n", "test pair 3 (nan, 5) is not finite"},
      {"0,95\n1e200,-1e200\n", "test pair 2 (1e+200, -1e+200) is too large to fit"},
  };
  for (const auto& c : cases) {
    const std::string path = ScratchDir() + "/cli-unfittable.csv";
    std::ofstream(path, std::ios::binary) << c.first;
    const CliRun r = RunCli("fit '" + path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, std::string("quarzel-cli: the fit did not converge: ") + c.second + "\n");
    unlink(path.c_str());
  }
}

// Only regular files are read, for every kind of file the commands read: a
// folder, a FIFO or a device would otherwise read nothing, wait or spin.
TEST(Cli, OnlyRegularFilesCanBeOpened) {
  const std::string dir = ScratchDir() + "/cli-special";
  mkdir(dir.c_str(), 0700);
  // The special files are made once under each extension that fit reads, because the check must
  // hold whichever format the name suggests.
  for (const char* ext : {".csv", ".txt", ".qzl", ".cvx"}) {
    const std::pair<std::string, const char*> cases[] = {
        {dir + "/folder" + ext, "Is a directory"},
        {dir + "/fifo" + ext, "not a regular file"},
        {dir + "/zero" + ext, "not a regular file"},
    };
    mkdir(cases[0].first.c_str(), 0700);
    // Opening a FIFO for reading waits until someone writes to it. Nobody does here, so a program
    // that simply opened it would hang the test, not fail it.
    mkfifo(cases[1].first.c_str(), 0600);
    // The device is reached through a link, so the refusal must depend on what the name leads to
    // and not on the link itself.
    ASSERT_EQ(symlink("/dev/zero", cases[2].first.c_str()), 0);
    for (const auto& c : cases) {
      std::vector<std::string> commands = {"fit '" + c.first + "'"};
      // Only a .qzl file can be given to report and envelope; fit takes all four extensions.
      if (std::string(ext) == ".qzl") {
        commands.push_back("report '" + c.first + "'");
        commands.push_back("envelope '" + c.first + "'");
      }
      for (const std::string& args : commands) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.err, "quarzel-cli: cannot open " + c.first + ": " + c.second + "\n") << args;
        EXPECT_TRUE(r.out.empty());
      }
    }
  }
  if (std::system(("rm -rf '" + dir + "'").c_str()) != 0) return;  // best effort
}

// compute --out never replaces what is not a regular file (as root that could
// be a system device).
TEST(Cli, ComputeRefusesToReplaceAFifo) {
  const std::string fifo = ScratchDir() + "/cli-out-fifo.qzl";
  unlink(fifo.c_str());
  // Nobody reads from this FIFO, so a program that opened it for writing in the usual way would
  // wait here for ever.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const CliRun r = RunCli("compute --out '" + fifo + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: cannot write " + fifo + ": not a regular file\n");
  EXPECT_TRUE(r.out.empty());
  struct stat info;
  // lstat describes the name itself. Had the program put a regular file in its place, the next
  // check would see it.
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  unlink(fifo.c_str());
}

// An --out naming the analysis being read, under any spelling, would replace it
// with a table, a workbook or a page.
TEST(Cli, OutputsNeverReplaceTheAnalysisTheyRead) {
  const std::string dir = ScratchDir();
  const std::string doc = dir + "/cli-read.qzl";
  const std::string original = Slurp(std::string(QUARZEL_EXAMPLES_DIR) + "/sandstone-lab.qzl");
  for (const char* command : {"uncertainty", "xlsx", "print"}) {
    // The document is written anew for each command, so damage done by one cannot hide or cause a
    // failure of the next. The stream is closed at the end of the statement, before the program
    // starts.
    ASSERT_TRUE(std::ofstream(doc) << original);
    // The "/./" makes the output name differ from the input as text while both mean one file.
    // Comparing the two strings would not notice it.
    const CliRun r = RunCli(std::string(command) + " '" + doc + "' --out '" + dir + "/./cli-read.qzl'");
    EXPECT_EQ(r.status, 2) << command;
    EXPECT_NE(r.err.find("is the analysis file; give another name"), std::string::npos) << command << r.err;
    EXPECT_EQ(Slurp(doc), original) << command;
  }
  unlink(doc.c_str());
}

TEST(Cli, FitNeedsTwoPairs) {
  // The file is readable and the arguments are right, so too few pairs is a failure of the data:
  // status 1, as when --exclude leaves a single test.
  const CliRun r = RunCli("fit '" + DataPath("cli-one-test.csv") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("fewer than 2 test pairs"), std::string::npos);
}

// What a spreadsheet reader finds in the workbook: its chart titles and the
// number of series, and the first and last rows of the envelope tables.
std::string WorkbookFacts(const std::string& path, const std::string& grep) {
  // The dump script turns the workbook into lines and grep keeps the wanted ones. The pattern
  // stands in single quotes and must hold none. If the pipe fails or nothing matches, the result
  // is empty and the caller's comparison fails.
  const std::string command = std::string("'") + QUARZEL_PYTHON + "' '" + QUARZEL_XLSX_DUMP + "' '" + path +
                              "' | grep -E '" + grep + "'";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buf;
  size_t got;
  while ((got = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), got);
  pclose(pipe);
  return out;
}

// xlsx writes the workbook of the view its flags describe.
TEST(Cli, XlsxWritesTheWorkbookOfTheView) {
  const std::string doc = std::string(QUARZEL_EXAMPLES_DIR) + "/sandstone-lab.qzl";
  const std::string book = ScratchDir() + "/cli-book.xlsx";
  struct Case {
    std::string flags;
    std::string titles;
    int series;
  };
  // The titles must match in full and in order: without --plot both stress charts are there, and
  // the Lab Data chart comes first in each case. The series are counted over the whole workbook,
  // one line of the dump for each.
  const Case cases[] = {
      {"--mc", "title Lab Data\ntitle Principal Stresses\ntitle Normal Stress vs. Shear Stress\n", 5},
      {"--plot shear", "title Lab Data\ntitle Normal Stress vs. Shear Stress\n", 2},
      {"--plot principal --points 10", "title Lab Data\ntitle Principal Stresses\n", 2},
  };
  // One path is used for all cases, so a run must replace the workbook of the run before. The
  // check after the loop reads what the last case left, so the case with --points 10 must stay
  // last.
  for (const Case& c : cases) {
    const CliRun r = RunCli("xlsx '" + doc + "' --out '" + book + "' " + c.flags);
    ASSERT_EQ(r.status, 0) << c.flags << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(WorkbookFacts(book, "^title"), c.titles) << c.flags;
    const std::string series = WorkbookFacts(book, "^series");
    EXPECT_EQ(std::count(series.begin(), series.end(), '\n'), c.series) << c.flags;
  }
  // Ten points: the tension row and nine envelope points, in rows 33 to 42 below six tests.
  EXPECT_NE(WorkbookFacts(book, "^series").find("$D$33:$D$42"), std::string::npos);
}

TEST(Cli, XlsxRefusesBadUse) {
  const std::string doc = std::string(QUARZEL_EXAMPLES_DIR) + "/sandstone-lab.qzl";
  const std::string dir = ScratchDir();
  // The number is the expected status. A missing or wrong option is 2, while a folder or document
  // that does not exist is 1.
  const std::pair<std::string, int> cases[] = {
      {"xlsx '" + doc + "'", 2},
      {"xlsx --out '" + dir + "/x.xlsx'", 2},
      {"xlsx '" + doc + "' --out '" + dir + "/x.xlsx' --plot mohr", 2},
      {"xlsx '" + doc + "' --out '" + dir + "/x.xlsx' --points 30", 2},
      {"xlsx '" + doc + "' --out '" + dir + "/x.xlsx' --mogi", 2},
      {"xlsx '" + doc + "' --out '" + dir + "/no-such-folder/x.xlsx'", 1},
      {"xlsx '" + dir + "/missing.qzl' --out '" + dir + "/x.xlsx'", 1},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(c.first);
    EXPECT_EQ(r.status, c.second) << c.first << "\n" << r.err;
    // Compares two truths: the usage text appears exactly when the status is 2. A user whose disk
    // path is wrong is not shown the syntax.
    EXPECT_EQ(r.err.find("usage:") != std::string::npos, c.second == 2) << c.first;
  }
  const CliRun r = RunCli("xlsx '" + doc + "' --out '" + dir + "/no-such-folder/x.xlsx'");
  // The reason is expected in English even though RunCli sets a German locale for the program.
  EXPECT_EQ(r.err, "quarzel-cli: cannot write " + dir + "/no-such-folder/x.xlsx: No such file or directory\n");
}

TEST(Cli, HelpNamesTheOutputs) {
  const CliRun r = RunCli("--help");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("quarzel-cli xlsx FILE.qzl --out BOOK.xlsx [--plot principal|shear|both] [--mc] [--points N]"),
            std::string::npos);
  // The word "help" and the option --help must print the same bytes.
  EXPECT_EQ(RunCli("help").out, r.out);
  // A command's own --help or -h gives its usage and every option it takes,
  // even after other words; an unknown command is still refused.
  const std::pair<const char*, std::vector<const char*>> commands[] = {
      {"fit --help", {"usage: quarzel-cli fit FILE", "--into DOC.qzl", "--type cvx|csv|txt|qzl", "Exit status: 0"}},
      {"report -h", {"usage: quarzel-cli report FILE.qzl [--format text|csv|json]\n", "--format text|csv|json"}},
      {"render x.qzl --help", {"usage: quarzel-cli render FILE.qzl", "--grayscale", "--compare", "--format png"}},
      {"uncertainty --help", {"--samples N", "--lhs", "--threads N", "--out RESULTS.csv"}},
  };
  for (const auto& c : commands) {
    const CliRun h = RunCli(c.first);
    EXPECT_EQ(h.status, 0) << c.first;
    // A command's help must not fall back to the general text. x.qzl in the render case need not
    // exist, since --help is answered with status 0 without a usable document.
    EXPECT_NE(h.out, r.out) << c.first;
    for (const char* text : c.second) EXPECT_NE(h.out.find(text), std::string::npos) << c.first << ": " << text;
  }
  // Asking for help does not excuse a wrong command name.
  EXPECT_EQ(RunCli("frobnicate --help").status, 2);
  const CliRun version = RunCli("--version");
  EXPECT_EQ(version.status, 0);
  // The version, then the copyright and the licence, as GNU programs print them.
  EXPECT_EQ(version.out, "quarzel-cli " QUARZEL_VERSION "\n"
            "Copyright (C) 2027 Brenvik\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace

namespace {

// A document of the given inputs, written by compute.
std::string ComputedDocument(const std::string& name, const std::string& inputs) {
  const std::string path = ScratchDir() + "/" + name;
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
  // returns a string. If compute fails, the path is still handed back and the caller's own checks
  // fail as well.
  EXPECT_EQ(RunCli("compute " + inputs + " --out '" + path + "'").status, 0);
  return path;
}

TEST(Cli, ModulusEstimates) {
  // GSI 60, D 0, sigci 100: Em 10^(50/40) GPa, the generalised factor 0.52.
  // RunCli runs in a locale with a decimal comma: every number has a point.
  const std::string mpa = ComputedDocument("cli-modulus.qzl", "--sigci 100 --gsi 60 --d 0");
  // GSI 75 in ksf: the simplified 50000 MPa in ksf with the model's factor.
  const std::string ksf = ComputedDocument("cli-modulus-ksf.qzl", "--units 1 --sigci 2000 --gsi 75 --d 0");
  // With sigci 100 and the factor 0.52 the generalised modulus is 0.52 * Ei. An Ei of 20000 gives
  // 10400; an MR of 300 gives Ei = 300 * 100 = 30000 and so 15600; granite's 425 gives 42500 and
  // so 22100. Em is 10^1.25 = 17.7828 GPa, printed in MPa. In ksf, 50000 MPa becomes 1.04427e+06,
  // at about 20.885 ksf to the MPa.
  struct Case {
    std::string args;
    std::vector<std::string> lines;
  } cases[] = {
      {"'" + mpa + "'", {"\tEm\t17782.8\tMPa\t", "\tErm (simplified)\t"}},
      {"'" + mpa + "' --ei 20000", {"\tEi\t20000\tMPa\tEi typed\ttyped\n", "\tErm (generalised)\t10400\tMPa\t"}},
      {"'" + mpa + "' --mr 300", {"\tEi\t30000\tMPa\tEi = MR * sigci, MR = 300\tMR typed\n",
                                  "\tErm (generalised)\t15600\tMPa\t"}},
      {"'" + mpa + "' --rock granite", {"MR = 425 (Granite)", "\tErm (generalised)\t22100\tMPa\t", "Deere, D.U."}},
      {"'" + ksf + "'", {"\tErm (simplified)\t1.04427e+06\tksf\t", ", shown in ksf\t"}},
  };
  for (const Case& c : cases) {
    const CliRun r = RunCli("modulus " + c.args);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    for (const std::string& line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << c.args << ": " << line;
  }
  const std::string without = RunCli("modulus '" + mpa + "'").out;
  // The generalised estimate needs an Ei. Without --ei, --mr or --rock there is none, so the line
  // is left out and no value is assumed.
  EXPECT_EQ(without.find("generalised"), std::string::npos);
}

TEST(Cli, QuantifiedGsi) {
  // The first case is 1.5 * 20 + 60 / 2 = 60. In the second, RQD 65 contributes 32.5, so the five
  // choices must add up to a JCond89 of 20 to reach 62.5. The third gives 1.5 + 1.5 = 3: below the
  // accepted range, yet the calculation succeeded, so it is a note with status 0. An input out of
  // range, such as a JCond89 of 31, is refused with 2.
  struct Case {
    std::string args;
    int status;
    std::string expected;  // a line of the output, or the start of the error
  } cases[] = {
      {"--jcond89 20 --rqd 60", 0, "\tGSI\t60\t\tGSI = 1.5 * JCond89 + RQD/2\tHoek, Carter and Diederichs (2013)\n"},
      {"--rqd 65 --persistence 1 --aperture 2 --roughness 1 --infilling 1 --weathering 2", 0, "\tGSI\t62.5\t"},
      {"--jcond89 1 --rqd 3", 0, "\tGSI: 3 is out of range. Please enter a number from 5 to 100.\n"},
      {"--jcond89 31 --rqd 50", 2, "quarzel-cli: JCond89: 31 is out of range. Please enter a number from 0 to 30.\n"},
      {"--jcond89 20 --rqd abc", 2, "quarzel-cli: --rqd needs a finite number, not \"abc\"\n"},
      {"--jcond89 20", 2, "quarzel-cli: --rqd is required\n"},
      {"--rqd 50", 2, "quarzel-cli: give --jcond89, or the five ratings"},
      {"--rqd 50 --jcond89 5 --roughness 1", 2, "quarzel-cli: give --jcond89, or the five ratings"},
      {"--rqd 50 --roughness 1", 2, "quarzel-cli: give all five ratings"},
      {"--rqd 50 --persistence 5 --aperture 0 --roughness 0 --infilling 0 --weathering 0", 2,
       "quarzel-cli: --persistence needs a whole number from 0 to 4, not \"5\"\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = RunCli("gsi " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    if (c.status == 0)
      EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << ": " << r.out;
    else
      EXPECT_EQ(r.err.substr(0, c.expected.size()), c.expected) << c.args;
  }
  const CliRun list = RunCli("gsi --list");
  EXPECT_EQ(list.status, 0);
  // The five options take the number of a choice and not its rating: --roughness 0 is the roughest
  // surface and counts as 6.
  EXPECT_NE(list.out.find("--roughness (Roughness):\n  0  Very rough (rating 6)\n"), std::string::npos) << list.out;
}

TEST(Cli, ModulusRefusals) {
  const std::string doc = ComputedDocument("cli-modulus-refused.qzl", "--gsi 50");
  // A GSI outside the side bar's range, as only a file can hold it.
  const std::string bad = ScratchDir() + "/cli-modulus-gsi.qzl";
  std::string text = Slurp(doc);
  // The 8 is the length of "GSI: 50\n". The newline is part of the search, so only a line with
  // exactly this value matches.
  text.replace(text.find("GSI: 50\n"), 8, "GSI: 120\n");
  std::ofstream(bad) << text;
  struct Case {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"'" + doc + "' --mr -5", 2, "quarzel-cli: MR: -5 is out of range. Please enter a number greater than 0.\n"},
      {"'" + doc + "' --ei 0", 2, "quarzel-cli: Ei: 0 is out of range. Please enter a number greater than 0.\n"},
      {"'" + doc + "' --ei 1 --mr 2", 2, "quarzel-cli: give at most one of --ei, --mr and --rock\n"},
      {"'" + doc + "' --rock Obsidian", 2, "quarzel-cli: --rock \"Obsidian\" is not in the modulus-ratio table\n"},
      {"'" + bad + "'", 1, "quarzel-cli: " + bad + ": GSI: 120 is out of range. Please enter a number from 5 to 100.\n"},
      {"'" + ScratchDir() + "/missing.qzl'", 1, "quarzel-cli: cannot open "},
  };
  // Bad options give 2, while a bad or missing document gives 1. Only the start of the message is
  // compared, so the case of the missing file does not depend on the system's wording. Nothing may
  // be printed before the refusal.
  for (const Case& c : cases) {
    const CliRun r = RunCli("modulus " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

// uncertainty: the table on standard output, the CSV written through the
// safe writer, the same numbers for any thread count, and the refusals.
TEST(Cli, UncertaintyPrintsTheTableAndWritesTheCsv) {
  const std::string file = DataPath("doc-custom-lab.qzl");
  const std::string csv = ScratchDir() + "/cli-uncertainty.csv";
  // The seed is fixed, so runs of this command can be compared byte for byte. Two inputs vary, one
  // of them with a distribution cut off at 30 and 60.
  const std::string run =
      "uncertainty '" + file + "' --gsi normal:5 --sigci truncnormal:6:30:60 --samples 3000 --seed 11";
  const CliRun one = RunCli(run + " --threads 1 --out '" + csv + "'");
  ASSERT_EQ(one.status, 0) << one.err;
  // Read now, because the next run writes to the same path and this copy is what it is compared
  // with.
  const std::string written = Slurp(csv);
  std::istringstream table(one.out);
  std::string line;
  std::getline(table, line);
  EXPECT_EQ(line, "output\tunit\tmean\tsd\tmin\tp5\tp50\tp95\tmax");
  std::getline(table, line);
  // mb has no unit, which leaves two tabs in a row after its name.
  EXPECT_EQ(line.rfind("mb\t\t", 0), 0u) << line;
  // Starts at 2 for the header and the mb row already read; the total of 11 is the header and ten
  // outputs.
  int lines = 2;
  while (std::getline(table, line)) ++lines;
  EXPECT_EQ(lines, 11);
  // The CSV names each output's unit, as the table does.
  EXPECT_EQ(written.rfind("output,unit,mean,sd,min,p5,p50,p95,max\nmb,,", 0), 0u) << written;
  EXPECT_NE(written.find("\nphi,degrees,"), std::string::npos);
  EXPECT_NE(written.find("\nc,MPa,"), std::string::npos);

  // Every core, Latin hypercube: another table; every core, Monte Carlo: the same bytes.
  const CliRun all = RunCli(run + " --out '" + csv + "'");
  ASSERT_EQ(all.status, 0) << all.err;
  // The earlier run was held to one thread and this one was not. Equal bytes mean that the samples
  // and the order in which they are summed up do not depend on how the work is shared out.
  EXPECT_EQ(all.out, one.out);
  EXPECT_EQ(Slurp(csv), written);
  const CliRun lhs = RunCli(run + " --lhs");
  ASSERT_EQ(lhs.status, 0) << lhs.err;
  // The seed is the same, so the difference shows that --lhs really changes how the samples are
  // drawn.
  EXPECT_NE(lhs.out, one.out);
  unlink(csv.c_str());

  // Seven cases are faults of the arguments and give 2. The last has valid arguments and fails
  // only when the CSV is written, so it gives 1. The range 50 to 60 for mi is refused because no
  // part of it lies within 5 to 40.
  const struct {
    std::string args;
    int status;
    std::string message;
  } refused[] = {
      {"--gsi normal:x", 2, "quarzel-cli: GSI: \"normal:x\": \"x\" is not a finite number.\nusage:"},
      {"--mi uniform:50:60", 2, "quarzel-cli: mi: the range 50 to 60 lies outside its valid range (5 to 40).\nusage:"},
      {"--d normal:-1", 2, "quarzel-cli: D: the standard deviation must be greater than 0 (not -1).\nusage:"},
      {"--sigci gauss:4", 2, "quarzel-cli: sigci: \"gauss:4\": unknown distribution; use fixed, normal:SD,"},
      {"--samples 1000001", 2, "quarzel-cli: --samples needs a whole number from 1 to 1000000"},
      {"--seed -1", 2, "quarzel-cli: --seed needs a whole number from 0 to"},
      {"--threads 300", 2, "quarzel-cli: --threads needs a whole number from 0 to 256"},
      {"--gsi normal:5 --out /nonexistent/dir/r.csv", 1, "quarzel-cli: cannot write /nonexistent/dir/r.csv: "},
  };
  for (const auto& c : refused) {
    const CliRun r = RunCli("uncertainty '" + file + "' " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.args << ": " << r.err;
    // Holds for the failed write as well: the table must not reach standard output when its CSV
    // could not be saved.
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

// A value of the file outside the side bar's range is the file's fault, not
// the command line's: status 1, nothing printed, in the words every command uses.
TEST(Cli, UncertaintyRefusesAnAnalysisOutsideTheRanges) {
  std::string text = Slurp(DataPath("doc-custom-lab.qzl"));
  // The 7 is the length of "GSI: 60". The line break after it stays in place, so the rest of the
  // document is unchanged.
  text.replace(text.find("GSI: 60"), 7, "GSI: 120");
  const std::string path = ScratchDir() + "/cli-gsi-120.qzl";
  std::ofstream(path, std::ios::binary) << text;
  // The distribution given is a valid one and concerns sigci, not GSI. The file's GSI must be
  // checked even though it is not varied.
  const CliRun r = RunCli("uncertainty '" + path + "' --sigci normal:5");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: " + path + ": GSI: 120 is out of range. Please enter a number from 5 to 100.\n");
  EXPECT_TRUE(r.out.empty());
  unlink(path.c_str());
}

}  // namespace
