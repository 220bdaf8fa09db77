// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CLabDataTable.h"

#include <QColor>
#include <QIcon>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/CNumericLocale.h"

namespace {

// Keeps the tests as rows of two texts with their scanned numbers and serves them to Qt's views.
// Text written through setData, SetText, PutText or Fill reaches a row by way of Store, which
// keeps text, value and number bit in step. NumericPairs gives out the rows with two numbers, and
// SetOutliers maps indexes into that list back to rows, so the cells must not change between the
// two calls. The outliers_ map, keyed by row, then drives the tint, icon and tool tip in data.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// A row left out of the fit reads grey on grey; a possible outlier is tinted.
const QColor kLeftOutText(0x80, 0x80, 0x80);
const QColor kLeftOutFill(0xEC, 0xEC, 0xEC);
const QColor kOutlierFill(0xFF, 0xE0, 0xB8);

}  // namespace

CLabDataTable::CLabDataTable(QObject* parent) : QAbstractTableModel(parent) {}

int CLabDataTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(); }

int CLabDataTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CLabDataTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !ValidRow(index.row()) || index.column() < 0 || index.column() >= kColumnCount)
    return QVariant();
  const int row = index.row();
  const bool leftOut = rows_[static_cast<size_t>(row)].leftOut;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return index.column() == kUse ? QVariant() : QVariant(DisplayText(row, index.column()));
    case Qt::CheckStateRole:
      return index.column() == kUse ? QVariant(leftOut ? Qt::Unchecked : Qt::Checked) : QVariant();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
      return leftOut ? QVariant(kLeftOutText) : QVariant();
    case Qt::BackgroundRole:
      // The left-out grey wins over the outlier tint, while the tool tip below tests for the
      // outlier first, so a left-out outlier is grey but still tells its residual.
      if (leftOut) return kLeftOutFill;
      return IsOutlier(row) ? QVariant(kOutlierFill) : QVariant();
    case Qt::DecorationRole:
      return index.column() == kUse && IsOutlier(row) ? QVariant(QIcon(QStringLiteral(":/labdata/icons/outlier.svg")))
                                                      : QVariant();
    case Qt::ToolTipRole:
      if (IsOutlier(row)) return OutlierTip(row);
      if (index.column() == kUse)
        return leftOut ? QStringLiteral("Left out of the fit") : QStringLiteral("Used in the fit");
      return QVariant();
    default:
      return QVariant();
  }
}

bool CLabDataTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role == Qt::CheckStateRole && index.isValid() && index.column() == kUse) {
    // Only a real change emits cellEdited; repeating the present check still returns true for an
    // existing row.
    if (SetUsed(index.row(), index.row(), value.toInt() == Qt::Checked)) emit cellEdited();
    return ValidRow(index.row());
  }
  if (role != Qt::EditRole || !index.isValid() || !Valid(index.row(), index.column())) return false;
  const QByteArray utf8 = value.toString().toUtf8();
  std::string text(utf8.constData(), static_cast<size_t>(utf8.size()));
  // Committing an unchanged text counts as accepted but is not announced, so opening and closing
  // an editor causes no cellEdited.
  if (text == Text(index.row(), index.column())) return true;
  SetText(index.row(), index.column(), text);
  emit cellEdited();
  return true;
}

Qt::ItemFlags CLabDataTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // The check is no data to select, copy or paste over: select-all takes the
  // text cells, as before.
  if (index.column() == kUse) return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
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
    // Going from 3 rows to 5 announces rows 3 to 4, and going from 5 to 3 removes the same two. Qt
    // needs the begin call before rows_ changes and the end call after it.
    beginInsertRows(QModelIndex(), now, rows - 1);
    rows_.resize(static_cast<size_t>(rows));
    endInsertRows();
  } else if (rows < now) {
    beginRemoveRows(QModelIndex(), rows, now - 1);
    rows_.resize(static_cast<size_t>(rows));
    rows_.shrink_to_fit();
    // Residuals are keyed by row number, so those of removed rows go too; otherwise a row appended
    // later at that number would show as an outlier.
    for (auto it = outliers_.begin(); it != outliers_.end();) it = it->first >= rows ? outliers_.erase(it) : ++it;
    endRemoveRows();
  }
}

