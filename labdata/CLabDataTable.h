#pragma once
// The contents of the lab data grid: one row per triaxial test with two text
// cells, sig3 and sig1. A cell holds free text; its value is what the text
// scans to with "%lg" in the C locale, worked out once when the text is
// written, so reading every pair for a refit costs one pass over plain doubles.
//
// Rows are stored compactly (two short strings, two doubles and a flag), with
// no widget or variant per cell, so a grid of a hundred thousand tests stays
// small and cheap to read.

#include <QAbstractTableModel>
#include <QString>

#include <string>
#include <vector>

#include "model/LabPair.h"

class CLabDataTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column : int { kSig3 = 0, kSig1 = 1, kColumnCount = 2 };

  explicit CLabDataTable(QObject* parent = nullptr);

  // --- The item model the grid view shows.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The grid's in-place editor commits here; cellEdited follows when the text changed.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Columns: "sig3 (MPa)" and "sig1 (MPa)" with the current stress unit; rows:
  // the test numbers from 1.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // --- Rows and cells.
  int Rows() const { return static_cast<int>(rows_.size()); }
  // Appends empty rows, or removes rows from the end.
  void SetRows(int rows);
  // Replaces the contents with one row per pair, each stress as "%g" writes it.
  void Fill(const double* sig3, const double* sig1, int n);
  // The unit label with its parentheses, e.g. "(MPa)", for the column headers.
  void SetStressUnit(const QString& unitLabel);
  QString ColumnTitle(int column) const;

  // Empty for a cell outside the table.
  const std::string& Text(int row, int column) const;
  QString DisplayText(int row, int column) const;
  // False when the cell's text does not scan as a number (or the cell does not exist).
  bool Value(int row, int column, double& value) const;

  // Writes one cell without telling the views; finish a batch with CellsChanged.
  void PutText(int row, int column, std::string text);
  void CellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
  // Writes one cell and tells the views.
  void SetText(int row, int column, const std::string& text);

  // sig3 and sig1 of every row whose two cells are numbers, in row order.
  void NumericPairs(LabPairs& pairs) const;

 signals:
  // The user changed a cell's text with the in-place editor.
  void cellEdited();

 private:
  struct Row {
    std::string text[kColumnCount];
    double value[kColumnCount] = {0, 0};
    unsigned char numbers = 0;  // bit c: column c scans as a number
  };
  static void Store(Row& row, int column, std::string text);
  bool Valid(int row, int column) const;

  std::vector<Row> rows_;
  QString unitLabel_ = QStringLiteral("(MPa)");
};
