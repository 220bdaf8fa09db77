// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page breaks Qt's text layout does not make itself: a heading is never left
// at the foot of a page without what follows it (the first lines of a
// paragraph, a figure, a table), a figure keeps its caption on its own page,
// a paragraph that introduces a displayed equation stays on the equation's
// page, a row of a table is not cut by a page break unless it is nearly a page
// tall, and a table that runs on to another page takes at least its last two
// rows there (nor leaves its header alone). Also finds the body page on which
// a position of the document is drawn.

#include <QtGlobal>

class QTextBlock;
class QTextDocument;
class QTextTable;

class CPageFlow {
 public:
  // `document` has its page size set; its pages are `pageHeight` pixels tall.
  CPageFlow(QTextDocument& document, qreal pageHeight);

  // Moves headings, figures and table rows to the next page where they would
  // be parted from what belongs to them.
  void KeepTogether();

  // The body page (from 0) of the first line of the block at `position`.
  int PageOf(int position) const;
  // Whether that block is the first thing on its page.
  bool OpensPage(int position) const;
  // How far below the top of its page that block's first line starts, in pixels.
  qreal OffsetOnPage(int position) const;

 private:
  int PageOfLine(const QTextBlock& block, int line) const;
  bool AtPageTop(const QTextBlock& block) const;
  bool Parted(const QTextBlock& block, const QTextBlock& next) const;
  bool IntroductionParted(const QTextBlock& block, const QTextBlock& next) const;
  bool MoveToNextPage(const QTextBlock& block, QTextTable* table);
  bool KeepRowsWhole(QTextTable* table);
  bool KeepLastRowsTogether(QTextTable* table);
  bool PushRowDown(QTextTable* table, int row);

  // Where the lines of one table row are, in document pixels.
  struct RowLines {
    qreal top = 0;     // top of the highest first line
    qreal bottom = 0;  // bottom of the lowest last line
    qreal height = 0;  // the tallest cell's lines, as if no page broke them
    bool empty = true;
  };
  RowLines LinesOf(QTextTable* table, int row) const;
  int PageAt(qreal y) const;

  QTextDocument& document_;
  qreal pageHeight_;
};
