// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of laboratory data files: which lines count, which header is
// accepted, when the unit question is asked and what each answer does.

#include "document/LabDataReaders.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "document/CLineReader.h"
#include "document/DocumentFile.h"
#include "model/UnitSystem.h"
#include "tests/document/LabLineOracle.h"
#include "tests/TestSupport.h"

namespace {

using quarzel_test::DataPath;

// Three title lines, the number the Corevex reader skips before it looks for the header. The last
// one ends in a line feed, so text appended to this constant starts on a line of its own.
const std::string kTitles = "Corevex triaxial export\nProject: bench\nSample set A\n";

// A literal with NUL bytes in it, all of it.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  // N includes the NUL the compiler puts after the literal, so N - 1 drops that one and keeps
  // those written inside: Bytes("1,2\0") is four characters long. Building the string from the
  // bare pointer would stop at the first NUL and make the NUL cases test nothing.
  return std::string(text, N - 1);
}

// Reads from memory, so cases cover the parsing alone; opening a file and its errors are tested
// through ReadCorevexFile. The pairs come back as the file states them, since currentUnits only
// bears on the question here and conversion waits for ApplyUnitsChoice.
CorevexReadResult ReadCorevexText(const std::string& text, int currentUnits) {
  std::istringstream in(text);
  return ReadCorevex(in, currentUnits);
}

LabPairs Comma(const std::string& text) {
  std::istringstream in(text);
  return ReadCommaPairs(in);
}

LabPairs Tab(const std::string& text) {
  std::istringstream in(text);
  return ReadTabPairs(in);
}

LabPairs Document(const std::string& text) {
  std::istringstream in(text);
  return ReadLabDocumentPairs(in);
}

// Seventeen significant digits tell any two different finite doubles apart, so a failure in the
// last bit shows in the message. The stream's default of six digits would print both sides alike.
std::string Describe(const LabPairs& pairs) {
  std::ostringstream out;
  out.precision(17);
  for (const LabPair& p : pairs) out << "(" << p.sig3 << ", " << p.sig1 << ") ";
  return out.str();
}

// Exact comparison: readers copy what sscanf gives, nothing is computed.
void ExpectPairs(const LabPairs& actual, const LabPairs& expected) {
  // A failed ASSERT_EQ returns from this helper only, before the loop can index past the shorter
  // list. The calling test carries on, so clean-up at its end still runs.
  ASSERT_EQ(actual.size(), expected.size()) << Describe(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Plain double equality: -0.0 passes for 0.0, and a NaN would never match. Tests that care
    // about either must compare the bytes, as LaboratoryLinesFollowSscanf does.
    EXPECT_EQ(actual[i].sig3, expected[i].sig3) << "pair " << i;
    EXPECT_EQ(actual[i].sig1, expected[i].sig1) << "pair " << i;
  }
}

// For converted values: the factors are exact decimal constants, the products are not.
void ExpectPairsNear(const LabPairs& actual, const LabPairs& expected, double relTol) {
  // The sizes must agree before the element checks, for the same reason as in ExpectPairs.
  ASSERT_EQ(actual.size(), expected.size()) << Describe(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_REL_NEAR(actual[i].sig3, expected[i].sig3, relTol) << "pair " << i;
    EXPECT_REL_NEAR(actual[i].sig1, expected[i].sig1, relTol) << "pair " << i;
  }
}

// ---- File kinds

TEST(LabFileKind, ByLowerCasedExtensionOfTheFileName) {
  struct Case {
    const char* path;
    int kind;
  };
  // Only what follows the last dot of the last path component counts, whatever its case. So
  // "a.b.c.QzL" is a document and "tests.cvx.bak" is nothing. Both slash and backslash end a
  // folder name, which keeps the dot in "folder.csv\\tests" from being taken for an extension.
  const std::vector<Case> cases = {
      {"tests.cvx", kLabFileCorevex},
      {"C:\\Data\\TESTS.CVX", kLabFileCorevex},
      {"/home/eng/run 3.Csv", kLabFileComma},
      {"pairs.TXT", kLabFileTab},
      {"older analysis.qzl", kLabFileDocument},
      {"a.b.c.QzL", kLabFileDocument},
      {"tests.cvx.bak", kLabFileNone},
      {"tests.xlsx", kLabFileNone},
      {"tests.cv", kLabFileNone},
      {"tests.", kLabFileNone},
      {"tests", kLabFileNone},
      {"folder.cvx/tests", kLabFileNone},
      {"folder.csv\\tests", kLabFileNone},
      {"", kLabFileNone},
  };
  for (const Case& c : cases) EXPECT_EQ(LabFileKindOf(c.path), c.kind) << c.path;
}

// ---- Comma- and tab-delimited lines

struct LineCase {
  // The line without its line end; the loops add the line feed.
  std::string line;
  // When false, the reader must give no pair at all, and sig3 and sig1 below are not looked at.
  bool taken;
  double sig3;
  double sig1;
};

