// quarzel-cli end to end: the programme run as a script would run it.

#include <gtest/gtest.h>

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

namespace {

using quarzel_test::DataPath;
using quarzel_test::Slurp;

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunCli(const std::string& args) {
  const std::string errFile = testing::TempDir() + "/cli-stderr.txt";
  const std::string command = std::string("LC_ALL=de_DE.UTF-8 '") + QUARZEL_CLI + "' " + args + " 2>'" + errFile + "'";
  CliRun run{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buf;
  size_t got;
  while ((got = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), got);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(errFile);
  std::ostringstream s;
  s << err.rdbuf();
  run.err = s.str();
  return run;
}

TEST(Cli, ComputeDefaultsWritesReportAndDocument) {
  const std::string out = testing::TempDir() + "/cli-new.qzl";
  const CliRun r = RunCli("compute --sigci 30 --gsi 50 --mi 10 --d 0 --out '" + out + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 27), "Hoek Brown Classification\r\n");
  EXPECT_NE(r.out.find("\tc\t1.49414\tMPa\r\n"), std::string::npos);
  size_t lines = 0;
  for (char c : r.out) lines += c == '\n';
  EXPECT_EQ(lines, 20u);
  const std::string file = Slurp(out);
  EXPECT_EQ(file.substr(0, 11), "Version: 1\n");
  EXPECT_NE(file.find("sig3max: 7.5\ngamma: 0.026\nH: 50\nNum Lab Data: 0\n"), std::string::npos);

  // report on the written file gives the same bytes.
  const CliRun again = RunCli("report '" + out + "'");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, r.out);
}

TEST(Cli, ComputeAppliesUnitsBeforeInputs) {
  const CliRun r = RunCli("compute --units 2 --application 1");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tsigci\t4\tksi\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\tUnit Weight\t0.166\tkip/ft3\r\n\tTunnel Depth\t150\tft\r\n"), std::string::npos);
}

TEST(Cli, FitPrintsMiAndSigci) {
  const CliRun r = RunCli("fit '" + DataPath("cli-five-tests.csv") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  double mi = 0, sigci = 0;
  ASSERT_EQ(std::sscanf(r.out.c_str(), "mi\t%lg\nsigci\t%lg\n", &mi, &sigci), 2) << r.out;
  EXPECT_NEAR(mi, 27.29, 0.005);
  EXPECT_NEAR(sigci, 100.41, 0.005);
}

// The fit takes the document's laboratory lines the scan format takes: a last
// line "4 15 0x" is no pair (a quick reader once kept it as (15, 0)).
TEST(Cli, FitTakesOnlyTheLaboratoryLinesTheScanFormatTakes) {
  const CliRun r = RunCli("fit '" + DataPath("doc-lab-cut-hex.qzl") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "mi\t30.248292549760293\nsigci\t95.873180121797702\n");
}

TEST(Cli, EnvelopePointsInFullPrecision) {
  const CliRun r = RunCli("envelope '" + DataPath("doc-custom-lab.qzl") + "' --points 2");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second, extra;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, extra));
  EXPECT_EQ(second.substr(0, second.find('\t')), "12.345700000000001");  // the Custom sig3max
  EXPECT_EQ(first.find(','), std::string::npos);
}

struct ErrorCase {
  const char* args;
  int status;
  const char* stderrStart;
};

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, StatusAndMessage) {
  const ErrorCase& c = GetParam();
  const CliRun r = RunCli(c.args);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err.rfind(c.stderrStart, 0), 0u) << r.err;
  EXPECT_TRUE(r.out.empty());
}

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
  const CliRun r = RunCli("compute --application 3 --sigci 100");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tsig3max\t25\tMPa\r\n"), std::string::npos) << r.out;
}

// An analysis whose values are not finite (unchecked file values) is a
// failure: nothing on standard output, the values named, status 1.
TEST(Cli, ReportAndEnvelopeRefuseValuesThatAreNotFinite) {
  const std::string dir = testing::TempDir();
  const std::string base = Slurp(DataPath("doc-custom-lab.qzl"));
  const struct {
    const char* file;
    const char* from;
    const char* to;
    const char* values;
  } cases[] = {
      {"cli-d-two.qzl", "D: 0.2", "D: 2", "sigt -inf"},
      {"cli-nan-sigci.qzl", "sigci: 45", "sigci: nan", "sigci nan, c nan, phi nan, sigt nan, sigc nan, sigcm nan"},
  };
  for (const auto& c : cases) {
    std::string text = base;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    const std::string path = dir + "/" + c.file;
    std::ofstream(path, std::ios::binary) << text;
    for (const char* command : {"report", "envelope"}) {
      const CliRun r = RunCli(std::string(command) + " '" + path + "'");
      EXPECT_EQ(r.status, 1) << command;
      EXPECT_TRUE(r.out.empty()) << r.out;
      EXPECT_EQ(r.err, "quarzel-cli: " + path + ": the analysis has values that are not finite: " + c.values + "\n");
    }
    unlink(path.c_str());
  }
}

