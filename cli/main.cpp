// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-cli: batch work on Quarzel analyses without the desktop application.

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/CliCommands.h"
#include "licence/LicenceNotice.h"

namespace {

// Each command's usage lines (after a seven-column margin, continuation lines
// indented further) and the notes its help adds, in the order of the usage.
struct CommandText {
  // The word CommandDescription looks for. It must equal the name the command passes there, and
  // the one in kCommands.
  const char* name;
  // One or more lines, each ending in a newline, the last one too. The loops that split the text
  // look for that newline and do not test for its absence.
  const char* usage;
  // An empty string when there is nothing to add, never null: CommandDescription reads its first
  // character.
  const char* notes;
};

// This table holds only the texts; kCommands says what runs, so a new command needs an entry in
// both. The order here is the order of the usage lines and of the notes in the full help. The
// limits and defaults quoted in the notes are plain text and do not follow the code when it
// changes.
const CommandText kTexts[] = {
    {"report",
     "quarzel-cli report FILE.qzl [--format text|csv|json]\n"
     "quarzel-cli report FILE.qzl ... --out REPORT.pdf|.odt|.html [--modulus] [--date] [--grayscale]\n"
     "                   [--uncertainty [--sigci DIST] [--gsi DIST] [--mi DIST] [--d DIST] [--samples N]\n"
     "                   [--seed S] [--lhs]] [--paper a4|letter]\n",
     "With --out the analysis report of every file named is written (a comparison first for several).\n"},
    {"compute",
     "quarzel-cli compute [--sigci X] [--gsi X] [--mi X] [--d X] [--units 0|1|2] [--application 0|1|2|3]\n"
     "                    [--sig3max X] [--gamma X] [--height X] [--title T] [--out FILE.qzl] [--format F]\n",
     "compute takes the side bar's ranges: sigci at least 1e-7, GSI 5 to 100, mi 5 to 40, D 0 to 1, a Custom\n"
     "sig3max greater than 0, gamma and height at least 0. A Custom analysis without --sig3max uses sigci/4.\n"
     "With --out - the document goes to standard output instead of the report.\n"},
    {"envelope", "quarzel-cli envelope FILE.qzl [--points N] [--format text|csv|json]\n", ""},
    {"fit",
     "quarzel-cli fit FILE [--units 0|1|2] [--type cvx|csv|txt|qzl] [--exclude N,M,...] [--sigci X]\n"
     "                [--format text|csv|json]\n"
     "quarzel-cli fit LABFILE --into DOC.qzl --out OUT.qzl [--convert] [--type cvx|csv|txt|qzl] [--format F]\n",
     "fit reads a laboratory file by its extension (.cvx, .csv, .txt or .qzl), or as --type says; standard input\n"
     "(-) needs --type.\n"
     "fit --into does what the lab data dialog's Import and Apply do: the tests of LABFILE become the laboratory\n"
     "data of DOC.qzl, mi and sigci are fitted and stored as shown (three decimals), and the document is written\n"
     "to OUT.qzl (with --out -, to standard output instead of mi and sigci). A Corevex file in another stress\n"
     "unit switches the document to the file's unit system (its values converted, as the dialog does);\n"
     "--convert converts the data to the document's unit system instead. A fit with mi outside 5 to 40 or sigci below\n"
     "1e-7 (a failed fit counts as 0 and 0) is refused with Apply's message, exit status 1, and nothing is\n"
     "written.\n"},
    {"modulus", "quarzel-cli modulus FILE.qzl [--ei X | --mr X | --rock NAME] [--format text|csv|json]\n",
     "modulus gives the program's Em and the estimates of Hoek and Diederichs (2006) in the file's stress unit:\n"
     "the generalised one with Ei typed (--ei, stress unit), as MR x sigci (--mr) or with the MR the modulus-ratio\n"
     "table proposes for a rock (--rock Granite).\n"},
    {"gsi",
     "quarzel-cli gsi --rqd X (--jcond89 X | --persistence K --aperture K --roughness K --infilling K\n"
     "                    --weathering K) [--format text|csv|json] | gsi --list\n",
     "gsi gives GSI = 1.5 JCond89 + RQD/2 (Hoek, Carter and Diederichs 2013), JCond89 typed (0 to 30) or built\n"
     "from the class numbers K of the five RMR89 ratings (gsi --list).\n"},
    {"uncertainty",
     "quarzel-cli uncertainty FILE.qzl [--samples N] [--seed S] [--lhs] [--sigci DIST] [--gsi DIST] [--mi DIST]\n"
     "                    [--d DIST] [--threads N] [--out RESULTS.csv] [--format text|csv|json]\n",
     "uncertainty samples the analysis N times (default 10000, at most 1000000; seed default 1; Monte Carlo, or\n"
     "Latin hypercube with --lhs; --threads 0, the default, uses every core) and prints the mean, standard\n"
     "deviation, minimum, 5/50/95 % fractiles and maximum of mb, s, a, c, phi, sigt, sigc, sigcm, Em and sig3max,\n"
     "tab-separated; --out also writes them as CSV with 17 significant digits and a unit column (with --out -,\n"
     "to standard output instead of the table). DIST is fixed (the default: the analysis value), normal:SD,\n"
     "lognormal:SD, truncnormal:SD:MIN:MAX (means are the analysis values), uniform:MIN:MAX or\n"
     "triangular:MIN:MODE:MAX; samples stay inside the side bar's ranges by truncation.\n"},
    {"batch",
     "quarzel-cli batch UNITS.csv --out RESULTS.csv|.json|.xlsx [--qzl-dir DIR] [--threads N] [--decimal-comma]\n"
     "                    [--figures DIR [--format png|jpg|bmp|svg|pdf]] [--compare FIG]\n",
     "batch analyses every row of a table of units: CSV with a header line, separated by commas, semicolons or\n"
     "tabs, with the columns sigci, gsi and mi and optionally name, d, application (0 to 3 or General, Tunnels,\n"
     "Slopes, Custom), units (0 to 2 or MPa, ksf, ksi), gamma, height and sig3max (names in any case; a missing\n"
     "column or an empty field takes the value of a new analysis); other columns are passed through. The results\n"
     "(inputs, mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max with 17 significant digits, a units column, the\n"
     "passed-through columns and a status column) are CSV, JSON or a workbook by the extension of --out (- writes\n"
     "CSV to standard output). A row that cannot be analysed keeps its reason in the status column and the other\n"
     "rows go on; the count of refused rows goes to standard error and the exit status is 1. --decimal-comma reads\n"
     "1,5 as 1.5 in a table separated by semicolons. --qzl-dir saves each analysed unit as a document, --figures\n"
     "draws its plots as render does, both named after the unit (made safe; a name taken gets -2, -3, ...; no\n"
     "file in DIR is ever replaced); --compare draws up to 100 analysed units in one comparison figure.\n"
     "--threads 0, the default, uses every core; the results are the same for any count.\n"},
#ifdef QUARZEL_CLI_RENDER
    {"render",
     "quarzel-cli render FILE.qzl --out IMAGE [--format png|jpg|bmp|svg|pdf] [--size WxH]\n"
     "                    [--plot principal|shear|both] [--mc] [--mogi] [--grayscale] [--points N] [--free-axes]\n"
     "                    [--lab | --no-lab] [--mohr]\n"
     "quarzel-cli render A.qzl B.qzl ... --compare --out IMAGE [--format F] [--size WxH] [--grayscale]\n"
     "                    [--points N]\n",
     "render writes IMAGE in the format its extension names, or --format names (needed for --out -): .png, .jpg\n"
     "(JPEG, quality 100), .bmp (24-bit Windows Bitmap), .svg or .pdf (vector, with real text, one page of the\n"
     "picture's size). --compare draws the analyses of every file in one picture. --free-axes fits each plot's\n"
     "axes to its own data instead of giving a stress the same length on both axes (View > Equal Axis Scale).\n"
     "The file's laboratory tests are points on the principal plot unless --no-lab; --mohr adds their Mohr\n"
     "circles to the normal-shear plot.\n"},
    {"print",
     "quarzel-cli print FILE.qzl --out PAGE.pdf [--autoformat NAME] [--paper SIZE]\n"
     "                    [--plot principal|shear|both] [--mc] [--free-axes]\n",
     "print makes the page Print makes, as one PDF page: the plots, the title, the project-data box and the\n"
     "graph icons inside the margins of a margin auto-format, with the default display settings. NAME is a\n"
     "built-in auto-format (\"Landscape - Default\" unless given; \"Portrait - Binding on Left\" and so on) or one\n"
     "saved in Page Setup. SIZE is a paper of Page Setup's list, in any case (letter, a4, legal, a3 ...); without\n"
     "it the paper is the one chosen in Page Setup, else the locale's (Letter or A4).\n"},
#endif
    {"xlsx", "quarzel-cli xlsx FILE.qzl --out BOOK.xlsx [--plot principal|shear|both] [--mc] [--points N]\n",
     "xlsx writes the workbook of the Excel command: the analysis, the lab tests and the tables and charts of the\n"
     "plots shown (both by default; --mc adds the Mohr-Coulomb line); --points takes 10, 20, 50, 100, 200 or 500.\n"},
};

// Added by UsageText after the usage of the commands, and like theirs it must end in a newline.
const char kGeneralUsage[] = "quarzel-cli COMMAND --help | quarzel-cli --version\n";

// Closes both the help of a single command and the full help, so it should hold only what is true
// of the commands in general.
const char kGeneralNotes[] =
    "A FILE of - is standard input (read once, to its end), an --out of - standard output. --format csv gives\n"
    "a header line and one line per value with its unit; --format json one object naming every value with its\n"
    "unit; text, the default, the tables above. Options take their value as --name VALUE or --name=VALUE;\n"
    "-- ends the options. File names are used as the bytes given.\n"
    "Only regular files are read or replaced; a file that may not be written is refused, never replaced, and\n"
    "no output may be one of the command's inputs. A file that does not hold an analysis the side bar would\n"
    "take (its problems named), or whose results are not finite, is refused by every command.\n";

// The usage lines of every command, each after the seven-column margin.
std::string UsageText() {
  std::string text;
  // Appends the lines of one usage string with their margin. Only the very first line of the whole
  // text, found by text still being empty, gets "usage: "; the others get seven spaces, which is
  // the same width, so the command names line up. Two strings of two lines each thus give one
  // "usage: " and three indented lines.
  auto add = [&text](const char* lines) {
    for (const char* line = lines; *line;) {
      const char* end = std::strchr(line, '\n');
      // The range runs to end + 1 so that the newline is copied with the line, and the next search
      // starts just behind it.
      text += (text.empty() ? "usage: " : "       ") + std::string(line, end + 1);
      line = end + 1;
    }
  };
  for (const CommandText& c : kTexts) add(c.usage);
  add(kGeneralUsage);
  return text;
}

}  // namespace

