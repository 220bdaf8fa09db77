// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli fit LABFILE --into DOC.qzl --out OUT.qzl: the pairs of a
// laboratory file of each kind fitted and applied to a document, the units
// question answered both ways, and every refusal leaving nothing written.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/CTessaraDoc.h"
#include "model/CNumericLocale.h"
#include "model/UnitSystem.h"
#include "model/AnalysisInputs.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace {

using quarzel_test::CliRun;
using quarzel_test::DataPath;
using quarzel_test::RunCli;
using quarzel_test::Slurp;

std::string Example(const std::string& name) { return std::string(QUARZEL_EXAMPLES_DIR) + "/" + name; }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

struct Analysis : AnalysisInputs {
  std::vector<LabPair> pairs;
};

Analysis Loaded(const std::string& path) {
  CTessaraDoc doc;
  std::string error;
  EXPECT_TRUE(doc.Load(path, error)) << path << ": " << error;
  return Analysis{InputsOf(doc.model()), doc.model().GetLabData()};
}

std::vector<std::string> PairTexts(const std::vector<LabPair>& pairs) {
  std::vector<std::string> texts;
  for (const LabPair& p : pairs) texts.push_back(FormatC("%g|%g", p.sig3, p.sig1));
  return texts;
}

class FitInto : public quarzel_test::TempDirTest {
 protected:
  CliRun Run(const std::string& labFile, const std::string& doc, const std::string& extra = "") {
    return RunCli("fit " + Quoted(labFile) + " --into " + Quoted(doc) + " --out " + Quoted(Path("out.qzl")) + extra);
  }
  bool Written() const { return access(Path("out.qzl").c_str(), F_OK) == 0; }
};

// Every kind of laboratory file: its pairs become the document's, the fit is
// the plain fit's shown with three decimals, and only mi and sigci change.
TEST_F(FitInto, EachKindOfFile) {
  const char* files[] = {"granite-triaxial.cvx", "sandstone-triaxial.csv", "marble-triaxial.txt", "sandstone-lab.qzl"};
  const std::string doc = Example("limestone-custom.qzl");
  const Analysis before = Loaded(doc);
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const CliRun plain = RunCli("fit " + Quoted(Example(file)));
    ASSERT_EQ(plain.status, 0) << plain.err;
    double mi = 0, sigci = 0;
    ASSERT_EQ(ScanC(plain.out.c_str(), "mi\t%lg\nsigci\t%lg", &mi, &sigci), 2);

    const CliRun r = Run(Example(file), doc);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, FormatC("mi\t%.3f\nsigci\t%.3f\n", mi, sigci));
    const Analysis after = Loaded(Path("out.qzl"));
    EXPECT_EQ(FormatC("%g", after.mi), FormatC("%g", std::stod(FormatC("%.3f", mi))));
    EXPECT_EQ(FormatC("%g", after.sigci), FormatC("%g", std::stod(FormatC("%.3f", sigci))));
    EXPECT_EQ(after.GSI, before.GSI);
    EXPECT_EQ(after.D, before.D);
    EXPECT_EQ(after.application, before.application);
    EXPECT_EQ(after.sig3max, before.sig3max);  // a Custom range stays
    EXPECT_EQ(after.unitWeight, before.unitWeight);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.units, before.units);
    EXPECT_EQ(after.pairs.size(), std::string(file) == "sandstone-lab.qzl" ? 6u : 7u);
    unlink(Path("out.qzl").c_str());
  }
  // The document's own pairs are replaced, not added to.
  EXPECT_EQ(Run(Example("sandstone-triaxial.csv"), Example("sandstone-lab.qzl")).status, 0);
  EXPECT_EQ(PairTexts(Loaded(Path("out.qzl")).pairs),
            (std::vector<std::string>{"0|68.2", "0|72.5", "2|88.1", "5|107.9", "10|141.3", "15|163.8", "20|190.6"}));
}

