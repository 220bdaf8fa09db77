// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CXlsxReport.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstddef>

namespace {

// libxlsxwriter places and sizes charts in pixels at 96 per inch; a chart it
// makes is 480 by 288 pixels before scaling.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultChartWidth = 480.0;
constexpr double kDefaultChartHeight = 288.0;

// The ranges count rows and columns from 1 and libxlsxwriter from 0, so A1 is (0, 0) there. Both
// library types are unsigned, so a row or column of 0 would wrap to a huge index; the ranges are
// checked with OnSheet before they get here.
lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
lxw_col_t Col(int col) { return static_cast<lxw_col_t>(col - 1); }

}  // namespace

CXlsxReport::CXlsxReport(const std::string& path) : path_(path) {
  workbook_ = workbook_new(path_.c_str());
  // Without a name the library calls the first sheet "Sheet1". The workbook owns the worksheet, so
  // only the workbook is ever freed.
  if (workbook_) worksheet_ = workbook_add_worksheet(workbook_, nullptr);
  if (!workbook_ || !worksheet_) Fail("cannot create the workbook: out of memory");
}

CXlsxReport::~CXlsxReport() {
  // Close sets workbook_ to null on each path that frees it, so this frees only a workbook that
  // was never closed.
  if (workbook_) lxw_workbook_free(workbook_);
}

void CXlsxReport::Fail(const std::string& reason) {
  // Only the first reason is kept, and a non-empty error_ also serves as the flag that makes later
  // operations do nothing.
  if (error_.empty()) error_ = reason;
}

// The code comes as an int because the header declares only the library's structs, not its
// lxw_error enum.
void CXlsxReport::Check(int lxwError, const char* what, const CCellRange& range) {
  if (lxwError != LXW_NO_ERROR)
    Fail(std::string("cannot write ") + what + " " + RangeName(range) + ": " +
         lxw_strerror(static_cast<lxw_error>(lxwError)));
}

bool CXlsxReport::Usable(const CCellRange& range, const char* what) {
  // An earlier failure ends the operation quietly, so its reason stays the one that Close reports.
  if (!error_.empty()) return false;
  if (!OnSheet(range)) {
    Fail(std::string("cannot write ") + what + ": the range (" + std::to_string(range.row1) + "," +
         std::to_string(range.col1) + ")-(" + std::to_string(range.row2) + "," + std::to_string(range.col2) +
         ") lies outside the worksheet");
    return false;
  }
  return true;
}

void CXlsxReport::WriteText(const CCellRange& range, const std::string& text) {
  if (!Usable(range, "text")) return;
  // Both loops test error_, so a failed cell stops the whole range at once; each cell is checked
  // under its own name, so the message tells which one failed.
  for (int r = range.row1; r <= range.row2 && error_.empty(); ++r)
    for (int c = range.col1; c <= range.col2 && error_.empty(); ++c)
      Check(worksheet_write_string(worksheet_, Row(r), Col(c), text.c_str(), nullptr), "text",
            CCellRange::Cell(r, c));
}

void CXlsxReport::WriteNumberCells(const CCellRange& range, const std::string&, double value) {
  if (!Usable(range, "a number")) return;
  for (int r = range.row1; r <= range.row2 && error_.empty(); ++r)
    for (int c = range.col1; c <= range.col2 && error_.empty(); ++c)
      Check(worksheet_write_number(worksheet_, Row(r), Col(c), value, nullptr), "a number",
            CCellRange::Cell(r, c));
}

void CXlsxReport::WriteBlockValues(const CCellRange& range, const std::vector<double>& values) {
  if (!Usable(range, "a table")) return;
  const std::size_t cols = static_cast<std::size_t>(range.Cols());
  // BeginBlock leaves the buffer empty for a range on the sheet that exceeds its cell limit. The
  // sizes then differ, and this test also keeps values[i] below within bounds.
  if (values.size() != static_cast<std::size_t>(range.Rows()) * cols) {
    Fail("cannot write the table " + RangeName(range) + ": too many cells");
    return;
  }
  std::size_t i = 0;
  for (int r = range.row1; r <= range.row2 && error_.empty(); ++r) {
    // i advances together with c and is not reset between rows, which matches the row-after-row
    // order of the buffer.
    for (int c = range.col1; c <= range.col2 && error_.empty(); ++c, ++i) {
      const double v = values[i];
      if (std::isfinite(v)) {
        Check(worksheet_write_number(worksheet_, Row(r), Col(c), v, nullptr), "a number", CCellRange::Cell(r, c));
      } else {
        // The file format has no infinities or NaN in number cells; keep what
        // "%g" shows for them, as text.
        const char* text = std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf";
        Check(worksheet_write_string(worksheet_, Row(r), Col(c), text, nullptr), "text", CCellRange::Cell(r, c));
      }
    }
  }
}

