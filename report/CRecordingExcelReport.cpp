// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CRecordingExcelReport.h"

// Keeps each driver call in memory and adds one log line for it, so the log gives the order across
// cells, blocks and charts. Single texts and numbers go into a map by row and column, where a
// later write replaces an earlier one. Blocks are kept apart, so Cell finds nothing where only a
// block was written.
void CRecordingExcelReport::Store(const CCellRange& range, const RecordedCell& cell, const char* what) {
  log_.push_back(std::string(what) + " " + RangeName(range));
  for (int r = range.row1; r <= range.row2; ++r)
    for (int c = range.col1; c <= range.col2; ++c) cells_[{r, c}] = cell;
}

void CRecordingExcelReport::WriteText(const CCellRange& range, const std::string& text) {
  RecordedCell cell;
  cell.text = text;
  Store(range, cell, "text");
}

void CRecordingExcelReport::WriteNumberCells(const CCellRange& range, const std::string& text, double value) {
  RecordedCell cell;
  cell.isNumber = true;
  cell.text = text;
  cell.value = value;
  Store(range, cell, "number");
}

void CRecordingExcelReport::WriteBlockValues(const CCellRange& range, const std::vector<double>& values) {
  log_.push_back("block " + RangeName(range));
  blocks_.push_back(RecordedBlock{range, values});
}

void CRecordingExcelReport::AddChart(const ChartDrawing& chart) {
  charts_.push_back(chart);
  // The chart is stored first, so the size is its 1-based number.
  log_.push_back("chart " + std::to_string(charts_.size()));
}

const RecordedCell* CRecordingExcelReport::Cell(int row, int col) const {
  const auto it = cells_.find({row, col});
  return it == cells_.end() ? nullptr : &it->second;
}
