#pragma once
// The commands of quarzel-cli. Each takes the words after the command name and
// returns the exit status: 0 done, 1 a file or computation failed, 2 usage error.

#include <string>
#include <vector>

using CliWords = std::vector<std::string>;

int RunReport(const CliWords& args);
int RunCompute(const CliWords& args);
int RunEnvelope(const CliWords& args);
int RunFit(const CliWords& args);
int RunRender(const CliWords& args);  // built with the desktop libraries only
int RunUncertainty(const CliWords& args);

// Shared by the commands: a usage error (message and usage line to stderr, status 2)
// and a failure (one line to stderr, status 1).
int UsageError(const std::string& message);
int Failure(const std::string& message);
// Writes bytes to standard output; false when the write fails.
bool WriteStdout(const std::string& bytes);
// Loads FILE.qzl, the single positional word, into doc; the exit status of a
// failure, or -1 when loaded.
int LoadSingleFile(const class CCliArgs& args, class CTessaraDoc& doc);
