// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli as scripts use it: the option syntax, "-" for the standard
// streams, --format for machines, names as bytes, and the refusals of
// outputs that are inputs and of files that hold no usable analysis.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace {

using quarzel_test::CliRun;
using quarzel_test::DataPath;
using quarzel_test::RunCli;
using quarzel_test::Slurp;

std::string Q(const std::string& path) { return "'" + path + "'"; }
std::string Example(const std::string& name) { return std::string(QUARZEL_EXAMPLES_DIR) + "/" + name; }

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Whether the interpreter reads `text` as one JSON value.
bool IsJson(const std::string& text, const std::string& file) {
  std::ofstream(file, std::ios::binary) << text;
  const std::string command = std::string("'") + QUARZEL_PYTHON + "' -c 'import json,sys; json.load(open(sys.argv[1]))' " +
                              Q(file) + " 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

class CliStreams : public quarzel_test::TempDirTest {};

// "--name=value" is "--name value", "--" ends the options, the last of a
// repeated option counts, and an unknown one is named as given.
TEST_F(CliStreams, OptionSyntax) {
  const std::string doc = Example("granite-tunnel.qzl");
  const CliRun spaced = RunCli("envelope " + Q(doc) + " --points 3");
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(RunCli("envelope --points=3 " + Q(doc)).out, spaced.out);
  EXPECT_EQ(RunCli("envelope --points 7 --points=3 " + Q(doc)).out, spaced.out);
  // A file whose name looks like an option, after "--".
  const std::string odd = Path("--odd.qzl");
  std::ofstream(odd, std::ios::binary) << Slurp(doc);
  const CliRun named = RunCli("report --format text -- " + Q(odd));
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, RunCli("report " + Q(doc)).out);

  const struct {
    std::string args;
    std::string err;
  } refused[] = {
      {"compute --colour=red", "quarzel-cli: unknown option --colour=red\nusage:"},
      {"compute -x", "quarzel-cli: unknown option -x\nusage:"},
      {"compute --points=", "quarzel-cli: unknown option --points=\nusage:"},
      {"compute --gsi=", "quarzel-cli: option --gsi needs a value\nusage:"},
      {"compute -- --gsi 50", "quarzel-cli: unexpected argument \"--gsi\"\nusage:"},
      {"report --format xml " + Q(doc), "quarzel-cli: --format must be text, csv or json, not \"xml\"\nusage:"},
      {"envelope " + Q(doc) + " --points", "quarzel-cli: option --points needs a value\nusage:"},
  };
  for (const auto& c : refused) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

// "-" is standard input for every reader and standard output for every
// writer; no file named "-" is ever made.
TEST_F(CliStreams, DashIsTheStandardStreams) {
  // Run where a file named "-" would land, and nothing else is.
  char* const previous = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  const std::string doc = Example("granite-tunnel.qzl");
  const std::string lab = Example("sandstone-triaxial.csv");
  struct Case {
    std::string args;
    std::string same;  // the command whose output it gives, byte for byte
  } same[] = {
      {"report - < " + Q(doc), "report " + Q(doc)},
      {"envelope --points 5 - < " + Q(doc), "envelope --points 5 " + Q(doc)},
      {"modulus - < " + Q(doc), "modulus " + Q(doc)},
      {"fit --type csv - < " + Q(lab), "fit " + Q(lab)},
      {"cat " + Q(doc) + " | '" + QUARZEL_CLI + "' report -", "report " + Q(doc)},
      {"uncertainty " + Q(doc) + " --samples 50 --gsi normal:3 --out -",
       "uncertainty " + Q(doc) + " --samples 50 --gsi normal:3 --format csv"},
      {"compute --gsi 40 --out -", ""},
      {"fit " + Q(lab) + " --into - --out - < " + Q(doc), ""},
  };
  for (const Case& c : same) {
    // RunCli puts the program first: a pipe into it follows a harmless --version.
    const CliRun r = c.args.rfind("cat ", 0) == 0 ? RunCli("--version; " + c.args) : RunCli(c.args);
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    if (!c.same.empty()) {
      const std::string expected = RunCli(c.same).out;
      const std::size_t version = c.args.rfind("cat ", 0) == 0 ? RunCli("--version").out.size() : 0;
      EXPECT_EQ(r.out.substr(version), expected) << c.args;
    } else {
      EXPECT_EQ(r.out.rfind("Version: 1\n", 0), 0u) << c.args << ": " << r.out;
    }
  }
  const std::pair<std::string, std::string> files[] = {
      {"xlsx " + Q(doc) + " --out -", "PK\x03\x04"},
      {"render " + Q(doc) + " --out - --format png --size 64x48", "\x89PNG\r\n\x1a\n"},
      {"render --compare " + Q(doc) + " --out - --format svg --size 64x48", "<?xml"},
      {"print " + Q(doc) + " --out -", "%PDF-"},
  };
  for (const auto& f : files) {
    const CliRun r = RunCli(f.first);
    ASSERT_EQ(r.status, 0) << f.first << ": " << r.err;
    EXPECT_EQ(r.out.substr(0, f.second.size()), f.second) << f.first;
  }
  EXPECT_FALSE(Exists(Path("-")));

  const struct {
    std::string args;
    int status;
    std::string err;
  } refused[] = {
      {"render " + Q(doc) + " --out -", 2, "quarzel-cli: --out - needs --format png|jpg|bmp|svg|pdf\n"},
      {"fit - < " + Q(lab), 2, "quarzel-cli: a laboratory file on standard input needs --type cvx|csv|txt|qzl\n"},
      {"render --compare - - --out " + Q(Path("c.png")) + " < " + Q(doc), 2,
       "quarzel-cli: standard input (\"-\") can be read once only\n"},
      {"fit --type csv - --into - --out " + Q(Path("o.qzl")) + " < " + Q(doc), 2,
       "quarzel-cli: standard input (\"-\") can be read once only\n"},
      {"report - < /dev/zero", 1, "quarzel-cli: cannot open standard input: not a regular file\n"},
      {"report - < /dev/null", 1, "quarzel-cli: cannot open standard input: not a regular file\n"},
      {"report - < " + Q(lab), 1, "quarzel-cli: standard input: it does not begin as a Quarzel analysis does"},
      {"fit --type csv - < /dev/null", 1, "quarzel-cli: cannot open standard input: not a regular file\n"},
      // Standard output that cannot be written is a failure, never success.
      {"report " + Q(doc) + " > /dev/full", 1, "quarzel-cli: cannot write to standard output\n"},
      {"xlsx " + Q(doc) + " --out - > /dev/full", 1, "quarzel-cli: cannot write to standard output\n"},
      {"render " + Q(doc) + " --out - --format bmp --size 64x48 > /dev/full", 1,
       "quarzel-cli: cannot write to standard output\n"},
  };
  for (const auto& c : refused) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.args;
  }
  EXPECT_FALSE(Exists(Path("-")));
  EXPECT_EQ(chdir(previous), 0);
  free(previous);
}

