// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle of worksheet cells, 1-based like a spreadsheet's own rows and
// columns, and the A1-style names that address it.

#include <string>

struct CCellRange {
  int row1 = 1, col1 = 1;  // top-left cell
  int row2 = 1, col2 = 1;  // bottom-right cell

  CCellRange() = default;
  CCellRange(int r1, int c1, int r2, int c2) : row1(r1), col1(c1), row2(r2), col2(c2) {}
  static CCellRange Cell(int row, int col) { return CCellRange(row, col, row, col); }

  int Rows() const { return row2 - row1 + 1; }
  int Cols() const { return col2 - col1 + 1; }
  bool operator==(const CCellRange& o) const {
    return row1 == o.row1 && col1 == o.col1 && row2 == o.row2 && col2 == o.col2;
  }
};

// The size of a worksheet in the .xlsx format.
constexpr int kSheetRows = 1048576;
constexpr int kSheetCols = 16384;

// True when the range is the right way round and lies within the worksheet.
bool OnSheet(const CCellRange& range);

// "A1"-style name: one letter for columns 1 to 26, two letters for 27 to 702
// ("AA" to "ZZ"). Columns outside 1..702 have no name here: the result is empty.
std::string CellName(int row, int col);

// "B3:E7", or the single name when the range is one cell.
std::string RangeName(const CCellRange& range);
