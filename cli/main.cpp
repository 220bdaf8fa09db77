// quarzel-cli: batch work on Quarzel analyses without the desktop application.

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/CliCommands.h"

namespace {

const char kUsage[] =
    "usage: quarzel-cli report FILE.qzl\n"
    "       quarzel-cli compute [--sigci X] [--gsi X] [--mi X] [--d X] [--units 0|1|2] [--application 0|1|2|3]\n"
    "                           [--sig3max X] [--gamma X] [--height X] [--title T] [--out FILE.qzl]\n"
    "       quarzel-cli envelope FILE.qzl [--points N]\n"
    "       quarzel-cli fit FILE [--units 0|1|2]\n"
    "       quarzel-cli uncertainty FILE.qzl [--samples N] [--seed S] [--lhs] [--sigci DIST] [--gsi DIST] [--mi DIST]\n"
    "                           [--d DIST] [--threads N] [--out RESULTS.csv]\n"
#ifdef QUARZEL_CLI_RENDER
    "       quarzel-cli render FILE.qzl --out IMAGE.png [--size WxH] [--plot principal|shear|both] [--mc] [--mogi]\n"
    "                           [--grayscale] [--points N]\n"
#endif
    ;

// What --help adds to the usage.
const char kHelpNotes[] =
    "\n"
    "compute takes the side bar's ranges: sigci at least 1e-7, GSI 5 to 100, mi 5 to 40, D 0 to 1, a Custom\n"
    "sig3max greater than 0, gamma and height at least 0. A Custom analysis without --sig3max uses sigci/4.\n"
    "Only regular files are read or replaced; a file that may not be written is refused, never replaced.\n"
    "Exit status: 0 done; 1 a file could not be read or written, the analysis has values that are not\n"
    "finite (named; nothing is printed or saved) or the fit failed; 2 a usage error or an input out of range.\n"
    "\n"
    "uncertainty samples the analysis N times (default 10000, at most 1000000; seed default 1; Monte Carlo, or\n"
    "Latin hypercube with --lhs; --threads 0, the default, uses every core) and prints the mean, standard\n"
    "deviation, minimum, 5/50/95 % fractiles and maximum of mb, s, a, c, phi, sigt, sigc, sigcm, Em and sig3max,\n"
    "tab-separated; --out also writes them as CSV with 17 significant digits. DIST is fixed (the default: the\n"
    "analysis value), normal:SD, lognormal:SD, truncnormal:SD:MIN:MAX (means are the analysis values),\n"
    "uniform:MIN:MAX or triangular:MIN:MODE:MAX; samples stay inside the side bar's ranges by truncation.\n";

}  // namespace

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n%s", message.c_str(), kUsage);
  return 2;
}

int Failure(const std::string& message) {
  std::fprintf(stderr, "quarzel-cli: %s\n", message.c_str());
  return 1;
}

bool WriteStdout(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

#ifndef QUARZEL_CLI_RENDER
int RunRender(const CliWords&) { return UsageError("this build has no render command"); }
#endif

int main(int argc, char** argv) {
  if (argc < 2) return UsageError("no command given");
  const std::string command = argv[1];
  const CliWords args(argv + 2, argv + argc);
  if (command == "report") return RunReport(args);
  if (command == "compute") return RunCompute(args);
  if (command == "envelope") return RunEnvelope(args);
  if (command == "fit") return RunFit(args);
  if (command == "render") return RunRender(args);
  if (command == "uncertainty") return RunUncertainty(args);
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    std::fputs(kHelpNotes, stdout);
    return 0;
  }
  return UsageError("unknown command \"" + command + "\"");
}
