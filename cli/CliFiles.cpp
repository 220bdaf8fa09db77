// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "cli/CliCommands.h"
#include "document/CInputFile.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentCheck.h"
#include "report/ReportValues.h"

namespace {

// Point count of a new view, which a report's envelope count follows.
constexpr int kDefaultPlotPoints = 100;

// A descriptor has no path to look up, so "-" is examined through fstat; stat follows symbolic
// links, so a link yields the file it points to. False when the file is missing or cannot be
// examined.
bool Identity(const std::string& name, int stdFd, struct stat& info) {
  return IsStdStream(name) ? ::fstat(stdFd, &info) == 0 : ::stat(name.c_str(), &info) == 0;
}

// The separator goes in only once text holds something: "a" and "b" give "a, b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

std::string InputPath(const std::string& word) { return IsStdStream(word) ? std::string(kStandardInput) : word; }

std::string ShownName(const std::string& word) { return IsStdStream(word) ? "standard input" : word; }

int RefuseOutputOverInputs(const std::string& out, const std::vector<std::string>& inputs, const char* inputKind) {
  // Checked before the output is examined, so that a second "-" among the inputs is refused even
  // when the output does not exist yet.
  const int repeated = RefuseRepeatedStandardInput(inputs);
  if (repeated >= 0) return repeated;
  struct stat a;
  // An output that cannot be examined, such as a new name, has no identity to compare and is let
  // through.
  if (!Identity(out, STDOUT_FILENO, a)) return -1;
  for (const std::string& input : inputs) {
    struct stat b;
    // Inode numbers repeat across file systems, so only device and inode together show that two
    // names are one file.
    if (!Identity(input, STDIN_FILENO, b) || a.st_dev != b.st_dev || a.st_ino != b.st_ino) continue;
    // A terminal is both standard input and output, and a file of neither.
    if (!S_ISREG(a.st_mode)) continue;
    return UsageError("--out " + ShownName(out) + " is the " + inputKind +
                      (IsStdStream(input) ? " on standard input" : "") + "; give another name");
  }
  return -1;
}

int RefuseRepeatedStandardInput(const std::vector<std::string>& inputs) {
  int count = 0;
  for (const std::string& input : inputs) count += IsStdStream(input) ? 1 : 0;
  if (count > 1) return UsageError("standard input (\"-\") can be read once only");
  return -1;
}

int GatherFiniteValues(CTessaraDoc& doc, const std::string& what, ReportValues& values) {
  if (!GatherReportValues(doc.model(), kDefaultPlotPoints, values))
    return Failure(what + "has an application outside 0 to 3: no report");
  // Needs the values gathered above; every name found goes into one message.
  const std::vector<std::string> bad = NonFiniteValues(values);
  if (!bad.empty()) return Failure(what + "has values that are not finite: " + Joined(bad));
  return -1;
}

int LoadAnalysis(const std::string& word, CTessaraDoc& doc, ReportValues* values, long long maxLabLines) {
  std::string error;
  if (!doc.Load(InputPath(word), error, maxLabLines)) return Failure("cannot open " + ShownName(word) + ": " + error);
  // Load can succeed and still leave problems recorded, so they are tested separately, before any
  // result is computed.
  if (!doc.loadProblems().empty())
    return Failure(ShownName(word) + ": " + JoinedProblems(doc.loadProblems()));
  // Stands in when the caller wants no values, so the finite check runs either way.
  ReportValues own;
  return GatherFiniteValues(doc, ShownName(word) + ": the analysis ", values ? *values : own);
}

int WriteOutput(const std::string& out, const std::string& bytes) {
  if (IsStdStream(out)) return WriteStdout(bytes) ? -1 : Failure("cannot write to standard output");
  std::string error;
  if (!WriteFileAtomically(out, bytes, error)) return Failure("cannot write " + out + ": " + error);
  return -1;
}

// The lambda holds produce by reference, which is sound because WriteOutputVia calls it before
// returning and does not keep it.
int WriteOutputWith(const std::string& out, const FileProducer& produce, const std::string& temporaryName) {
  return WriteOutputVia(
      out, [&produce](const std::string& path, std::string& error) { return WriteFileWith(path, produce, error); },
      temporaryName);
}

int WriteOutputVia(const std::string& out, const PathWriter& write, const std::string& temporaryName) {
  std::string error;
  if (!IsStdStream(out)) {
    if (!write(out, error)) return Failure("cannot write " + out + ": " + error);
    return -1;
  }
  // A folder of our own, so the writer may choose the name's extension.
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so folder must be a
  // modifiable string and holds the real name afterwards.
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarzel-cli-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) return Failure("cannot make a temporary folder for standard output");
  const std::string path = folder + "/" + temporaryName;
  // From here each outcome goes into status instead of returning early, so the cleanup at the end
  // is reached. The file is removed first, because rmdir takes only an empty folder.
  int status = -1;
  // The writer finishes before any byte is sent, so one that fails leaves standard output
  // untouched.
  if (!write(path, error)) {
    status = Failure("cannot write to standard output: " + error);
  } else {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) status = Failure("cannot read the temporary file for standard output");
    else status = WriteOutput(out, bytes);
  }
  ::unlink(path.c_str());
  ::rmdir(folder.c_str());
  return status;
}
