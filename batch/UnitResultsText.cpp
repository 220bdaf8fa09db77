// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/UnitResultsText.h"

#include <array>
#include <charconv>
#include <cstring>

#include "model/CHoekBrownModel.h"
#include "report/ResultTable.h"

namespace {

// The unit texts of each unit system, as the model labels them.
struct UnitLabels {
  std::string stress, length, unitWeight;
};

const UnitLabels& LabelsOf(int units) {
  // Filled on first use by asking a model set to each unit system, so the labels cannot drift from
  // the model's. The references handed out stay valid for the rest of the run.
  static const std::array<UnitLabels, 3> labels = [] {
    std::array<UnitLabels, 3> all;
    for (int u = 0; u < 3; ++u) {
      CHoekBrownModel model;
      model.SetUnits(u);
      all[static_cast<std::size_t>(u)] = {model.StressUnitLabel(false), model.LengthUnitLabel(false),
                                          model.UnitWeightLabel(false)};
    }
    return all;
  }();
  // A number that is no unit system gets the labels of system 0, so a row refused for its units
  // can still be written.
  return labels[static_cast<std::size_t>(IsValidUnitSystem(units) ? units : 0)];
}

// This array, the names and the sources below run in parallel: one index i picks the same column
// from all three, so a new column goes into each at the same place.
constexpr InputColumn kInputColumns[] = {InputColumn::kSigci, InputColumn::kGsi,   InputColumn::kMi,
                                         InputColumn::kD,     InputColumn::kGamma, InputColumn::kHeight};
constexpr const char* kInputNames[] = {"sigci", "gsi", "mi", "d", "gamma", "height"};
// The column of the units table each input column shows.
constexpr TableColumn kInputSources[] = {TableColumn::kSigci, TableColumn::kGsi,   TableColumn::kMi,
                                        TableColumn::kD,     TableColumn::kGamma, TableColumn::kHeight};

double InputValue(const AnalysisInputs& in, InputColumn column) {
  switch (column) {
    case InputColumn::kSigci: return in.sigci;
    case InputColumn::kGsi: return in.GSI;
    case InputColumn::kMi: return in.mi;
    case InputColumn::kD: return in.D;
    case InputColumn::kGamma: return in.unitWeight;
    case InputColumn::kHeight: return in.height;
  }
  return 0;
}

// 17 significant digits in the C locale, as "%.17g" writes them.
void AppendNumber(double value, std::string& out) {
  // 17 digits are enough for a double to be read back unchanged, at the price of texts like
  // 0.10000000000000001. The longest, such as -1.2345678901234567e-308, takes 24 characters, so
  // the buffer always suffices and the error code needs no test.
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  out.append(buffer, r.ptr);
}

std::string Named(const std::string& name, const std::string& unit) {
  // "sigci" with "MPa" becomes "sigci (MPa)"; a column without a unit keeps its bare name.
  return unit.empty() ? name : name + " (" + unit + ")";
}

const std::string& Given(const UnitRow& row, TableColumn column) {
  static const std::string none;
  const std::size_t k = static_cast<std::size_t>(column);
  // A row may hold fewer texts than there are columns; a missing one reads as empty. The empty
  // string is static because a reference to it is returned.
  return k < row.given.size() ? row.given[k] : none;
}

}  // namespace

std::string InputColumnUnit(InputColumn column, int units) {
  switch (column) {
    case InputColumn::kSigci: return LabelsOf(units).stress;
    case InputColumn::kGamma: return LabelsOf(units).unitWeight;
    case InputColumn::kHeight: return LabelsOf(units).length;
    default: return std::string();
  }
}

std::string ResultColumnUnit(Result result, int units) { return ResultUnit(result, LabelsOf(units).stress); }

CUnitResultsCsv::CUnitResultsCsv(const UnitsHeader& header, std::optional<int> tableUnits)
    : header_(header), tableUnits_(tableUnits) {}