// psi data in an MPa document: the question's preselected answer switches the
// document to ksi (its unit weight and depth converted, as the dialog's switch
// converts them, before the fit is stored); --convert keeps MPa and converts
// the data, as the grid shows them.
// The tests left out stay in the document written, marked; the fit stored is
// that of the tests used.
TEST_F(FitInto, TestsLeftOutAreKeptMarked) {
  const CliRun r = Run(Example("sandstone-triaxial.csv"), Example("limestone-custom.qzl"), " --exclude 1,2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "mi\t17.145\nsigci\t69.734\n");
  const std::string text = quarzel_test::Slurp(Path("out.qzl"));
  EXPECT_NE(text.find("\n1 0 68.2 excluded\n2 0 72.5 excluded\n3 2 88.1\n"), std::string::npos) << text;
}

TEST_F(FitInto, CorevexUnitsQuestion) {
  const std::string doc = Example("granite-tunnel.qzl");
  CliRun r = Run(DataPath("lab-psi.cvx"), doc);
  ASSERT_EQ(r.status, 0) << r.err;
  Analysis a = Loaded(Path("out.qzl"));
  EXPECT_EQ(a.units, kUnitsKsi);
  EXPECT_EQ(PairTexts(a.pairs), (std::vector<std::string>{"0|14.5", "1|22", "2|27"}));
  // 1 MN/m3 is 6.36587 kip/ft3 (4448.22 N over 0.0283168 m3); 1 m is 1/0.3048 ft.
  EXPECT_NEAR(a.unitWeight, Loaded(doc).unitWeight * 6.36587, 1e-5 * a.unitWeight);
  EXPECT_NEAR(a.height, Loaded(doc).height / 0.3048, 1e-5 * a.height);  // the file keeps six digits
  EXPECT_EQ(a.application, kTunnels);
  EXPECT_EQ(a.GSI, Loaded(doc).GSI);

  r = Run(DataPath("lab-psi.cvx"), doc, " --convert");
  ASSERT_EQ(r.status, 0) << r.err;
  a = Loaded(Path("out.qzl"));
  EXPECT_EQ(a.units, kUnitsMPa);
  EXPECT_EQ(PairTexts(a.pairs), (std::vector<std::string>{"0|99.974", "6.89476|151.685", "13.7895|186.158"}));
  EXPECT_EQ(a.unitWeight, Loaded(doc).unitWeight);
  EXPECT_EQ(a.height, Loaded(doc).height);
}

// Whatever refuses the fit or the files, the status is 1 and OUT.qzl is not
// written; a file already there keeps its bytes.
TEST_F(FitInto, RefusalsWriteNothing) {
  const std::string mi0 = "mi = 0 This is invalid. (mi should be in the range 5-40 for rock)";
  struct Case {
    const char* name;
    std::string labText;  // written to lab.csv; empty: labFile as it stands
    std::string labFile;
    std::string err;      // the whole of standard error
  } cases[] = {
      {"one test: no fit", "", DataPath("cli-one-test.csv"),
       "quarzel-cli: fewer than 2 test pairs in " + DataPath("cli-one-test.csv") + "\nquarzel-cli: " + mi0 + "\n"},
      {"uniaxial tests only", "0,90\n0,100\n0,110\n", "",
       "quarzel-cli: every test in " + Path("lab.csv") +
           " has the same confining stress: mi and sigci cannot be told apart\nquarzel-cli: " + mi0 + "\n"},
      {"a pair the fit cannot use", "0,95\n5,160\nnan,5\n", "",
       "quarzel-cli: the fit did not converge: test pair 3 (nan, 5) is not finite\nquarzel-cli: " + mi0 + "\n"},
      // Exact data for mi 60 and sigci 50: the message shows the value as displayed.
      {"mi above 40", "0,50\n5,137.288\n10,190.278\n20,270\n", "",
       "quarzel-cli: mi = 59.999 This is invalid. (mi should be in the range 5-40 for rock)\n"},
      // sigci near 0.0001: shown with three decimals it is 0.
      {"sigci shown as 0", "0,0.0001\n0.0001,0.000558258\n0.0002,0.000840312\n", "",
       "quarzel-cli: Invalid sigci, sigci should be greater than 1.e-007 for rock\n"},
      {"no pair in the file", "sig3,sig1\nnone yet\n", "", "quarzel-cli: no test data were found in " + Path("lab.csv") + "\n"},
      {"Corevex file of uniaxial tests", "", DataPath("lab-uniaxial.cvx"),
       "quarzel-cli: Error, Only Corevex files with intact triaxial data can be read\n"},
      {"missing laboratory file", "", Path("missing.txt"),
       "quarzel-cli: cannot open " + Path("missing.txt") + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string labFile = c.labFile;
    if (!c.labText.empty()) {
      labFile = Path("lab.csv");
      std::ofstream(labFile, std::ios::binary) << c.labText;
    }
    const CliRun r = Run(labFile, Example("sandstone-lab.qzl"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(Written());
  }

  // A refused fit leaves an existing OUT.qzl as it was.
  std::ofstream(Path("out.qzl"), std::ios::binary) << "keep";
  EXPECT_EQ(Run(DataPath("cli-one-test.csv"), Example("sandstone-lab.qzl")).status, 1);
  EXPECT_EQ(Slurp(Path("out.qzl")), "keep");
}

TEST_F(FitInto, DocumentAndOutputErrors) {
  const std::string lab = Example("sandstone-triaxial.csv");
  CliRun r = Run(lab, Path("missing.qzl"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: cannot open " + Path("missing.qzl") + ": No such file or directory\n");
  EXPECT_FALSE(Written());

  // A target that is not a regular file is refused, never replaced.
  const std::string fifo = Path("fifo.qzl");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  r = RunCli("fit " + Quoted(lab) + " --into " + Quoted(Example("sandstone-lab.qzl")) + " --out " + Quoted(fifo));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarzel-cli: cannot write " + fifo + ": not a regular file\n");
  EXPECT_EQ(r.out, "");
  struct stat info;
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  // The laboratory file itself, under any spelling, is no target: its data would be lost.
  const std::string copy = Path("tests.csv");
  ASSERT_TRUE(std::ofstream(copy) << Slurp(lab));
  for (const std::string& target : {copy, Path("./tests.csv")}) {
    r = RunCli("fit " + Quoted(copy) + " --into " + Quoted(Example("sandstone-lab.qzl")) + " --out " + Quoted(target));
    EXPECT_EQ(r.status, 2) << target;
    EXPECT_NE(r.err.find("is the laboratory data file"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(copy), Slurp(lab));
  }

  // Usage: --out is needed, and the plain fit's --units does not belong here.
  for (const std::string& args :
       {"fit " + Quoted(lab) + " --into " + Quoted(Example("sandstone-lab.qzl")),
        "fit " + Quoted(lab) + " --into " + Quoted(Example("sandstone-lab.qzl")) + " --out x.qzl --units 1",
        "fit --into " + Quoted(Example("sandstone-lab.qzl")) + " --out x.qzl"}) {
    r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage: quarzel-cli"), std::string::npos) << args;
  }
}

}  // namespace