// The numbers match the code below: Failure returns 1 and UsageError 2. Changing either function
// means changing this text.
const char kExitStatusNote[] =
    "Exit status: 0 done; 1 a file could not be read or written, the analysis has values that are not\n"
    "finite or outside the ranges (named; nothing is printed or saved) or the fit failed; 2 a usage error or\n"
    "an input out of range.\n";

// Builds the help of one command from its usage, its notes and the general notes. It returns at
// the first entry with that name, so names must not repeat in kTexts.
std::string CommandDescription(const std::string& command) {
  for (const CommandText& c : kTexts) {
    if (command != c.name) continue;
    std::string text;
    // Splits the lines as UsageText does, but text starts empty for this one command, so its own
    // first line carries "usage: ".
    for (const char* line = c.usage; *line;) {
      const char* end = std::strchr(line, '\n');
      text += (text.empty() ? "usage: " : "       ") + std::string(line, end + 1);
      line = end + 1;
    }
    // The blank line before the notes is added only if there are any. For envelope, whose notes
    // are empty, a single blank line separates the usage from the general notes instead of two.
    return text + (*c.notes ? "\n" : "") + c.notes + "\n" + kGeneralNotes;
  }
  // A name that is not in kTexts gives an empty description, not an error, so a misspelt one shows
  // only as help without its text.
  return std::string();
}