std::vector<std::string> UnitResultsColumns(const UnitsHeader& header, std::optional<int> tableUnits) {
  // Without one unit system for the whole table no heading names a unit, and the "units" column
  // tells it row by row. The 0 passed below in that case only picks a label that is then dropped.
  const auto unit = [&tableUnits](const std::string& text) { return tableUnits ? text : std::string(); };
  std::vector<std::string> names = {"name"};
  for (std::size_t i = 0; i < std::size(kInputColumns); ++i) {
    names.push_back(Named(kInputNames[i], unit(InputColumnUnit(kInputColumns[i], tableUnits.value_or(0)))));
    // Application and units come straight after d, before gamma and height. UnitResultCells puts
    // its cells in at the same point; if only one of the two changed, the later columns would
    // stand under the wrong headings.
    if (kInputColumns[i] == InputColumn::kD) {
      names.push_back("application");
      names.push_back("units");
    }
  }
  for (int r = 0; r < kResultCount; ++r)
    names.push_back(Named(kResultNames[r], unit(ResultColumnUnit(static_cast<Result>(r), tableUnits.value_or(0)))));
  names.insert(names.end(), header.passNames.begin(), header.passNames.end());
  names.push_back("status");
  return names;
}

std::string CUnitResultsCsv::Header() const {
  std::string line;
  // The empty line marks the first name, which works because that name is "name" and never empty.
  for (const std::string& name : UnitResultsColumns(header_, tableUnits_)) line += (line.empty() ? "" : ",") + CsvField(name);
  return line + "\n";
}

// Gives one cell for each heading of UnitResultsColumns, in the same order, provided the row
// passes on as many texts as the header has pass names. Text cells point into the row's own
// strings instead of copying them, so the row must stay alive and unchanged while the cells are in
// use.
void UnitResultCells(const UnitRow& row, const UnitResults& results, std::vector<ResultCell>& cells) {
  cells.clear();
  const auto number = [&cells](double value) { cells.push_back({ResultCell::kNumber, value, nullptr, 0}); };
  const auto text = [&cells](const char* t, std::size_t n) {
    cells.push_back(n ? ResultCell{ResultCell::kText, 0, t, n} : ResultCell{});
  };
  const auto given = [&](TableColumn column) {
    const std::string& g = Given(row, column);
    text(g.data(), g.size());
  };
  // Texts in `given` mean that the row is shown as it was written in the table, and its numeric
  // inputs are passed over; with none, the numbers are shown.
  const bool read = row.given.empty();
  text(row.name.data(), row.name.size());
  for (std::size_t i = 0; i < std::size(kInputColumns); ++i) {
    if (read) number(InputValue(row.inputs, kInputColumns[i]));
    else given(kInputSources[i]);
    if (kInputColumns[i] != InputColumn::kD) continue;
    if (read) {
      const char* application = ApplicationWord(row.inputs.application);
      const char* units = UnitSystemWord(row.inputs.units);
      text(application, std::strlen(application));
      text(units, std::strlen(units));
    } else {
      given(TableColumn::kApplication);
      given(TableColumn::kUnits);
    }
  }
  // An empty status is the mark of an analysed row. Otherwise the results are not looked at, but
  // each still adds a cell, so that the columns after them stay in place.
  const bool analysed = row.status.empty();
  for (int r = 0; r < kResultCount; ++r) {
    if (analysed) number(results[static_cast<std::size_t>(r)]);
    // A refused row keeps the sig3max it was given.
    else if (static_cast<Result>(r) == Result::kSig3max && !read) given(TableColumn::kSig3max);
    else if (static_cast<Result>(r) == Result::kSig3max && row.inputs.sig3max) number(*row.inputs.sig3max);
    else cells.emplace_back();
  }
  for (const std::string& passed : row.passed) text(passed.data(), passed.size());
  text(row.status.data(), row.status.size());
}

