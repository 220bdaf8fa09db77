/*
 * Keeps each cell's text and its scanned number in step: writes from the grid's editor, from Fill
 * and from PutText all end in Store, which sets both, so Value and NumericPairs read numbers
 * without scanning again. The ways in differ in what the views are told: SetText signals its one
 * cell, PutText stays silent until CellsChanged is called, and Fill resets the whole model. Only
 * setData emits cellEdited, so a change made by code does not pass for a user's edit.
 */
#include "labdata/CLabDataTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/CNumericLocale.h"

namespace {

// Text returns a reference, so a cell outside the table needs a string that outlives the call.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

CLabDataTable::CLabDataTable(QObject* parent) : QAbstractTableModel(parent) {}

// The table is flat: a valid parent is a cell, and cells have no child rows.
int CLabDataTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(); }

int CLabDataTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CLabDataTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Valid(index.row(), index.column())) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return DisplayText(index.row(), index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
      return QVariant();
  }
}

bool CLabDataTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !Valid(index.row(), index.column())) return false;
  const QByteArray utf8 = value.toString().toUtf8();
  std::string text(utf8.constData(), static_cast<size_t>(utf8.size()));
  // Committing the editor with unchanged text counts as success but emits nothing, so merely
  // opening and leaving a cell is not an edit.
  if (text == Text(index.row(), index.column())) return true;
  SetText(index.row(), index.column(), text);
  emit cellEdited();
  return true;
}

Qt::ItemFlags CLabDataTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant CLabDataTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return QVariant();
  if (orientation == Qt::Horizontal) return ColumnTitle(section);
  return QString::number(section + 1);
}

void CLabDataTable::SetRows(int rows) {
  rows = std::max(rows, 0);
  const int now = Rows();
  if (rows > now) {
    // The ranges given to Qt are inclusive and must be announced before rows_ changes: going from
    // 3 to 5 rows inserts 3 to 4, and going from 5 to 3 removes 3 to 4.
    beginInsertRows(QModelIndex(), now, rows - 1);
    rows_.resize(static_cast<size_t>(rows));
    endInsertRows();
  } else if (rows < now) {
    beginRemoveRows(QModelIndex(), rows, now - 1);
    rows_.resize(static_cast<size_t>(rows));
    rows_.shrink_to_fit();
    endRemoveRows();
  }
}

// Both arrays must hold at least n values; with n zero or negative they are not read and the table
// ends up empty.
void CLabDataTable::Fill(const double* sig3, const double* sig1, int n) {
  beginResetModel();
  rows_.clear();
  rows_.shrink_to_fit();
  rows_.resize(static_cast<size_t>(std::max(n, 0)));
  CNumericLocale cLocale;
  char buffer[64];
  for (int r = 0; r < n; ++r) {
    const double values[kColumnCount] = {sig3[r], sig1[r]};
    for (int c = 0; c < kColumnCount; ++c) {
      // Store scans this text back, so the cell's value is the number rounded to six significant
      // digits: 123.45678 is written, and later read, as 123.457.
      std::snprintf(buffer, sizeof buffer, "%g", values[c]);
      Store(rows_[static_cast<size_t>(r)], c, buffer);
    }
  }
  endResetModel();
}

void CLabDataTable::SetStressUnit(const QString& unitLabel) {
  if (unitLabel == unitLabel_) return;
  unitLabel_ = unitLabel;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

QString CLabDataTable::ColumnTitle(int column) const {
  if (column == kSig3) return QStringLiteral("sig3 ") + unitLabel_;
  if (column == kSig1) return QStringLiteral("sig1 ") + unitLabel_;
  return QString();
}

const std::string& CLabDataTable::Text(int row, int column) const {
  if (!Valid(row, column)) return EmptyText();
  return rows_[static_cast<size_t>(row)].text[column];
}

QString CLabDataTable::DisplayText(int row, int column) const {
  const std::string& text = Text(row, column);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool CLabDataTable::Value(int row, int column, double& value) const {
  if (!Valid(row, column)) return false;
  const Row& r = rows_[static_cast<size_t>(row)];
  // The flag tells a typed 0 from text that is no number, since Store keeps 0 as the value for
  // both; on false the caller's variable is left untouched.
  if (!(r.numbers & (1u << column))) return false;
  value = r.value[column];
  return true;
}

void CLabDataTable::PutText(int row, int column, std::string text) {
  if (Valid(row, column)) Store(rows_[static_cast<size_t>(row)], column, std::move(text));
}

void CLabDataTable::CellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  if (firstRow > lastRow || firstColumn > lastColumn) return;
  emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn), {Qt::DisplayRole, Qt::EditRole});
}

void CLabDataTable::SetText(int row, int column, const std::string& text) {
  if (!Valid(row, column)) return;
  PutText(row, column, text);
  CellsChanged(row, row, column, column);
}

void CLabDataTable::NumericPairs(LabPairs& pairs) const {
  pairs.clear();
  constexpr unsigned char kBoth = (1u << kSig3) | (1u << kSig1);
  // With the two column bits 1 and 2, only a row whose flags hold 3 is taken. Incomplete rows are
  // skipped, so a pair's index can be lower than its row number.
  for (const Row& row : rows_)
    if ((row.numbers & kBoth) == kBoth) pairs.push_back({row.value[kSig3], row.value[kSig1]});
}

void CLabDataTable::Store(Row& row, int column, std::string text) {
  double value = 0;
  // Must come before the move below, which empties text. The scan takes a leading number and
  // ignores the rest, so "12 x" counts as 12, while an empty cell has no number.
  const bool number = ScanC(text.c_str(), "%lg", &value) == 1;
  row.text[column] = std::move(text);
  row.value[column] = number ? value : 0;
  const unsigned char bit = static_cast<unsigned char>(1u << column);
  // Only this column's bit changes: if flags are 3 and column 1 gets a word, 3 & ~2 leaves 1, and
  // column 0 stays a number.
  row.numbers = static_cast<unsigned char>(number ? (row.numbers | bit) : (row.numbers & ~bit));
}

bool CLabDataTable::Valid(int row, int column) const {
  return row >= 0 && row < Rows() && column >= 0 && column < kColumnCount;
}
