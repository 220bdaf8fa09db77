// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/CPageFlow.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/quarzel-manual/ManualBlocks.h"

namespace {

using ManualBlocks::InTable;
using ManualBlocks::IsCode;
using ManualBlocks::IsEquation;
using ManualBlocks::IsImageParagraph;

// A caption: an italic paragraph right under a figure, centred by the typography.
bool IsCaption(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().alignment() == Qt::AlignHCenter && !IsImageParagraph(block) &&
         block.blockFormat().headingLevel() == 0;
}

bool IsHeading(const QTextBlock& block) {
  return block.isValid() && !InTable(block) && block.blockFormat().headingLevel() > 0;
}

bool BreaksBefore(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The block before `block` that shows something, passing over the empty
// lines around tables and code boxes; a block of a table stops the search.
QTextBlock PreviousContent(const QTextBlock& block) {
  QTextBlock previous = block.previous();
  while (previous.isValid() && !InTable(previous) && previous.text().trimmed().isEmpty())
    previous = previous.previous();
  return previous;
}

QTextBlock NextContent(const QTextBlock& block) {
  QTextBlock next = block.next();
  while (next.isValid() && !InTable(next) && next.text().trimmed().isEmpty()) next = next.next();
  return next;
}

// A block starting within this share of the page height is at the top of its page.
constexpr qreal kTopShare = 0.05;

// A table row up to this share of the page height tall is moved whole to the
// next page rather than cut; a taller one is cut where the page ends.
constexpr qreal kWholeRowShare = 0.8;

// A table parted by a page break takes at least this many rows to the next page.
constexpr int kRowsAtEnd = 2;

// A paragraph introducing an equation is moved whole with it only up to this
// share of the page height; a taller one stays where it is.
constexpr qreal kIntroductionShare = 0.3;

// How many passes at most: each pass settles the breaks that earlier ones caused.
constexpr int kMaxPasses = 6;

// Tries at most this many paddings of a row to push the row under it down.
constexpr int kMaxPushTries = 16;

}  // namespace

CPageFlow::CPageFlow(QTextDocument& document, qreal pageHeight) : document_(document), pageHeight_(pageHeight) {}

int CPageFlow::PageOfLine(const QTextBlock& block, int line) const {
  const QRectF rect = document_.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  qreal y = rect.top();
  if (layout != nullptr && line < layout->lineCount()) y += layout->lineAt(line).rect().bottom() - 1;
  return static_cast<int>(std::floor(y / pageHeight_));
}

int CPageFlow::PageOf(int position) const {
  const QTextBlock block = document_.findBlock(position);
  return block.isValid() ? PageOfLine(block, 0) : 0;
}

bool CPageFlow::AtPageTop(const QTextBlock& block) const {
  const QRectF rect = document_.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const qreal top = rect.top() + (layout != nullptr && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
  return top - PageOfLine(block, 0) * pageHeight_ < pageHeight_ * kTopShare;
}

qreal CPageFlow::OffsetOnPage(int position) const {
  const QTextBlock block = document_.findBlock(position);
  if (!block.isValid()) return 0;
  const QRectF rect = document_.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const qreal top = rect.top() + (layout != nullptr && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
  return std::max<qreal>(0, top - PageOfLine(block, 0) * pageHeight_);
}

bool CPageFlow::OpensPage(int position) const {
  const QTextBlock block = document_.findBlock(position);
  return block.isValid() && AtPageTop(block);
}

// `next` (up to its second line) lands on a later page than `block` starts on,
// and `block` is not already at the top of its page.
bool CPageFlow::Parted(const QTextBlock& block, const QTextBlock& next) const {
  const int page = PageOfLine(block, 0);
  const QTextLayout* layout = next.layout();
  const int lines = layout != nullptr ? layout->lineCount() : 0;
  const int last = std::min(lines, 2) - 1;
  if (last < 0 || PageOfLine(next, last) == page) return false;
  return !AtPageTop(block);
}

// `block`, a paragraph of the text right before the equation `next`, ends on
// an earlier page than the equation starts, and is short enough to go with it.
bool CPageFlow::IntroductionParted(const QTextBlock& block, const QTextBlock& next) const {
  if (InTable(block) || IsCode(block) || block.text().trimmed().isEmpty()) return false;
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() == 0 || PageOfLine(block, layout->lineCount() - 1) == PageOfLine(next, 0))
    return false;
  return document_.documentLayout()->blockBoundingRect(block).height() <= pageHeight_ * kIntroductionShare;
}

// Starts a new page with `block` (the first block of `table` when that is
// given), or with the headings right before it, which go with it. False when
// that start is already at the top of its page, where a break gains nothing.
bool CPageFlow::MoveToNextPage(const QTextBlock& block, QTextTable* table) {
  QTextBlock start = block;
  for (QTextBlock previous = PreviousContent(start); IsHeading(previous); previous = PreviousContent(previous)) {
    start = previous;
    table = nullptr;
    if (BreaksBefore(previous)) break;
  }
  if (AtPageTop(start)) return false;
  if (table != nullptr) {
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
  } else {
    QTextBlockFormat format = start.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(start).setBlockFormat(format);
  }
  return true;
}

int CPageFlow::PageAt(qreal y) const { return static_cast<int>(std::floor(y / pageHeight_)); }

CPageFlow::RowLines CPageFlow::LinesOf(QTextTable* table, int row) const {
  QAbstractTextDocumentLayout* layout = document_.documentLayout();
  RowLines lines;
  for (int column = 0; column < table->columns(); ++column) {
    const QTextTableCell cell = table->cellAt(row, column);
    if (cell.row() != row || cell.column() != column) continue;
    qreal height = 0;
    const QTextBlock end = cell.lastCursorPosition().block().next();
    for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b != end; b = b.next()) {
      const QTextLayout* text = b.layout();
      const qreal top = layout->blockBoundingRect(b).top();
      for (int i = 0; text != nullptr && i < text->lineCount(); ++i) {
        const QTextLine line = text->lineAt(i);
        const qreal y = top + line.y();
        lines.top = lines.empty ? y : std::min(lines.top, y);
        lines.bottom = lines.empty ? y + line.height() : std::max(lines.bottom, y + line.height());
        lines.empty = false;
        height += line.height();
      }
    }
    lines.height = std::max(lines.height, height);
  }
  return lines;
}

// Qt cuts a row between the lines of its cells, and takes a row to the next
// page whole only when not one of its cells has a first line that fits. A cut
// row goes to the next page: a cut first row (or header) takes the table with
// it; a later one is pushed down by padding the foot of the row above.
bool CPageFlow::KeepRowsWhole(QTextTable* table) {
  const int headerRows = table->format().headerRowCount();
  bool changed = false;
  for (int row = 0; row < table->rows(); ++row) {
    const RowLines lines = LinesOf(table, row);
    if (lines.empty || lines.height > pageHeight_ * kWholeRowShare) continue;
    if (PageAt(lines.bottom - 1) == PageAt(lines.top)) continue;
    if (row > headerRows) {
      changed = PushRowDown(table, row) || changed;
    } else if (MoveToNextPage(table->cellAt(0, 0).firstCursorPosition().block(), table)) {
      // Once moved, the table opens its page and is not moved again.
      changed = true;
      row = -1;
    }
  }
  return changed;
}

// Pads the foot of the row above `row` until `row` starts the next page,
// where Qt sets it under the repeated header. Qt keeps a cell's lines clear
// of its padding, so too much padding would push the last lines of the row
// above down as well: the padding is sought between too little and too much.
// False, with the padding as it was, when no padding does it.
bool CPageFlow::PushRowDown(QTextTable* table, int row) {
  QAbstractTextDocumentLayout* layout = document_.documentLayout();
  // Table lengths are kept in 96-dpi pixels and scaled to the device by Qt.
  const qreal toDevice = layout->paintDevice() != nullptr ? layout->paintDevice()->logicalDpiY() / 96.0 : 1.0;
  const RowLines above = LinesOf(table, row - 1);
  if (above.empty) return false;
  const int page = PageAt(above.bottom - 1);
  std::vector<QTextTableCellFormat> formats;
  for (int column = 0; column < table->columns(); ++column)
    formats.push_back(table->cellAt(row - 1, column).format().toTableCellFormat());
  const auto pad = [&](qreal extra) {
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(row - 1, column);
      if (cell.row() != row - 1 || cell.column() != column) continue;
      QTextTableCellFormat format = formats[column];
      if (extra > 0) {
        const qreal padding = format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding()
                                                                                      : table->format().cellPadding();
        format.setBottomPadding(padding + extra / toDevice);
      }
      cell.setFormat(format);
    }
  };
  // No padding leaves the row cut; as much as the room left under the row
  // above pushes that row's last lines down too.
  qreal tooLittle = 0;
  qreal tooMuch = (page + 1) * pageHeight_ - above.bottom;
  for (int i = 0; i < kMaxPushTries && tooMuch - tooLittle > 1; ++i) {
    const qreal extra = std::round((tooLittle + tooMuch) / 2);
    pad(extra);
    if (PageAt(LinesOf(table, row - 1).bottom - 1) > page)
      tooMuch = extra;
    else if (PageAt(LinesOf(table, row).top) <= page)
      tooLittle = extra;
    else
      return true;
  }
  pad(0);
  return false;
}

