// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CLabDataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <string>

#include "labdata/CLabClipboardText.h"
#include "labdata/CLabDataTable.h"

// Turns a QTableView over the laboratory table into a small spreadsheet, with copy, cut, paste,
// delete, and a menu that takes rows in or out of the fit. Keys and menu actions are translated
// into ranges of rows and columns, the table is changed through those ranges, and contentsChanged
// then tells listeners once per action. Typed edits reach the same signal through the table's
// cellEdited. PasteText and ClearSelectedCells change the table without emitting the signal, so
// whoever calls them directly has to follow up on the change.
CLabDataGrid::CLabDataGrid(CLabDataTable* table, QWidget* parent) : QTableView(parent), table_(table) {
  // The model has to be set first: the resize mode of a single column further down needs that
  // column to exist in the header, and setModel also creates the selection model.
  setModel(table_);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setWordWrap(true);
  setCornerButtonEnabled(true);
  // Tab moves the focus on to the next control instead of stepping through the cells.
  setTabKeyNavigation(false);

  // The user does not resize rows or columns: the data columns share the
  // width, and every row has the height of one line of text.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The check takes no more room than its header.
  horizontalHeader()->setSectionResizeMode(CLabDataTable::kUse, QHeaderView::ResizeToContents);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(true);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(true);

  // The corner button has no text of its own: it is painted here as a header
  // cell. It still selects every cell when clicked.
  corner_ = findChild<QAbstractButton*>();
  // The filter sees the button's events before the button does, which lets eventFilter replace its
  // painting.
  if (corner_) corner_->installEventFilter(this);
  FitToContents();

  connect(table_, &CLabDataTable::cellEdited, this, &CLabDataGrid::contentsChanged);

  menu_ = new QMenu(this);
  leaveOut_ = menu_->addAction(QStringLiteral("Leave Out of Fit"));
  takeBack_ = menu_->addAction(QStringLiteral("Take Back Into Fit"));
  leaveOut_->setStatusTip(QStringLiteral("Leave the selected tests out of the fit; they stay in the data"));
  takeBack_->setStatusTip(QStringLiteral("Use the selected tests in the fit again"));
  connect(leaveOut_, &QAction::triggered, this, [this] { SetSelectedRowsUsed(false); });
  connect(takeBack_, &QAction::triggered, this, [this] { SetSelectedRowsUsed(true); });
}

// Gives the rows an action applies to as inclusive first and last pairs, falling back to the
// current cell's row when nothing is selected. Ranges that share rows are not merged: cells
// selected separately in row 2 and in rows 2 to 4 give (2, 2) and (2, 4), so callers must tolerate
// a row coming twice.
std::vector<std::pair<int, int>> CLabDataGrid::TargetRows() const {
  std::vector<std::pair<int, int>> spans;
  const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
  for (const QItemSelectionRange& range : selection)
    if (range.isValid()) spans.emplace_back(range.top(), range.bottom());
  if (spans.empty() && currentIndex().isValid()) spans.emplace_back(currentIndex().row(), currentIndex().row());
  return spans;
}

bool CLabDataGrid::SetSelectedRowsUsed(bool used) {
  bool changed = false;
  // SetUsed stands before the || so that it runs for each span; the other way round, the first
  // change would short-circuit the remaining spans.
  for (const auto& [first, last] : TargetRows()) changed = table_->SetUsed(first, last, used) || changed;
  // One signal after the loop, so several spans cause a single refresh.
  if (changed) emit contentsChanged();
  return changed;
}

// Enables each action only if some target row would be affected by it, so a mixed selection offers
// both and no target row offers neither. The scan stops as soon as both states have been seen. The
// same menu object is returned each time and stays owned by the grid.
QMenu* CLabDataGrid::ContextMenu() {
  bool anyUsed = false;
  bool anyLeftOut = false;
  for (const auto& [first, last] : TargetRows())
    for (int r = first; r <= last && !(anyUsed && anyLeftOut); ++r) (table_->Used(r) ? anyUsed : anyLeftOut) = true;
  leaveOut_->setEnabled(anyUsed);
  takeBack_->setEnabled(anyLeftOut);
  return menu_;
}

void CLabDataGrid::contextMenuEvent(QContextMenuEvent* event) {
  // As in a spreadsheet, a click outside the selection selects the cell under it first.
  const QModelIndex at = indexAt(event->pos());
  // This must come before ContextMenu, which reads the selection to decide what is enabled.
  if (at.isValid() && !selectionModel()->isSelected(at)) setCurrentIndex(at);
  ContextMenu()->popup(event->globalPos());
  event->accept();
}

void CLabDataGrid::FitToContents() {
  // A font 15 pixels high gives rows of 21. The minimum is set as well, since the style's own
  // minimum section size could be larger.
  const int lineHeight = fontMetrics().height() + 6;
  verticalHeader()->setMinimumSectionSize(lineHeight);
  verticalHeader()->setDefaultSectionSize(lineHeight);
  horizontalHeader()->setMinimumHeight(lineHeight);
  // The row numbers' column keeps the corner's width when the grid has no
  // rows, so the header row still reads " # ".
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(cornerText_) + 6);
}