// --format text is today's output; csv has a header and a unit column, json
// names every value with its unit, for every command that prints results.
TEST_F(CliStreams, MachineReadableFormats) {
  const std::string doc = Example("granite-tunnel.qzl");
  // A ksf analysis, so that units other than MPa show.
  const std::string ksf = Path("ksf.qzl");
  ASSERT_EQ(RunCli("compute --units 1 --application 2 --out " + Q(ksf)).status, 0);
  struct Case {
    std::string args;
    std::string csvStart;
    std::vector<std::string> csvLines;
    std::vector<std::string> jsonTexts;
  } cases[] = {
      {"report " + Q(doc), "name,value,unit\nsigci,150,MPa\nGSI,65,\n",
       {"application,Tunnels,\n", "gamma,0.027,MN/m3\n", "H,400,m\n", "phi,59.15168035780616,degrees\n"},
       {"\"sigci\": {\"value\": 150, \"unit\": \"MPa\"}", "\"application\": {\"value\": \"Tunnels\", \"unit\": \"\"}"}},
      {"report " + Q(ksf), "name,value,unit\nsigci,",
       {",ksf\n", "gamma,", ",kip/ft3\n"}, {"\"unit\": \"ksf\"", "\"unit\": \"ft\""}},
      {"compute --gsi 50", "name,value,unit\nsigci,30,MPa\nGSI,50,\n", {"c,"}, {"\"GSI\": {\"value\": 50, \"unit\": \"\"}"}},
      {"envelope " + Q(doc) + " --points 3", "sig3,sig1,sign,tau,unit\n-0.33487783088615136,0,", {",MPa\n"},
       {"{\"units\": {\"sig3\": \"MPa\"", "\"points\": ["}},
      {"fit " + Q(Example("sandstone-triaxial.csv")) + " --units 2", "name,value,unit\nmi,", {"\nsigci,", ",ksi\n"},
       {"\"mi\": {\"value\": ", "\"unit\": \"ksi\""}},
      {"modulus " + Q(doc) + " --mr 400", "name,value,unit,formula,source\nsigci,150,MPa,,\n",
       {"Ei,60000,MPa,", "Erm (generalised),"}, {"\"Em\": {\"value\": ", "\"source\": "}},
      {"gsi --jcond89 20 --rqd 60", "name,value,unit,note\nJCond89,20,,\nRQD,60,%,\nGSI,60,,\n", {},
       {"\"GSI\": {\"value\": 60, \"unit\": \"\", \"note\": \"\"}"}},
      {"uncertainty " + Q(ksf) + " --samples 40 --sigci normal:1", "output,unit,mean,sd,min,p5,p50,p95,max\nmb,,",
       {"\nc,ksf,", "\nphi,degrees,"}, {"\"c\": {\"unit\": \"ksf\", \"mean\": "}},
  };
  for (const Case& c : cases) {
    const CliRun text = RunCli(c.args);
    ASSERT_EQ(text.status, 0) << c.args << ": " << text.err;
    EXPECT_EQ(RunCli(c.args + " --format text").out, text.out) << c.args;
    const CliRun csv = RunCli(c.args + " --format csv");
    ASSERT_EQ(csv.status, 0) << c.args << ": " << csv.err;
    EXPECT_EQ(csv.out.substr(0, c.csvStart.size()), c.csvStart) << c.args << "\n" << csv.out;
    for (const std::string& line : c.csvLines) EXPECT_NE(csv.out.find(line), std::string::npos) << c.args << ": " << line;
    const CliRun json = RunCli(c.args + " --format=json");
    ASSERT_EQ(json.status, 0) << c.args << ": " << json.err;
    EXPECT_TRUE(IsJson(json.out, Path("out.json"))) << c.args << "\n" << json.out;
    for (const std::string& piece : c.jsonTexts)
      EXPECT_NE(json.out.find(piece), std::string::npos) << c.args << ": " << piece << "\n" << json.out;
  }
  // A GSI outside the program's range keeps its note in every format.
  EXPECT_NE(RunCli("gsi --jcond89 1 --rqd 3 --format csv").out.find("GSI,3,,GSI: 3 is out of range."),
            std::string::npos);
  // The uncertainty CSV of --out names the units too.
  ASSERT_EQ(RunCli("uncertainty " + Q(ksf) + " --samples 40 --sigci normal:1 --out " + Q(Path("u.csv"))).status, 0);
  EXPECT_NE(Slurp(Path("u.csv")).find("\nsigt,ksf,"), std::string::npos);
}