// A table whose last page holds fewer than kRowsAtEnd of its rows pushes
// more rows down to it, and one whose rows all went to the next page without
// its header moves there whole. A table with too few rows to share moves whole.
bool CPageFlow::KeepLastRowsTogether(QTextTable* table) {
  const int headerRows = table->format().headerRowCount();
  const int rows = table->rows();
  const RowLines last = LinesOf(table, rows - 1);
  if (rows - headerRows < 1 || last.empty) return false;
  const int lastPage = PageAt(last.top);
  int onLastPage = 0;
  for (int row = rows - 1; row >= headerRows; --row) {
    const RowLines lines = LinesOf(table, row);
    if (lines.empty || PageAt(lines.top) != lastPage) break;
    ++onLastPage;
  }
  const RowLines first = LinesOf(table, 0);
  const bool parted = !first.empty && PageAt(first.top) < lastPage;
  if (!parted || (onLastPage >= kRowsAtEnd && onLastPage < rows - headerRows)) return false;
  const int row = rows - kRowsAtEnd;
  if (onLastPage < rows - headerRows && row > headerRows) return PushRowDown(table, row);
  return MoveToNextPage(table->cellAt(0, 0).firstCursorPosition().block(), table);
}

void CPageFlow::KeepTogether() {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool moved = false;
    for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
      if (QTextTable* table = QTextCursor(b).currentTable()) {
        // Tables with a header are the text's tables; code is boxed in tables without.
        if (table->format().headerRowCount() > 0) {
          moved = KeepRowsWhole(table) || moved;
          moved = KeepLastRowsTogether(table) || moved;
        }
        b = document_.findBlock(table->lastPosition());
        continue;
      }
      if (BreaksBefore(b)) continue;
      const QTextBlock next = NextContent(b);
      if (!next.isValid()) break;
      const bool heading = b.blockFormat().headingLevel() > 0;
      const bool figure = IsImageParagraph(b) && IsCaption(next);
      if ((heading || figure) && Parted(b, next) && MoveToNextPage(b, nullptr)) moved = true;
      if (!heading && !figure && IsEquation(next) && IntroductionParted(b, next) && MoveToNextPage(b, nullptr))
        moved = true;
    }
    if (!moved) break;
  }
}
