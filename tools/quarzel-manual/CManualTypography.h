// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of a manual's body: turns the plain document Qt's Markdown reader
// builds into the set page — fonts, numbered headings, paragraphs, lists,
// tables, code, displayed equations, figures and their captions.
//
// Lengths: Qt's layout scales vertical block margins, frame borders, padding
// and indents from 96-dpi pixels to the paint device, but takes left and right
// block margins and tab positions in device pixels; the helpers here keep the
// two apart so every length is given in points.

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextFormat>
#include <vector>

#include "tools/quarzel-manual/ManualHeading.h"

class QPaintDevice;
class QTextDocument;
class QTextTable;

class CManualTypography {
 public:
  // `device` is the PDF writer the body will be drawn on; `textWidth` the
  // width of the text column in its pixels. Images named in the document are
  // looked up as given, then in each of `imageFolders` in turn.
  CManualTypography(QTextDocument& document, const QPaintDevice& device, qreal textWidth,
                    const QStringList& imageFolders);

  // Whether each chapter (a first-level heading) starts a new page; on by default.
  void SetChapterBreaks(bool on) { chapterBreaks_ = on; }
  // Whether chapters and sections are numbered (1, 1.1, ...); on by default.
  void SetNumbering(bool on) { numbering_ = on; }

  // Styles the whole document; false with a reason when a figure cannot be read.
  bool Apply(QString& error);

  // The headings found by Apply, in order (pages not yet known).
  const std::vector<ManualHeading>& Headings() const { return headings_; }

  // The numbered equations found by Apply, in order.
  const std::vector<ManualEquation>& Equations() const { return equations_; }

  // The picture files Apply read, as found.
  const QStringList& FiguresRead() const { return figuresRead_; }

  // Fonts shared with the title and contents pages.
  static QFont SansFont(qreal points, bool bold = false);
  static QFont SerifFont(qreal points);
  static QColor AccentColour();

 private:
  qreal ScaledPx(qreal points) const;  // lengths Qt scales itself
  qreal DevicePx(qreal points) const;  // lengths Qt takes in device pixels

  bool PlaceImages(QString& error);
  void StyleBlocks();
  void StyleHeading(QTextBlock& block, int level);
  void StyleEquation(QTextBlock& block);
  void BoxCodeBlocks();
  static QTextBlockFormat SpacerFormat();
  static QTextCharFormat SpacerChars();
  void StyleParagraph(QTextBlock& block, bool afterFigure);
  void StyleTables();
  void StyleTable(QTextTable* table);
  void StyleInlineFragments();
  void ApplyScripts();
  bool CheckGlyphs(QString& error) const;

  QTextDocument& document_;
  const QPaintDevice& device_;
  qreal textWidth_;
  QStringList imageFolders_;
  QStringList figuresRead_;
  std::vector<ManualHeading> headings_;
  std::vector<QTextBlock> headingBlocks_;  // the block of each heading
  std::vector<ManualEquation> equations_;
  std::vector<QTextBlock> equationBlocks_;
  bool chapterBreaks_ = true;
  bool numbering_ = true;
  int chapter_ = 0;
  int section_ = 0;
};
