// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers of laboratory triaxial data files for the lab data dialog's Import
// button and the command-line tool: Corevex triaxial exports (".cvx"),
// comma-delimited text (".csv"), tab-delimited text (".txt") and our own
// document files (".qzl", laboratory lines only).
//
// Every reader gives the pairs (sig3, sig1) in file order, never swapped,
// sorted or checked, and shows nothing itself: the Corevex reader returns its
// status, message and unit question for the dialog to show. Numbers are
// scanned in the C locale, and every reader stops at the end of its input
// whatever count a file states, so arbitrary bytes cost time and memory in
// proportion to their length only.
//
// How the dialog runs a Corevex import with these pieces:
//   1. ReadCorevexFile(path, currentUnits, r, error); stop when it returns false or
//      r.status is kCorevexHeaderIncomplete.
//   2. kCorevexNotIntactTriaxial: show CorevexMessage(r.status) and stop.
//   3. If r.askUnits, show r.question in the Units dialog and take its choice
//      (kChoiceMatchData preselected); otherwise the choice does not matter.
//   4. import = ApplyUnitsChoice(r, currentUnits, choice); when import.newUnits
//      is not kNoUnitsChange, ConvertToUnitSystem(model, import.newUnits)
//      (model/UnitConversion.h). The switch stands even when the file has no
//      readable data line.
//   5. kCorevexNoData: show CorevexMessage(r.status). Otherwise SetLabData with
//      import.pairs, then rebuild the grid and refresh the fit.

#include <istream>
#include <string>

#include "model/LabPair.h"

// File kinds, from the lower-cased extension of the chosen file.
enum LabFileKind : int {
  kLabFileNone = 0,
  kLabFileCorevex = 1,   // "cvx"
  kLabFileComma = 2,     // "csv"
  kLabFileTab = 3,       // "txt"
  kLabFileDocument = 4,  // "qzl"
};

// The kind of a path by the text after the last dot of its file name,
// compared without regard to case; kLabFileNone for anything else.
int LabFileKindOf(const std::string& path);

// ---- Corevex triaxial files

// Stress unit of a Corevex file; unit words outside these are taken as MPa.
enum CorevexUnit : int { kCorevexMPa = 0, kCorevexKsi = 2, kCorevexPsi = 3 };

enum CorevexStatus : int {
  kCorevexOk = 0,                 // at least one pair
  kCorevexHeaderIncomplete = 1,   // header has fewer than five fields: nothing is shown
  kCorevexNotIntactTriaxial = 2,  // count <= 0, or not triaxial data on intact rock
  kCorevexNoData = 3,             // header accepted, but no data line gave two numbers
};

// The choices of the Units dialog.
enum UnitsChoice : int {
  kChoiceMatchData = 0,    // "Change unit system to match data" (preselected)
  kChoiceConvertData = 1,  // "Convert data to current unit system"
};

// ApplyUnitsChoice's answer when the document keeps its unit system.
constexpr int kNoUnitsChange = -1;

extern const char* const kCorevexNotIntactTriaxialMessage;
extern const char* const kCorevexNoDataMessage;

// Corevex lines are read in pieces of at most this many characters, the line
// feed included; the rest of a longer line is read as the next line.
constexpr int kCorevexLineLength = 494;
// Header words are kept to this many characters, which is more than the
// reader ever looks at.
constexpr int kCorevexWordLength = 99;

struct CorevexReadResult {
  int status = kCorevexHeaderIncomplete;
  int count = 0;                // data lines the header announces
  int corevexUnit = kCorevexMPa;
  std::string unitWord;         // lower-cased, at most kCorevexWordLength characters
  bool askUnits = false;        // the Units dialog must be shown with `question`
  std::string question;
  LabPairs pairs;               // as read, in the file's own unit
};

// Reads a Corevex file for a document whose unit system is `currentUnits`
// (0 MPa, 1 ksf, 2 ksi). The unit question is decided for kCorevexOk and
// kCorevexNoData alike, since the dialog asks it before it looks at the data.
CorevexReadResult ReadCorevex(std::istream& in, int currentUnits);
// False, with `result` untouched and the reason in `error`, when the file
// cannot be opened or read; anything but a regular file is refused ("Is a
// directory", "not a regular file"), as a device or FIFO would never end.
bool ReadCorevexFile(const std::string& path, int currentUnits, CorevexReadResult& result, std::string& error);

// The message box text of a status, or nullptr when nothing is shown.
const char* CorevexMessage(int status);

// The unit code of a (lower-cased) unit word, from its first three letters.
int CorevexUnitFromWord(const std::string& unitWord);
// Name of a unit system in the unit question: "mpa", "ksf", "ksi" ("mpa" for
// any other value).
const char* UnitsQuestionName(int currentUnits);
// True when data in `unitWord` must be asked about in a `currentUnits` document.
bool CorevexAsksUnits(const std::string& unitWord, int currentUnits);
std::string CorevexUnitsQuestion(const std::string& unitWord, int currentUnits);

// Factor taking stresses from a Corevex unit to a unit system; 1 for the same
// unit and for combinations outside the conversion table.
double CorevexConversionFactor(int corevexUnit, int currentUnits);
// Both stresses of every pair multiplied by the factor.
LabPairs ConvertCorevexPairs(const LabPairs& pairs, int corevexUnit, int currentUnits);

// The unit system in force after the Units dialog closed with `choice`: the
// data's own system for kChoiceMatchData (ksi for psi data, which have no
// system of their own), the current one for any other choice.
int UnitsAfterChoice(int corevexUnit, int currentUnits, int choice);

struct CorevexImport {
  int newUnits = kNoUnitsChange;  // the unit system to switch the document to
  LabPairs pairs;                 // in the unit system in force afterwards
};

// What a read Corevex file does to the document: the unit switch (only when
// the question was asked and answered with kChoiceMatchData) and the pairs
// converted to the resulting unit system. `choice` is ignored when no
// question was asked.
CorevexImport ApplyUnitsChoice(const CorevexReadResult& result, int currentUnits, int choice);

// ---- Comma- and tab-delimited text

// Every line scanned with "%lg,%lg": the comma must follow the first number
// at once; text after the second number is ignored.
LabPairs ReadCommaPairs(std::istream& in);
// Every line scanned with "%lg\t%lg": any run of blanks and tabs separates
// the numbers.
LabPairs ReadTabPairs(std::istream& in);
// False, with `pairs` untouched and the reason in `error`, when the file
// cannot be opened or read, as for ReadCorevexFile.
bool ReadCommaFile(const std::string& path, LabPairs& pairs, std::string& error);
bool ReadTabFile(const std::string& path, LabPairs& pairs, std::string& error);

// ---- Document files

// The laboratory lines of a document file: the twelfth line's value gives the
// count, the lines after it "%d %lg %lg". The unit system line is not read:
// the stresses are taken as they stand.
LabPairs ReadLabDocumentPairs(std::istream& in);
bool ReadLabDocumentFile(const std::string& path, LabPairs& pairs, std::string& error);