TEST(Cli, ComputeSavesNoAnalysisWhoseValuesAreNotFinite) {
  const std::string out = testing::TempDir() + "/cli-overflow.qzl";
  unlink(out.c_str());
  const CliRun r = RunCli("compute --sigci 1e308 --gsi 100 --mi 40 --out '" + out + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(access(out.c_str(), F_OK), 0);
}

// One pair the fit cannot use ends it at once, and the message names it.
TEST(Cli, FitNamesThePairItCannotUse) {
  const std::pair<const char*, const char*> cases[] = {
      {"0,95\n5,160\nnan,5\n10,205\ninf,1\n", "test pair 3 (nan, 5) is not finite"},
      {"0,95\n1e200,-1e200\n", "test pair 2 (1e+200, -1e+200) is too large to fit"},
  };
  for (const auto& c : cases) {
    const std::string path = testing::TempDir() + "/cli-unfittable.csv";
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
  const std::string dir = testing::TempDir() + "/cli-special";
  mkdir(dir.c_str(), 0700);
  for (const char* ext : {".csv", ".txt", ".qzl", ".cvx"}) {
    const std::pair<std::string, const char*> cases[] = {
        {dir + "/folder" + ext, "Is a directory"},
        {dir + "/fifo" + ext, "not a regular file"},
        {dir + "/zero" + ext, "not a regular file"},
    };
    mkdir(cases[0].first.c_str(), 0700);
    mkfifo(cases[1].first.c_str(), 0600);
    symlink("/dev/zero", cases[2].first.c_str());
    for (const auto& c : cases) {
      std::vector<std::string> commands = {"fit '" + c.first + "'"};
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
  std::system(("rm -rf '" + dir + "'").c_str());
}

// compute --out never replaces what is not a regular file (as root that could
// be a system device).
TEST(Cli, ComputeRefusesToReplaceAFifo) {
  const std::string fifo = testing::TempDir() + "/cli-out-fifo.qzl";
  unlink(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const CliRun r = RunCli("compute --out '" + fifo + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: cannot write " + fifo + ": not a regular file\n");
  EXPECT_TRUE(r.out.empty());
  struct stat info;
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  unlink(fifo.c_str());
}

TEST(Cli, FitNeedsTwoPairs) {
  const CliRun r = RunCli("fit '" + DataPath("cli-one-test.csv") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("fewer than 2 test pairs"), std::string::npos);
}

// uncertainty: the table on standard output, the CSV written through the
// safe writer, the same numbers for any thread count, and the refusals.
TEST(Cli, UncertaintyPrintsTheTableAndWritesTheCsv) {
  const std::string file = DataPath("doc-custom-lab.qzl");
  const std::string csv = testing::TempDir() + "/cli-uncertainty.csv";
  const std::string run =
      "uncertainty '" + file + "' --gsi normal:5 --sigci truncnormal:6:30:60 --samples 3000 --seed 11";
  const CliRun one = RunCli(run + " --threads 1 --out '" + csv + "'");
  ASSERT_EQ(one.status, 0) << one.err;
  const std::string written = Slurp(csv);
  std::istringstream table(one.out);
  std::string line;
  std::getline(table, line);
  EXPECT_EQ(line, "output\tunit\tmean\tsd\tmin\tp5\tp50\tp95\tmax");
  std::getline(table, line);
  EXPECT_EQ(line.rfind("mb\t\t", 0), 0u) << line;
  int lines = 2;
  while (std::getline(table, line)) ++lines;
  EXPECT_EQ(lines, 11);
  EXPECT_EQ(written.rfind("output,mean,sd,min,p5,p50,p95,max\nmb,", 0), 0u) << written;
  EXPECT_NE(written.find("\nc,"), std::string::npos);

  // Every core, Latin hypercube: another table; every core, Monte Carlo: the same bytes.
  const CliRun all = RunCli(run + " --out '" + csv + "'");
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out, one.out);
  EXPECT_EQ(Slurp(csv), written);
  const CliRun lhs = RunCli(run + " --lhs");
  ASSERT_EQ(lhs.status, 0) << lhs.err;
  EXPECT_NE(lhs.out, one.out);
  unlink(csv.c_str());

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
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

// A value of the file outside the side bar's range is the file's fault, not
// the command line's: status 1, nothing printed.
TEST(Cli, UncertaintyRefusesAnAnalysisOutsideTheRanges) {
  std::string text = Slurp(DataPath("doc-custom-lab.qzl"));
  text.replace(text.find("GSI: 60"), 7, "GSI: 120");
  const std::string path = testing::TempDir() + "/cli-gsi-120.qzl";
  std::ofstream(path, std::ios::binary) << text;
  const CliRun r = RunCli("uncertainty '" + path + "' --sigci normal:5");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: " + path + ": GSI: the analysis value 120 is outside its valid range (5 to 100).\n");
  EXPECT_TRUE(r.out.empty());
  unlink(path.c_str());
}

}  // namespace