// No writer of any command replaces one of its inputs, whatever name the
// output gives it: a symbolic link, a hard link, the same name, a --compare
// input, or standard input.
TEST_F(CliStreams, OutputsNeverReplaceTheirInputs) {
  const std::string original = Slurp(Example("granite-tunnel.qzl"));
  const std::string doc = Path("doc.qzl");
  std::ofstream(doc, std::ios::binary) << original;
  std::ofstream(Path("doc.png"), std::ios::binary) << original;
  ASSERT_EQ(symlink("doc.qzl", Path("view.png").c_str()), 0);
  ASSERT_EQ(link(doc.c_str(), Path("hard.pdf").c_str()), 0);
  ASSERT_EQ(symlink("doc.qzl", Path("book.xlsx").c_str()), 0);
  ASSERT_EQ(symlink("doc.qzl", Path("r.csv").c_str()), 0);
  const std::string other = Example("sandstone-lab.qzl");
  const std::string commands[] = {
      "render " + Q(doc) + " --out " + Q(Path("view.png")),
      "render " + Q(doc) + " --out " + Q(Path("hard.pdf")),
      "render " + Q(Path("doc.png")) + " --out " + Q(Path("doc.png")),
      "render --compare " + Q(other) + " " + Q(doc) + " --out " + Q(Path("view.png")),
      "render - --format png --out " + Q(Path("view.png")) + " < " + Q(doc),
      "print " + Q(doc) + " --out " + Q(Path("hard.pdf")),
      "xlsx " + Q(doc) + " --out " + Q(Path("book.xlsx")),
      "xlsx " + Q(doc) + " --out - >> " + Q(doc),
      "uncertainty " + Q(doc) + " --out " + Q(Path("r.csv")),
  };
  for (const std::string& command : commands) {
    const CliRun r = RunCli(command);
    EXPECT_EQ(r.status, 2) << command;
    EXPECT_NE(r.err.find("is the analysis file"), std::string::npos) << command << ": " << r.err;
    EXPECT_EQ(Slurp(doc), original) << command;
    EXPECT_EQ(Slurp(Path("doc.png")), original) << command;
  }
}

