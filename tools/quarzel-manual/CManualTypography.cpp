// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/CManualTypography.h"

#include <QFileInfo>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <QImage>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include "tools/quarzel-manual/ManualBlocks.h"
#include "tools/quarzel-manual/ManualMarkup.h"

namespace {

using ManualBlocks::InTable;
using ManualBlocks::IsImageParagraph;

// Type sizes in points.
constexpr qreal kBodyPoints = 10.5;
// Indexed by heading level less one, with the level capped at 4, so a fifth or sixth level heading
// takes the last size. That size equals the body text, and only the bold sans face and the colour
// then set it apart.
constexpr qreal kHeadingPoints[] = {20.0, 14.0, 11.5, 10.5};
constexpr qreal kCodePoints = 8.5;
constexpr qreal kInlineCodePoints = 9.5;
constexpr qreal kEquationPoints = 11.5;
constexpr qreal kTablePoints = 9.0;
constexpr qreal kCaptionPoints = 8.5;

// A screenshot or figure is drawn at this many pixels per inch unless that
// would be wider than the text; a larger picture is scaled to the text width.
constexpr qreal kImageDpi = 120.0;
// Tall pictures are kept to this fraction of the text width in height.
constexpr qreal kMaxImageAspect = 1.05;

// Qt's layout counts the lengths it scales in pixels of a 96-dpi screen.
constexpr qreal kLayoutDpi = 96.0;

const QColor kCodeBackground(0xF1, 0xF3, 0xF5);
const QColor kNoteBackground(0xEA, 0xF0, 0xF6);
const QColor kTableHeaderBackground(0xDC, 0xE5, 0xEE);
const QColor kTableBorder(0x8C, 0x9B, 0xAB);
const QColor kCaptionColour(0x40, 0x40, 0x40);

// Marks the boxes code is set in, which are not styled as tables, and the
// empty lines around them, which take no room.
constexpr int kCodeBoxProperty = QTextFormat::UserProperty + 1;
// BoxCodeBlocks puts this on the empty lines it leaves, and StyleBlocks skips a block that carries
// it. Without the mark those lines would be given paragraph margins and open a gap around the box.
constexpr int kSpacerProperty = QTextFormat::UserProperty + 2;


using ManualBlocks::IsCode;
using ManualBlocks::IsEquation;


// The picture without its white border, keeping a few pixels of it.
QImage TrimWhite(const QImage& image) {
  // RGB32 gives four bytes to a pixel, so a scan line can be read as QRgb values below; the top
  // byte is masked off when comparing.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // The box starts inside out, so the first pixel that is not white sets all four sides. If right
  // is still -1 after the loop, the picture is entirely white.
  int left = rgb.width(), right = -1, top = rgb.height(), bottom = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return image;
  constexpr int kKeep = 8;
  // A QRect made from two points includes both corners: ink in columns 20 to 99 is 80 wide, and 96
  // with the kept border. The intersection matters near an edge, because QImage::copy would
  // otherwise add filler pixels from outside the picture.
  const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kKeep, -kKeep, kKeep, kKeep);
  return image.copy(box.intersected(image.rect()));
}

// Every fragment of the block is set in italics: a figure's caption.
bool AllItalic(const QTextBlock& block) {
  if (block.text().trimmed().isEmpty()) return false;
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    // Fragments of mere white space are passed over, so a plain space between two italic runs does
    // not stop the block from counting as a caption.
    if (!f.text().trimmed().isEmpty() && !f.charFormat().fontItalic()) return false;
  }
  return true;
}

// Replaces the block's text, keeping its block format.
void ReplaceText(const QTextBlock& block, const QString& text, const QTextCharFormat& format) {
  // The selection ends before the block's separator, so the block itself survives and handles to
  // it stay valid. The new text has a single format, which means emphasis or links inside the old
  // text are gone.
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.insertText(text, format);
}

// Replaces the character format outright, both of the text and of the block itself, which is what
// an empty line or later typing goes by. MergeBlockCharFormat instead changes just the properties
// set in its argument, so a link in a caption stays a link.
void SetBlockCharFormat(const QTextBlock& block, const QTextCharFormat& format) {
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.setCharFormat(format);
  c.setBlockCharFormat(format);
}

