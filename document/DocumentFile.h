// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ".qzl" document file: twelve labelled lines and one line per laboratory
// test. Writing is exact to the byte; reading is positional (labels are never
// compared) and skips what does not parse.

#include <istream>
#include <string>
#include <vector>

#include "model/LabPair.h"

class CHoekBrownModel;
class CLineReader;
struct DocumentReading;

extern const char* const kDefaultProjectTitle;

// A test left out of the fit is written as its usual line, "%d %lg %lg", with
// this word after the three values: " excluded". Every reader of the format
// scans three values and ignores the text after them, so an older reader sees
// every test and any file written opens wherever it opened before; this reader
// takes a line whose text after the values is exactly this word (blanks around
// it aside) as left out.
extern const char* const kLabLeftOutMark;

// The whole file text of an analysis, LF line ends, numbers in the C locale.
std::string WriteDocumentText(const CHoekBrownModel& model, const std::string& title);

// Reads a document into a model and title that hold a new document's values;
// groups that are missing or do not parse leave those values as they are.
// `reading`, when given, receives what the checks of DocumentCheck.h need.
void ReadDocument(std::istream& in, CHoekBrownModel& model, std::string& title, DocumentReading* reading = nullptr);

// Reads `n` laboratory lines ("%d %lg %lg" on the value text of each line);
// lines that do not give three values are skipped but count toward n. Stops at
// the end of the stream whatever n says. Every integer of a document (units,
// application, count, test number) is read with a checked conversion: one
// outside int does not scan. `leftOut`, when given, receives for each pair
// kept whether its line carries the left-out mark.
LabPairs ReadLabLines(CLineReader& reader, long long n, std::vector<bool>* leftOut = nullptr);

// File level. Saving writes a temporary file beside the target and renames it
// over the old one, so a failed save never destroys the previous file.
// Both return false with a reason in `error` when the file system fails.
bool SaveDocumentFile(const std::string& path, const CHoekBrownModel& model, const std::string& title,
                      std::string& error);
bool LoadDocumentFile(const std::string& path, CHoekBrownModel& model, std::string& title, std::string& error,
                      DocumentReading* reading = nullptr);