void CUnitResultsCsv::AppendRow(const UnitRow& row, const UnitResults& results, std::string& out) {
  // The cell list is a member, so its memory serves row after row; for the same reason one writer
  // must not be used by two threads at once.
  UnitResultCells(row, results, cells_);
  bool first = true;
  for (const ResultCell& cell : cells_) {
    // A flag is used because `out` may already hold earlier rows, and an empty first cell adds
    // nothing to it either.
    if (!first) out += ',';
    first = false;
    if (cell.kind == ResultCell::kNumber) {
      AppendNumber(cell.number, out);
    } else if (cell.kind == ResultCell::kText) {
      out += CsvField(std::string(cell.text, cell.size));
    }
  }
  out += '\n';
}

// Appends one object of a JSON array and leaves the array's brackets to the caller. Each number
// carries its unit, taken from the row's own unit system, so rows in different systems can stand
// side by side.
void CUnitResultsJson::AppendRow(const UnitRow& row, const UnitResults& results, bool first, std::string& out) const {
  const bool read = row.given.empty();
  const int units = row.inputs.units;
  const auto value = [&out](const std::string& name, double number, const std::string& unit, bool more) {
    out += JsonString(name) + ": {\"value\": ";
    AppendNumber(number, out);
    out += ", \"unit\": " + JsonString(unit) + (more ? "}, " : "}");
  };
  // The comma goes before every row but the first, so nothing has to be removed after the last.
  out += first ? "\n " : ",\n ";
  out += "{\"line\": " + std::to_string(row.line) + ", \"name\": " + JsonString(row.name);
  if (read) {
    out += std::string(", \"application\": \"") + ApplicationWord(row.inputs.application) + "\", \"units\": \"" +
           UnitSystemWord(units) + "\", \"inputs\": {";
    for (std::size_t i = 0; i < std::size(kInputColumns); ++i)
      value(kInputNames[i], InputValue(row.inputs, kInputColumns[i]), InputColumnUnit(kInputColumns[i], units),
            i + 1 < std::size(kInputColumns));
    out += "}";
  } else {
    out += ", \"application\": " + JsonString(Given(row, TableColumn::kApplication)) +
           ", \"units\": " + JsonString(Given(row, TableColumn::kUnits)) + ", \"inputs\": null, \"given\": {";
    for (std::size_t i = 0; i < std::size(kInputColumns); ++i)
      out += (i ? ", " : "") + JsonString(kInputNames[i]) + ": " + JsonString(Given(row, kInputSources[i]));
    // sig3max is not among the input columns, so the loop above does not reach it and it is added
    // by name.
    out += ", \"sig3max\": " + JsonString(Given(row, TableColumn::kSig3max)) + "}";
  }
  // A refused row has NaN for its results, which JSON cannot express, so it gets null in their
  // place.
  if (row.status.empty()) {
    out += ", \"results\": {";
    for (int r = 0; r < kResultCount; ++r)
      value(kResultNames[r], results[static_cast<std::size_t>(r)], ResultColumnUnit(static_cast<Result>(r), units),
            r + 1 < kResultCount);
    out += "}";
  } else {
    out += ", \"results\": null";
  }
  out += ", \"columns\": {";
  // Names are looked up by the position of the text, so a row must not pass on more texts than the
  // header has names.
  for (std::size_t p = 0; p < row.passed.size(); ++p)
    out += (p ? ", " : "") + JsonString(header_.passNames[p]) + ": " + JsonString(row.passed[p]);
  out += "}, \"status\": " + JsonString(row.status) + "}";
}

std::optional<UnitResultsKind> UnitResultsKindOf(const std::string& path) {
  // Looking for either character finds a dot only in the last part of the path: "runs.v2/table"
  // stops at the slash and has no kind, while "runs/table.CSV" is CSV.
  const std::size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return std::nullopt;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (extension == "csv") return UnitResultsKind::kCsv;
  if (extension == "json") return UnitResultsKind::kJson;
  if (extension == "xlsx") return UnitResultsKind::kXlsx;
  return std::nullopt;
}
