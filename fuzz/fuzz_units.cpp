// SPDX-License-Identifier: GPL-3.0-or-later
// The units table reader and the results writers on arbitrary bytes: every
// row read is written as CSV and JSON, and no row may claim more fields than
// the bytes could hold.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "batch/UnitAnalysis.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (bool decimalComma : {false, true}) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    UnitsTable table;
    std::string error;
    if (!ReadUnitsTable(in, decimalComma, table, error)) continue;
    // Each row needs at least its line end.
    if (table.rows.size() > size) __builtin_trap();
    CUnitResultsCsv csv(table.header, std::nullopt);
    const CUnitResultsJson json(table.header);
    std::string text = csv.Header();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      UnitRow& row = table.rows[i];
      UnitResults results{};
      if (row.status.empty()) row.status = AnalyseUnit(row.inputs, results);
      csv.AppendRow(row, results, text);
      json.AppendRow(row, results, i == 0, text);
    }
  }
  return 0;
}