// A name is its bytes: a name that is not UTF-8 is written and read as given,
// and two such names stay two files.
TEST_F(CliStreams, NamesAreBytes) {
  const std::string doc = Example("granite-tunnel.qzl");
  const std::string e9 = Path("r\xe9"), e8 = Path("r\xe8");
  for (const char* ext : {".png", ".svg", ".pdf"}) {
    ASSERT_EQ(RunCli("render " + Q(doc) + " --size 64x48 --out " + Q(e9 + ext)).status, 0) << ext;
    ASSERT_EQ(RunCli("render " + Q(doc) + " --size 80x48 --out " + Q(e8 + ext)).status, 0) << ext;
    EXPECT_TRUE(Exists(e9 + ext)) << ext;
    EXPECT_TRUE(Exists(e8 + ext)) << ext;
    EXPECT_NE(Slurp(e9 + ext), Slurp(e8 + ext)) << ext;
  }
  ASSERT_EQ(RunCli("print " + Q(doc) + " --out " + Q(e9 + "-page.pdf")).status, 0);
  ASSERT_EQ(RunCli("xlsx " + Q(doc) + " --out " + Q(e9 + ".xlsx")).status, 0);
  ASSERT_EQ(RunCli("compute --out " + Q(e9 + ".qzl")).status, 0);
  ASSERT_EQ(RunCli("uncertainty " + Q(e9 + ".qzl") + " --samples 20 --out " + Q(e9 + ".csv")).status, 0);
  for (const char* made : {"-page.pdf", ".xlsx", ".qzl", ".csv"}) EXPECT_TRUE(Exists(e9 + made)) << made;
  EXPECT_EQ(RunCli("report " + Q(e9 + ".qzl")).status, 0);
}

// Every command that reads an analysis refuses a file that holds none, or
// holds values outside the side bar's ranges, naming the problems.
TEST_F(CliStreams, FilesThatHoldNoAnalysisAreRefused) {
  const std::string base = Slurp(Example("granite-tunnel.qzl"));
  auto edited = [&base](const std::string& from, const std::string& to) {
    std::string text = base;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string noise;
  for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 37 + 11) % 256);
  const struct {
    const char* name;
    std::string text;
    std::string problem;
  } files[] = {
      {"empty.qzl", "", "it does not begin as a Quarzel analysis does (\"Version: \")"},
      {"noise.qzl", noise, "it does not begin as a Quarzel analysis does (\"Version: \")"},
      {"units.qzl", edited("Units: 0", "Units: 7"), "Units: 7 is not a unit system. Please enter a number from 0 to 2."},
      {"fit-type.qzl", edited("Fit Type: 1", "Fit Type: 99"),
       "Fit Type: 99 is not an application. Please enter a number from 0 to 3."},
  };
  for (const auto& f : files) {
    const std::string path = Path(f.name);
    std::ofstream(path, std::ios::binary) << f.text;
    const std::string commands[] = {
        "report " + Q(path), "envelope " + Q(path), "modulus " + Q(path), "uncertainty " + Q(path),
        "xlsx " + Q(path) + " --out " + Q(Path("b.xlsx")), "render " + Q(path) + " --out " + Q(Path("p.png")),
        "print " + Q(path) + " --out " + Q(Path("p.pdf")),
        "fit " + Q(Example("sandstone-triaxial.csv")) + " --into " + Q(path) + " --out " + Q(Path("o.qzl")),
    };
    for (const std::string& command : commands) {
      const CliRun r = RunCli(command);
      EXPECT_EQ(r.status, 1) << command;
      EXPECT_EQ(r.err, "quarzel-cli: " + path + ": " + f.problem + "\n") << command;
      EXPECT_TRUE(r.out.empty()) << command;
    }
    for (const char* out : {"b.xlsx", "p.png", "p.pdf", "o.qzl"}) EXPECT_FALSE(Exists(Path(out))) << out;
  }
}

// A count of laboratory tests beyond a worksheet's rows is refused from the
// count: the lines are never read, however few the file holds.
TEST_F(CliStreams, XlsxRefusesFromTheTestCount) {
  std::string text = Slurp(Example("granite-tunnel.qzl"));
  text.replace(text.find("Num Lab Data: 0"), 15, "Num Lab Data: 3000000");
  text += "1 0 100\n2 5 150\n";
  const std::string path = Path("many.qzl");
  std::ofstream(path, std::ios::binary) << text;
  const CliRun r = RunCli("xlsx " + Q(path) + " --out " + Q(Path("b.xlsx")));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: " + path +
                       ": its 3000000 laboratory tests are more than a worksheet has rows (1048576): no workbook\n");
  EXPECT_FALSE(Exists(Path("b.xlsx")));
}

}  // namespace
