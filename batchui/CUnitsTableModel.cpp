// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchui/CUnitsTableModel.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "report/ResultFormats.h"
#include "settings/DisplaySettings.h"

namespace {

// The line column before the columns of the results.
constexpr int kLineColumn = 0;

// A cell as a sort key: numbers first, then texts, then empty cells.
struct SortKey {
  // A default key ranks as an empty cell, so a row that never gets a key assigned sorts after the
  // numbers and texts.
  int rank = 2;
  double number = 0;
  std::string_view text;
};

// A NaN compares false with everything and would break the strict ordering std::stable_sort needs,
// so it ranks as an empty cell. A text key only borrows the cell's characters and must not outlive
// them.
SortKey KeyOf(const ResultCell& cell) {
  if (cell.kind == ResultCell::kNumber && !std::isnan(cell.number)) return {0, cell.number, {}};
  if (cell.kind == ResultCell::kText) return {1, 0, std::string_view(cell.text, cell.size)};
  return {};
}

}  // namespace

CUnitsTableModel::CUnitsTableModel(const DisplaySettings* settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings) {
  if (QApplication::style()) refusedIcon_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

// SetHeader with an empty header drops the rows, results and counters but leaves hasHeader_ true.
// The second reset turns it off, which brings columnCount to 0 and makes Append ignore rows.
void CUnitsTableModel::Clear() {
  SetHeader(UnitsHeader());
  beginResetModel();
  hasHeader_ = false;
  endResetModel();
}

void CUnitsTableModel::SetHeader(const UnitsHeader& header) {
  beginResetModel();
  table_ = UnitsTable();
  table_.header = header;
  results_.clear();
  order_.clear();
  tableUnits_.reset();
  anyUnits_ = false;
  refused_ = 0;
  // No row has this index, so the next call of Cells builds afresh instead of returning cells of
  // the previous table.
  cellsRow_ = static_cast<std::size_t>(-1);
  hasHeader_ = true;
  columnNames_ = UnitResultsColumns(table_.header, std::nullopt);
  endResetModel();
}

// An empty `units` means the rows differ; anyUnits_ tells that apart from no units being known
// yet. The first call therefore goes through even when it passes an empty value equal to
// tableUnits_.
void CUnitsTableModel::SetTableUnits(std::optional<int> units) {
  if (units == tableUnits_ && anyUnits_) return;
  tableUnits_ = units;
  anyUnits_ = true;
  columnNames_ = UnitResultsColumns(table_.header, tableUnits_);
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// `results` needs an entry for each of `rows`, matched by position. An empty batch returns early
// because beginInsertRows cannot describe a range of no rows.
void CUnitsTableModel::Append(std::vector<UnitRow> rows, std::vector<UnitResults> results) {
  if (rows.empty() || !hasHeader_) return;
  const int first = rowCount();
  // The last row is inclusive: 3 rows added to 5 are announced as 5 to 7.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
  // The headers name a unit while every row read so far has one unit system.
  std::optional<int> units = anyUnits_ ? tableUnits_ : std::optional<int>();
  bool any = anyUnits_;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Taken before the row is pushed, so the size is the index the row is about to get.
    order_.push_back(table_.rows.size());
    if (!rows[i].status.empty()) ++refused_;
    // Only rows with an empty `given` count towards the common unit system. Systems 1, 1, 2 set 1,
    // keep it, then clear it; later rows cannot bring it back, since `any` is already true and
    // `units` is empty.
    if (rows[i].given.empty()) {
      if (!any) units = rows[i].inputs.units;
      else if (units && *units != rows[i].inputs.units) units.reset();
      any = true;
    }
    table_.rows.push_back(std::move(rows[i]));
    results_.push_back(results[i]);
  }
  endInsertRows();
  if (any) SetTableUnits(units);
}

int CUnitsTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int CUnitsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !hasHeader_ ? 0 : 1 + static_cast<int>(columnNames_.size());
}

const std::vector<ResultCell>& CUnitsTableModel::Cells(std::size_t tableRow) const {
  if (tableRow != cellsRow_) {
    UnitResultCells(table_.rows[tableRow], results_[tableRow], cells_);
    cellsRow_ = tableRow;
  }
  return cells_;
}

