// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every quarzel-cli command names, reads and writes its files, in one
// place: "-" is standard input as an input and standard output as an output;
// any other name is used as the bytes it was given; an output that is one of
// the command's inputs, by file identity, is refused; and an analysis is read
// only when the file holds one the side bar would take, with results that are
// finite.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "document/CSafeFileWriter.h"

class CTessaraDoc;
struct ReportValues;

// The word that names standard input or output.
constexpr char kStdStream[] = "-";

inline bool IsStdStream(const std::string& name) { return name == kStdStream; }
// The path a reader opens for the word: standard input's for "-".
std::string InputPath(const std::string& word);
// The word as messages name it: "standard input" for "-".
std::string ShownName(const std::string& word);

// A usage error when `out` is one of `inputs` (the same file under any name:
// a symbolic or hard link, another spelling; for "-", what standard input or
// output is), or when standard input is given more than once (it can be read
// once); -1 otherwise. `inputKind` names the input in the message.
int RefuseOutputOverInputs(const std::string& out, const std::vector<std::string>& inputs, const char* inputKind);
int RefuseRepeatedStandardInput(const std::vector<std::string>& inputs);

// Loads the analysis of `word` into doc: -1 when it holds an analysis the
// side bar would take and whose results are finite; otherwise the failure
// status, the reason told (the file cannot be read; what the reader found
// that is no analysis, every problem named; the values that are not finite).
// `values`, when given, receives the report values. With maxLabLines, a file
// stating more laboratory tests has them left unread (doc.labLinesSkipped()).
int LoadAnalysis(const std::string& word, CTessaraDoc& doc, ReportValues* values = nullptr,
                 long long maxLabLines = LLONG_MAX);
// The report values of doc, or the failure status of values that are not
// finite or an application outside 0..3; `what` begins the message.
int GatherFiniteValues(CTessaraDoc& doc, const std::string& what, ReportValues& values);

// Writes bytes to `out` (standard output for "-", otherwise through the safe
// writer): -1 when written, else the failure status, the reason told.
int WriteOutput(const std::string& out, const std::string& bytes);
// The same for producers that write a file themselves; for "-" they fill a
// private temporary file named `temporaryName`, whose bytes go to standard output.
int WriteOutputWith(const std::string& out, const FileProducer& produce, const std::string& temporaryName = "out");
// The same for writers that take a path: `write` writes the file at the path
// it is given (the output, or for "-" the private temporary file), false with
// the reason.
using PathWriter = std::function<bool(const std::string& path, std::string& error)>;
int WriteOutputVia(const std::string& out, const PathWriter& write, const std::string& temporaryName);