void CXlsxReport::AddChart(const ChartDrawing& drawing) {
  if (!error_.empty()) return;
  // All ranges are checked before the workbook is given a chart, so a refused drawing leaves no
  // half-made chart in it.
  for (const ChartSeries& s : drawing.series) {
    if (!OnSheet(s.x) || !OnSheet(s.y) || (s.nameFromCell && !OnSheet(s.nameCell))) {
      Fail("cannot add the chart \"" + drawing.title + "\": its data lie outside the worksheet");
      return;
    }
  }
  lxw_chart* chart = workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
  if (!chart) {
    Fail("cannot add the chart \"" + drawing.title + "\": out of memory");
    return;
  }
  const char* sheet = worksheet_->name;
  for (const ChartSeries& s : drawing.series) {
    // The series starts without ranges; they are set below from row and column numbers, so no
    // formula strings have to be built.
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    if (!series) {
      Fail("cannot add a series to the chart \"" + drawing.title + "\"");
      return;
    }
    chart_series_set_categories(series, sheet, Row(s.x.row1), Col(s.x.col1), Row(s.x.row2), Col(s.x.col2));
    chart_series_set_values(series, sheet, Row(s.y.row1), Col(s.y.col1), Row(s.y.row2), Col(s.y.col2));
    if (s.nameFromCell)
      chart_series_set_name_range(series, sheet, Row(s.nameCell.row1), Col(s.nameCell.col1));
    else if (!s.name.empty())
      chart_series_set_name(series, s.name.c_str());
  }
  if (!drawing.title.empty()) chart_title_set_name(chart, drawing.title.c_str());
  if (!drawing.xTitle.empty()) chart_axis_set_name(chart->x_axis, drawing.xTitle.c_str());
  if (!drawing.yTitle.empty()) chart_axis_set_name(chart->y_axis, drawing.yTitle.c_str());
  // The library puts a legend at the right by default, so a chart without one has to ask for that.
  chart_legend_set_position(chart, drawing.legendAtBottom ? LXW_CHART_LEGEND_BOTTOM : LXW_CHART_LEGEND_NONE);

  const ChartPlacement& p = drawing.placement;
  lxw_chart_options options = {};
  // Offsets are whole pixels: 150 points become 200, and a top of 295 points becomes 393.33,
  // rounded to 393.
  options.x_offset = static_cast<int32_t>(std::lround(p.left * kPixelsPerPoint));
  options.y_offset = static_cast<int32_t>(std::lround(p.top * kPixelsPerPoint));
  // Size is given as a factor of the default chart: 350 points are 466.67 pixels, a scale of about
  // 0.972, and 250 points are 333.33 pixels, about 1.157.
  options.x_scale = p.width * kPixelsPerPoint / kDefaultChartWidth;
  options.y_scale = p.height * kPixelsPerPoint / kDefaultChartHeight;
  // Anchoring at the first cell makes the offsets count from the sheet's top-left corner, as
  // ChartPlacement means them.
  Check(worksheet_insert_chart_opt(worksheet_, 0, 0, chart, &options), "the chart", CCellRange::Cell(1, 1));
}

bool CXlsxReport::Close(std::string& error) {
  if (!workbook_) {
    // After a failed earlier operation a second Close repeats that reason.
    error = error_.empty() ? "the workbook is already closed" : error_;
    return false;
  }
  if (!error_.empty()) {
    // The workbook is freed without being closed, so an incomplete report never becomes a file.
    lxw_workbook_free(workbook_);
    workbook_ = nullptr;
    error = error_;
    return false;
  }
  // Library calls do not reset errno, so it is cleared first and copied right after the close,
  // before building the message can change it.
  errno = 0;
  const lxw_error result = workbook_close(workbook_);
  const int systemError = errno;
  // workbook_close frees the workbook even when it fails, so the pointer must be dropped before
  // the result is looked at.
  workbook_ = nullptr;
  if (result != LXW_NO_ERROR) {
    error = "cannot write " + path_ + ": " + lxw_strerror(result);
    if (systemError != 0) error += std::string(" (") + std::strerror(systemError) + ")";
    return false;
  }
  return true;
}
