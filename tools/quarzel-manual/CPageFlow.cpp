#include "CPageFlow.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "ManualBlocks.h"

namespace {

using ManualBlocks::InTable;
using ManualBlocks::IsImageParagraph;

// A caption: an italic paragraph right under a figure, centred by the typography.
bool IsCaption(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().alignment() == Qt::AlignHCenter && !IsImageParagraph(block) &&
         block.blockFormat().headingLevel() == 0;
}

// A block starting within this share of the page height is at the top of its page.
constexpr qreal kTopShare = 0.05;

// How many passes at most: each pass settles the breaks that earlier ones caused.
constexpr int kMaxPasses = 6;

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

bool CPageFlow::OpensPage(int position) const {
  const QTextBlock block = document_.findBlock(position);
  if (!block.isValid()) return false;
  const QRectF rect = document_.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const qreal top = rect.top() + (layout != nullptr && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
  return top - PageOfLine(block, 0) * pageHeight_ < pageHeight_ * kTopShare;
}

// `next` (up to its second line) lands on a later page than `block` starts on,
// and `block` is not already at the top of its page.
bool CPageFlow::Parted(const QTextBlock& block, const QTextBlock& next) const {
  const int page = PageOfLine(block, 0);
  const QTextLayout* layout = next.layout();
  const int lines = layout != nullptr ? layout->lineCount() : 0;
  const int last = std::min(lines, 2) - 1;
  if (last < 0 || PageOfLine(next, last) == page) return false;
  const qreal top = document_.documentLayout()->blockBoundingRect(block).top();
  return top - page * pageHeight_ > pageHeight_ * kTopShare;
}

void CPageFlow::KeepTogether() {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool moved = false;
    for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
      if (InTable(b) || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      QTextBlock next = b.next();
      while (next.isValid() && next.text().trimmed().isEmpty() && !InTable(next)) next = next.next();
      if (!next.isValid()) break;
      const bool heading = b.blockFormat().headingLevel() > 0;
      const bool figure = IsImageParagraph(b) && IsCaption(next);
      if (!(heading || figure) || !Parted(b, next)) continue;
      QTextBlockFormat f = b.blockFormat();
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(b).setBlockFormat(f);
      moved = true;
    }
    if (!moved) break;
  }
}