QString CUnitsTableModel::CellText(const ResultCell& cell, int column) const {
  if (cell.kind == ResultCell::kText) return QString::fromUtf8(cell.text, static_cast<qsizetype>(cell.size));
  if (cell.kind != ResultCell::kNumber) return QString();
  // Takes off the line column and the columns before the results. Numbers outside the result range
  // are shown with 'g' and 10 digits, so a third reads 0.3333333333.
  const int result = column - 1 - kFirstResultColumn;
  if (result >= 0 && result < kResultCount) {
    const int places = settings_ ? settings_->num_decimal_places : -1;
    return QString::fromStdString(FormatShownResult(static_cast<Result>(result), cell.number, places));
  }
  return QString::number(cell.number, 'g', 10);
}

QVariant CUnitsTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return QVariant();
  const std::size_t tableRow = TableRow(index.row());
  const UnitRow& row = table_.rows[tableRow];
  const bool refused = !row.status.empty();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: {
      if (column == kLineColumn) return QString::number(row.line);
      const std::vector<ResultCell>& cells = Cells(tableRow);
      // Cells do not include the line column, so view column 1 is cell 0.
      const auto cell = static_cast<std::size_t>(column - 1);
      return cell < cells.size() ? CellText(cells[cell], column) : QString();
    }
    case Qt::ToolTipRole:
      return refused ? QString::fromStdString(row.status) : QVariant();
    case Qt::BackgroundRole:
      return refused ? QVariant(QColor(255, 222, 214)) : QVariant();
    case Qt::ForegroundRole:
      // Dark text on the tint, whatever the palette.
      return refused ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::DecorationRole:
      return refused && column == StatusColumn() ? QVariant(refusedIcon_) : QVariant();
    case Qt::TextAlignmentRole: {
      if (column == kLineColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      const std::vector<ResultCell>& cells = Cells(tableRow);
      const auto cell = static_cast<std::size_t>(column - 1);
      const bool number = cell < cells.size() && cells[cell].kind == ResultCell::kNumber;
      return QVariant((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
      return QVariant();
  }
}

QVariant CUnitsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return QVariant();
  if (role == Qt::DisplayRole) {
    if (section == kLineColumn) return tr("line");
    return QString::fromStdString(columnNames_[static_cast<std::size_t>(section - 1)]);
  }
  if (role == Qt::ToolTipRole && section == kLineColumn) return tr("The line the unit begins on in the table");
  return QVariant();
}

void CUnitsTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount() || order_.empty()) return;
  const std::size_t n = table_.rows.size();
  std::vector<SortKey> keys(n);
  if (column == kLineColumn) {
    for (std::size_t i = 0; i < n; ++i) keys[i] = {0, static_cast<double>(table_.rows[i].line), {}};
  } else {
    // The texts point into the rows, which stay where they are while sorting.
    std::vector<ResultCell> cells;
    const auto cell = static_cast<std::size_t>(column - 1);
    for (std::size_t i = 0; i < n; ++i) {
      UnitResultCells(table_.rows[i], results_[i], cells);
      if (cell < cells.size()) keys[i] = KeyOf(cells[cell]);
    }
  }
  const bool descending = order == Qt::DescendingOrder;
  // Rank is compared before direction, so descending order reverses values only within the numbers
  // or the texts. Swapping the operands, rather than negating the result, keeps equal keys equal.
  // Texts compare byte by byte: "B10" comes before "B2".
  const auto before = [&keys, descending](std::size_t a, std::size_t b) {
    const SortKey& x = keys[a];
    const SortKey& y = keys[b];
    if (x.rank != y.rank) return x.rank < y.rank;
    if (x.rank == 0) return descending ? y.number < x.number : x.number < y.number;
    if (x.rank == 1) return descending ? y.text < x.text : x.text < y.text;
    return false;
  };

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<std::size_t> sorted(n);
  // Starting from the table's order rather than the current one keeps earlier sorts from affecting
  // how ties fall.
  for (std::size_t i = 0; i < n; ++i) sorted[i] = i;
  std::stable_sort(sorted.begin(), sorted.end(), before);
  // Where each table row went, for the indexes the view and its selection keep.
  std::vector<int> shownAt(n);
  // The inverse of `sorted`: {2, 0, 1} gives {1, 2, 0}, so table row 2 is now shown at row 0.
  for (std::size_t i = 0; i < n; ++i) shownAt[sorted[i]] = static_cast<int>(i);
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  // order_ must still hold the old order here: it turns an index's old view row into a table row,
  // which shownAt turns into the new view row.
  for (const QModelIndex& index : from)
    to.append(this->index(shownAt[order_[static_cast<std::size_t>(index.row())]], index.column()));
  order_ = std::move(sorted);
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
