// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results as machine-readable text, for scripts: CSV and JSON of named values
// with their units. One home for how every front end writes them (the command
// line's --format, and any batch or Python output that follows it):
//   - numbers in the C locale as "%.15g", or with 16 or 17 significant digits
//     where 15 would not read back to the same double ("0.026",
//     "0.30000000000000004"); never "nan" or "inf" (whoever writes refuses
//     such values first);
//   - CSV after RFC 4180: a header line, fields with a comma, a quote or a line
//     break in double quotes (quotes doubled), lines ending in "\n";
//   - JSON as one object, strings escaped (control characters as \u00XX), a
//     value with no unit has the unit "" so that every value names one.

#include <string>
#include <utility>
#include <vector>

struct ReportValues;

enum class ResultFormat { kText, kCsv, kJson };

// "text", "csv" or "json"; false for any other name.
bool ResultFormatNamed(const std::string& name, ResultFormat& format);
// The usage message for a name that is none of them.
std::string ResultFormatRefusal(const std::string& name);

// One value: a number or a text, its unit ("" for none), and further named
// texts (a formula, a source) when the table has them.
struct NamedValue {
  std::string name;
  double number = 0;
  bool isText = false;
  std::string text;
  std::string unit;
  std::vector<std::string> extras;  // one per ValueTable::extraColumns
};

struct ValueTable {
  std::vector<NamedValue> values;
  std::vector<std::string> extraColumns;
  void Add(const std::string& name, double number, const std::string& unit, std::vector<std::string> extras = {}) {
    values.push_back({name, number, false, std::string(), unit, std::move(extras)});
  }
  void AddText(const std::string& name, const std::string& text, std::vector<std::string> extras = {}) {
    values.push_back({name, 0, true, text, std::string(), std::move(extras)});
  }
};

// "name,value,unit[,extra columns]" and one line per value.
std::string ValueTableCsv(const ValueTable& table);
// {"name": {"value": 30, "unit": "MPa"[, "extra": "..."]}, ...} and a line break.
std::string ValueTableJson(const ValueTable& table);

// A table of numbers in columns, each column with its unit, written piece by
// piece so that a long table never has to be held whole: CSV "a,b,...,unit"
// when every column has the same unit (repeated on each line), else a unit
// column after each column ("a,a_unit,..."); JSON {"units": {...}, "ROWS":
// [{"a": ..., ...}, ...]} with ROWS the name given.
struct NumberColumns {
  std::vector<std::string> names;
  std::vector<std::string> units;
};
std::string NumberColumnsBegin(const NumberColumns& table, ResultFormat format, const char* rowsName);
// One row of names.size() numbers; `first` for the table's first row.
std::string NumberColumnsRow(const NumberColumns& table, ResultFormat format, const double* row, bool first);
std::string NumberColumnsEnd(ResultFormat format);

// The pieces, for writers of other shapes.
std::string ShortestNumber(double value);
std::string CsvField(const std::string& text);
std::string JsonString(const std::string& text);

// The values of the Copy Data text, named as in the document file (sigci, GSI,
// mi, D, mb, s, a, application, sig3max, gamma, H, c, phi, sigt, sigc, sigcm,
// Em), each with the unit the text shows; gamma and H only where the text has them.
ValueTable ReportValueTable(const ReportValues& values);
