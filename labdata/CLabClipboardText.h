// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab data grid's clipboard text, both ways.
//
// Copy: one line per row, the cells of a line separated by tabs, lines
// separated by CR LF with no line break after the last; an empty cell is
// written as one blank.
//
// Paste: lines end at line feeds; in a line, cells are separated by tabs or
// commas, and a run of separators counts as one (no empty cell is made, so the
// next value moves left); each cell is trimmed of blanks, a trailing carriage
// return included. Values go right from the target cell and down from its row;
// what falls outside the grid is dropped, and the grid never grows here. An
// empty line other than the last empties the first target cell of its row.
//
// The text is read in one pass and only the cells that land are kept, so a
// clipboard of any size costs memory for the grid's cells only.

#include <string>
#include <string_view>

class CLabDataTable;

class CLabClipboardText {
 public:
  // The rectangle of cells a paste wrote; empty when it wrote none.
  struct Block {
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;
    bool IsEmpty() const { return lastRow < firstRow || lastColumn < firstColumn; }
  };

  // The rows a paste can fill: the line feeds, and a last line without one
  // that holds more than blanks and separators.
  static long long CountLines(std::string_view text);

  // Rows firstRow..lastRow and the text columns of firstColumn..lastColumn in
  // the copy format; empty when none of them is a text column.
  static std::string CopyText(const CLabDataTable& table, int firstRow, int lastRow, int firstColumn,
                              int lastColumn);

  // Writes the text into the table with (row, column) as the target cell and
  // tells the views once about the block written.
  static Block Paste(std::string_view text, CLabDataTable& table, int row, int column);
};
