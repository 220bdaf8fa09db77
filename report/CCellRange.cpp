// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CCellRange.h"

#include "model/CNumericLocale.h"

// Spells cells and ranges as A1-style names, both through CellName, and separately tests a range
// against the sheet's limits.
std::string CellName(int row, int col) {
  if (col < 1 || col > 702) return std::string();
  if (col < 27) return FormatC("%c%d", 65 + (col - 1) % 26, row);
  // From column 27 the quotient starts at 1, hence base 64: column 28 gives 65 and 66, "AB".
  return FormatC("%c%c%d", 64 + (col - 1) / 26, 65 + (col - 1) % 26, row);
}

std::string RangeName(const CCellRange& range) {
  const std::string first = CellName(range.row1, range.col1);
  if (range.row1 == range.row2 && range.col1 == range.col2) return first;
  return first + ":" + CellName(range.row2, range.col2);
}

bool OnSheet(const CCellRange& r) {
  return r.row1 >= 1 && r.col1 >= 1 && r.row2 >= r.row1 && r.col2 >= r.col1 && r.row2 <= kSheetRows &&
         r.col2 <= kSheetCols;
}