void CLabDataTable::Fill(const double* sig3, const double* sig1, const std::vector<bool>& leftOut, int n) {
  beginResetModel();
  outliers_.clear();
  rows_.clear();
  rows_.shrink_to_fit();
  rows_.resize(static_cast<size_t>(std::max(n, 0)));
  CNumericLocale cLocale;
  char buffer[64];
  for (int r = 0; r < n; ++r) {
    const double values[kTextColumns] = {sig3[r], sig1[r]};
    for (int c = 0; c < kTextColumns; ++c) {
      std::snprintf(buffer, sizeof buffer, "%g", values[c]);
      // The value comes from scanning the written text, not from the input: 12.3456789 is written
      // as 12.3457, and NumericPairs then gives 12.3457.
      Store(rows_[static_cast<size_t>(r)], c, buffer);
    }
    rows_[static_cast<size_t>(r)].leftOut = static_cast<size_t>(r) < leftOut.size() && leftOut[static_cast<size_t>(r)];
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
  if (column == kUse) return QStringLiteral("Use");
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
  // The bit, not the stored 0, tells a non-number from a true 0; on false the caller's value stays
  // untouched.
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

bool CLabDataTable::Used(int row) const { return !ValidRow(row) || !rows_[static_cast<size_t>(row)].leftOut; }

bool CLabDataTable::SetUsed(int firstRow, int lastRow, bool used) {
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, Rows() - 1);
  bool changed = false;
  for (int r = firstRow; r <= lastRow; ++r) {
    Row& row = rows_[static_cast<size_t>(r)];
    // leftOut is the opposite of used, so when the two differ the row is already as asked: leftOut
    // false with used true is skipped.
    if (row.leftOut != used) continue;
    row.leftOut = !used;
    changed = true;
  }
  // One signal covers the whole clamped range even if a single row changed; it names no roles, so
  // check, colours and tool tip are all refreshed.
  if (changed) emit dataChanged(index(firstRow, 0), index(lastRow, kColumnCount - 1));
  return changed;
}

namespace {
// Bits 0 and 1 give 3; a row with a number in sig3 only has numbers 1 and makes no pair.
constexpr unsigned char kBothNumbers = (1u << CLabDataTable::kSig3) | (1u << CLabDataTable::kSig1);
}

// Left-out rows are included with their flag, so both lists stay parallel and a pair's index does
// not depend on the checks.
void CLabDataTable::NumericPairs(LabPairs& pairs, std::vector<bool>& leftOut) const {
  pairs.clear();
  leftOut.clear();
  for (const Row& row : rows_) {
    if ((row.numbers & kBothNumbers) != kBothNumbers) continue;
    pairs.push_back({row.value[kSig3], row.value[kSig1]});
    leftOut.push_back(row.leftOut);
  }
}

void CLabDataTable::SetOutliers(const std::vector<std::pair<int, double>>& pairsAndResiduals) {
  std::unordered_map<int, double> rows;
  if (!pairsAndResiduals.empty()) {
    // The row of each numeric pair, in order.
    std::vector<int> rowOfPair;
    // The filter has to match the one in NumericPairs. With numbers in rows 0 and 2 and an empty
    // row 1, rowOfPair is {0, 2} and pair 1 lands on row 2.
    for (int r = 0; r < Rows(); ++r)
      if ((rows_[static_cast<size_t>(r)].numbers & kBothNumbers) == kBothNumbers) rowOfPair.push_back(r);
    for (const auto& [pair, residual] : pairsAndResiduals)
      if (pair >= 0 && pair < static_cast<int>(rowOfPair.size())) rows[rowOfPair[static_cast<size_t>(pair)]] = residual;
  }
  if (rows.empty() && outliers_.empty()) return;
  // Each row that was or is now an outlier is shown again.
  std::vector<int> changed;
  for (const auto& entry : outliers_) changed.push_back(entry.first);
  for (const auto& entry : rows) changed.push_back(entry.first);
  // The new set is in place before the signals go out, since a view answers them by calling data,
  // which reads outliers_.
  outliers_ = std::move(rows);
  for (int r : changed)
    if (ValidRow(r)) emit dataChanged(index(r, 0), index(r, kColumnCount - 1));
}

QString CLabDataTable::OutlierTip(int row) const {
  const auto it = outliers_.find(row);
  if (it == outliers_.end()) return QString();
  return QString::fromStdString(FormatC("Possible outlier: standardised residual %.2f", it->second));
}

void CLabDataTable::Store(Row& row, int column, std::string text) {
  double value = 0;
  // The scan comes before the text is moved away. "%lg" takes a leading number and ignores what
  // follows, so "12 MPa" counts as 12, while an empty text is no number.
  const bool number = ScanC(text.c_str(), "%lg", &value) == 1;
  row.text[column] = std::move(text);
  row.value[column] = number ? value : 0;
  const unsigned char bit = static_cast<unsigned char>(1u << column);
  // Touches this column's bit only: with numbers at 3, writing a non-number to column 1 leaves 1.
  row.numbers = static_cast<unsigned char>(number ? (row.numbers | bit) : (row.numbers & ~bit));
}

bool CLabDataTable::Valid(int row, int column) const {
  return ValidRow(row) && column >= 0 && column < kTextColumns;
}