void MergeBlockCharFormat(const QTextBlock& block, const QTextCharFormat& format) {
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.mergeCharFormat(format);
  c.mergeBlockCharFormat(format);
}

// Lists an outer table before those nested in its cells. Code boxes are tables too and are listed
// with the rest; StyleTables leaves them out by their property.
void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) tables.push_back(table);
    CollectTables(child, tables);
  }
}

}  // namespace

// The document and the device are held by reference and must outlive this object. The device's
// resolution is read again whenever a length is converted.
CManualTypography::CManualTypography(QTextDocument& document, const QPaintDevice& device, qreal textWidth,
                                     const QStringList& imageFolders)
    : document_(document), device_(device), textWidth_(textWidth), imageFolders_(imageFolders) {}

QFont CManualTypography::SansFont(qreal points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont CManualTypography::SerifFont(qreal points) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPointSizeF(points);
  return font;
}

QColor CManualTypography::AccentColour() { return QColor(0x1B, 0x3A, 0x5C); }

// A point is 1/72 inch, so 18 points come to 24 pixels of the 96-dpi layout, whatever the device.
qreal CManualTypography::ScaledPx(qreal points) const { return points * kLayoutDpi / 72.0; }

qreal CManualTypography::DevicePx(qreal points) const { return points * device_.logicalDpiX() / 72.0; }

// The order of the passes matters. Code is boxed before StyleBlocks, which then skips it as table
// content. Tables come before inline fragments, whose code size depends on the size around them.
// Scripts follow the passes that rewrite headings and equations in one format, which would wipe
// them out. Glyphs are checked last, on the final text and fonts. The counters and lists are not
// reset here, so one object serves one run.
bool CManualTypography::Apply(QString& error) {
  document_.setDefaultFont(SerifFont(kBodyPoints));
  document_.setDocumentMargin(0);
  document_.setIndentWidth(ScaledPx(18));
  if (!PlaceImages(error)) return false;
  BoxCodeBlocks();
  StyleBlocks();
  StyleTables();
  StyleInlineFragments();
  ApplyScripts();
  // Later passes insert and remove text; the blocks know where they now start.
  for (std::size_t i = 0; i < headings_.size(); ++i) headings_[i].position = headingBlocks_[i].position();
  // The two vectors are filled in step by StyleEquation, so the same index means the same
  // equation; headings work the same way. A QTextBlock follows its block through edits, while a
  // stored number does not.
  for (std::size_t i = 0; i < equations_.size(); ++i) equations_[i].position = equationBlocks_[i].position();
  return CheckGlyphs(error);
}

bool CManualTypography::CheckGlyphs(QString& error) const {
  // A character the face lacks would be drawn from some other font, or not at
  // all; the manuals keep to the Liberation faces. The face itself, without
  // the fallbacks Qt would use, is asked once per font.
  QHash<QString, QRawFont> faces;
  for (QTextBlock b = document_.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QFont font = fragment.charFormat().font();
      // The key covers size, weight and slant as well as family, so the bold and the regular face
      // are asked separately.
      auto face = faces.find(font.key());
      if (face == faces.end()) face = faces.insert(font.key(), QRawFont::fromFont(font));
      const QString text = fragment.text();
      for (int i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A character beyond U+FFFF takes two QChars: D835 followed by DC00 is looked up as
        // U+1D400, and the second half is then skipped. A lone surrogate is looked up by its own
        // value.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
          c = QChar::surrogateToUcs4(text[i], text[i + 1]);
          ++i;
        }
        // Control characters, separators and the placeholder that stands for a picture need no
        // glyph of their own, so they pass without asking the face.
        if (c < 0x20 || c == QChar::ObjectReplacementCharacter || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::Nbsp || face->supportsCharacter(c))
          continue;
        error = QStringLiteral("the character U+%1 is not in %2 (\"%3\")")
                    .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                    .arg(font.family(), b.text().left(60));
        return false;
      }
    }
  return true;
}

