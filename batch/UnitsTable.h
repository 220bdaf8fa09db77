// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of geotechnical units a batch analysis reads: CSV text with a
// header line, one unit a row. No Qt.
//
//   - The separator is a comma, a semicolon or a tab, whichever the header line
//     (outside quotes) holds most of; a byte-order mark before it is skipped.
//   - Fields follow RFC 4180: a field in double quotes may hold separators,
//     doubled quotes and line breaks. Lines end in LF or CR LF; blank lines are
//     skipped.
//   - Column names are matched without regard to case, surrounding blanks or a
//     unit in parentheses after them ("SigCi (MPa)" is sigci): name, sigci,
//     gsi, mi, d, application (0 to 3 or General, Tunnels, Slopes, Custom),
//     units (0 to 2 or MPa, ksf, ksi), gamma, height and sig3max. sigci, gsi
//     and mi are required; a missing column, or an empty field of an optional
//     one, takes the value of a new analysis in the row's unit system. Any
//     other column is passed through to the results as text, except one named
//     like an output column (a result, "status"), whose place the new results
//     take.
//   - Numbers are read in the C locale, the whole field (blanks around it
//     aside) as one number; with decimalComma and a semicolon separator a
//     decimal comma is read as a point.
//
// A table that cannot be read at all (no header, a missing required column, a
// column named twice, a header past the limits) stops with the reason. A row
// that cannot be analysed as read (a field that is not a number, a value too
// large for a number, too few fields, text that is not UTF-8, a row past the
// limits) keeps its reason in UnitRow::status, in the side bar's words where
// it has them, and the rows after it are read on. Memory is bounded by the
// limits below whatever the input holds.

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "model/AnalysisInputs.h"

// The limits of a table, in one place: a row (a record, its quoted line
// breaks included) and one field longer than these, or a header with more
// columns, is refused with a message that names the limit.
struct UnitsTableLimits {
  static constexpr std::size_t kMaxRowBytes = 1 << 20;
  static constexpr std::size_t kMaxFieldBytes = 1 << 16;
  static constexpr std::size_t kMaxColumns = 4096;
};

// The columns the reader knows, in the order the results write them.
enum class TableColumn { kName, kSigci, kGsi, kMi, kD, kApplication, kUnits, kGamma, kHeight, kSig3max };
constexpr int kTableColumnCount = 10;
// Their names as the header gives them (lower case).
extern const char* const kTableColumnNames[kTableColumnCount];

// The application and unit system as the results write them ("Tunnels", "ksi").
const char* ApplicationWord(Application application);
const char* UnitSystemWord(int units);

struct UnitsHeader {
  char separator = ',';
  std::size_t fieldCount = 0;
  // The field index of each known column, -1 when the table has none.
  std::array<int, kTableColumnCount> known;
  // The columns passed through: their field indices and names as given.
  std::vector<int> passIndex;
  std::vector<std::string> passNames;

  UnitsHeader() { known.fill(-1); }
  bool Has(TableColumn column) const { return known[static_cast<int>(column)] >= 0; }
};

struct UnitRow {
  long long line = 0;  // the line the row begins on; the header is line 1
  std::string name;
  AnalysisInputs inputs;
  std::vector<std::string> passed;  // one per UnitsHeader::passNames
  // Empty when the row was read; otherwise why it cannot be analysed.
  std::string status;
  // For a row refused as read: each known column's field as given (empty for
  // one the row lacks), for the results to show instead of numbers.
  std::vector<std::string> given;
};

class CUnitsReader {
 public:
  CUnitsReader(std::istream& in, bool decimalComma);
  ~CUnitsReader();
  CUnitsReader(const CUnitsReader&) = delete;
  CUnitsReader& operator=(const CUnitsReader&) = delete;

  // Reads the header line; false with the reason when the table cannot be read.
  bool ReadHeader(std::string& error);
  const UnitsHeader& Header() const { return header_; }
  // The next row, refused or not; false at the end of the table.
  bool Next(UnitRow& row);
  // The next row's unit system only, none for a field that is no unit
  // system; false at the end of the table.
  bool NextUnits(std::optional<int>& units);

 private:
  struct Impl;
  Impl* impl_;
  UnitsHeader header_;
};

// The whole table, for writers that need every row at once. False with the
// reason when the table cannot be read, or holds more than maxRows rows.
struct UnitsTable {
  UnitsHeader header;
  std::vector<UnitRow> rows;
};
bool ReadUnitsTable(std::istream& in, bool decimalComma, UnitsTable& table, std::string& error,
                    std::size_t maxRows = static_cast<std::size_t>(-1));
// The same from a file (CInputFile: regular files and standard input only).
bool ReadUnitsFile(const std::string& path, bool decimalComma, UnitsTable& table, std::string& error,
                   std::size_t maxRows = static_cast<std::size_t>(-1));

// The unit system every row of a table has (MPa for a table without rows or
// without a units column), none when rows differ; a field that is no unit
// system is left out. Reads the table to its end; false with the reason when
// the table cannot be read.
bool CommonUnitSystem(std::istream& in, bool decimalComma, std::optional<int>& units, std::string& error);
