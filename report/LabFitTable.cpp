// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LabFitTable.h"

#include "model/LabFitStatistics.h"

// Turns the statistics of one fit into an ordered list of rows, which the value table and the
// tab-separated text both walk, so a row added to LabFitRows reaches both. Test indices count from
// 0 in the statistics and are written from 1: {2, 6} becomes "3, 7".
std::string LabTestNumbersText(const std::vector<int>& indices) {
  if (indices.empty()) return "none";
  std::string text;
  for (const int i : indices) text += (text.empty() ? "" : ", ") + std::to_string(i + 1);
  return text;
}

std::vector<LabFitRow> LabFitRows(const LabFitStatistics& s, const std::string& stressUnit) {
  std::vector<LabFitRow> rows;
  // Rows are filled by position, so the arguments must follow the member order of LabFitRow. The
  // name and label are kept as bare pointers, which is why they have to be string literals or live
  // as long as the rows.
  auto number = [&rows](const char* name, const char* label, double value, const std::string& unit) {
    rows.push_back({name, label, false, value, std::string(), unit});
  };
  auto text = [&rows](const char* name, const char* label, const std::string& value) {
    rows.push_back({name, label, true, 0, value, std::string()});
  };
  number("n", "Tests used", s.n, "");
  number("r2", "r\xC2\xB2 of (sig1-sig3)\xC2\xB2 on sig3", s.r2, "");
  number("rmse", "RMS deviation of sig1", s.rmse, stressUnit);
  // The number of rows varies: 8 with both ranges, 6 when sigci is known, 5 without ranges. Look a
  // row up by name, not by position.
  if (s.hasRanges) {
    number("mi_low", "mi 95 % range, low", s.miRange.low, "");
    number("mi_high", "mi 95 % range, high", s.miRange.high, "");
    if (!s.sigciKnown) {
      number("sigci_low", "sigci 95 % range, low", s.sigciRange.low, stressUnit);
      number("sigci_high", "sigci 95 % range, high", s.sigciRange.high, stressUnit);
    }
  } else {
    text("ranges", "95 % ranges", "none: " + s.noRangeReason);
  }
  text("outliers", "Possible outliers", LabTestNumbersText(s.outliers));
  return rows;
}

ValueTable LabFitValueTable(const LabFitStatistics& s, const std::string& stressUnit) {
  ValueTable table;
  table.Add("mi", s.mi, "");
  table.Add("sigci", s.sigci, stressUnit);
  for (const LabFitRow& row : LabFitRows(s, stressUnit)) {
    // A text row carries the number 0 only as a filler, so isText has to be tested before either
    // member is used.
    if (row.isText)
      table.AddText(row.name, row.text);
    else
      table.Add(row.name, row.number, row.unit);
  }
  return table;
}

std::string LabFitRowsText(const LabFitStatistics& s, const std::string& stressUnit) {
  std::string text;
  for (const LabFitRow& row : LabFitRows(s, stressUnit))
    text += std::string(row.name) + "\t" + (row.isText ? row.text : ShortestNumber(row.number)) + "\n";
  return text;
}