// Runs in two passes, since changing formats while walking fragments would disturb the walk. The
// positions noted in the first pass stay valid in the second, because a picture remains one
// character and only its format changes. On failure the pictures already placed stay placed.
bool CManualTypography::PlaceImages(QString& error) {
  struct Placement {
    int position;
    QString name;
  };
  std::vector<Placement> images;
  for (QTextBlock b = document_.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) images.push_back({it.fragment().position(), f.toImageFormat().name()});
    }

  // Sizes are worked out in device pixels, but Qt scales image sizes up from 96 dpi, so they are
  // converted back at the end. At 1200 dpi the factor is 0.08.
  const qreal toLayout = kLayoutDpi / device_.logicalDpiX();
  for (const Placement& p : images) {
    // Options after '#', separated by commas: "60%" asks for 60 % of the
    // text width, "trim" cuts the white border off the picture.
    QString name = p.name;
    // Zero means that no share was asked for; a share that is given is clamped to at least 0.05,
    // so the two cannot be confused.
    qreal widthShare = 0;
    bool trim = false;
    // "plot.png#60%,trim" gives the file plot.png, a share of 0.6 and trimming. The last '#'
    // divides, so an earlier one stays in the file name. Options it does not know are ignored, and
    // "150%" is held to the full width.
    const int hash = name.lastIndexOf(QLatin1Char('#'));
    if (hash >= 0) {
      for (const QString& option : name.mid(hash + 1).split(QLatin1Char(','))) {
        if (option == QLatin1String("trim"))
          trim = true;
        else if (option.endsWith(QLatin1Char('%')))
          widthShare = std::clamp(option.chopped(1).toDouble() / 100.0, 0.05, 1.0);
      }
      name = name.left(hash);
    }
    QString path;
    // Only regular files: a FIFO would keep the picture reader waiting.
    if (QFileInfo(name).isAbsolute() && QFileInfo(name).isFile()) path = name;
    // The folders are tried in order and the first hit ends the search. A name relative to the
    // working directory is tried only after them, so a file in a picture folder wins over one of
    // the same name there.
    for (int i = 0; path.isEmpty() && i < imageFolders_.size(); ++i) {
      const QString candidate = imageFolders_[i] + QLatin1Char('/') + name;
      if (QFileInfo(candidate).isFile()) path = candidate;
    }
    if (path.isEmpty() && QFileInfo(name).isFile()) path = name;
    QImage image;
    if (path.isEmpty() || !image.load(path) || image.isNull()) {
      error = QStringLiteral("cannot read the figure %1").arg(name);
      return false;
    }
    // A file placed several times is listed once.
    if (!figuresRead_.contains(path)) figuresRead_ << path;
    if (trim) image = TrimWhite(image);
    // Without a share the natural size counts: 600 pixels at 120 to the inch make 5 inches, or
    // 6000 pixels on a 1200-dpi device. Trimming has been done by now, so the cut border does not
    // add to this width.
    qreal width = widthShare > 0 ? textWidth_ * widthShare : image.width() / kImageDpi * device_.logicalDpiX();
    width = std::min(width, textWidth_);
    qreal height = width * image.height() / image.width();
    // The width is worked out again from the capped height to keep the proportions. With a text
    // width of 1000, a picture twice as tall as wide goes from 1000 by 2000 to 525 by 1050.
    if (height > textWidth_ * kMaxImageAspect) {
      height = textWidth_ * kMaxImageAspect;
      width = height * image.width() / image.height();
    }
    // Keyed by the name as written, options and all: one picture may be placed twice in different ways.
    document_.addResource(QTextDocument::ImageResource, QUrl(p.name), image);
    QTextImageFormat format;
    format.setName(p.name);
    format.setWidth(width * toLayout);
    format.setHeight(height * toLayout);
    QTextCursor c(&document_);
    c.setPosition(p.position);
    // Selects just the picture's placeholder character, whose format is then replaced as a whole
    // by the new name and size.
    c.setPosition(p.position + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(format);
  }
  return true;
}

void CManualTypography::StyleBlocks() {
  // True only for the paragraph that follows a picture, which StyleParagraph may then set as a
  // caption. Blocks skipped by the test below leave it as it is.
  bool afterFigure = false;
  for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
    if (InTable(b) || b.blockFormat().boolProperty(kSpacerProperty)) continue;
    const int level = b.blockFormat().headingLevel();
    if (level > 0) {
      StyleHeading(b, level);
      afterFigure = false;
    } else if (IsEquation(b)) {
      StyleEquation(b);
      afterFigure = false;
    } else if (IsImageParagraph(b)) {
      QTextBlockFormat f = b.blockFormat();
      f.setAlignment(Qt::AlignHCenter);
      f.setTopMargin(ScaledPx(6));
      f.setBottomMargin(ScaledPx(4));
      f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
      QTextCursor(b).setBlockFormat(f);
      afterFigure = true;
    } else {
      StyleParagraph(b, afterFigure);
      afterFigure = false;
    }
  }
}

