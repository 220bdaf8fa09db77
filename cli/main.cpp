// quarzel-cli: batch work on Quarzel analyses without the desktop application.

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/CliCommands.h"

namespace {

// Goes to stderr after a usage error and to stdout for help. The lines under QUARZEL_CLI_RENDER
// leave it together with the real render and print commands, so the usage lists only what the
// build can run.
const char kUsage[] =
    "usage: quarzel-cli report FILE.qzl\n"
    "       quarzel-cli compute [--sigci X] [--gsi X] [--mi X] [--d X] [--units 0|1|2] [--application 0|1|2|3]\n"
    "                           [--sig3max X] [--gamma X] [--height X] [--title T] [--out FILE.qzl]\n"
    "       quarzel-cli envelope FILE.qzl [--points N]\n"
    "       quarzel-cli fit FILE [--units 0|1|2]\n"
    "       quarzel-cli fit LABFILE --into DOC.qzl --out OUT.qzl [--convert]\n"
    "       quarzel-cli modulus FILE.qzl [--ei X | --mr X | --rock NAME]\n"
    "       quarzel-cli gsi --rqd X (--jcond89 X | --persistence K --aperture K --roughness K --infilling K\n"
    "                           --weathering K) | gsi --list\n"
    "       quarzel-cli uncertainty FILE.qzl [--samples N] [--seed S] [--lhs] [--sigci DIST] [--gsi DIST] [--mi DIST]\n"
    "                           [--d DIST] [--threads N] [--out RESULTS.csv]\n"
#ifdef QUARZEL_CLI_RENDER
    "       quarzel-cli render FILE.qzl --out IMAGE [--size WxH] [--plot principal|shear|both] [--mc] [--mogi]\n"
    "                           [--grayscale] [--points N]\n"
    "       quarzel-cli print FILE.qzl --out PAGE.pdf [--autoformat NAME] [--paper letter|a4]\n"
    "                           [--plot principal|shear|both] [--mc]\n"
    "       quarzel-cli render A.qzl B.qzl ... --compare --out IMAGE [--size WxH] [--grayscale] [--points N]\n"
#endif
    "       quarzel-cli xlsx FILE.qzl --out BOOK.xlsx [--plot principal|shear|both] [--mc] [--points N]\n"
    ;

// What --help adds to the usage.
const char kHelpNotes[] =
    "\n"
    "compute takes the side bar's ranges: sigci at least 1e-7, GSI 5 to 100, mi 5 to 40, D 0 to 1, a Custom\n"
    "sig3max greater than 0, gamma and height at least 0. A Custom analysis without --sig3max uses sigci/4.\n"
#ifdef QUARZEL_CLI_RENDER
    "render writes IMAGE in the format its extension names: .png, .jpg (JPEG, quality 100), .bmp (24-bit\n"
    "Windows Bitmap), .svg or .pdf (vector, with real text, one page of the picture's size).\n"
#endif
    "xlsx writes the workbook of the Excel command: the analysis, the lab tests and the tables and charts of the\n"
    "plots shown (both by default; --mc adds the Mohr-Coulomb line); --points takes 10, 20, 50, 100, 200 or 500.\n"
    "modulus gives the program's Em and the estimates of Hoek and Diederichs (2006) in the file's stress unit:\n"
    "the generalised one with Ei typed (--ei, stress unit), as MR x sigci (--mr) or with the MR the modulus-ratio\n"
    "table proposes for a rock (--rock Granite). gsi gives GSI = 1.5 JCond89 + RQD/2 (Hoek, Carter and Diederichs\n"
    "2013), JCond89 typed (0 to 30) or built from the class numbers K of the five RMR89 ratings (gsi --list).\n"
#ifdef QUARZEL_CLI_RENDER
    "print makes the page Print makes, as one PDF page: the plots, the title, the project-data box and the\n"
    "graph icons inside the margins of a margin auto-format, with the default display settings. NAME is a\n"
    "built-in auto-format (\"Landscape - Default\" unless given; \"Portrait - Binding on Left\" and so on) or one\n"
    "saved in Page Setup; the paper is the locale's (Letter or A4) unless --paper says.\n"
#endif
    "fit --into does what the lab data dialog's Import and Apply do: the tests of LABFILE (.cvx, .csv, .txt or\n"
    ".qzl, by its extension) become the laboratory data of DOC.qzl, mi and sigci are fitted and stored as shown\n"
    "(three decimals), and the document is written to OUT.qzl. A Corevex file in another stress unit switches\n"
    "the document to the file's unit system (sigci, gamma and H take its defaults); --convert converts the data\n"
    "to the document's unit system instead. A fit with mi outside 5 to 40 or sigci below 1e-7 (a failed fit\n"
    "counts as 0 and 0) is refused with Apply's message, exit status 1, and nothing is written.\n"
    "uncertainty samples the analysis N times (default 10000, at most 1000000; seed default 1; Monte Carlo, or\n"
    "Latin hypercube with --lhs; --threads 0, the default, uses every core) and prints the mean, standard\n"
    "deviation, minimum, 5/50/95 % fractiles and maximum of mb, s, a, c, phi, sigt, sigc, sigcm, Em and sig3max,\n"
    "tab-separated; --out also writes them as CSV with 17 significant digits. DIST is fixed (the default: the\n"
    "analysis value), normal:SD, lognormal:SD, truncnormal:SD:MIN:MAX (means are the analysis values),\n"
    "uniform:MIN:MAX or triangular:MIN:MODE:MAX; samples stay inside the side bar's ranges by truncation.\n"
    "Only regular files are read or replaced; a file that may not be written is refused, never replaced.\n"
    "Exit status: 0 done; 1 a file could not be read or written, the analysis has values that are not\n"
    "finite (named; nothing is printed or saved) or the fit failed; 2 a usage error or an input out of range.\n";

}  // namespace

