// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/UnitResultsXlsx.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

#include "batch/UnitResultsText.h"

namespace {

// Builds the workbook with libxlsxwriter: a sheet of cells and a sheet of two line charts drawn
// from them. WriteUnitResultsXlsx takes each row's fields from UnitResultCells and hands them to a
// Writer, which keeps the first error and skips the calls after it. ResultChart then refers to the
// written cells by formula, so the header must stay in the first row and the results must start at
// kFirstResultColumn. The book is released once, by workbook_close or by lxw_workbook_free.
constexpr char kTableSheet[] = "Units";
constexpr char kChartSheet[] = "Chart";
// The longest text a cell holds.
constexpr std::size_t kCellText = 32767;

// A text cut to what a cell holds, at a character boundary.
std::string CellText(const std::string& text) {
  if (text.size() <= kCellText) return text;
  // text[n] is the first byte dropped; while it continues a character the cut moves back, so a
  // three-byte character starting at 32766 is left out whole.
  std::size_t n = kCellText;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;
  return text.substr(0, n);
}

// The first failure of a sequence of calls; the later ones are skipped.
struct Writer {
  lxw_worksheet* sheet;
  lxw_error error = LXW_NO_ERROR;
  void Text(lxw_row_t row, lxw_col_t col, const std::string& text, lxw_format* format = nullptr) {
    if (error == LXW_NO_ERROR && !text.empty())
      error = worksheet_write_string(sheet, row, col, CellText(text).c_str(), format);
  }
  void Number(lxw_row_t row, lxw_col_t col, double value) {
    if (error == LXW_NO_ERROR) error = worksheet_write_number(sheet, row, col, value, nullptr);
  }
};

std::string ColumnName(int col) {
  std::string name;
  // The letters have no zero, hence the - 1 in both places: column 27 becomes 28 and gives 'B',
  // then 27 / 26 = 1 gives 'A', so "AB".
  for (++col; col > 0; col = (col - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
  return name;
}

// A line chart of one result column against the rows.
lxw_chart* ResultChart(lxw_workbook* book, Result result, int rows, bool named, const std::string& title) {
  lxw_chart* chart = workbook_add_chart(book, LXW_CHART_LINE);
  if (!chart) return nullptr;
  // Sheet rows count from 1 and the header takes the first, so 3 rows of data lie in $2 to $4.
  const std::string last = std::to_string(rows + 1);
  const std::string column = ColumnName(kFirstResultColumn + static_cast<int>(result));
  const std::string values = std::string("=") + kTableSheet + "!$" + column + "$2:$" + column + "$" + last;
  const std::string categories = std::string("=") + kTableSheet + "!$A$2:$A$" + last;
  // Without a name column the series gets no categories and its points are just numbered.
  lxw_chart_series* series = chart_add_series(chart, named ? categories.c_str() : nullptr, values.c_str());
  if (!series) return nullptr;
  chart_series_set_name(series, title.c_str());
  chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
  chart_title_set_name(chart, title.c_str());
  chart_axis_set_name(chart->x_axis, "Unit");
  chart_axis_set_name(chart->y_axis, title.c_str());
  chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
  return chart;
}

}  // namespace

bool WriteUnitResultsXlsx(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                          std::optional<int> tableUnits, std::string& error) {
  if (table.rows.size() > kUnitsSheetRows) {
    error = "the table has " + std::to_string(table.rows.size()) + " rows; a sheet holds " +
            std::to_string(kUnitsSheetRows);
    return false;
  }
  lxw_workbook* book = workbook_new(path.c_str());
  lxw_worksheet* sheet = book ? workbook_add_worksheet(book, kTableSheet) : nullptr;
  lxw_worksheet* chartSheet = sheet ? workbook_add_worksheet(book, kChartSheet) : nullptr;
  lxw_format* bold = chartSheet ? workbook_add_format(book) : nullptr;
  // Each step above runs only if the one before it succeeded, so this one test covers all four.
  if (!bold) {
    if (book) lxw_workbook_free(book);
    error = "cannot make the workbook: out of memory";
    return false;
  }
  format_set_bold(bold);
  Writer w{sheet};
  const std::vector<std::string> names = UnitResultsColumns(table.header, tableUnits);
  for (std::size_t c = 0; c < names.size(); ++c) w.Text(0, static_cast<lxw_col_t>(c), names[c], bold);
  worksheet_freeze_panes(sheet, 1, 0);

  // Each row as the CSV has it: numbers where the row was read, texts where not.
  std::vector<ResultCell> cells;
  for (std::size_t i = 0; i < table.rows.size() && w.error == LXW_NO_ERROR; ++i) {
    // results needs an entry for every row, refused ones included, in the order of the rows.
    UnitResultCells(table.rows[i], results[i], cells);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const lxw_row_t r = static_cast<lxw_row_t>(i + 1);
      if (cells[c].kind == ResultCell::kNumber) w.Number(r, static_cast<lxw_col_t>(c), cells[c].number);
      else if (cells[c].kind == ResultCell::kText)
        w.Text(r, static_cast<lxw_col_t>(c), std::string(cells[c].text, cells[c].size));
    }
  }
  const int rows = static_cast<int>(table.rows.size());
  const bool named = table.header.Has(TableColumn::kName);
  constexpr double kChartScale = 2.0;  // 960 by 576 pixels each
  const Result charted[] = {Result::kC, Result::kPhi};
  // With no rows the range would run backwards, from $2 to $1.
  for (int k = 0; k < 2 && w.error == LXW_NO_ERROR && rows > 0; ++k) {
    const std::string title = names[static_cast<std::size_t>(kFirstResultColumn + static_cast<int>(charted[k]))];
    lxw_chart* chart = ResultChart(book, charted[k], rows, named, title);
    if (!chart) {
      w.error = LXW_ERROR_MEMORY_MALLOC_FAILED;
      break;
    }
    lxw_chart_options options = {};
    options.x_scale = kChartScale;
    options.y_scale = kChartScale;
    // Sheet rows are 20 pixels high by default, so 30 of them hold the 576 pixels of the first
    // chart and the second does not cover it.
    w.error = worksheet_insert_chart_opt(chartSheet, static_cast<lxw_row_t>(1 + 30 * k), 1, chart, &options);
  }
  errno = 0;
  // workbook_close frees the book even when it fails, so the book is freed by hand only when an
  // earlier error kept this call from being made.
  const lxw_error closed = w.error == LXW_NO_ERROR ? workbook_close(book) : LXW_NO_ERROR;
  if (w.error != LXW_NO_ERROR) lxw_workbook_free(book);
  const lxw_error result = w.error != LXW_NO_ERROR ? w.error : closed;
  if (result != LXW_NO_ERROR) {
    error = "cannot write " + path + ": " + lxw_strerror(result);
    return false;
  }
  return true;
}