// Prints the message and then the usage of every command, and returns the status so that a caller
// can tell the error and leave in one statement: return UsageError(...). It writes to standard
// error, which keeps the text out of results sent to standard output.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n%s", message.c_str(), UsageText().c_str());
  return 2;
}

// For a command line that was well formed but whose work failed: the same prefix as UsageError,
// without the usage lines, and status 1.
int Failure(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n", message.c_str());
  return 1;
}

// Writes by length, so a zero byte inside the data does not cut it short. The flush matters as
// much as the count: fwrite may only have filled the buffer, and an error such as a full disk
// would then show up after success had been reported. An empty string counts as written if the
// flush succeeds.
bool WriteStdout(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

#ifndef QUARZEL_CLI_RENDER
// Stand in for the commands that need the drawing code, so that kCommands can list render and
// print in either build. The user is told that the build lacks the command, with exit status 2,
// rather than that the word is unknown. Their texts in kTexts depend on the same macro, so the
// usage printed with the message does not offer them.
int RunRender(const CliWords&) { return UsageError("this build has no render command"); }
int RunPrint(const CliWords&) { return UsageError("this build has no print command"); }
#endif

namespace {

// The commands, by the word that names them.
struct CliCommand {
  const char* name;
  // Gets the words after the command's name, without the name itself, and returns the exit status
  // of the process.
  int (*run)(const CliWords&);
};
// The names are distinct, so the order does not affect which command is found. Each function must
// take the words and return an int, as the pointer in CliCommand demands.
const CliCommand kCommands[] = {
    {"report", RunReport}, {"compute", RunCompute}, {"envelope", RunEnvelope}, {"fit", RunFit},
    {"render", RunRender}, {"xlsx", RunXlsx},       {"print", RunPrint},       {"modulus", RunModulus},
    {"gsi", RunGsi},       {"uncertainty", RunUncertainty},
    {"batch", RunBatch},
};

// The bare word help is not included here; main tests for it separately.
bool IsHelpWord(const std::string& word) { return word == "--help" || word == "-h"; }

// Joins the usage, the notes of each command, the general notes and the exit statuses into one
// string before writing it, so a single check covers the whole output.
int PrintHelp() {
  std::string text = UsageText() + "\n";
  // An empty notes string adds nothing, so envelope shows up in the usage lines only.
  for (const CommandText& c : kTexts) text += c.notes;
  text += kGeneralNotes;
  text += kExitStatusNote;
  return WriteStdout(text) ? 0 : Failure("cannot write to standard output");
}

}  // namespace

// Looks only at the first word to decide what to do, then passes the rest on unread. The value a
// command returns becomes the exit status of the process.
int main(int argc, char** argv) {
  // This must come first: argv[1] and argv + 2 below are valid only when there are at least two
  // words. It is a usage error with status 2, unlike a request for help, which gives 0.
  if (argc < 2) return UsageError("no command given");
  const std::string command = argv[1];
  // For a command without further words argc is 2, both pointers are equal and the list is empty.
  const CliWords args(argv + 2, argv + argc);
  // Only a help word in first place gives the full help. In "quarzel-cli fit --help" the first
  // word is fit, so --help reaches that command among its words.
  if (IsHelpWord(command) || command == "help") return PrintHelp();
  // The text is one literal joined by the compiler from its neighbours, so each of these macros
  // must expand to a string literal; a number or a variable would not compile here.
  if (command == "--version")
    return WriteStdout("quarzel-cli " QUARZEL_VERSION "\n" QUARZEL_COPYRIGHT_LINE "\n" QUARZEL_LICENCE_LINE
                       "\n" QUARZEL_WARRANTY_LINES "\n")
               ? 0
               : Failure("cannot write to standard output");
  // The comparison is exact, so case counts and an abbreviation is not accepted: "Fit" falls
  // through to the error below.
  for (const CliCommand& c : kCommands)
    if (command == c.name) return c.run(args);
  return UsageError("unknown command \"" + command + "\"");
}