// Returns the exit status so that a command can end with "return UsageError(...)". The message is
// an argument of %s and never the format, so a percent sign in a file name is printed as it
// stands.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Status 1 for a well-formed command whose work failed. The usage text is left out, since other
// options would not help, and stderr keeps the message out of redirected results.
int Failure(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n", message.c_str());
  return 1;
}

// The flush is part of the check: stdout is buffered, so a full disk may show only when the buffer
// is written out. Empty bytes pass the count test as 0 == 0 and still flush.
bool WriteStdout(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Returns -1 when the command may go on, otherwise the exit status to return, so callers test for
// >= 0. Device and inode are compared instead of the text: with a.qzl as input, ./a.qzl or a link
// to it is refused as well.
int RefuseOutputOverInput(const std::string& out, const std::string& input, const char* inputKind) {
  struct stat a, b;
  // The order matters: a and b are filled only by a stat that succeeds, and the || chain stops
  // before their fields are read otherwise. An output that does not exist yet fails the first stat
  // and gives -1.
  if (::stat(out.c_str(), &a) != 0 || ::stat(input.c_str(), &b) != 0 || a.st_dev != b.st_dev || a.st_ino != b.st_ino)
    return -1;
  return UsageError("--out " + out + " is the " + inputKind + "; give another name");
}

#ifndef QUARZEL_CLI_RENDER
int RunRender(const CliWords&) { return UsageError("this build has no render command"); }
int RunPrint(const CliWords&) { return UsageError("this build has no print command"); }
#endif

namespace {

// The commands, by the word that names them.
struct CliCommand {
  const char* name;
  // Gets the words after the command name and returns the exit status of the process.
  int (*run)(const CliWords&);
};
// A new command needs a row here to be reachable and a line in kUsage to be listed; neither is
// derived from the other.
const CliCommand kCommands[] = {
    {"report", RunReport}, {"compute", RunCompute}, {"envelope", RunEnvelope}, {"fit", RunFit},
    {"render", RunRender}, {"xlsx", RunXlsx},       {"print", RunPrint},       {"modulus", RunModulus},
    {"gsi", RunGsi},       {"uncertainty", RunUncertainty},
};

bool IsHelpWord(const std::string& word) { return word == "--help" || word == "-h"; }

// Help that was asked for is a result, hence stdout and status 0. fputs does no formatting, so the
// percent sign in the notes needs no doubling.
int PrintHelp() {
  std::fputs(kUsage, stdout);
  std::fputs(kHelpNotes, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come first: the lines below read argv[1] and form argv + 2, which needs argc to be at
  // least 2. With argc exactly 2 the range for args is empty.
  if (argc < 2) return UsageError("no command given");
  const std::string command = argv[1];
  const CliWords args(argv + 2, argv + argc);
  // The bare word help counts only in first place; in "fit help" it is passed to the command as an
  // ordinary word.
  if (IsHelpWord(command) || command == "help") return PrintHelp();
  for (const CliCommand& c : kCommands) {
    // The match is exact and minds case, so "Fit" falls through to the unknown command error.
    if (command != c.name) continue;
    // "quarzel-cli fit --help" asks for the same help as "quarzel-cli --help".
    if (argc == 3 && IsHelpWord(argv[2])) return PrintHelp();
    return c.run(args);
  }
  return UsageError("unknown command \"" + command + "\"");
}