// Numbers the heading, rewrites its text and records it for Headings(). The numbers become part of
// the document's text, so they are drawn like the rest of the title.
void CManualTypography::StyleHeading(QTextBlock& block, int level) {
  bool unnumbered = false;
  const QString title = ManualMarkup::TakeUnnumberedMark(block.text(), unnumbered);
  unnumbered = unnumbered || !numbering_;
  ManualHeading heading;
  heading.level = level;
  heading.title = title;
  heading.position = block.position();
  // A numbered chapter restarts the sections, so the third section of chapter 2 is 2.3. Sections
  // before the first numbered chapter get no number, nor do headings below level 2. An unnumbered
  // heading leaves both counters alone.
  if (!unnumbered && level == 1) {
    heading.number = QString::number(++chapter_);
    section_ = 0;
  } else if (!unnumbered && level == 2 && chapter_ > 0) {
    heading.number = QStringLiteral("%1.%2").arg(chapter_).arg(++section_);
  }
  const int index = std::min(level, 4) - 1;
  QTextCharFormat chars;
  chars.setFont(SansFont(kHeadingPoints[index], true));
  chars.setForeground(AccentColour());
  ReplaceText(block, heading.number.isEmpty() ? title : heading.number + QChar(0x2003) + title, chars);
  SetBlockCharFormat(block, chars);

  QTextBlockFormat f = block.blockFormat();
  f.setAlignment(Qt::AlignLeft);
  f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
  static const qreal kAbove[] = {0, 16, 12, 9};
  static const qreal kBelow[] = {14, 6, 4, 3};
  // Chapters start a page, except the first, which starts the body anyway; a
  // chapter that follows on instead is set off by space.
  const bool first = headings_.empty();
  const bool breaks = chapterBreaks_ && level == 1;
  if (breaks && !first) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  // A chapter gets 22 points above only when it follows on without a page break and is not the
  // first heading. Otherwise the table gives 0 for a chapter and 16 for a section.
  f.setTopMargin(ScaledPx(level == 1 && !breaks && !first ? 22 : kAbove[index]));
  f.setBottomMargin(ScaledPx(kBelow[index]));
  QTextCursor(block).setBlockFormat(f);
  headings_.push_back(heading);
  headingBlocks_.push_back(block);
}

// Lays the line out with tabs: the first centres the equation in the column, the second sets its
// number flush right. Inline formats in the line are lost, as the text is replaced in one font.
void CManualTypography::StyleEquation(QTextBlock& block) {
  const ManualMarkup::EquationLine line = ManualMarkup::SplitEquationNumber(block.text());
  QTextCharFormat chars;
  chars.setFont(SerifFont(kEquationPoints));
  QString text = QLatin1Char('\t') + line.equation;
  if (!line.number.isEmpty()) text += QLatin1Char('\t') + line.number;
  ReplaceText(block, text, chars);
  SetBlockCharFormat(block, chars);

  QTextBlockFormat f = block.blockFormat();
  f.setAlignment(Qt::AlignLeft);
  f.setLeftMargin(0);
  f.setRightMargin(0);
  f.setIndent(0);
  // Tab positions are among the lengths Qt scales to the device.
  const qreal width = textWidth_ * kLayoutDpi / device_.logicalDpiX();
  // For a column of 6000 device pixels at 1200 dpi the width is 480, which puts the stops at 240
  // and 479.
  f.setTabPositions({QTextOption::Tab(width / 2, QTextOption::CenterTab),
                     QTextOption::Tab(width - 1, QTextOption::RightTab)});
  f.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
  // Equation lines in a row form one group, with space above the first and below the last and none
  // between. The line before has already been rewritten with tabs when it is asked about here, so
  // IsEquation must recognise both forms.
  const bool first = !block.previous().isValid() || !IsEquation(block.previous());
  const bool last = !block.next().isValid() || !IsEquation(block.next());
  f.setTopMargin(first ? ScaledPx(5) : 0);
  f.setBottomMargin(last ? ScaledPx(7) : 0);
  f.setBackground(Qt::NoBrush);
  QTextCursor(block).setBlockFormat(f);
  // Lines without a number are styled but not listed, so Equations() holds just those that can be
  // referred to by number.
  if (!line.number.isEmpty()) {
    equations_.push_back({line.number, block.position()});
    equationBlocks_.push_back(block);
  }
}

