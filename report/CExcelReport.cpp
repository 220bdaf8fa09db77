// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CExcelReport.h"

#include <cmath>
#include <cstddef>

#include "model/CNumericLocale.h"

namespace {

// A block buffer beyond this many cells is refused rather than allocated; the
// report's largest tables are a few columns of at most a sheet's rows.
constexpr long long kMaxBlockCells = 1LL << 24;

// "%12g" pads on the left, so only leading blanks need to go; a text of blanks alone comes back
// empty.
std::string Trimmed(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void CExcelReport::WriteNumber(const CCellRange& range, double value) {
  // The value is formatted first and read back from that text, so the cell holds the rounded
  // number: 1234567 becomes " 1.23457e+06" and is stored as 1234570.
  const std::string text = FormatC("%12g", value);
  double parsed = 0;
  // A successful scan is not enough, because "inf" and "nan" can be read as doubles too; isfinite
  // sends those to the text branch.
  if (ScanC(text.c_str(), "%lg", &parsed) == 1 && std::isfinite(parsed)) {
    WriteNumberCells(range, text, parsed);
  } else {
    // A spreadsheet keeps "inf" or "nan" as text; a number cell cannot hold it.
    WriteText(range, Trimmed(text));
  }
}

void CExcelReport::BeginBlock(const CCellRange& range) {
  blockRange_ = range;
  blockOpen_ = true;
  block_.clear();
  // A range off the sheet or over the limit leaves the buffer empty but the block open:
  // SetBlockValue then ignores its values, and WriteBlock still hands the range to the driver,
  // which can report it. The product is taken in long long because it could overflow an int.
  if (OnSheet(range) && static_cast<long long>(range.Rows()) * range.Cols() <= kMaxBlockCells)
    block_.assign(static_cast<std::size_t>(range.Rows()) * static_cast<std::size_t>(range.Cols()), 0.0);
}

void CExcelReport::SetBlockValue(double value, int row, int col) {
  if (block_.empty() || row < 0 || col < 0 || row >= blockRange_.Rows() || col >= blockRange_.Cols()) return;
  // Values lie row after row: with 5 columns, row 2 and column 3 give index 2 * 5 + 3 = 13.
  block_[static_cast<std::size_t>(row) * static_cast<std::size_t>(blockRange_.Cols()) + static_cast<std::size_t>(col)] =
      value;
}

void CExcelReport::WriteBlock() {
  if (!blockOpen_) return;
  WriteBlockValues(blockRange_, block_);
  blockOpen_ = false;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<double>().swap(block_);
}

ChartPlacement CExcelReport::PlacementAfter(int chartsOnSheet) {
  // The offset is truncated toward zero to whole points; for the counts that
  // occur it is 275 points a chart.
  const long long t = static_cast<long long>(chartsOnSheet * 250 * -1.1);
  ChartPlacement p;
  p.left = 150.0;
  // t is zero or negative, so subtracting it moves the chart down: with one chart on the sheet t
  // is -275 and the top is 295.
  p.top = static_cast<double>(20 - t);
  p.width = 350.0;
  p.height = 250.0;
  return p;
}

void CExcelReport::PlaceChart(ChartDrawing& chart, const ChartRequest& request) {
  // charts_ must still count only the earlier charts here, which is why both callers raise it
  // after AddChart.
  chart.placement = PlacementAfter(charts_);
  chart.title = request.title;
  chart.xTitle = request.xTitle;
  chart.yTitle = request.yTitle;
}

void CExcelReport::AddLabeledChart(const ChartRequest& request) {
  if (request.ranges.empty()) return;
  const CCellRange& r = request.ranges.front();
  ChartDrawing chart;
  PlaceChart(chart, request);
  ChartSeries series;
  // The label row is left out of the data: for D24:E27, x is D25:D27, y is E25:E27 and the name
  // comes from E24.
  series.x = CCellRange(r.row1 + 1, r.col1, r.row2, r.col1);
  series.y = CCellRange(r.row1 + 1, r.col1 + 1, r.row2, r.col1 + 1);
  series.nameFromCell = true;
  series.nameCell = CCellRange::Cell(r.row1, r.col1 + 1);
  chart.series.push_back(series);
  AddChart(chart);
  ++charts_;
}

void CExcelReport::AddSeriesChart(const ChartRequest& request) {
  if (request.ranges.empty() || request.ranges.size() != request.names.size()) return;
  ChartDrawing chart;
  PlaceChart(chart, request);
  const bool named = request.ranges.size() > 1;
  for (std::size_t i = 0; i < request.ranges.size(); ++i) {
    const CCellRange& r = request.ranges[i];
    ChartSeries series;
    series.x = CCellRange(r.row1, r.col1, r.row2, r.col1);
    series.y = CCellRange(r.row1, r.col1 + 1, r.row2, r.col1 + 1);
    if (named) series.name = request.names[i];
    chart.series.push_back(series);
  }
  chart.legendAtBottom = named;
  AddChart(chart);
  ++charts_;
}
