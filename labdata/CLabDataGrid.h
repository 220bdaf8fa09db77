#pragma once
// The lab data grid: a table view over CLabDataTable with a fixed header row
// and column (the view's headers, the corner reading " # "), centred cells,
// in-place editing, selection and the spreadsheet keys: Ctrl+A selects all,
// Ctrl+C copies, Ctrl+V pastes at the focus cell, Ctrl+X cuts and Delete
// empties the selected cells. A paste here never adds rows. Every change the
// user makes to the contents is announced with contentsChanged.

#include <QModelIndex>
#include <QString>
#include <QTableView>

class CLabDataTable;
class QAbstractButton;

class CLabDataGrid : public QTableView {
  Q_OBJECT

 public:
  explicit CLabDataGrid(CLabDataTable* table, QWidget* parent = nullptr);

  CLabDataTable* Table() const { return table_; }
  QString CornerText() const { return cornerText_; }

  // Where a paste goes: the focus cell, or without one the first data cell
  // visible at the top left. Invalid when the grid has no rows.
  QModelIndex PastePlace() const;
  // Writes clipboard text with `target` as the first cell; false when nothing was written.
  bool PasteText(const QString& text, const QModelIndex& target);
  // The selected data cells (their bounding rectangle) in the clipboard's copy
  // format; empty without a selection.
  QString SelectionText() const;
  // Puts the selection on the clipboard; false without a selection.
  bool CopySelection();
  // Empties the selected cells; false without a selection.
  bool ClearSelectedCells();
  // Row heights and header widths for the current font and contents.
  void FitToContents();
  // The cell being edited in place, if any, takes the editor's text (Commit)
  // or keeps its own (Discard); either way the editor closes.
  void CommitEdit();
  void DiscardEdit();

 signals:
  // The user changed cells: an edit committed, a paste, a cut or Delete.
  void contentsChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool SelectionBounds(int& firstRow, int& lastRow, int& firstColumn, int& lastColumn) const;

  CLabDataTable* table_;
  QAbstractButton* corner_ = nullptr;
  QString cornerText_ = QStringLiteral(" # ");
};