// Turns each run of code lines into a table of one cell, which supplies the background, border and
// padding around the run as a whole. The lines are put back as plain text in one format.
void CManualTypography::BoxCodeBlocks() {
  // Runs of code lines, found first and boxed from the last one back, so the
  // positions of those before stay valid.
  struct Run {
    int start;
    int end;  // position of the last line's end
  };
  std::vector<Run> runs;
  for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
    if (!IsCode(b) || IsEquation(b) || InTable(b)) continue;
    QTextBlock last = b;
    while (last.next().isValid() && IsCode(last.next()) && !IsEquation(last.next()) && !InTable(last.next()))
      last = last.next();
    // A block's length includes its separator, hence the 1 taken off: a last line at position 40
    // with 10 characters has length 11, and the run ends at 50.
    runs.push_back({b.position(), last.position() + last.length() - 1});
    b = last;
  }

  QTextCharFormat chars;
  QFont mono(QStringLiteral("Liberation Mono"));
  mono.setPointSizeF(kCodePoints);
  chars.setFont(mono);
  chars.setForeground(QColor(0x20, 0x20, 0x20));
  QTextBlockFormat line;
  line.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
  line.setNonBreakableLines(true);
  // The lines in the box start from a fresh format, so the property by which Qt marks fenced code
  // has to be set again.
  line.setProperty(QTextFormat::BlockCodeFence, QStringLiteral("`"));
  QTextTableFormat box;
  box.setProperty(kCodeBoxProperty, true);
  box.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  box.setBackground(kCodeBackground);
  box.setBorder(ScaledPx(0.5));
  box.setBorderBrush(QColor(0xD5, 0xDA, 0xE0));
  box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  box.setCellSpacing(0);
  box.setCellPadding(ScaledPx(5));
  box.setTopMargin(ScaledPx(2));
  box.setBottomMargin(ScaledPx(8));

  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    // The text is copied out before the run is deleted; the box is then filled from this list.
    QStringList lines;
    for (QTextBlock b = document_.findBlock(run->start); b.isValid() && b.position() <= run->end; b = b.next())
      lines << b.text();
    QTextCursor c(&document_);
    c.setPosition(run->start);
    c.setPosition(run->end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Removing the run leaves one empty block, which stays in front of the table. It is marked as
    // a spacer before the table is inserted.
    c.setBlockFormat(SpacerFormat());
    c.setBlockCharFormat(SpacerChars());
    QTextTable* table = c.insertTable(1, 1, box);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    for (int i = 0; i < lines.size(); ++i) {
      // A new cell already holds one empty block, which takes the first line. Inserting a block
      // for that line too would leave a blank one at the top of the box.
      if (i == 0)
        cell.setBlockFormat(line);
      else
        cell.insertBlock(line, chars);
      cell.insertText(lines[i], chars);
    }
    // The empty line Qt leaves after a table takes no room.
    QTextCursor after(&document_);
    after.setPosition(table->lastPosition() + 1);
    // Only an empty line is collapsed; a block with text after the table keeps its format for
    // StyleBlocks.
    if (after.block().text().isEmpty()) {
      after.setBlockFormat(SpacerFormat());
      after.setBlockCharFormat(SpacerChars());
    }
  }
}

QTextBlockFormat CManualTypography::SpacerFormat() {
  QTextBlockFormat f;
  f.setProperty(kSpacerProperty, true);
  f.setLineHeight(0, QTextBlockFormat::FixedHeight);
  f.setTopMargin(0);
  f.setBottomMargin(0);
  return f;
}

QTextCharFormat CManualTypography::SpacerChars() {
  QTextCharFormat f;
  f.setFontPointSize(1);
  return f;
}

