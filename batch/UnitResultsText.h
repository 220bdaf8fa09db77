// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a table of units as text, written row by row so that a long
// table never has to be held whole. No Qt.
//
// CSV (a header line, then one line per row, lines ending in "\n"): name,
// sigci, gsi, mi, d, application (General ... Custom), units (MPa, ksf or ksi:
// the row's unit system), gamma, height, then the results mb, s, a, c, phi,
// sigt, sigc, sigcm, Em and sig3max (the one the analysis used: a Custom row's
// typed value, else the application's rule), the passed-through columns and
// status (empty for a row analysed, else why not). When every row has one unit
// system, each column with a unit names it in the header ("c (MPa)", "phi
// (degrees)"), which the reader of a units table passes over, so the results
// can be read again as a table. Numbers have 17 significant digits in the C
// locale; a refused row has empty results but for the sig3max it was given,
// and the fields as given where the row could not be read.
//
// JSON: {"units": [ROW, ...]} with one object a row: "line" (where the row
// begins in the table), "name", "application", "units", "inputs" (each value
// with its unit, {"value": 30, "unit": "MPa"}; null for a row that could not be
// read, whose fields as given are under "given"), "results" (named values with
// units; null for a refused row), "columns" (the passed-through texts) and
// "status".

#include <optional>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

// The kind of results file a name's extension asks for, in any case; none
// for another extension or none.
enum class UnitResultsKind { kCsv, kJson, kXlsx };
std::optional<UnitResultsKind> UnitResultsKindOf(const std::string& path);

// The unit of an input or result column of the results, for a row in unit
// system `units`: "MPa", "MN/m3", "m", "degrees", "" for none.
enum class InputColumn { kSigci, kGsi, kMi, kD, kGamma, kHeight };
std::string InputColumnUnit(InputColumn column, int units);
std::string ResultColumnUnit(Result result, int units);
// The names of the columns of the results, as the CSV header gives them.
std::vector<std::string> UnitResultsColumns(const UnitsHeader& header, std::optional<int> tableUnits);
// Where the results' columns begin.
constexpr int kFirstResultColumn = 9;

// One field of a row of the results, for writers of other shapes: nothing, a
// number, or a text that lives as long as the row.
struct ResultCell {
  enum Kind { kEmpty, kNumber, kText } kind = kEmpty;
  double number = 0;
  const char* text = nullptr;
  std::size_t size = 0;
};
// The fields of a row, one per column of UnitResultsColumns.
void UnitResultCells(const UnitRow& row, const UnitResults& results, std::vector<ResultCell>& cells);

class CUnitResultsCsv {
 public:
  // `tableUnits`: the unit system of every row, when they have one.
  CUnitResultsCsv(const UnitsHeader& header, std::optional<int> tableUnits);
  std::string Header() const;
  // Appends the row's line; `results` are read only for a row without status.
  void AppendRow(const UnitRow& row, const UnitResults& results, std::string& out);

 private:
  const UnitsHeader& header_;
  std::optional<int> tableUnits_;
  std::vector<ResultCell> cells_;
};

class CUnitResultsJson {
 public:
  explicit CUnitResultsJson(const UnitsHeader& header) : header_(header) {}
  std::string Begin() const { return "{\"units\": ["; }
  void AppendRow(const UnitRow& row, const UnitResults& results, bool first, std::string& out) const;
  std::string End(bool empty) const { return empty ? "]}\n" : "\n]}\n"; }

 private:
  const UnitsHeader& header_;
};
