// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ResultTable.h"

#include <cstdlib>

#include "model/CNumericLocale.h"
#include "report/ReportValues.h"
#include "report/ResultFormats.h"

// Writes named values and columns of numbers as CSV or JSON, with ShortestNumber, CsvField and
// JsonString as the shared steps for numbers and text. A value table is written whole. Number
// columns are written in pieces, so the rows need not be held together: NumberColumnsBegin, then
// NumberColumnsRow for each row, then NumberColumnsEnd, with the same table and format throughout.
// For the text format these three return an empty string, which leaves that layout to the caller.
bool ResultFormatNamed(const std::string& name, ResultFormat& format) {
  if (name == "text") format = ResultFormat::kText;
  else if (name == "csv") format = ResultFormat::kCsv;
  else if (name == "json") format = ResultFormat::kJson;
  else return false;
  return true;
}

std::string ResultFormatRefusal(const std::string& name) {
  return "--format must be text, csv or json, not \"" + name + "\"";
}

std::string ShortestNumber(double value) {
  // Keeps the first text that reads back as the same double, and 17 digits are enough for any
  // finite one. 0.1 stays "0.1", but the sum 0.1 + 0.2 reads "0.3" at 15 and 16 digits, which is
  // another double, so it becomes 0.30000000000000004.
  for (int digits = 15; digits < 17; ++digits) {
    const std::string text = FormatC("%.*g", digits, value);
    double back = 0;
    // NaN equals nothing, itself included, so it fails this test at both lengths and is formatted
    // by the last line.
    if (ScanC(text.c_str(), "%lg", &back) == 1 && back == value) return text;
  }
  return FormatC("%.17g", value);
}

std::string CsvField(const std::string& text) {
  // Quotes are added only where a comma, quote or line break would split the field; inside them a
  // quote is doubled, so 5" becomes "5""".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC2 is negative and would pass the test for
    // control characters below. As unsigned it is copied through unchanged.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (u < 0x20 || u == 0x7f) out += FormatC("\\u%04x", u);
    else out += c;
  }
  return out + "\"";
}

namespace {

// Fields must already be escaped, since the separator is put between them as they are.
std::string Joined(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? std::string(1, separator) : std::string()) + fields[i];
  return line;
}

}  // namespace

std::string ValueTableCsv(const ValueTable& table) {
  std::vector<std::string> header = {"name", "value", "unit"};
  for (const std::string& column : table.extraColumns) header.push_back(CsvField(column));
  std::string text = Joined(header, ',') + "\n";
  for (const NamedValue& v : table.values) {
    std::vector<std::string> fields = {CsvField(v.name), v.isText ? CsvField(v.text) : ShortestNumber(v.number),
                                       CsvField(v.unit)};
    // Runs over the columns and not over v.extras, so every line has as many fields as the header:
    // with two extra columns and one extra, the last field is empty, and extras beyond the columns
    // are dropped.
    for (std::size_t i = 0; i < table.extraColumns.size(); ++i)
      fields.push_back(CsvField(i < v.extras.size() ? v.extras[i] : std::string()));
    text += Joined(fields, ',') + "\n";
  }
  return text;
}

std::string ValueTableJson(const ValueTable& table) {
  std::string text = "{";
  for (std::size_t k = 0; k < table.values.size(); ++k) {
    const NamedValue& v = table.values[k];
    // The comma goes in front of each value but the first, so none trails before the closing
    // brace, and an empty table still gives a complete object.
    text += (k ? ",\n " : "\n ") + JsonString(v.name) + ": {\"value\": " +
            (v.isText ? JsonString(v.text) : ShortestNumber(v.number)) + ", \"unit\": " + JsonString(v.unit);
    for (std::size_t i = 0; i < table.extraColumns.size(); ++i)
      text += ", " + JsonString(table.extraColumns[i]) + ": " +
              JsonString(i < v.extras.size() ? v.extras[i] : std::string());
    text += "}";
  }
  return text + "\n}\n";
}