void CManualTypography::StyleParagraph(QTextBlock& block, bool afterFigure) {
  QTextBlockFormat f = block.blockFormat();
  f.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
  const bool inList = block.textList() != nullptr;
  const bool quote = f.hasProperty(QTextFormat::BlockQuoteLevel);
  // Both conditions are needed: an italic paragraph elsewhere is body text, and a plain one under
  // a figure is not a caption. CPageFlow tells a caption by its centred alignment, so a change of
  // alignment here would also stop it from keeping figure and caption on one page.
  if (afterFigure && AllItalic(block)) {
    // A figure's caption: small, centred, close under its picture.
    f.setAlignment(Qt::AlignHCenter);
    f.setTopMargin(0);
    f.setBottomMargin(ScaledPx(10));
    QTextCursor(block).setBlockFormat(f);
    QTextCharFormat chars;
    chars.setFont(SansFont(kCaptionPoints));
    chars.setFontItalic(true);
    chars.setForeground(kCaptionColour);
    MergeBlockCharFormat(block, chars);
    return;
  }
  f.setAlignment(inList ? Qt::AlignLeft : Qt::AlignJustify);
  f.setTopMargin(0);
  f.setBottomMargin(ScaledPx(inList ? 2.5 : 6));
  if (quote) {
    // A note set off from the text.
    f.setBackground(kNoteBackground);
    // Side margins are taken in device pixels, unlike the vertical ones below. At 1200 dpi 10
    // points are about 167 pixels here, where ScaledPx would give about 13.
    f.setLeftMargin(DevicePx(10));
    f.setRightMargin(DevicePx(10));
    f.setIndent(0);
    f.setTopMargin(ScaledPx(2));
    f.setBottomMargin(ScaledPx(8));
  }
  QTextCursor(block).setBlockFormat(f);
  // Qt sets a list's marker a mere space before the item; an en space more reads better.
  if (inList && block.textList()->itemNumber(block) >= 0) QTextCursor(block).insertText(QString(QChar(0x2002)));
  // The last item of a list gets the 6 points of a paragraph below it instead of 2.5. A following
  // item of another or nested list still has a list, so the wider gap waits until the lists end.
  if (inList && block.next().isValid() && !block.next().textList()) {
    QTextBlockFormat lastItem = block.blockFormat();
    lastItem.setBottomMargin(ScaledPx(6));
    QTextCursor(block).setBlockFormat(lastItem);
  }
}

void CManualTypography::StyleTables() {
  std::vector<QTextTable*> tables;
  CollectTables(document_.rootFrame(), tables);
  for (QTextTable* table : tables)
    if (!table->format().boolProperty(kCodeBoxProperty)) StyleTable(table);
}

void CManualTypography::StyleTable(QTextTable* table) {
  QTextTableFormat f = table->format();
  f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  f.setBorder(ScaledPx(0.6));
  f.setBorderBrush(kTableBorder);
  f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  f.setBorderCollapse(true);
  f.setCellSpacing(0);
  f.setCellPadding(ScaledPx(2.5));
  f.setTopMargin(ScaledPx(4));
  f.setBottomMargin(ScaledPx(9));
  // Qt repeats the header row on each page the table runs over. CPageFlow also relies on this
  // count: it manages the page breaks of tables with a header and passes over code boxes, which
  // have none.
  f.setHeaderRowCount(1);
  f.setAlignment(Qt::AlignLeft);
  table->setFormat(f);

  for (int row = 0; row < table->rows(); ++row)
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(row, column);
      // Qt's reader may open a cell with an empty line carrying the format of
      // the block before the table.
      QTextCursor first = cell.firstCursorPosition();
      // The second half of the test makes sure that the next block lies in the same cell. A cell
      // whose single line is empty is therefore left alone.
      if (first.block().text().isEmpty() && first.block().next().isValid() &&
          first.block().next().position() < cell.lastCursorPosition().position() + 1) {
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
      }
      // Header cells take the alignment of their column.
      Qt::Alignment alignment = Qt::AlignLeft;
      // The first row under the header decides; a table with no such row gets a left-aligned
      // header.
      if (table->rows() > 1) {
        const QTextTableCell below = table->cellAt(1, column);
        alignment = below.firstCursorPosition().blockFormat().alignment();
      }
      if (row == 0) {
        QTextTableCellFormat cf = cell.format().toTableCellFormat();
        cf.setBackground(kTableHeaderBackground);
        cell.setFormat(cf);
      }
      // Taken afresh because the removal above may have changed where the cell's text begins.
      QTextCursor c = cell.firstCursorPosition();
      c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QTextCharFormat chars;
      chars.setFontFamilies({QStringLiteral("Liberation Sans")});
      chars.setFontPointSize(kTablePoints);
      if (row == 0) chars.setFontWeight(QFont::Bold);
      // Merging changes family, size and, in the header, weight, so italics, links and bold words
      // in the cells survive.
      c.mergeCharFormat(chars);
      QTextBlockFormat bf;
      // The cursor stands at the end of the cell, so the alignment of its last block is used for
      // the whole cell. The new format replaces the old one, and any margins or indents the blocks
      // had are dropped.
      bf.setAlignment(row == 0 ? alignment : c.blockFormat().alignment());
      bf.setLineHeight(110, QTextBlockFormat::ProportionalHeight);
      c.setBlockFormat(bf);
    }
}

