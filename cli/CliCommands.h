// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of quarzel-cli. Each takes the words after the command name and
// returns the exit status: 0 done, 1 a file or computation failed, 2 usage error.

#include <optional>
#include <string>
#include <vector>

#include "model/LabPair.h"

using CliWords = std::vector<std::string>;
class CCliArgs;
enum class ResultFormat;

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
int RunBatch(const CliWords& args);

// Shared by the commands: a usage error (message and usage line to stderr, status 2)
// and a failure (one line to stderr, status 1).
int UsageError(const std::string& message);
int Failure(const std::string& message);
// Writes bytes to standard output; false when the write fails.
bool WriteStdout(const std::string& bytes);
// A command's usage lines and notes, for its --help; the exit statuses, for every help.
std::string CommandDescription(const std::string& command);
extern const char kExitStatusNote[];

// Shared by the fit commands (FitCommand.cpp).
class CHoekBrownModel;
struct LabFitStatistics;
// Reads the pairs of a laboratory file with the reader its extension chooses,
// for a document in unit system `units`; a Corevex unit question is answered
// with `unitsChoice`, and the unit system it switches to goes into newUnits
// (kNoUnitsChange when none). -1 when the file was read, or the status of a
// failure already told.
// `kind` is the reader's LabFileKind (the extension's when kLabFileNone).
int ReadLabFile(const std::string& path, int kind, int units, int unitsChoice, LabPairs& pairs, int& newUnits);
// The --type option of the fit commands: -1 with kind set (kLabFileNone when not
// given; standard input needs it), or the usage status.
int ReadLabKind(const CCliArgs& args, const std::string& file, int& kind);
// mi and sigci as the fit commands print them: `text` (a format of two
// numbers) for text, else the CSV or JSON of the two values with their units.
std::string FitText(double mi, double sigci, const std::string& stressUnit, ResultFormat format, const char* text);
// The fit commands' --exclude N,M,... (tests left out, numbered from 1) and
// --sigci X (mi alone): declared on args, and read after parsing for `count`
// tests: -1 with `leftOut` (one flag per test) and `sigci` set, or the usage
// status for a number that is no test's or a sigci that is not above 0.
void DeclareFitChoices(CCliArgs& args);
int ReadFitChoices(const CCliArgs& args, int count, std::vector<bool>& leftOut, std::optional<double>& sigci);
// The fit with its statistics (report/LabFitTable.h): `text` (a format of mi
// and sigci) then the statistics' lines, or the CSV or JSON of them all.
std::string FitStatisticsText(const LabFitStatistics& statistics, const std::string& stressUnit,
                              ResultFormat format, const char* text);
// Why the model's pairs cannot be fitted (too few, one confining stress, a
// pair the fit cannot use), naming the file; empty when the fit may run.
std::string NoFitReason(const CHoekBrownModel& model, const std::string& path);
// The --format option of the commands that print results: declared on args,
// and read after parsing (a usage error, its status returned, for another name).
void DeclareFormat(CCliArgs& args);
int ReadFormat(const CCliArgs& args, ResultFormat& format);
