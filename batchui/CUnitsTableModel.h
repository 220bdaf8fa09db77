// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of units and its results for a QTableView: one row per unit, the
// columns of the batch results (batch/UnitResultsText.h: name, the inputs,
// application, units, the ten results, the columns passed through, status)
// after a first column with the row's line in the table. Nothing is made per
// row or cell ahead of time: a cell's text is made when the view asks, so a
// table of a million rows costs its rows and an index each.
//
// Results show as the side bar shows them (FormatShownResult with the user's
// decimal places), inputs with up to ten significant digits; the headers name
// the unit when every row has one unit system. A refused row has a tinted
// background, a warning icon at its status, and its reason as the tool tip of
// every cell.
//
// Sorting orders an index of the rows (stable, so equal values keep the
// table's order): numbers, then texts, then empty cells, which stay last in
// either direction.

#include <QAbstractTableModel>
#include <QIcon>

#include <optional>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitsTable.h"

class DisplaySettings;

class CUnitsTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // settings (for the decimal places) may be null, and must outlive the model.
  explicit CUnitsTableModel(const DisplaySettings* settings, QObject* parent = nullptr);

  // No table: no columns, no rows.
  void Clear();
  // A new table: its columns, no rows yet.
  void SetHeader(const UnitsHeader& header);
  bool HasHeader() const { return hasHeader_; }
  // Rows read and analysed, added at the end (in the table's order when the
  // view is not sorted; below the sorted rows otherwise).
  void Append(std::vector<UnitRow> rows, std::vector<UnitResults> results);

  // The table and results in the table's order, whatever the view's order.
  const UnitsTable& Table() const { return table_; }
  const std::vector<UnitResults>& Results() const { return results_; }
  // The unit system of every row, none when they differ. Kept up to date from
  // the rows read; the run sets the table's own at its end.
  std::optional<int> TableUnits() const { return tableUnits_; }
  void SetTableUnits(std::optional<int> units);
  std::size_t RefusedCount() const { return refused_; }

  // The table's row shown at `row` of the view.
  std::size_t TableRow(int row) const { return order_[static_cast<std::size_t>(row)]; }
  // The column of a result.
  static int ResultColumn(Result result) { return 1 + kFirstResultColumn + static_cast<int>(result); }
  int StatusColumn() const { return columnCount() - 1; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  // The cells of the table's row `tableRow` (the last row asked is kept).
  const std::vector<ResultCell>& Cells(std::size_t tableRow) const;
  QString CellText(const ResultCell& cell, int column) const;

  const DisplaySettings* settings_;
  bool hasHeader_ = false;
  UnitsTable table_;
  std::vector<UnitResults> results_;
  std::vector<std::size_t> order_;
  std::vector<std::string> columnNames_;
  std::optional<int> tableUnits_;
  bool anyUnits_ = false;
  std::size_t refused_ = 0;
  QIcon refusedIcon_;

  mutable std::vector<ResultCell> cells_;
  mutable std::size_t cellsRow_ = static_cast<std::size_t>(-1);
};