// Spans are collected first and restyled afterwards, since merging formats can split or join the
// fragments being walked. No text is added or removed, so the positions hold.
void CManualTypography::StyleInlineFragments() {
  struct Span {
    int start;
    int end;
    bool code;
  };
  std::vector<Span> spans;
  for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
    if (IsCode(b)) continue;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat cf = fr.charFormat();
      // Code is tested first, so a link set in a fixed-pitch font gets the code font and keeps its
      // own colour and underline.
      if (cf.fontFixedPitch())
        spans.push_back({fr.position(), fr.position() + fr.length(), true});
      else if (cf.isAnchor() && !cf.anchorHref().isEmpty())
        spans.push_back({fr.position(), fr.position() + fr.length(), false});
    }
  }
  for (const Span& span : spans) {
    QTextCursor c(&document_);
    c.setPosition(span.start);
    c.setPosition(span.end, QTextCursor::KeepAnchor);
    QTextCharFormat chars;
    if (span.code) {
      chars.setFontFamilies({QStringLiteral("Liberation Mono")});
      const qreal base = c.charFormat().fontPointSize();
      // In a 9-point table cell inline code becomes 8.28 points. Text of body size or larger, or
      // with no size of its own (reported as 0), gets the fixed 9.5.
      chars.setFontPointSize(base > 0 && base < kBodyPoints ? base * 0.92 : kInlineCodePoints);
    } else {
      chars.setForeground(AccentColour());
      chars.setFontUnderline(false);
    }
    c.mergeCharFormat(chars);
  }
}

// Turns the text between an opening and a closing mark into a subscript or superscript and deletes
// the marks. The three arrays share one index: 0 for subscripts, 1 for superscripts.
void CManualTypography::ApplyScripts() {
  const QChar opens[] = {QChar(ManualMarkup::kSubscriptOpen), QChar(ManualMarkup::kSuperscriptOpen)};
  const QChar closes[] = {QChar(ManualMarkup::kSubscriptClose), QChar(ManualMarkup::kSuperscriptClose)};
  const QTextCharFormat::VerticalAlignment kinds[] = {QTextCharFormat::AlignSubScript,
                                                      QTextCharFormat::AlignSuperScript};
  for (int k = 0; k < 2; ++k) {
    for (QTextCursor open = document_.find(QString(opens[k])); !open.isNull();
         open = document_.find(QString(opens[k]), open.selectionStart())) {
      const QTextCursor close = document_.find(QString(closes[k]), open.selectionEnd());
      const int start = open.selectionStart();
      // An opening mark with no closing one after it is deleted and the text stays on the line.
      // Each round removes the mark it found, which is what brings the loop to an end.
      if (close.isNull()) {
        open.removeSelectedText();
        continue;
      }
      QTextCursor span(&document_);
      span.setPosition(open.selectionEnd());
      span.setPosition(close.selectionStart(), QTextCursor::KeepAnchor);
      QTextCharFormat chars;
      chars.setVerticalAlignment(kinds[k]);
      span.mergeCharFormat(chars);
      QTextCursor closing = close;
      closing.removeSelectedText();
      open.removeSelectedText();
      // The next search starts where the opening mark stood, so a mark directly after this span,
      // or inside it, is still found.
      open.setPosition(start);
    }
  }
}
