#pragma once
// Page breaks Qt's text layout does not make itself: a heading is never left
// at the foot of a page without the first lines of what follows it, and a
// figure keeps its caption on its own page. Also finds the body page on which
// a position of the document is drawn.

#include <QtGlobal>

class QTextBlock;
class QTextDocument;

class CPageFlow {
 public:
  // `document` has its page size set; its pages are `pageHeight` pixels tall.
  CPageFlow(QTextDocument& document, qreal pageHeight);

  // Moves headings and figures to the next page where they would be parted
  // from what belongs to them.
  void KeepTogether();

  // The body page (from 0) of the first line of the block at `position`.
  int PageOf(int position) const;
  // Whether that block is the first thing on its page.
  bool OpensPage(int position) const;

 private:
  int PageOfLine(const QTextBlock& block, int line) const;
  bool Parted(const QTextBlock& block, const QTextBlock& next) const;

  QTextDocument& document_;
  qreal pageHeight_;
};