// Writes an open editor's text to the table and closes it; without an open editor nothing happens.
// indexWidget also returns the editor the view has opened on the current cell.
void CLabDataGrid::CommitEdit() {
  if (state() != EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    // The commit comes first because closing with NoHint does not store the text by itself.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void CLabDataGrid::DiscardEdit() {
  if (state() != EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// The current cell, or else the top left visible one. rowAt and columnAt return -1 where there is
// no cell, hence the clamp to 0. An empty table gives an invalid index, which PasteText refuses.
QModelIndex CLabDataGrid::PastePlace() const {
  const QModelIndex current = currentIndex();
  if (current.isValid()) return current;
  if (table_->Rows() == 0) return QModelIndex();
  const int row = std::max(rowAt(0), 0);
  const int column = std::max(columnAt(0), 0);
  return table_->index(row, column);
}

bool CLabDataGrid::PasteText(const QString& text, const QModelIndex& target) {
  if (!target.isValid()) return false;
  // Kept in a local variable because the string_view passed on only points into its bytes.
  const QByteArray utf8 = text.toUtf8();
  const CLabClipboardText::Block block = CLabClipboardText::Paste(
      std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), *table_, target.row(), target.column());
  return !block.IsEmpty();
}

// Finds the smallest rectangle around all selected ranges: rows 1 to 2 of column 0 with row 5 of
// column 1 give rows 1 to 5, columns 0 to 1. The four outputs are left untouched when it returns
// false.
bool CLabDataGrid::SelectionBounds(int& firstRow, int& lastRow, int& firstColumn, int& lastColumn) const {
  // The selection's ranges, not its indexes: a select-all of a long grid
  // stays one range instead of a list of every cell.
  const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
  bool any = false;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    if (!any) {
      firstRow = range.top();
      lastRow = range.bottom();
      firstColumn = range.left();
      lastColumn = range.right();
      any = true;
      continue;
    }
    firstRow = std::min(firstRow, range.top());
    lastRow = std::max(lastRow, range.bottom());
    firstColumn = std::min(firstColumn, range.left());
    lastColumn = std::max(lastColumn, range.right());
  }
  return any;
}

QString CLabDataGrid::SelectionText() const {
  int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
  if (!SelectionBounds(firstRow, lastRow, firstColumn, lastColumn)) return QString();
  return QString::fromStdString(CLabClipboardText::CopyText(*table_, firstRow, lastRow, firstColumn, lastColumn));
}

bool CLabDataGrid::CopySelection() {
  const QString text = SelectionText();
  // An empty result leaves the clipboard's present content in place.
  if (text.isEmpty()) return false;
  QApplication::clipboard()->setText(text);
  return true;
}

// Empties the selected cells only, not the whole bounding rectangle. True means there was a
// selection, even if its cells were already empty.
bool CLabDataGrid::ClearSelectedCells() {
  int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
  if (!SelectionBounds(firstRow, lastRow, firstColumn, lastColumn)) return false;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (!range.isValid()) continue;
    for (int r = range.top(); r <= range.bottom(); ++r)
      for (int c = range.left(); c <= range.right(); ++c) table_->PutText(r, c, std::string());
  }
  // The rectangle around the selection is reported once after the writes, rather than cell by
  // cell.
  table_->CellsChanged(firstRow, lastRow, firstColumn, lastColumn);
  return true;
}

void CLabDataGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    CopySelection();
  } else if (event->matches(QKeySequence::Paste)) {
    if (PasteText(QApplication::clipboard()->text(), PastePlace())) emit contentsChanged();
  } else if (event->matches(QKeySequence::Cut)) {
    // Cells are cleared only after their text has reached the clipboard, so a copy that yields
    // nothing deletes nothing.
    if (CopySelection() && ClearSelectedCells()) emit contentsChanged();
  } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    if (ClearSelectedCells()) emit contentsChanged();
  } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
    // As in a spreadsheet, Enter moves down a row rather than closing the dialog.
    const QModelIndex current = currentIndex();
    // On the last row Enter stays put, yet the key is still accepted below and does not reach the
    // dialog's default button.
    if (current.isValid() && current.row() + 1 < table_->Rows())
      setCurrentIndex(table_->index(current.row() + 1, current.column()));
  } else {
    QTableView::keyPressEvent(event);
    return;
  }
  event->accept();
}

bool CLabDataGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QStylePainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text = cornerText_;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    painter.drawControl(QStyle::CE_Header, option);
    // Returning true keeps the button from painting itself over the header cell; its other events
    // go on as usual.
    return true;
  }
  return QTableView::eventFilter(watched, event);
}