TEST(CommaReader, TakesALineOnlyWhenTheCommaFollowsTheFirstNumber) {
  // The comma must touch the first number, so "10 ,205" is refused, while blanks after the comma
  // are skipped as part of reading the second number. Scanning stops after two numbers, which is
  // why "10,2,extra" and a trailing carriage return do no harm. A NUL ends the line: "1\0,2" is
  // just "1" and has no comma left.
  const std::vector<LineCase> cases = {
      {"0,95", true, 0, 95},
      {"5, 160", true, 5, 160},
      {"5,\t160", true, 5, 160},
      {"  7.5,8e1", true, 7.5, 80},
      {"-3,-4", true, -3, -4},
      {"10,2,extra", true, 10, 2},
      {"4,5 MPa", true, 4, 5},
      {"20,10", true, 20, 10},  // sig1 below sig3 passes unchecked
      {"1,2\r", true, 1, 2},
      {"10 ,205", false, 0, 0},
      {"sig3,sig1", false, 0, 0},
      {"7;8", false, 0, 0},
      {"7\t8", false, 0, 0},
      {"1,", false, 0, 0},
      {",1", false, 0, 0},
      {"", false, 0, 0},
      {Bytes("1,2\0"), true, 1, 2},
      {Bytes("\0" "1,2"), false, 0, 0},
      {Bytes("1\0,2"), false, 0, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    // A refused line is compared with an empty list, so a reader that yielded a zero pair for it
    // would fail.
    ExpectPairs(Comma(c.line + "\n"), c.taken ? LabPairs{{c.sig3, c.sig1}} : LabPairs{});
  }
}

TEST(TabReader, TakesAnyRunOfBlanksAndTabsBetweenTwoNumbers) {
  // A comma is no separator here: in "1,2" the second number would have to start at the comma, so
  // the line is refused. The NUL row must give 2 and not 23, which shows that the text behind the
  // NUL is not joined on.
  const std::vector<LineCase> cases = {
      {"0\t95", true, 0, 95},
      {"0 95", true, 0, 95},
      {"5\t\t160", true, 5, 160},
      {"5 \t 160", true, 5, 160},
      {"1 2 3", true, 1, 2},
      {"\t1.25\t-2.5e1", true, 1.25, -25},
      {"5\t160\r", true, 5, 160},
      {"1,2", false, 0, 0},
      {"1\t", false, 0, 0},
      {"1", false, 0, 0},
      {"sig3\tsig1", false, 0, 0},
      {"1\tx", false, 0, 0},
      {Bytes("1\t2\0" "3"), true, 1, 2},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectPairs(Tab(c.line + "\n"), c.taken ? LabPairs{{c.sig3, c.sig1}} : LabPairs{});
  }
}

TEST(CommaReader, KeepsFileOrderAcrossLineEndsAndALastLineWithoutOne) {
  // Lines without a pair are passed over and do not end the reading. The closing "2,1" has no line
  // feed and is still read, and its small sig3 after 5 shows that pairs are not sorted.
  ExpectPairs(Comma("sig3,sig1\r\n0,95\r\nnote\n5, 160\n\n\n2,1"), {{0, 95}, {5, 160}, {2, 1}});
}

TEST(DelimitedReaders, FixtureFiles) {
  std::string error;
  // One list serves all three reads. Each check expects just the pairs of its own file, so a
  // reader has to replace the contents of the list and not append to them.
  LabPairs pairs;
  ASSERT_TRUE(ReadCommaFile(DataPath("lab-comma.csv"), pairs, error));
  ExpectPairs(pairs, {{0, 95}, {5, 160}});

  ASSERT_TRUE(ReadTabFile(DataPath("lab-tab.txt"), pairs, error));
  ExpectPairs(pairs, {{0, 95}, {5, 160}});

  // NUL bytes, a 5000-digit number without a second one, bytes above 127.
  ASSERT_TRUE(ReadCommaFile(DataPath("lab-malformed.csv"), pairs, error));
  ExpectPairs(pairs, {{1, 2}});
}

TEST(LabReaders, FileThatCannotBeOpenedLeavesThePairsAlone) {
  std::string error;
  const std::string missing = DataPath("lab-no-such-file.csv");
  const LabPairs before = {{1, 2}};
  // The list starts filled, so a reader that emptied it before finding out that the file cannot be
  // opened would be caught.
  LabPairs pairs = before;
  EXPECT_FALSE(ReadCommaFile(missing, pairs, error));
  // The text is the system's own for a missing file.
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(ReadTabFile(missing, pairs, error));
  EXPECT_FALSE(ReadLabDocumentFile(missing, pairs, error));
  ExpectPairs(pairs, before);

  CorevexReadResult result;
  // A marker value: it survives only if the result is not reset before the open succeeds.
  result.count = 42;
  EXPECT_FALSE(ReadCorevexFile(missing, kUnitsMPa, result, error));
  EXPECT_EQ(result.count, 42);
}

// Only regular files are read: a folder, a device or a FIFO named like a data
// file is a file that cannot be opened, with the reason, rather than a reader
// that reads nothing, reads for ever (/dev/zero) or waits for a writer.
TEST(LabReaders, AnythingButARegularFileCannotBeOpened) {
  // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
  // not a pointer to a literal. It also has to run before the copy into dir.
  char name[] = "/tmp/quarzel-lab-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::string dir = name;
  for (const char* ext : {".csv", ".txt", ".qzl", ".cvx"}) {
    // The order of the rows matters: the calls below create each object by its index, 0 for the
    // folder, 1 for the FIFO, 2 and 3 for the links.
    const struct {
      std::string path;
      const char* reason;
    } cases[] = {
        {dir + "/folder" + ext, "Is a directory"},
        {dir + "/fifo" + ext, "not a regular file"},
        {dir + "/zero" + ext, "not a regular file"},  // a link to /dev/zero
        {dir + "/null" + ext, "not a regular file"},  // a link to /dev/null
    };
    ASSERT_EQ(mkdir(cases[0].path.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(cases[1].path.c_str(), 0600), 0);
    // Symbolic links stand in for device files, whose creation normally needs special rights. The
    // expected reason shows that the reader judges the target of the link and not the link.
    ASSERT_EQ(symlink("/dev/zero", cases[2].path.c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", cases[3].path.c_str()), 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.path);
      const LabPairs before = {{1, 2}};
      LabPairs pairs = before;
      CorevexReadResult result;
      result.count = 42;
      std::string error;
      // Starts as true, so only a reader that itself returns false can pass the check below.
      bool read = true;
      // The reader is picked by the extension, so the test follows the path from file name to
      // reader. The default branch serves ".cvx", the one extension in the list without a case of
      // its own.
      switch (LabFileKindOf(c.path)) {
        case kLabFileComma: read = ReadCommaFile(c.path, pairs, error); break;
        case kLabFileTab: read = ReadTabFile(c.path, pairs, error); break;
        case kLabFileDocument: read = ReadLabDocumentFile(c.path, pairs, error); break;
        default: read = ReadCorevexFile(c.path, kUnitsMPa, result, error); break;
      }
      EXPECT_FALSE(read);
      EXPECT_EQ(error, c.reason);
      // Both outputs are checked for each extension, though any one reader writes to only one of
      // them; the other check then holds trivially.
      ExpectPairs(pairs, before);
      EXPECT_EQ(result.count, 42);
    }
  }
  if (std::system(("rm -rf '" + dir + "'").c_str()) != 0) return;  // best effort
}

// The process locale of a desktop application may use a decimal comma; files
// are read in the C locale all the same.
TEST(LabReaders, ScanInTheCLocaleWhateverTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The pointer from setlocale may be overwritten by the next call to it, so the name is copied
  // before the loop switches locales.
  const std::string saved = previous ? previous : "C";
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"};
  bool switched = false;
  // The first locale that can be set is enough. Systems spell the encoding differently, hence both
  // "UTF-8" and "utf8".
  for (const char* name : names) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      switched = true;
      break;
    }
  }
  // Nothing needs restoring on this way out, because a setlocale call that fails leaves the locale
  // as it was.
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // Scanning under a decimal comma would read "0.5" as 0 and stop at the point. The comma reader
  // would then find no comma after the number and drop the line, so one lost pair is enough to
  // reveal the wrong locale.
  ExpectPairs(Comma("0.5,95.25\n"), {{0.5, 95.25}});
  ExpectPairs(Tab("0.5\t95.25\n"), {{0.5, 95.25}});
  ExpectPairs(ReadCorevexText(kTitles + "1 Triaxial MPa Intact x\n0.5 95.25\n", 0).pairs, {{0.5, 95.25}});
  // The locale belongs to the whole process, so it has to be put back before later tests run. The
  // checks above cannot skip this line, since a failure inside ExpectPairs ends only that helper.
  std::setlocale(LC_ALL, saved.c_str());
}

// ---- Corevex header

struct HeaderCase {
  // The header line alone; the test puts the titles before it and three data lines after it.
  std::string header;
  int currentUnits;
  int status;
  int corevexUnit;
  // The file's unit word in lower case, or empty when the header is not accepted.
  const char* unitWord;
  // True when the user has to choose between converting the data and switching the unit system.
  // The question text must be present exactly then.
  bool askUnits;
};

TEST(CorevexReader, HeaderDecidesStatusUnitAndQuestion) {
  const int MPa = kUnitsMPa, ksf = kUnitsKsf, ksi = kUnitsKsi;
  // The first three letters of the unit word decide, in either case: "MPascal" is MPa and "Psig"
  // is psi, while "MP" is outside the table. Both psi and ksi belong to the ksi system, so neither
  // raises a question there. The number of fields is checked first, then type, state and a count
  // above zero; a header that fails either check reports MPa and an empty word, whatever unit it
  // names.
  const std::vector<HeaderCase> cases = {
      {"3 Triaxial psi Intact x", MPa, kCorevexOk, kCorevexPsi, "psi", true},
      {"3 Triaxial psi Intact x", ksf, kCorevexOk, kCorevexPsi, "psi", true},
      {"3 Triaxial psi Intact x", ksi, kCorevexOk, kCorevexPsi, "psi", false},
      {"3 Triaxial ksi Intact x", MPa, kCorevexOk, kCorevexKsi, "ksi", true},
      {"3 Triaxial ksi Intact x", ksi, kCorevexOk, kCorevexKsi, "ksi", false},
      {"3 Triaxial MPa Intact x", MPa, kCorevexOk, kCorevexMPa, "mpa", false},
      {"3 Triaxial MPa Intact x", ksf, kCorevexOk, kCorevexMPa, "mpa", true},
      {"3 Triaxial MPa Intact x", ksi, kCorevexOk, kCorevexMPa, "mpa", true},
      {"3 Triaxial MPa Intact x", 7, kCorevexOk, kCorevexMPa, "mpa", true},
      {"3 triaxial MPascal intact x", MPa, kCorevexOk, kCorevexMPa, "mpascal", false},
      {"3 Triaxial Psig Intact x", ksi, kCorevexOk, kCorevexPsi, "psig", false},
      // Units outside the table: taken as MPa, never asked about.
      {"5 Triaxial kPa Intact x", MPa, kCorevexOk, kCorevexMPa, "kpa", false},
      {"5 Triaxial kPa Intact x", ksf, kCorevexOk, kCorevexMPa, "kpa", false},
      {"5 Triaxial kPa Intact x", ksi, kCorevexOk, kCorevexMPa, "kpa", false},
      {"3 T MP I x", ksf, kCorevexOk, kCorevexMPa, "mp", false},
      // "%d%s" needs no blank after the number; tabs separate as blanks do.
      {"3Triaxial MPa Intact x", MPa, kCorevexOk, kCorevexMPa, "mpa", false},
      {"  3\tTRIAXIAL\tMPA\tINTACT\tX   ", ksf, kCorevexOk, kCorevexMPa, "mpa", true},
      {"3 Triaxial MPa Intact x and more words", MPa, kCorevexOk, kCorevexMPa, "mpa", false},
      // Not intact triaxial data.
      {"4 Uniaxial MPa Intact x", MPa, kCorevexNotIntactTriaxial, kCorevexMPa, "", false},
      {"0 Triaxial MPa Intact x", ksf, kCorevexNotIntactTriaxial, kCorevexMPa, "", false},
      {"-2 Triaxial psi Intact x", MPa, kCorevexNotIntactTriaxial, kCorevexMPa, "", false},
      {"3 Triaxial MPa Jointed x", MPa, kCorevexNotIntactTriaxial, kCorevexMPa, "", false},
      {"3 Direct MPa Intact x", MPa, kCorevexNotIntactTriaxial, kCorevexMPa, "", false},
      // Fewer than five fields: nothing at all.
      {"3 Triaxial MPa Intact", ksf, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
      {"3 Triaxial MPa", MPa, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
      {"3", MPa, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
      {"Triaxial MPa Intact x y", MPa, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
      {"", MPa, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
      {Bytes("3 Triaxial MPa Intact\0x"), MPa, kCorevexHeaderIncomplete, kCorevexMPa, "", false},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.header + " / units " + std::to_string(c.currentUnits));
    // Three data lines suit counts of 3 and 5 alike: with 5 the reading simply stops at the end of
    // the text.
    const CorevexReadResult r = ReadCorevexText(kTitles + c.header + "\n0 10\n1 20\n2 30\n", c.currentUnits);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.corevexUnit, c.corevexUnit);
    EXPECT_EQ(r.unitWord, c.unitWord);
    EXPECT_EQ(r.askUnits, c.askUnits);
    EXPECT_EQ(r.question.empty(), !c.askUnits);
    if (c.status == kCorevexOk) {
      // The same numbers are expected under each unit, because reading does not convert.
      ExpectPairs(r.pairs, {{0, 10}, {1, 20}, {2, 30}});
    } else {
      EXPECT_TRUE(r.pairs.empty());
    }
  }
}

TEST(CorevexReader, QuestionNamesTheFileUnitWordAndTheCurrentSystem) {
  // The file says "PSI" and the question says "psi": the word is lower-cased before it goes into
  // the text. The whole sentence is compared, so any change to its wording has to be made here as
  // well.
  const CorevexReadResult r = ReadCorevexText(kTitles + "1 Triaxial PSI Intact x\n0 14500\n", kUnitsMPa);
  EXPECT_EQ(r.question,
            "The units of the Corevex traixial stress data are in psi while the current unit system is mpa. "
            "How would like to proceed?");
  // Called directly, the function puts in the word it is given, known unit or not.
  EXPECT_EQ(CorevexUnitsQuestion("mpaz", kUnitsKsf),
            "The units of the Corevex traixial stress data are in mpaz while the current unit system is ksf. "
            "How would like to proceed?");
  EXPECT_STREQ(UnitsQuestionName(kUnitsKsi), "ksi");
  // A number outside the known systems is named as MPa.
  EXPECT_STREQ(UnitsQuestionName(-1), "mpa");
}

TEST(CorevexReader, MessagesOfEachStatus) {
  // Null means that there is nothing to tell the user, so a caller must test for it before showing
  // the text. An incomplete header is silent in this way too, although it yields no pairs.
  EXPECT_EQ(CorevexMessage(kCorevexOk), nullptr);
  EXPECT_EQ(CorevexMessage(kCorevexHeaderIncomplete), nullptr);
  EXPECT_STREQ(CorevexMessage(kCorevexNotIntactTriaxial),
               "Error, Only Corevex files with intact\ntriaxial data can be read");
  EXPECT_STREQ(CorevexMessage(kCorevexNoData), "Error, This Corevex file does not\ncontain any triaxial data.");
}

// Header words once went into 100-byte buffers through a plain "%s", so a
// longer word overflowed; now they are cut, and the cut must not add a field.
TEST(CorevexReader, LongHeaderWordsAreCutButStillCountAsOneField) {
  std::string error;
  CorevexReadResult r;
  ASSERT_TRUE(ReadCorevexFile(DataPath("lab-long-words.cvx"), kUnitsMPa, r, error));
  EXPECT_EQ(r.status, kCorevexOk);
  EXPECT_EQ(r.corevexUnit, kCorevexPsi);
  // 3 + 96 = 99 characters is what remains of the longer word in the file. The cut word is also
  // the one the question shows.
  EXPECT_EQ(r.unitWord, "psi" + std::string(96, 'x'));
  EXPECT_TRUE(r.askUnits);
  EXPECT_NE(r.question.find("are in psi" + std::string(96, 'x') + " while"), std::string::npos);
  ExpectPairs(r.pairs, {{0, 1450}, {100, 2900}});

  // A long word cut in two must not make up a missing fifth field.
  const std::string fourFields = "2 Triaxial " + std::string(300, 'm') + " Intact\n0 1\n";
  // If the scan resumed inside the cut word, the 300 letters would supply pieces of 99 as third,
  // fourth and fifth fields. The header would then look complete and be refused for its state,
  // giving kCorevexNotIntactTriaxial. Expecting kCorevexHeaderIncomplete shows that the rest of
  // the word is passed over.
  EXPECT_EQ(ReadCorevexText(kTitles + fourFields, kUnitsMPa).status, kCorevexHeaderIncomplete);
  // The counterpart: a long word in the last place is still a field, and the header stays
  // complete.
  const std::string longFifth = "2 Triaxial MPa Intact " + std::string(400, 'w') + "\n0 1\n";
  EXPECT_EQ(ReadCorevexText(kTitles + longFifth, kUnitsMPa).status, kCorevexOk);
}

// ---- Corevex lines

struct CorevexFileCase {
  // Printed through SCOPED_TRACE, so a failure names its row.
  const char* name;
  std::string text;
  int status;
  LabPairs pairs;
};

TEST(CorevexReader, CommentsTitlesAndDataLines) {
  // The count of 3 limits the lines looked at, not the pairs found, and several rows below depend
  // on that.
  const std::string header = "3 Triaxial MPa Intact x\n";
  // Stars in the first column are skipped up to the first data line; after it they use up the
  // count. With "0 10", "* note", "1 20" the three lines are spent and "2 30" is never reached.
  // With only two titles the header itself is skipped as the third, and "0 10" is then scanned as
  // the header and found incomplete. Status is kCorevexOk as soon as one pair was read, and
  // kCorevexNoData when the header was good but no line gave a pair.
  const std::vector<CorevexFileCase> cases = {
      {"comments before titles, before header and before data",
       "* a\n*\n" + kTitles + "** b\n" + header + "* sig3 sig1\n*\n0 10\n1 20\n2 30\n", kCorevexOk,
       {{0, 10}, {1, 20}, {2, 30}}},
      {"titles are skipped whatever they hold", "1 2\n3 4\n5 6\n" + header + "0 10\n1 20\n2 30\n", kCorevexOk,
       {{0, 10}, {1, 20}, {2, 30}}},
      {"a comment among the data counts as a data line", kTitles + header + "0 10\n* note\n1 20\n2 30\n",
       kCorevexOk, {{0, 10}, {1, 20}}},
      {"unreadable data lines count toward the count", kTitles + header + "0 10\nx y\n5\n1 20\n", kCorevexOk,
       {{0, 10}}},
      {"lines beyond the count are not read", kTitles + "2 Triaxial MPa Intact x\n0 10\n1 20\n2 30\n",
       kCorevexOk, {{0, 10}, {1, 20}}},
      {"a count beyond the file stops at its end", kTitles + "10 Triaxial MPa Intact x\n0 10\n1 20", kCorevexOk,
       {{0, 10}, {1, 20}}},
      {"text after two numbers is ignored", kTitles + header + "0 10 MPa\n1\t20,x\n-1 -2\n", kCorevexOk,
       {{0, 10}, {1, 20}, {-1, -2}}},
      {"a star not in the first column is no comment", kTitles + " * note\n" + header + "0 10\n",
       kCorevexHeaderIncomplete, {}},
      {"fewer than three title lines", "only\ntwo\n" + header + "0 10\n", kCorevexHeaderIncomplete, {}},
      {"file ends before the header", kTitles, kCorevexHeaderIncomplete, {}},
      {"file ends after the header", kTitles + header, kCorevexNoData, {}},
      {"no readable data line", kTitles + header + "sig3 sig1\n12\n\n", kCorevexNoData, {}},
      {"CR LF line ends", "* c\r\n" + std::string("t1\r\nt2\r\nt3\r\n") + "3 Triaxial MPa Intact x\r\n0 10\r\n1 20\r\n2 30\r\n",
       kCorevexOk, {{0, 10}, {1, 20}, {2, 30}}},
      {"NUL bytes end what a line gives", kTitles + header + Bytes("0 10\0 99\n\0 1 20\n2\0 30\n"),
       kCorevexOk, {{0, 10}}},
      // A count outside int does not scan, rather than wrapping to 1.
      {"a count beyond int", kTitles + "4294967297 Triaxial MPa Intact x\n0 10\n", kCorevexHeaderIncomplete, {}},
      {"the largest int is a count", kTitles + "2147483647 Triaxial MPa Intact x\n0 10\n", kCorevexOk, {{0, 10}}},
  };
  for (const CorevexFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CorevexReadResult r = ReadCorevexText(c.text, kUnitsMPa);
    EXPECT_EQ(r.status, c.status);
    ExpectPairs(r.pairs, c.pairs);
  }
}

// Lines are read in pieces of 494 characters, the line feed included.
TEST(CorevexReader, LongLinesContinueAsTheNextLine) {
  // The count is kept at 2 so that an extra piece pushes a real data line out of reach and becomes
  // visible.
  const std::string header = "2 Triaxial MPa Intact x\n";
  // A 600-character comment leaves 106 characters, which become the first title; "Sample set A"
  // then lands in the header's place. A data line of 500 blanks and "1 2" spends both counts, one
  // on 494 blanks and one on the rest, so "3 4" is not read. With 3 + 490 = 493 characters the
  // line feed still fits as the 494th; one more blank leaves it over as an empty line, which
  // counts. The 700-character title gives pieces of 494 and 206, which with "t2" make three
  // titles.
  const std::vector<CorevexFileCase> cases = {
      {"a long comment's rest takes the place of the first title line",
       "*" + std::string(599, 'c') + "\n" + kTitles + header + "0 10\n1 20\n", kCorevexHeaderIncomplete, {}},
      {"a comment whose rest fits is one line", "*" + std::string(493, 'c') + "\n" + kTitles + header + "0 10\n1 20\n",
       kCorevexOk, {{0, 10}, {1, 20}}},
      {"the rest of a long data line is a data line of its own",
       kTitles + header + std::string(500, ' ') + "1 2\n3 4\n", kCorevexOk, {{1, 2}}},
      {"493 characters and the line feed are one line",
       kTitles + header + "1 2" + std::string(490, ' ') + "\n3 4\n", kCorevexOk, {{1, 2}, {3, 4}}},
      {"CR LF counts as one line feed", kTitles + header + "1 2" + std::string(490, ' ') + "\r\n3 4\r\n", kCorevexOk,
       {{1, 2}, {3, 4}}},
      {"494 characters leave the line feed as an empty line",
       kTitles + header + "1 2" + std::string(491, ' ') + "\n3 4\n", kCorevexOk, {{1, 2}}},
      {"a long title splits into two title lines",
       std::string(700, 't') + "\nt2\n" + header + "0 10\n1 20\n", kCorevexOk, {{0, 10}, {1, 20}}},
  };
  for (const CorevexFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CorevexReadResult r = ReadCorevexText(c.text, kUnitsMPa);
    EXPECT_EQ(r.status, c.status);
    ExpectPairs(r.pairs, c.pairs);
  }
}

TEST(CorevexReader, FixtureFiles) {
  std::string error;
  struct Case {
    const char* file;
    int status;
    LabPairs pairs;
  };
  const std::vector<Case> cases = {
      {"lab-psi.cvx", kCorevexOk, {{0, 14500}, {1000, 22000}, {2000, 27000}}},
      {"lab-mpa-crlf.cvx", kCorevexOk, {{0, 120}, {5, 170.5}, {10, 212}, {20, 280}}},
      {"lab-short.cvx", kCorevexOk, {{0, 50}, {2, 66}, {4, 79}, {8, 98}}},
      // A count of 2147483647: no spinning through empty reads, no room made for absent pairs.
      {"lab-huge-count.cvx", kCorevexOk, {{0, 50}, {2, 66}, {4, 79}}},
      {"lab-uniaxial.cvx", kCorevexNotIntactTriaxial, {}},
      {"lab-four-fields.cvx", kCorevexHeaderIncomplete, {}},
      {"lab-no-data.cvx", kCorevexNoData, {}},
      {"lab-malformed.cvx", kCorevexHeaderIncomplete, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A fresh result for each file, so nothing left by one row can satisfy the next.
    CorevexReadResult r;
    ASSERT_TRUE(ReadCorevexFile(DataPath(c.file), kUnitsMPa, r, error));
    EXPECT_EQ(r.status, c.status);
    ExpectPairs(r.pairs, c.pairs);
  }
  CorevexReadResult huge;
  ASSERT_TRUE(ReadCorevexFile(DataPath("lab-huge-count.cvx"), kUnitsMPa, huge, error));
  // The count is reported as the header gives it, not lowered to the pairs found, so callers must
  // take the number of pairs from the list.
  EXPECT_EQ(huge.count, 2147483647);
  // Reserving room for the stated count would ask for 2147483647 pairs of two doubles, over 30
  // gigabytes. A small capacity shows that the list grows with the data instead.
  EXPECT_LT(huge.pairs.capacity(), 1000u);
}

// ---- Units

TEST(CorevexUnits, ConversionTable) {
  struct Case {
    int corevexUnit;
    int currentUnits;
    double factor;
  };
  // The factor multiplies a stress in the file's unit to give the current system's. A square foot
  // has 12 * 12 = 144 square inches, hence 144 for ksi to ksf and 0.144 for psi. A system number
  // outside the table gives 1.0, even for psi.
  const std::vector<Case> cases = {
      {kCorevexPsi, kUnitsMPa, 0.006894757293178307},
      {kCorevexKsi, kUnitsMPa, 6.894757293178307},
      {kCorevexMPa, kUnitsKsf, 20.88543427},
      {kCorevexKsi, kUnitsKsf, 144.0},
      {kCorevexPsi, kUnitsKsf, 0.144},
      {kCorevexMPa, kUnitsKsi, 0.14503773773},
      {kCorevexPsi, kUnitsKsi, 0.001},
      {kCorevexMPa, kUnitsMPa, 1.0},
      {kCorevexKsi, kUnitsKsi, 1.0},
      {kCorevexMPa, 5, 1.0},
      {kCorevexPsi, -1, 1.0},
  };
  for (const Case& c : cases) {
    // Compared exactly, so the constants in the reader must be the same doubles as these; a
    // rounded or computed variant fails.
    EXPECT_EQ(CorevexConversionFactor(c.corevexUnit, c.currentUnits), c.factor)
        << "unit " << c.corevexUnit << " to system " << c.currentUnits;
  }
}

TEST(CorevexUnits, ChoiceToMatchTheDataPicksTheDataSystem) {
  // There is no psi system, so matching psi data means ksi, and the pairs then still have to be
  // divided by 1000.
  EXPECT_EQ(UnitsAfterChoice(kCorevexPsi, kUnitsMPa, kChoiceMatchData), kUnitsKsi);
  EXPECT_EQ(UnitsAfterChoice(kCorevexKsi, kUnitsKsf, kChoiceMatchData), kUnitsKsi);
  EXPECT_EQ(UnitsAfterChoice(kCorevexMPa, kUnitsKsi, kChoiceMatchData), kUnitsMPa);
  // Converting keeps the system the user already has, whatever the file's unit.
  EXPECT_EQ(UnitsAfterChoice(kCorevexPsi, kUnitsMPa, kChoiceConvertData), kUnitsMPa);
  EXPECT_EQ(UnitsAfterChoice(kCorevexMPa, kUnitsKsf, kChoiceConvertData), kUnitsKsf);
}

struct ChoiceCase {
  const char* name;
  std::string header;
  int currentUnits;
  int choice;
  // The system to switch to, or kNoUnitsChange when the current one stays.
  int newUnits;
  LabPairs pairs;
};

TEST(CorevexUnits, ApplyingTheChoiceGivesUnitsAndConvertedPairs) {
  const std::string psi = "3 Triaxial psi Intact x\n0 14500\n1000 22000\n2000 27000\n";
  const std::string mpa = "2 Triaxial MPa Intact x\n0 100\n10 150\n";
  const std::string ksi = "2 Triaxial ksi Intact x\n0 20\n1 30\n";
  const std::string kpa = "2 Triaxial kPa Intact x\n0 100\n10 150\n";
  const int MPa = kUnitsMPa, ksf = kUnitsKsf, ksiUnits = kUnitsKsi;
  // The choice fixes the system first and the pairs are then converted into that system. For psi
  // data under MPa, matching switches to ksi and 14500 * 0.001 gives 14.5; converting keeps MPa
  // and 14500 * 0.006894757 gives 99.974. Where no question was raised the choice is ignored: kPa
  // data under ksf is multiplied as if it were MPa, 100 * 20.88543427 = 2088.543427, even when the
  // choice says to match.
  const std::vector<ChoiceCase> cases = {
      {"psi into MPa, converted", psi, MPa, kChoiceConvertData, kNoUnitsChange,
       {{0, 99.974}, {6.89476, 151.685}, {13.7895, 186.158}}},
      {"psi into MPa, switch to ksi then divide by 1000", psi, MPa, kChoiceMatchData, ksiUnits,
       {{0, 14.5}, {1, 22}, {2, 27}}},
      {"psi into ksf, converted", psi, ksf, kChoiceConvertData, kNoUnitsChange, {{0, 2088}, {144, 3168}, {288, 3888}}},
      {"psi into ksi: no question, divided by 1000", psi, ksiUnits, kChoiceConvertData, kNoUnitsChange,
       {{0, 14.5}, {1, 22}, {2, 27}}},
      {"psi into ksi: the choice is not looked at", psi, ksiUnits, kChoiceMatchData, kNoUnitsChange,
       {{0, 14.5}, {1, 22}, {2, 27}}},
      {"MPa into MPa", mpa, MPa, kChoiceMatchData, kNoUnitsChange, {{0, 100}, {10, 150}}},
      {"MPa into ksf, switch", mpa, ksf, kChoiceMatchData, MPa, {{0, 100}, {10, 150}}},
      {"MPa into ksf, converted", mpa, ksf, kChoiceConvertData, kNoUnitsChange, {{0, 2088.543427}, {208.8543427, 3132.8151405}}},
      {"MPa into ksi, converted", mpa, ksiUnits, kChoiceConvertData, kNoUnitsChange,
       {{0, 14.503773773}, {1.4503773773, 21.7556606595}}},
      {"ksi into MPa, switch", ksi, MPa, kChoiceMatchData, ksiUnits, {{0, 20}, {1, 30}}},
      {"ksi into ksf, converted", ksi, ksf, kChoiceConvertData, kNoUnitsChange, {{0, 2880}, {144, 4320}}},
      {"kPa into MPa: taken as MPa", kpa, MPa, kChoiceMatchData, kNoUnitsChange, {{0, 100}, {10, 150}}},
      {"kPa into ksf: converted as MPa without a question", kpa, ksf, kChoiceMatchData, kNoUnitsChange,
       {{0, 2088.543427}, {208.8543427, 3132.8151405}}},
      {"a choice other than the two buttons converts", psi, MPa, -1, kNoUnitsChange,
       {{0, 99.974}, {6.89476, 151.685}, {13.7895, 186.158}}},
      {"MPa into a system outside the table, switch", mpa, 9, kChoiceMatchData, MPa, {{0, 100}, {10, 150}}},
      {"ksi into a system outside the table stays as read", ksi, 9, kChoiceConvertData, kNoUnitsChange,
       {{0, 20}, {1, 30}}},
      // The switch stands even without data.
      {"switch without data", "2 Triaxial psi Intact x\nnone\n", MPa, kChoiceMatchData, ksiUnits, {}},
      {"no switch for a header that is not accepted", "2 Uniaxial psi Intact x\n0 1\n", MPa, kChoiceMatchData,
       kNoUnitsChange, {}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CorevexReadResult r = ReadCorevexText(kTitles + c.header, c.currentUnits);
    // The same currentUnits goes into the reading and the applying. The result's askUnits was
    // worked out for that system, so a different number here would not fit it.
    const CorevexImport import = ApplyUnitsChoice(r, c.currentUnits, c.choice);
    EXPECT_EQ(import.newUnits, c.newUnits);
    // Rounding to six significant digits moves a value by at most 5e-6 of itself, which is where
    // the tolerance comes from.
    ExpectPairsNear(import.pairs, c.pairs, 5e-6);  // the expected rows carry six digits
  }
}

TEST(CorevexUnits, SameUnitPairsAreCopiedUntouched) {
  // Extreme values make any arithmetic show: 1e308 would overflow under a factor such as 20.9.
  const LabPairs pairs = {{-0.0, 1e308}, {3.14159, -2.5}};
  ExpectPairs(ConvertCorevexPairs(pairs, kCorevexMPa, kUnitsMPa), pairs);
  // System 4 is outside the table, so even psi data comes through unscaled.
  ExpectPairs(ConvertCorevexPairs(pairs, kCorevexPsi, 4), pairs);
}

// ---- Document files

struct DocumentCase {
  const char* name;
  std::string text;
  LabPairs pairs;
};

// Writes the eleven lines that precede the count, then countLine as the twelfth. The reader goes
// by position and not by label, so adding or removing a line here would shift the count and break
// the cases that use this head.
std::string DocumentHead(const std::string& countLine, const std::string& unitsLine = "Units: 0") {
  return "Version: 1\nProject Title: Pairs\n" + unitsLine +
         "\nsigci: 30\nGSI: 50\nmi: 10\nD: 0\nFit Type: 0\nsig3max: 7.5\ngamma: 0.026\nH: 50\n" + countLine + "\n";
}

TEST(DocumentLabReader, OnlyTheCountAndTheLaboratoryLinesAreUsed) {
  // Each laboratory line holds a test number, sig3 and sig1, in that order. A line that does not
  // scan still uses up one of the count, as in the first row, where "abc" is the second of three.
  // The count 4294967298 is 2^32 + 2: wrapped into 32 bits it would be 2 and would give both
  // pairs, so the empty list shows it was refused.
  const std::vector<DocumentCase> cases = {
      {"letters are skipped but count", DocumentHead("Num Lab Data: 3") + "1 0 20\nabc\n3 10 60\n",
       {{0, 20}, {10, 60}}},
      {"the test number is ignored", DocumentHead("Num Lab Data: 2") + "7 0 20\n7 10 60\n", {{0, 20}, {10, 60}}},
      {"lines after the count are left", DocumentHead("Num Lab Data: 1") + "1 0 20\n2 10 60\n", {{0, 20}}},
      {"a count beyond the file stops at its end", DocumentHead("Num Lab Data: 5") + "1 0 20\n2 10 60", {{0, 20}, {10, 60}}},
      {"a huge count stops at the end", DocumentHead("Num Lab Data: 2147483647") + "1 0 20\n", {{0, 20}}},
      {"a count beyond int does not scan", DocumentHead("Num Lab Data: 4294967298") + "1 0 20\n2 10 60\n", {}},
      {"labels are not compared", DocumentHead("Tests: 1") + "1 5 50\n", {{5, 50}}},
      {"a count line without a colon", DocumentHead("2") + "1 0 20\n2 10 60\n", {{0, 20}, {10, 60}}},
      {"the units line is not read", DocumentHead("Num Lab Data: 1", "Units: 2") + "1 0 20\n", {{0, 20}}},
      {"CR LF line ends", "v\r\nt\r\nu\r\ns\r\ng\r\nm\r\nd\r\nf\r\nx\r\ny\r\nh\r\nNum Lab Data: 1\r\n1 0 20\r\n",
       {{0, 20}}},
      {"text after three values is ignored", DocumentHead("Num Lab Data: 1") + "1 0 20 MPa\n", {{0, 20}}},
      {"a zero count", DocumentHead("Num Lab Data: 0") + "1 0 20\n", {}},
      {"a negative count", DocumentHead("Num Lab Data: -3") + "1 0 20\n", {}},
      {"a count that is no number", DocumentHead("Num Lab Data: many") + "1 0 20\n", {}},
      {"fewer than twelve lines", "Version: 1\nNum Lab Data: 1\n1 0 20\n", {}},
      {"empty", "", {}},
  };
  for (const DocumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPairs(Document(c.text), c.pairs);
  }
}

// Lines built from pieces that sit at the edges of the scan format (numbers
// cut short, hexadecimal, infinities and NaNs, signs, ranges), glued with
// blanks or nothing, with stray characters thrown in.
std::vector<std::string> GeneratedLabLines(std::size_t count) {
  // The integers lie on both sides of the 32-bit limits, and 1e999 and 1e-400 lie beyond the range
  // of a double. The empty piece lets two glues meet or a line come out blank.
  static const char* const kPieces[] = {
      "0",       "1",        "7",           "42",          "-3",         "+5",        "2147483647", "2147483648",
      "-2147483648", "-2147483649", "99999999999999999999", ".", ".5", "5.", "-.5", "+.5", "1e5", "1e", "1e+",
      "1e-3",    "2E+",      "1.5e308",     "1e999",       "1e-400",     "4.9e-324",  "2.2250738585072011e-308",
      "0x",      "0x1",      "0x1p",        "0x1p3",       "0X.8P1",     "0x.p1",     "0xg",        "0x1.fffffffffffffp1023",
      "inf",     "infinit",  "infinity",    "INF",         "-inf",       "+infx",     "nan",        "nan(",
      "nan(12)", "nan(x",    "-nan",        "NaN()",       "00012",      "-0",        "+-2",        "--1",
      "e5",      "abc",      "",            "12345678901234567890.5e-10", "0.1000000000000000055511151231257827"};
  // The empty glue joins neighbours into new tokens: "1" and "e5" become "1e5". The vertical tab
  // is white space to sscanf, though it looks unlike a separator.
  static const char* const kGlue[] = {" ", " ", "  ", "\t", "", ",", "\v", " :"};
  static const char kStray[] = "0123456789.eExXpP+-inftyaINF() #:\t\f";
  std::mt19937 random(20240607);  // fixed: a failure names a line that can be replayed
  // Takes the remainder directly because the engine's sequence is fixed by the C++ standard, while
  // the results of the library's distributions may differ between implementations. n must not be
  // zero.
  auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line;
    const std::size_t fields = 1 + pick(4);
    for (std::size_t f = 0; f < fields; ++f) {
      // Later fields are always preceded by a glue, the first one only about one time in four, so
      // some lines start with blanks or a comma.
      if (f > 0 || pick(4) == 0) line += kGlue[pick(sizeof kGlue / sizeof *kGlue)];
      line += kPieces[pick(sizeof kPieces / sizeof *kPieces)];
    }
    // Puts in none, one or two stray characters. The + 1 permits a place behind the last character
    // and keeps pick from getting zero on an empty line; the - 1 leaves out the NUL that ends
    // kStray.
    for (std::size_t k = pick(3); k > 0; --k) line.insert(pick(line.size() + 1), 1, kStray[pick(sizeof kStray - 1)]);
    lines.push_back(line);
  }
  return lines;
}

// Each laboratory line is kept exactly when the scan format keeps it, with
// the values it gives, bit for bit: a fixed table of unusual lines, then a
// differential run over generated ones.
TEST(DocumentLabReader, LaboratoryLinesFollowSscanf) {
  // Chosen lines come first, so the known oddities are tested whatever the generator yields. In "1
  // 2.5.5 3", for example, the first stress ends before the second point and ".5" is taken as the
  // next one, giving 2.5 and 0.5.
  std::vector<std::string> lines = {"1 0 20",    "1 2e 3",    "1 0x1p 3",  "1 2e5 3",   "1 2 3e",     "1 2.5.5 3",
                                    "1 infx 3",  "1 . 3",     "1 4 .",     "1 -e 3",    " +1\t-2 +3", "99999999999 1 2",
                                    "1 1e400 2", "1 0x10 2",  "x 1 2",     "1 2",       "1 2 x",      "1e3 4 5",
                                    "4 15 0x",   "4 15 infinit", "4 15 nan(", "1-2 3",  "1.5 2 3",    "-2147483648 1 2",
                                    "2147483648 1 2"};
  const std::vector<std::string> generated = GeneratedLabLines(100000);
  lines.insert(lines.end(), generated.begin(), generated.end());
  int mismatches = 0;
  for (const std::string& line : lines) {
    // Set to zero so that the failure message has defined values to print when sscanf refuses the
    // line.
    double sig3 = 0, sig1 = 0;
    const bool keeps = SscanfKeeps(line, sig3, sig1);
    std::istringstream in(line + "\n");
    CLineReader reader(in);
    // Calls the line reader directly with a count of 1, which spares each of the many lines the
    // twelve-line head.
    const LabPairs pairs = ReadLabLines(reader, 1);
    // Bytes are compared because == would accept -0.0 for 0.0 and would reject a NaN that both
    // sides read alike.
    const bool same = keeps ? pairs.size() == 1 && std::memcmp(&pairs[0].sig3, &sig3, sizeof sig3) == 0 &&
                                  std::memcmp(&pairs[0].sig1, &sig1, sizeof sig1) == 0
                            : pairs.empty();
    // The counter goes up for each mismatch, but only the first ten are printed, so a broad
    // failure does not flood the log. The total is checked after the loop.
    if (!same && ++mismatches <= 10)
      ADD_FAILURE() << "line \"" << line << "\": sscanf " << (keeps ? "keeps " : "refuses ") << Describe({{sig3, sig1}})
                    << "; read: " << Describe(pairs);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DocumentLabReader, FixtureFiles) {
  std::string error;
  LabPairs pairs;
  // Saved in ksf: the stresses arrive as they stand.
  ASSERT_TRUE(ReadLabDocumentFile(DataPath("lab-ksf.qzl"), pairs, error));
  ExpectPairs(pairs, {{0, 2000}, {100, 3100}, {200, 3900}});
  ASSERT_TRUE(ReadLabDocumentFile(DataPath("lab-huge-count.qzl"), pairs, error));
  ExpectPairs(pairs, {{0, 2000}, {100, 3100}, {200, 3900}});
  // As with the Corevex file, a huge count must not make the reader reserve room in advance.
  EXPECT_LT(pairs.capacity(), 1000u);
}

// ---- The examples shipped with the application

TEST(LabExamples, EachExampleGivesRisingTriaxialData) {
  std::string error;
  const std::string examples = std::string(QUARZEL_TEST_DATA_DIR) + "/../../examples/";
  // Sized in advance so that the comma and tab readers can write straight into their own slots.
  std::vector<LabPairs> read(3);
  CorevexReadResult granite;
  ASSERT_TRUE(ReadCorevexFile(examples + "granite-triaxial.cvx", kUnitsMPa, granite, error));
  EXPECT_EQ(granite.status, kCorevexOk);
  // The question would be raised for psi or ksi data under MPa, so the granite example has to open
  // without one.
  EXPECT_FALSE(granite.askUnits);
  read[0] = granite.pairs;
  ASSERT_TRUE(ReadCommaFile(examples + "sandstone-triaxial.csv", read[1], error));
  ASSERT_TRUE(ReadTabFile(examples + "marble-triaxial.txt", read[2], error));
  for (const LabPairs& pairs : read) {
    // Guards against a file that opens but gives few or no pairs, for which the loop below would
    // pass with nothing compared.
    ASSERT_GE(pairs.size(), 5u);
    for (std::size_t i = 1; i < pairs.size(); ++i) {
      // Equal neighbours are allowed, so an example may repeat a test at the same sig3.
      EXPECT_GE(pairs[i].sig3, pairs[i - 1].sig3);
      EXPECT_GE(pairs[i].sig1, pairs[i - 1].sig1);
      EXPECT_GT(pairs[i].sig1, pairs[i].sig3);
    }
  }
}

}  // namespace
