// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CLabClipboardText.h"

#include <algorithm>
#include <string>

#include "labdata/CLabDataTable.h"

namespace {

bool IsSeparator(char c) { return c == '\t' || c == ','; }

// The blanks a cell is trimmed of: the C locale's white space, so a carriage
// return left by a CR LF line end goes too.
bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(std::string_view cell) {
  size_t begin = 0;
  size_t end = cell.size();
  while (begin < end && IsBlank(cell[begin])) ++begin;
  while (end > begin && IsBlank(cell[end - 1])) --end;
  return std::string(cell.substr(begin, end - begin));
}

}  // namespace

long long CLabClipboardText::CountLines(std::string_view text) {
  const long long feeds = static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
  // A last line without a line feed counts too, unless it is blank: the
  // grid's own Copy ends so, and pasting it back must not lose its last test.
  const std::string_view last = text.substr(text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1);
  const bool lastHasText = std::any_of(last.begin(), last.end(), [](char c) { return !IsBlank(c) && c != '\t' && c != ','; });
  return feeds + (lastHasText ? 1 : 0);
}

std::string CLabClipboardText::CopyText(const CLabDataTable& table, int firstRow, int lastRow, int firstColumn,
                                        int lastColumn) {
  // Only the text columns are copied: the Use check has no text.
  lastColumn = std::min(lastColumn, CLabDataTable::kTextColumns - 1);
  std::string out;
  if (firstColumn > lastColumn) return out;
  for (int r = firstRow; r <= lastRow; ++r) {
    if (r > firstRow) out += "\r\n";
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (c > firstColumn) out += '\t';
      const std::string& text = table.Text(r, c);
      out += text.empty() ? std::string(" ") : text;
    }
  }
  return out;
}

CLabClipboardText::Block CLabClipboardText::Paste(std::string_view text, CLabDataTable& table, int row,
                                                  int column) {
  Block block;
  if (row < 0 || column < 0 || column >= CLabDataTable::kTextColumns) return block;
  block.firstRow = row;
  block.firstColumn = column;
  block.lastColumn = column;

  const int rows = table.Rows();
  size_t pos = 0;
  for (int r = row; r < rows; ++r) {
    const size_t end = text.find('\n', pos);
    const bool last = end == std::string_view::npos;
    const std::string_view line = text.substr(pos, last ? std::string_view::npos : end - pos);
    // The text after the final line feed is no line of its own.
    if (last && line.empty()) break;

    int c = column;
    size_t i = 0;
    while (c < CLabDataTable::kTextColumns) {
      while (i < line.size() && IsSeparator(line[i])) ++i;
      if (i >= line.size()) break;
      const size_t start = i;
      while (i < line.size() && !IsSeparator(line[i])) ++i;
      table.PutText(r, c++, Trimmed(line.substr(start, i - start)));
    }
    if (c == column) table.PutText(r, column, std::string());  // a line with no cell empties the first
    block.lastRow = r;
    block.lastColumn = std::max(block.lastColumn, c - 1);
    if (last) break;
    pos = end + 1;
  }
  if (block.IsEmpty()) return Block();
  table.CellsChanged(block.firstRow, block.lastRow, block.firstColumn, block.lastColumn);
  return block;
}