namespace {

// With no units at all the loop does not run, so front() is not reached on an empty vector, and
// the table counts as having one unit, which UnitOf gives as empty.
bool OneUnit(const NumberColumns& table) {
  for (const std::string& unit : table.units)
    if (unit != table.units.front()) return false;
  return true;
}

std::string UnitOf(const NumberColumns& table, std::size_t c) {
  return c < table.units.size() ? table.units[c] : std::string();
}

}  // namespace

std::string NumberColumnsBegin(const NumberColumns& table, ResultFormat format, const char* rowsName) {
  if (format == ResultFormat::kCsv) {
    // NumberColumnsRow makes the same choice from the same units, so they must not change between
    // the calls. Columns x and y both in MPa give the header x,y,unit; in MPa and degrees they
    // give x,x_unit,y,y_unit.
    const bool oneUnit = OneUnit(table);
    std::vector<std::string> header;
    for (const std::string& name : table.names) {
      header.push_back(CsvField(name));
      if (!oneUnit) header.push_back(CsvField(name + "_unit"));
    }
    if (oneUnit) header.push_back("unit");
    return Joined(header, ',') + "\n";
  }
  if (format != ResultFormat::kJson) return std::string();
  std::string text = "{\"units\": {";
  for (std::size_t c = 0; c < table.names.size(); ++c)
    text += (c ? ", " : "") + JsonString(table.names[c]) + ": " + JsonString(UnitOf(table, c));
  return text + "},\n " + JsonString(rowsName) + ": [";
}

// The row must hold at least as many numbers as the table has names; nothing here can check its
// length.
std::string NumberColumnsRow(const NumberColumns& table, ResultFormat format, const double* row, bool first) {
  std::string line;
  if (format == ResultFormat::kCsv) {
    const bool oneUnit = OneUnit(table);
    for (std::size_t c = 0; c < table.names.size(); ++c) {
      line += (c ? "," : "") + ShortestNumber(row[c]);
      if (!oneUnit) line += "," + CsvField(UnitOf(table, c));
    }
    if (oneUnit) line += "," + CsvField(UnitOf(table, 0));
    return line + "\n";
  }
  if (format != ResultFormat::kJson) return line;
  // Passing first as true again would leave two objects without a comma between them, and passing
  // false for the first row would open the array with one.
  line = first ? "\n  {" : ",\n  {";
  for (std::size_t c = 0; c < table.names.size(); ++c)
    line += (c ? ", " : "") + JsonString(table.names[c]) + ": " + ShortestNumber(row[c]);
  return line + "}";
}

// Closes the array and the object that NumberColumnsBegin opened, so it is needed even when no row
// was written.
std::string NumberColumnsEnd(ResultFormat format) { return format == ResultFormat::kJson ? "\n ]\n}\n" : ""; }

ValueTable ReportValueTable(const ReportValues& v) {
  ValueTable table;
  auto add = [&](Result r) { table.Add(ResultName(r), ResultValue(v, r), ResultUnit(r, v.stressUnit)); };
  table.Add("sigci", v.sigci, v.stressUnit);
  table.Add("GSI", v.GSI, "");
  table.Add("mi", v.mi, "");
  table.Add("D", v.D, "");
  for (Result r : {Result::kMb, Result::kS, Result::kA}) add(r);
  table.AddText("application", v.applicationName);
  add(Result::kSig3max);
  // Here the height goes under the fixed name H whatever the application, where the Copy Data text
  // shows the label, such as "Slope Height".
  if (!v.heightLabel.empty()) {
    table.Add("gamma", v.gamma, v.unitWeightUnit);
    table.Add("H", v.H, v.lengthUnit);
  }
  for (Result r : {Result::kC, Result::kPhi, Result::kSigt, Result::kSigc, Result::kSigcm, Result::kEm}) add(r);
  return table;
}
