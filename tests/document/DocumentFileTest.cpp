// SPDX-License-Identifier: GPL-3.0-or-later
// The document file: exact bytes written, positional reading, safe saving.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "document/CLineReader.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentCheck.h"
#include "document/DocumentFile.h"
#include "document/IUnitsStore.h"
#include "model/CHoekBrownModel.h"
#include "tests/document/LabLineOracle.h"
#include "tests/TestSupport.h"

namespace {

using quarzel_test::DataPath;
using quarzel_test::Slurp;

// Save has to give these bytes for an untouched document. The reader goes by position, so the
// order of the lines matters as much as their labels. 7.5 is a quarter of sigci 30, the same ratio
// the truncated fixture shows with 12.5 for 50.
const char kNewAnalysis[] =
    "Version: 1\n"
    "Project Title: Analysis of Rock Strength using Quarzel\n"
    "Units: 0\n"
    "sigci: 30\n"
    "GSI: 50\n"
    "mi: 10\n"
    "D: 0\n"
    "Fit Type: 0\n"
    "sig3max: 7.5\n"
    "gamma: 0.026\n"
    "H: 50\n"
    "Num Lab Data: 0\n";

// The numbers are a snapshot of the model: they hold nothing until Refresh has run and do not
// follow later changes to doc.
struct Loaded {
  CTessaraDoc doc;
  double sigci, mi, GSI, D;
  int application;
  double sig3max, gamma, H;
};

// GetInputs fills its arguments in the order sigci, mi, GSI, D, while the file has GSI before mi.
// All four are doubles, so the compiler would not notice a swap.
void Refresh(Loaded& l) {
  l.doc.model().GetInputs(l.sigci, l.mi, l.GSI, l.D);
  l.doc.model().GetApplication(l.application, l.sig3max, l.gamma, l.H);
}

// Feeds text straight to ReadDocument, past the file checks in Load. ReadDocument takes the title
// by reference, so a copy goes in and the result is stored back in the document.
void LoadText(Loaded& l, const std::string& text) {
  std::istringstream in(text);
  std::string title = l.doc.title();
  ReadDocument(in, l.doc.model(), title);
  l.doc.setTitle(title);
  Refresh(l);
}

// Returns through the reference because a fatal gtest assertion can stand only in a function
// returning void.
void LoadFixture(Loaded& l, const char* name) {
  std::string error;
  ASSERT_TRUE(l.doc.Load(DataPath(name), error)) << error;
  Refresh(l);
}

using TempDir = quarzel_test::TempDirTest;

TEST(DocumentWriter, NewAnalysisIsTwelveExactLines) {
  CTessaraDoc doc;
  EXPECT_EQ(WriteDocumentText(doc.model(), doc.title()), kNewAnalysis);
}

TEST(DocumentWriter, SixDigitValuesAndLabLines) {
  CTessaraDoc doc;
  CHoekBrownModel& m = doc.model();
  // The 0 passed for sig3max is not what gets written: with application 1 the model works out
  // 0.664224 from the other values.
  m.SetApplication(1, 0, 0.026, 50);
  // Pairs are sig3, sig1. The writer puts a test number counted from 1 before them and cuts to six
  // significant digits, so 12.3456789 becomes 12.3457 and 1e-7 becomes 1e-07.
  m.SetLabData({{0, 95.5}, {12.3456789, 1e-7}});
  const std::string text = WriteDocumentText(m, "T");
  EXPECT_NE(text.find("Fit Type: 1\nsig3max: 0.664224\n"), std::string::npos);
  EXPECT_NE(text.find("Num Lab Data: 2\n1 0 95.5\n2 12.3457 1e-07\n"), std::string::npos);
  // Application 3 keeps the sig3max it is given, so here the caller's number shows up, rounded.
  m.SetApplication(3, 12.3456789, 0.026, 50);
  EXPECT_NE(WriteDocumentText(m, "T").find("sig3max: 12.3457\n"), std::string::npos);
}

TEST(DocumentWriter, UsesTheCLocaleWhateverTheProcessLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
  CTessaraDoc doc;
  doc.model().SetApplication(3, 12.5, 0.026, 50);
  const std::string text = WriteDocumentText(doc.model(), doc.title());
  Loaded l;
  // Reading back under the same comma locale tests the reader too: a scan that followed the locale
  // would stop at the point and give 12 instead of 12.5.
  LoadText(l, text);
  // The locale belongs to the whole process, so it goes back to C before the checks, and later
  // tests do not inherit the comma.
  std::setlocale(LC_ALL, "C");
  EXPECT_NE(text.find("sig3max: 12.5\n"), std::string::npos);
  EXPECT_EQ(l.sig3max, 12.5);
  EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(DocumentWriter, LineBreaksInTitleCannotShiftTheLines) {
  CTessaraDoc doc;
  // A raw line feed here would make the title two lines and push each later value one line down.
  // The break between the words must come back as a blank, and the one at the end must leave
  // nothing.
  const std::string text = WriteDocumentText(doc.model(), "two\nlines\r");
  Loaded l;
  LoadText(l, text);
  EXPECT_EQ(l.doc.title(), "two lines");
  EXPECT_EQ(l.sigci, 30);
}

TEST(DocumentReader, CustomAnalysisWithLabLines) {
  Loaded l;
  LoadFixture(l, "doc-custom-lab.qzl");
  EXPECT_EQ(l.doc.title(), "A: B");  // text after the first colon, trimmed
  EXPECT_EQ(l.sigci, 45);
  EXPECT_EQ(l.GSI, 60);
  EXPECT_EQ(l.mi, 12);
  EXPECT_EQ(l.D, 0.2);
  EXPECT_EQ(l.application, 3);
  EXPECT_EQ(l.sig3max, 12.3457);
  EXPECT_EQ(l.gamma, 0.027);
  EXPECT_EQ(l.H, 80);
  const CHoekBrownModel& m = l.doc.model();
  ASSERT_EQ(m.GetLabCount(), 2);  // the line of letters counts toward 3 but adds nothing
  // LabSig3 and LabSig1 run in parallel: the same index in both is one test.
  EXPECT_EQ(m.LabSig3()[0], 0);
  EXPECT_EQ(m.LabSig1()[0], 20);
  EXPECT_EQ(m.LabSig3()[1], 10);
  EXPECT_EQ(m.LabSig1()[1], 60);
}

TEST(DocumentReader, CrlfLinesAndTunnelRecomputesSig3max) {
  Loaded l;
  LoadFixture(l, "doc-crlf.qzl");
  EXPECT_EQ(l.doc.title(), "CRLF file");
  EXPECT_EQ(l.doc.model().GetUnits(), 1);
  EXPECT_EQ(l.sigci, 700);
  EXPECT_EQ(l.application, 1);
  // 0.664224 is the result the writer test gets with sigci 30 and H 50; with 700 and 200 the rule
  // has to give another number.
  EXPECT_NE(l.sig3max, 0.664224);  // recomputed by the tunnel rule
  EXPECT_EQ(l.H, 200);
}

TEST(DocumentReader, TruncatedFileKeepsNewDocumentValues) {
  Loaded l;
  LoadFixture(l, "doc-truncated.qzl");
  EXPECT_EQ(l.sigci, 50);
  EXPECT_EQ(l.D, 0.5);  // the last line needs no line end
  EXPECT_EQ(l.application, 0);
  // The file ends before its sig3max line, yet this is not the 7.5 of a new document: application
  // 0 derives it from the sigci just read, 50 / 4 = 12.5.
  EXPECT_EQ(l.sig3max, 12.5);
  EXPECT_EQ(l.gamma, 0.026);
  EXPECT_EQ(l.doc.model().GetLabCount(), 0);
}

// A group stops at the first line that does not parse and leaves the rest unread. The GSI, mi and
// D lines are therefore still waiting when the application group starts, and it takes them by
// position.
TEST(DocumentReader, BadSigciShiftsTheLinesIntoTheNextGroup) {
  Loaded l;
  LoadFixture(l, "doc-bad-sigci.qzl");
  EXPECT_EQ(l.sigci, 30);
  EXPECT_EQ(l.GSI, 50);
  EXPECT_EQ(l.application, 3);  // from the GSI line
  EXPECT_EQ(l.sig3max, 12.5);   // from the mi line
  EXPECT_EQ(l.gamma, 0.03);     // from the D line
  EXPECT_EQ(l.H, 90);           // from the Fit Type line
}

TEST(DocumentReader, CountFarBeyondTheFileStopsAtItsEnd) {
  Loaded l;
  LoadFixture(l, "doc-huge-count.qzl");
  ASSERT_EQ(l.doc.model().GetLabCount(), 2);
  EXPECT_EQ(l.doc.model().LabSig1()[1], 160);
}

// Integers are read with a checked conversion: one outside int does not scan
// (the group stops there, as for any line that does not parse) instead of
// wrapping around to a small number.
TEST(DocumentReader, IntegersBeyondIntDoNotScan) {
  const std::string head = "Version: 1\nProject Title: t\n";
  const std::string inputs = "sigci: 30\nGSI: 50\nmi: 10\nD: 0\n";
  const std::string tail = "sig3max: 7.5\ngamma: 0.026\nH: 50\n";
  // The expected numbers are mostly those of a new document, since a refused line changes nothing.
  // Wrapping would show: 4294967297 is 2^32 + 1 and would become units 1, 4294967299 application
  // 3, 4294967298 a count of 2. The lower end of int does fit, but it is no known unit system, so
  // units stay 0.
  struct Case {
    const char* name;
    std::string text;
    int units, application, labCount;
  } cases[] = {
      {"units beyond int", head + "Units: 4294967297\n" + inputs + "Fit Type: 0\n" + tail, 0, 0, 0},
      {"units at int's lower end", head + "Units: -2147483648\n" + inputs + "Fit Type: 0\n" + tail, 0, 0, 0},
      {"an application beyond int", head + "Units: 0\n" + inputs + "Fit Type: 4294967299\n" + tail, 0, 0, 0},
      {"a count beyond int", head + "Units: 0\n" + inputs + "Fit Type: 0\n" + tail + "Num Lab Data: 4294967298\n1 0 20\n2 5 30\n",
       0, 0, 0},
      {"a test number beyond int", head + "Units: 0\n" + inputs + "Fit Type: 0\n" + tail +
       "Num Lab Data: 2\n4294967297 0 20\n2147483647 5 30\n", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l;
    LoadText(l, c.text);
    EXPECT_EQ(l.doc.model().GetUnits(), c.units);
    EXPECT_EQ(l.application, c.application);
    ASSERT_EQ(l.doc.model().GetLabCount(), c.labCount);
    if (c.labCount == 1) {
      // The first line is refused for its test number but still uses up one of the two; the second
      // has the largest int and is kept, so sig3 is 5.
      EXPECT_EQ(l.doc.model().LabSig3()[0], 5);
    }
  }
}

TEST(DocumentReader, RoundTripKeepsEveryValueToSixDigits) {
  CTessaraDoc doc;
  CHoekBrownModel& m = doc.model();
  m.SetUnits(2);
  m.SetInputs(14.5, 17, 65, 0.7);
  m.SetApplication(2, 0, 0.17, 300);
  m.SetLabData({{0, 14.5}, {1, 22}, {2, 27}});
  Loaded l;
  LoadText(l, WriteDocumentText(m, "Slope in ksi"));
  // Compares texts, not doubles, because the file holds six digits and a second writing must
  // reproduce exactly those.
  EXPECT_EQ(WriteDocumentText(l.doc.model(), l.doc.title()), WriteDocumentText(m, "Slope in ksi"));
}

TEST(DocumentReader, EmptyInputGivesEmptyTitleAndDefaults) {
  Loaded l;
  LoadText(l, "");
  // A missing title line empties the title that was passed in, whereas missing numbers leave the
  // model as it was.
  EXPECT_EQ(l.doc.title(), "");
  EXPECT_EQ(l.sigci, 30);
}

TEST(LineReader, LineEndsAndLongLines) {
  // A carriage return is dropped just before a line feed; the lone one inside "b\rc" is ordinary
  // text. An empty line still counts as a line read, and the end of input is told by the false
  // result, with the string cleared.
  std::istringstream in("a\r\nb\rc\n\nlast");
  CLineReader r(in);
  std::string line;
  const char* expected[] = {"a", "b\rc", "", "last"};
  for (const char* e : expected) {
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, e);
  }
  EXPECT_FALSE(r.ReadLine(line));
  EXPECT_EQ(line, "");

  // The ten characters beyond the limit are thrown away, so the next read starts at the next real
  // line.
  std::istringstream big(std::string(CLineReader::kMaxLineLength + 10, 'x') + "\nnext");
  CLineReader r2(big);
  ASSERT_TRUE(r2.ReadLine(line));
  EXPECT_EQ(line.size(), CLineReader::kMaxLineLength);
  ASSERT_TRUE(r2.ReadLine(line));
  EXPECT_EQ(line, "next");
}

TEST(LineReader, ValueText) {
  // The cut is at the first colon, which keeps "A: B" whole. Text without a colon is its own
  // value, and this lets laboratory lines pass through unharmed.
  const std::pair<const char*, const char*> cases[] = {
      {"sigci: 30", "30"}, {"Project Title:   A: B  ", "A: B"}, {"1 0 20", "1 0 20"}, {"\t x \t", "x"},
      {"label:", ""},      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.first), c.second) << c.first;
}

// The second Save goes over an existing file. The count at the end uses ls -A, so a leftover with
// a leading dot would be found as well.
TEST_F(TempDir, SaveWritesExactBytesAndReplacesAtomically) {
  CTessaraDoc doc;
  std::string error;
  const std::string path = Path("a.qzl");
  ASSERT_TRUE(doc.Save(path, error)) << error;
  EXPECT_EQ(Slurp(path), kNewAnalysis);
  doc.setTitle("Second");
  ASSERT_TRUE(doc.Save(path, error)) << error;
  EXPECT_NE(Slurp(path).find("Project Title: Second\n"), std::string::npos);
  // No temporary file is left beside it.
  EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(TempDir, FailedSaveIsReportedAndKeepsThePreviousFile) {
  CTessaraDoc doc;
  std::string error;
  const std::string path = Path("keep.qzl");
  ASSERT_TRUE(doc.Save(path, error));
  // The refusals of read-only and special files are the safe writer's tests.
  EXPECT_FALSE(doc.Save(Path("missing/x.qzl"), error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_EQ(Slurp(path), kNewAnalysis);
  EXPECT_FALSE(doc.Save(dir_, error)) << "a folder is not a document";
}

TEST_F(TempDir, SaveFollowsASymbolicLink) {
  CTessaraDoc doc;
  std::string error;
  ASSERT_TRUE(doc.Save(Path("real.qzl"), error));
  // The link target is relative and resolves in the link's own folder. Replacing the link itself
  // would leave the old title in real.qzl.
  ASSERT_EQ(symlink("real.qzl", Path("link.qzl").c_str()), 0);
  doc.setTitle("Through the link");
  ASSERT_TRUE(doc.Save(Path("link.qzl"), error)) << error;
  EXPECT_NE(Slurp(Path("real.qzl")).find("Through the link"), std::string::npos);
}

// Only a regular file is read, so a device or FIFO can neither hang the reader
// nor pass for an empty analysis; the application opens files this way too.
TEST_F(TempDir, LoadReadsOnlyRegularFilesAndGivesTheReason) {
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a missing
  // check would show as a hanging test.
  ASSERT_EQ(mkfifo(Path("fifo.qzl").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", Path("zero.qzl").c_str()), 0);
  const std::pair<std::string, const char*> cases[] = {
      {"/nonexistent/x.qzl", "No such file or directory"},
      {dir_, "Is a directory"},
      {Path("fifo.qzl"), "not a regular file"},
      {Path("zero.qzl"), "not a regular file"},
      {"/dev/null", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    CTessaraDoc doc;
    doc.setTitle("kept");
    std::string error;
    EXPECT_FALSE(doc.Load(c.first, error));
    EXPECT_EQ(error, c.second);
    EXPECT_EQ(doc.title(), "kept");
  }
}

// A stream whose reading fails (here a folder opened as a file) ends the
// document at once and leaves badbit for the caller; nothing escapes the reader.
TEST(DocumentReader, FailingStreamEndsTheDocumentWithBadbit) {
  // On Linux a folder can be opened this way and the failure comes with the first read, which is
  // the case wanted here.
  std::ifstream in("/tmp", std::ios::binary);
  ASSERT_TRUE(in.is_open());
  CHoekBrownModel model;
  std::string title = "kept?";
  ReadDocument(in, model, title);
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(title, "");
  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  EXPECT_EQ(sigci, 30);
}

// Keeps the remembered units in a public field, so a test can both plant a value and see what a
// document stored.
class CFakeUnitsStore : public IUnitsStore {
 public:
  int LoadUnits() override { return stored; }
  void SaveUnits(int units) override { stored = units; }
  int stored = 0;
};

TEST(TessaraDoc, RemembersTheUnitSystemOfTheLastClosedDocument) {
  CFakeUnitsStore store;
  {
    CTessaraDoc doc(&store);
    doc.model().SetUnits(2);
  }
  EXPECT_EQ(store.stored, 2);
  CTessaraDoc next(&store);
  double sigci, mi, GSI, D;
  next.model().GetInputs(sigci, mi, GSI, D);
  EXPECT_EQ(next.model().GetUnits(), 2);
  EXPECT_EQ(sigci, 4);
  EXPECT_EQ(next.title(), "Analysis of Rock Strength using Quarzel");
  store.stored = 9;  // an unknown remembered value is ignored
  CTessaraDoc odd(&store);
  EXPECT_EQ(odd.model().GetUnits(), 0);
}

// Changed means: Save would write other bytes than were last loaded or saved.
TEST_F(TempDir, ChangedOnlyWhenTheFileTextWouldDiffer) {
  CFakeUnitsStore store;
  store.stored = 1;
  CTessaraDoc doc(&store);
  EXPECT_FALSE(doc.IsChanged()) << "a new analysis, its remembered units applied";
  double sigci, mi, GSI, D;
  doc.model().GetInputs(sigci, mi, GSI, D);
  doc.model().SetInputs(sigci, mi, GSI + 5, D);
  EXPECT_TRUE(doc.IsChanged());
  // Putting the old GSI back clears the state because the text is compared; a flag set by
  // SetInputs would stay up.
  doc.model().SetInputs(sigci, mi, GSI, D);
  EXPECT_FALSE(doc.IsChanged()) << "changed and changed back";
  doc.setTitle("Other");
  EXPECT_TRUE(doc.IsChanged());

  std::string error;
  EXPECT_FALSE(doc.Save(Path("missing/x.qzl"), error));
  EXPECT_TRUE(doc.IsChanged()) << "a failed save saved nothing";
  ASSERT_TRUE(doc.Save(Path("a.qzl"), error)) << error;
  EXPECT_FALSE(doc.IsChanged());

  // A file in another form than the writer's (CRLF, more digits) is no change
  // until a value is; a load that fails keeps what was there.
  CTessaraDoc loaded;
  ASSERT_TRUE(loaded.Load(DataPath("doc-crlf.qzl"), error)) << error;
  EXPECT_FALSE(loaded.IsChanged());
  // The fixture holds units 1, so 0 is a real change.
  loaded.model().SetUnits(0);
  EXPECT_TRUE(loaded.IsChanged());
  EXPECT_FALSE(loaded.Load(Path("missing.qzl"), error));
  EXPECT_TRUE(loaded.IsChanged());
}


// What a read document holds that an analysis cannot: each case a file text and
// the problems the check names (empty for a sound analysis).
TEST(DocumentProblemsTest, NamesWhatTheSideBarWouldRefuse) {
  struct Case {
    std::string text;
    std::vector<std::string> problems;
  };
  std::string sound = kNewAnalysis;
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = sound;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const Case cases[] = {
      {sound, {}},
      {"", {"it does not begin as a Quarzel analysis does (\"Version: \")"}},
      {"\x89PNG\r\n\x1a\n garbage", {"it does not begin as a Quarzel analysis does (\"Version: \")"}},
      {with("Units: 0", "Units: 7"), {"Units: 7 is not a unit system. Please enter a number from 0 to 2."}},
      {with("D: 0", "D: 15"), {"D: 15 is out of range. Please enter a number from 0 to 1."}},
      {with("Fit Type: 0", "Fit Type: 99"),
       {"Fit Type: 99 is not an application. Please enter a number from 0 to 3."}},
      {with("Fit Type: 0\nsig3max: 7.5", "Fit Type: 3\nsig3max: -1"),
       {"sig3max: -1 is out of range. Please enter a number greater than 0."}},
      {with("mi: 10", "mi: nan"), {"mi: nan is out of range. Please enter a number from 5 to 40."}},
      // A file of another kind read by position: its numbers land where a document keeps its values.
      {"sig3 sig1\n0 95\n5\n2\n5\n10\n15\n",
       {"it does not begin as a Quarzel analysis does (\"Version: \")",
        "Units: 5 is not a unit system. Please enter a number from 0 to 2.",
        "D: 15 is out of range. Please enter a number from 0 to 1."}},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    CHoekBrownModel model;
    std::string title;
    DocumentReading reading;
    ReadDocument(in, model, title, &reading);
    EXPECT_EQ(DocumentProblems(reading, model), c.problems) << c.text;
  }
}

class DocumentLoadProblemsTest : public quarzel_test::TempDirTest {};

TEST_F(DocumentLoadProblemsTest, LoadKeepsWhatItReadAndNamesTheProblems) {
  const std::string path = Path("problems.qzl");
  std::string text = kNewAnalysis;
  text.replace(text.find("D: 0"), 4, "D: 15");
  std::ofstream(path) << text;
  CTessaraDoc doc;
  std::string error;
  ASSERT_TRUE(doc.Load(path, error)) << error;
  double sigci, mi, GSI, D;
  doc.model().GetInputs(sigci, mi, GSI, D);
  EXPECT_EQ(D, 15);
  EXPECT_EQ(JoinedProblems(doc.loadProblems()), "D: 15 is out of range. Please enter a number from 0 to 1.");
}

}  // namespace

namespace {

// Tests left out of the fit are marked after a line's three values, where the
// format's reading rules stop: read by those rules (the reference reading of
// a laboratory line, sscanf's "%d %lg %lg" on each of the n lines after "Num
// Lab Data"), the file gives every test; read by ours, the marks come back.
TEST(DocumentFile, TestsLeftOutAreMarkedWhereOlderReadersStopReading) {
  CHoekBrownModel model;
  model.SetLabData({{0, 95}, {2, 130}, {5, 1e6}, {10, 205}, {15, 240}});
  model.SetLabLeftOut({false, false, true, false, true});
  const std::string text = WriteDocumentText(model, "t");
  EXPECT_NE(text.find("Num Lab Data: 5\n1 0 95\n2 2 130\n3 5 1e+06 excluded\n4 10 205\n5 15 240 excluded\n"),
            std::string::npos)
      << text;

  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 12; ++i) std::getline(in, line);
  int n = 0;
  ASSERT_EQ(std::sscanf(ValueText(line).c_str(), "%d", &n), 1);
  LabPairs older;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
    double sig3, sig1;
    if (SscanfKeeps(line, sig3, sig1)) older.push_back({sig3, sig1});
  }
  ASSERT_EQ(older.size(), 5u);
  EXPECT_EQ(older[2].sig1, 1e6);
  EXPECT_EQ(older[4].sig3, 15);

  CHoekBrownModel read;
  std::string title;
  std::istringstream again(text);
  ReadDocument(again, read, title);
  EXPECT_EQ(read.GetLabCount(), 5);
  EXPECT_EQ(read.LabLeftOut(), (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(WriteDocumentText(read, title), text);
}

// Only the mark as the one word after the values leaves a test out; other
// text there, which every reader ignores, leaves it in.
TEST(DocumentFile, OnlyTheMarkItselfLeavesATestOut) {
  const struct {
    const char* line;
    bool leftOut;
  } cases[] = {{"1 5 160 excluded", true},   {"1 5 160   excluded  ", true}, {"1 5 160\texcluded\r", true},
               {"1 5 160", false},           {"1 5 160 excludedx", false},   {"1 5 160 excluded now", false},
               {"1 5 160 note excluded", false}, {"1 0x5 160 excluded", true}, {"1 5 160excluded", false}};
  for (const auto& c : cases) {
    std::istringstream in(std::string(c.line) + "\n");
    CLineReader reader(in);
    std::vector<bool> leftOut;
    const LabPairs pairs = ReadLabLines(reader, 1, &leftOut);
    ASSERT_EQ(pairs.size(), 1u) << c.line;
    EXPECT_EQ(leftOut, std::vector<bool>{c.leftOut}) << c.line;
  }
}

}  // namespace
