// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab data grid: a table view over CLabDataTable with a fixed header row
// and column (the view's headers, the corner reading " # "), centred cells,
// in-place editing, selection and the spreadsheet keys: Ctrl+A selects all,
// Ctrl+C copies, Ctrl+V pastes at the focus cell, Ctrl+X cuts and Delete
// empties the selected cells. A paste here never adds rows. The Use column's
// check, and the context menu's "Leave Out of Fit" and "Take Back Into Fit"
// for the selected rows, leave tests out of the fit and take them back. Every
// change the user makes to the contents is announced with contentsChanged.

#include <QModelIndex>
#include <QString>
#include <QTableView>

#include <utility>
#include <vector>

class CLabDataTable;
class QAbstractButton;
class QAction;
class QMenu;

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

  // The rows of the selection, or the focus cell's row without one, left out
  // of the fit (used false) or taken back; false when none changed.
  bool SetSelectedRowsUsed(bool used);
  // The context menu for the rows of the selection, its actions enabled for
  // what they would change; the caller shows it.
  QMenu* ContextMenu();
  QAction* LeaveOutAction() const { return leaveOut_; }
  QAction* TakeBackAction() const { return takeBack_; }

 signals:
  // The user changed cells: an edit committed, a paste, a cut or Delete.
  void contentsChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool SelectionBounds(int& firstRow, int& lastRow, int& firstColumn, int& lastColumn) const;
  // The row spans the row actions work on: the selection's, or the focus row's.
  std::vector<std::pair<int, int>> TargetRows() const;

  CLabDataTable* table_;
  QAbstractButton* corner_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* leaveOut_ = nullptr;
  QAction* takeBack_ = nullptr;
  QString cornerText_ = QStringLiteral(" # ");
};
