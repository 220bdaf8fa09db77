// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spreadsheet driver of the data report. It knows cells, blocks of numbers
// and scatter charts, and nothing of rock mechanics; the workbook layout
// (ExcelExport.h) uses only these operations, so it can run against a
// recording driver in tests and against the .xlsx writer for users.
//
// The rules every driver shares live here: the "%12g" form of single numbers,
// the block buffer, where charts stand and what series and legend a chart gets.
// Drivers implement the protected primitives.

#include <string>
#include <vector>

#include "report/CCellRange.h"
#include "report/ChartRequest.h"

class CExcelReport {
 public:
  CExcelReport() = default;
  virtual ~CExcelReport() = default;
  CExcelReport(const CExcelReport&) = delete;
  CExcelReport& operator=(const CExcelReport&) = delete;

  // Every cell of the range holds the text.
  virtual void WriteText(const CCellRange& range, const std::string& text) = 0;

  // Formats the value with "%12g" (six significant digits, right-aligned in
  // twelve characters) and writes a number cell holding the value of that text,
  // which is what a spreadsheet makes of the text. A text that is no finite
  // number ("inf", "nan") is written as text, without the padding blanks.
  void WriteNumber(const CCellRange& range, double value);

  // A buffer of the range's size, all 0; SetBlockValue stores values by
  // zero-based row and column (outside the buffer: ignored); WriteBlock writes
  // the whole buffer at once as full doubles and releases it.
  void BeginBlock(const CCellRange& range);
  void SetBlockValue(double value, int row, int col);
  void WriteBlock();

  // A chart of one two-column range whose first row holds labels: x values
  // from the first column, y values from the second, the series named by the
  // second column's label; no legend.
  void AddLabeledChart(const ChartRequest& request);
  // A chart with one series per two-column range. With two or more ranges each
  // series takes its name and the legend stands at the bottom; one range gives
  // an unnamed series and no legend. Nothing at all is added when there are no
  // ranges or the number of names differs from the number of ranges.
  void AddSeriesChart(const ChartRequest& request);

  // Charts stand in one column 150 points from the left, 350 by 250 points,
  // stacked down the sheet: the n-th chart already on the sheet (0-based) puts
  // the next one at top 20, 295, 570, ... points.
  static ChartPlacement PlacementAfter(int chartsOnSheet);
  int ChartCount() const { return charts_; }

 protected:
  // A number cell; text is the "%12g" form the value was read from.
  virtual void WriteNumberCells(const CCellRange& range, const std::string& text, double value) = 0;
  // The block's values row after row (range.Rows() x range.Cols()); empty when
  // the range had no cells.
  virtual void WriteBlockValues(const CCellRange& range, const std::vector<double>& values) = 0;
  virtual void AddChart(const ChartDrawing& chart) = 0;

 private:
  void PlaceChart(ChartDrawing& chart, const ChartRequest& request);

  CCellRange blockRange_;
  std::vector<double> block_;
  bool blockOpen_ = false;
  int charts_ = 0;
};
