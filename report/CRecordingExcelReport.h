// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet driver that keeps what it is asked to write, for tests of the
// workbook layout: the cells with their texts or numbers, the blocks, the
// charts, and the order of the operations.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "report/CExcelReport.h"

struct RecordedCell {
  bool isNumber = false;
  std::string text;  // the text written, or the "%12g" form of the number
  double value = 0;  // the number, when isNumber
};

struct RecordedBlock {
  CCellRange range;
  std::vector<double> values;  // row after row

  double At(int row, int col) const {
    return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(range.Cols()) +
                  static_cast<std::size_t>(col)];
  }
};

class CRecordingExcelReport : public CExcelReport {
 public:
  void WriteText(const CCellRange& range, const std::string& text) override;

  // The cell at (row, col), or nullptr when nothing was written there.
  const RecordedCell* Cell(int row, int col) const;
  const std::map<std::pair<int, int>, RecordedCell>& Cells() const { return cells_; }
  const std::vector<RecordedBlock>& Blocks() const { return blocks_; }
  const std::vector<ChartDrawing>& Charts() const { return charts_; }
  // One line per operation: "text B2", "number D3", "block C24:E123", "chart 1".
  const std::vector<std::string>& Log() const { return log_; }

 protected:
  void WriteNumberCells(const CCellRange& range, const std::string& text, double value) override;
  void WriteBlockValues(const CCellRange& range, const std::vector<double>& values) override;
  void AddChart(const ChartDrawing& chart) override;

 private:
  void Store(const CCellRange& range, const RecordedCell& cell, const char* what);

  std::map<std::pair<int, int>, RecordedCell> cells_;
  std::vector<RecordedBlock> blocks_;
  std::vector<ChartDrawing> charts_;
  std::vector<std::string> log_;
};
