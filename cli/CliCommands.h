#pragma once
// The commands of quarzel-cli. Each takes the words after the command name and
// returns the exit status: 0 done, 1 a file or computation failed, 2 usage error.

#include <string>
#include <vector>

#include "model/LabPair.h"

using CliWords = std::vector<std::string>;

int RunReport(const CliWords& args);
int RunCompute(const CliWords& args);
int RunEnvelope(const CliWords& args);
int RunFit(const CliWords& args);
int RunFitInto(const CliWords& args);  // fit LABFILE --into DOC.qzl --out OUT.qzl
int RunRender(const CliWords& args);  // built with the desktop libraries only
int RunModulus(const CliWords& args);
int RunGsi(const CliWords& args);
int RunXlsx(const CliWords& args);
int RunPrint(const CliWords& args);   // built with the desktop libraries only
int RunUncertainty(const CliWords& args);

// Shared by the commands: a usage error (message and usage line to stderr, status 2)
// and a failure (one line to stderr, status 1).
int UsageError(const std::string& message);
int Failure(const std::string& message);
// Writes bytes to standard output; false when the write fails.
bool WriteStdout(const std::string& bytes);
// A usage error when --out names the file the command reads, under any spelling
// (writing there would replace it); -1 when it does not.
int RefuseOutputOverInput(const std::string& out, const std::string& input, const char* inputKind);

// Shared by the fit commands (FitCommand.cpp).
class CHoekBrownModel;
// Reads the pairs of a laboratory file with the reader its extension chooses,
// for a document in unit system `units`; a Corevex unit question is answered
// with `unitsChoice`, and the unit system it switches to goes into newUnits
// (kNoUnitsChange when none). -1 when the file was read, or the status of a
// failure already told.
int ReadLabFile(const std::string& path, int units, int unitsChoice, LabPairs& pairs, int& newUnits);
// Why the model's pairs cannot be fitted (too few, one confining stress, a
// pair the fit cannot use), naming the file; empty when the fit may run.
std::string NoFitReason(const CHoekBrownModel& model, const std::string& path);
// Loads FILE.qzl, the single positional word, into doc; the exit status of a
// failure, or -1 when loaded.
int LoadSingleFile(const class CCliArgs& args, class CTessaraDoc& doc);
