// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportdoc/ReportWriters.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QTimeZone>

#include <map>
#include <vector>

#include "reportdoc/ReportContent.h"

namespace {

// Turns the list of report blocks into the bytes of a PDF, an ODF text or an HTML file. The PDF
// and the ODF text share one path, a QTextDocument filled from the blocks, with figures as custom
// objects drawn as vectors in the first and as images in the second; the HTML is put together as a
// string with its figures as inline SVG. What Qt writes is then patched in memory: a fixed
// creation date and an outline for the PDF, fixed entry times for the ODF archive. An empty string
// means failure, which ReportBytes turns into an error.
constexpr double kMarginMm = 20;
// Together with kFigureDpi this sets the figures' scale in the PDF: 1200 / 96 = 12.5 device pixels
// for each figure pixel.
constexpr int kPdfResolution = 1200;
constexpr double kFigureDpi = 96;
// The figures of the ODF text as images at the figure's own pixels (96 dpi).
constexpr int kImageScale = 1;
constexpr int kFigureQuality = 92;
// Ties the text to the drawings. FillTextDocument marks a figure's character with this object type
// and stores the block's index under kFigureIndex; PdfReport registers FigureObject for the type,
// and that reads the index back.
constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureIndex = QTextFormat::UserProperty + 1;

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

double HeadingPoints(int level) { return level == 1 ? 18 : level == 2 ? 14 : 11.5; }

// Builds the text document the PDF and the ODF text are written from. The
// figures are objects of `figureType`: drawn by FigureObject (PDF), or images
// (ODF text, figureType 0).
void FillTextDocument(QTextDocument& text, const ReportDocument& document, bool figuresAsObjects,
                      std::vector<QTextBlock>* headings) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9.5);
  text.setDefaultFont(font);
  QTextCursor cursor(&text);
  bool first = true;
  int figureIndex = 0;
  int sections = 0;
  // A new QTextDocument already holds one empty block. The first report block takes that one over;
  // inserting another would leave a blank line at the top.
  const auto newBlock = [&](const QTextBlockFormat& format, const QTextCharFormat& chars) {
    if (first) {
      cursor.setBlockFormat(format);
      cursor.setBlockCharFormat(chars);
      first = false;
    } else {
      cursor.insertBlock(format, chars);
    }
  };
  for (std::size_t b = 0; b < document.blocks.size(); ++b) {
    const ReportBlock& block = document.blocks[b];
    QTextBlockFormat format;
    QTextCharFormat chars;
    chars.setFont(font);
    switch (block.kind) {
      case ReportBlock::kHeading: {
        format.setHeadingLevel(block.level);
        format.setTopMargin(block.level == 1 ? 0 : 12);
        format.setBottomMargin(6);
        // Each section after the first begins a page; the first follows the title block.
        if (block.level == 2 && sections++ > 0) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(HeadingPoints(block.level));
        newBlock(format, chars);
        cursor.insertText(block.text, chars);
        // A QTextBlock is a handle that stays good while more text is inserted, so PdfReport can
        // ask for the heading's place once the layout is done.
        if (headings) headings->push_back(cursor.block());
        break;
      }
      case ReportBlock::kParagraph:
        format.setBottomMargin(4);
        newBlock(format, chars);
        cursor.insertText(block.text, chars);
        break;
      case ReportBlock::kTable: {
        newBlock(format, chars);
        const int rows = static_cast<int>(block.rows.size());
        int columns = 0;
        // The widest row sets the column count, and shorter rows leave their last cells empty. A
        // table without rows or columns ends here as an empty paragraph.
        for (const QStringList& row : block.rows) columns = std::max(columns, static_cast<int>(row.size()));
        if (rows == 0 || columns == 0) break;
        QTextTableFormat tableFormat;
        tableFormat.setCellPadding(3);
        tableFormat.setCellSpacing(0);
        tableFormat.setBorder(0.5);
        tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tableFormat.setBorderCollapse(true);
        tableFormat.setHeaderRowCount(1);
        QTextTable* table = cursor.insertTable(rows, columns, tableFormat);
        for (int r = 0; r < rows; ++r)
          for (int c = 0; c < block.rows[r].size(); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            QTextCharFormat cellChars = chars;
            if (r == 0) cellChars.setFontWeight(QFont::Bold);
            cell.insertText(block.rows[r][c], cellChars);
          }
        // insertTable leaves the cursor in the first cell, so without this move the next block
        // would land inside the table.
        cursor.movePosition(QTextCursor::End);
        break;
      }
      case ReportBlock::kFigure:
      case ReportBlock::kImage: {
        format.setAlignment(Qt::AlignHCenter);
        format.setTopMargin(6);
        newBlock(format, chars);
        if (block.kind == ReportBlock::kFigure && figuresAsObjects) {
          QTextCharFormat object;
          object.setObjectType(kFigureObject);
          // The index counts all blocks, not only figures, because FigureObject looks it up in
          // document.blocks.
          object.setProperty(kFigureIndex, static_cast<int>(b));
          cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        } else {
          // The name is the key under which the document keeps the image, so the counter must give
          // each image a different one; a repeated name would replace the earlier picture.
          const QString name = QStringLiteral("figure%1.png").arg(++figureIndex);
          QImage image;
          double width = 0, height = 0;
          if (block.kind == ReportBlock::kFigure) {
            const QSize size = block.figure->size;
            image = QImage(size * kImageScale, QImage::Format_RGB32);
            // A new QImage holds undefined pixels and this format has no transparency, so whatever
            // the figure leaves undrawn needs the white.
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(kImageScale, kImageScale);
            block.figure->draw(painter);
            width = size.width();
            height = size.height();
          } else {
            image = block.image;
            // The logo is shown 60 pixels high with its width in proportion: 400 by 200 pixels
            // become 120 by 60. The test for height keeps a null image from dividing by zero.
            height = 60;
            width = image.height() > 0 ? height * image.width() / image.height() : 0;
          }
          text.addResource(QTextDocument::ImageResource, QUrl(name), image);
          QTextImageFormat imageFormat;
          imageFormat.setName(name);
          imageFormat.setWidth(width);
          imageFormat.setHeight(height);
          // Opaque figures are written as JPEG at this quality (PNG takes
          // several times as long for a report of many units); the logo stays PNG.
          if (block.kind == ReportBlock::kFigure) imageFormat.setQuality(kFigureQuality);
          cursor.insertImage(imageFormat);
        }
        if (!block.text.isEmpty()) {
          QTextBlockFormat caption;
          caption.setAlignment(Qt::AlignHCenter);
          caption.setBottomMargin(8);
          QTextCharFormat captionChars = chars;
          captionChars.setFontItalic(true);
          cursor.insertBlock(caption, captionChars);
          cursor.insertText(block.text, captionChars);
        }
        break;
      }
    }
  }
}

// Draws the report's figures into the PDF pages as vector drawings.
class FigureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Keeps a reference to the report, so the ReportDocument must outlive this object, and this
  // object must stay alive as long as the layout it is registered with is measured or drawn.
  FigureObject(const ReportDocument& document, double scale) : document_(document), scale_(scale) {}

  // The layout asks for this size to leave room for the figure. At a scale of 12.5, a figure of
  // 605 by 363 pixels takes 7562.5 by 4537.5 device pixels.
  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
    const ReportFigure& figure = Figure(format);
    return QSizeF(figure.size) * scale_;
  }
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
    const ReportFigure& figure = Figure(format);
    painter->save();
    painter->translate(rect.topLeft());
    // Scales to the rectangle the layout really gave rather than by scale_, so the drawing fills
    // it even if it differs from the intrinsic size. The save and restore around it keep this
    // transform and the clip off the text that follows.
    painter->scale(rect.width() / figure.size.width(), rect.height() / figure.size.height());
    painter->setClipRect(QRect(QPoint(0, 0), figure.size), Qt::IntersectClip);
    figure.draw(*painter);
    painter->restore();
  }

 private:
  // Relies on the index naming a kFigure block, the only kind FillTextDocument marks with this
  // object type; for other blocks the figure pointer is null.
  const ReportFigure& Figure(const QTextFormat& format) const {
    return *document_.blocks[format.property(kFigureIndex).toInt()].figure;
  }
  const ReportDocument& document_;
  double scale_;
};

// A PDF date, "D:YYYYMMDDHHmmSS", of `epoch`.
QByteArray PdfDate(std::int64_t epoch) {
  const QDateTime time = QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
  return "D:" + time.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
}

// The fixed creation date: Qt's writer stamps the time of the run; the same
// number of bytes is written over it, so the cross-reference stays valid.
void FixCreationDate(QByteArray& pdf, std::int64_t epoch) {
  // Without this key, or its closing bracket, the bytes are left as they are.
  const QByteArray key = "/CreationDate (";
  const int at = pdf.indexOf(key);
  if (at < 0) return;
  const int begin = at + key.size();
  const int end = pdf.indexOf(')', begin);
  if (end < 0) return;
  QByteArray date = PdfDate(epoch) + "Z";
  // Pads with spaces, or cuts, to the exact length of the old date. "D:19800101000000Z" is 17
  // bytes, so in a slot of 23 it gets 6 spaces. A change of length would shift every object behind
  // it away from its recorded offset.
  date = date.leftJustified(end - begin, ' ', true);
  pdf.replace(begin, end - begin, date);
}

// A hexadecimal string needs no escaping of brackets or backslashes and can hold any character of
// a heading. "A" becomes <feff0041>.
QByteArray PdfString(const QString& text) {
  // UTF-16BE with its byte-order mark, as a hexadecimal string.
  QByteArray bytes("\xFE\xFF", 2);
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() >> 8));
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
  }
  return "<" + bytes.toHex() + ">";
}

// One bookmark: `level` decides the nesting, and `page` counts from 0 in the order of the pages.
struct OutlineEntry {
  QString title;
  int level;
  int page;
  double top;  // points from the page's bottom
};

// Adds the outline (bookmarks) of the headings as an incremental update: new
// outline items and a new catalog that names them, after the file Qt wrote.
void AppendOutline(QByteArray& pdf, const std::vector<OutlineEntry>& entries) {
  // These patterns follow the layout of the trailer as Qt writes it, with Size, Info and Root in
  // that order. If one does not match, the function returns and the PDF keeps its pages but has no
  // bookmarks.
  static const QRegularExpression kTrailer(QStringLiteral("/Size (\\d+)\\s*/Info (\\d+) 0 R\\s*/Root (\\d+) 0 R"));
  static const QRegularExpression kStartXref(QStringLiteral("startxref\\s*(\\d+)\\s*%%EOF\\s*$"));
  // The word boundary after /Page keeps the page tree's /Pages object out of the list.
  static const QRegularExpression kPage(QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Page\\b"));
  // Latin-1 makes each byte one character, so the binary streams do no harm and positions in the
  // text are positions in the file.
  const QString text = QString::fromLatin1(pdf);
  const QRegularExpressionMatch trailer = kTrailer.match(text, text.lastIndexOf(QStringLiteral("trailer")));
  const QRegularExpressionMatch startXref = kStartXref.match(text);
  if (!trailer.hasMatch() || !startXref.hasMatch() || entries.empty()) return;
  const int size = trailer.captured(1).toInt();
  const int root = trailer.captured(3).toInt();
  std::vector<int> pages;
  // Page objects are collected in the order they stand in the file, and an entry's page number is
  // used as an index into this list, so that order must be the order of the pages.
  for (auto it = kPage.globalMatch(text); it.hasNext();) pages.push_back(it.next().captured(1).toInt());
  // The leading line break anchors the number: without it, looking for "2 0 obj" would also find
  // "12 0 obj".
  const QString rootHead = QStringLiteral("\n%1 0 obj").arg(root);
  const int rootAt = text.indexOf(rootHead);
  if (rootAt < 0 || pages.empty()) return;
  const int dictBegin = text.indexOf(QStringLiteral("<<"), rootAt);
  const int dictEnd = text.indexOf(QStringLiteral("endobj"), rootAt);
  // Copies the catalog from "<<" up to, but not including, its last ">>". The dictionary is left
  // open so that the outline entries can be added before it is closed again.
  QString catalog = text.mid(dictBegin, text.lastIndexOf(QStringLiteral(">>"), dictEnd) - dictBegin);

  // Items in a tree by level: each entry's parent is the last of a lower level.
  const int count = static_cast<int>(entries.size());
  // /Size is one more than the highest object number in use, so the new objects start there. With
  // a size of 40 and 3 entries, the outline is 40, the items are 41 to 43, and number(count) gives
  // the new size, 44.
  const int outlines = size;
  const auto number = [&](int i) { return size + 1 + i; };
  std::vector<int> parent(count, -1), first(count, -1), last(count, -1), prev(count, -1), next(count, -1),
      descendants(count, 0);
  int rootFirst = -1, rootLast = -1;
  // For headings of levels 1, 2, 3, 3, 2 the parents are none, 0, 1, 1, 0 and the descendants 4,
  // 2, 0, 0, 0. The backward search stops at the nearest earlier entry of a lower level, so a
  // skipped level still finds a parent.
  for (int i = 0; i < count; ++i) {
    for (int j = i - 1; j >= 0; --j)
      if (entries[j].level < entries[i].level) {
        parent[i] = j;
        break;
      }
    // References into the arrays, or to the root's pair when there is no parent, so top-level
    // items and nested ones are linked by the same code.
    int& lastOfParent = parent[i] < 0 ? rootLast : last[parent[i]];
    int& firstOfParent = parent[i] < 0 ? rootFirst : first[parent[i]];
    if (lastOfParent >= 0) {
      next[lastOfParent] = i;
      prev[i] = lastOfParent;
    } else {
      firstOfParent = i;
    }
    lastOfParent = i;
    for (int p = parent[i]; p >= 0; p = parent[p]) ++descendants[p];
  }
  QByteArray update = "\n";
  std::map<int, qint64> offsets;
  const auto object = [&](int n, const QByteArray& body) {
    // The offset is that of the object's number in the finished file: the old bytes plus what the
    // update holds so far. `pdf` must therefore not change until the whole update is appended.
    offsets[n] = pdf.size() + update.size();
    update += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
  };
  object(outlines, "<<\n/Type /Outlines\n/First " + QByteArray::number(number(rootFirst)) + " 0 R\n/Last " +
                       QByteArray::number(number(rootLast)) + " 0 R\n/Count " + QByteArray::number(count) + "\n>>");
  for (int i = 0; i < count; ++i) {
    // A heading whose page number is past the last page found is sent to the last page instead of
    // reading beyond the list.
    const int page = pages[std::min<std::size_t>(entries[i].page, pages.size() - 1)];
    QByteArray body = "<<\n/Title " + PdfString(entries[i].title) + "\n/Parent " +
                      QByteArray::number(parent[i] < 0 ? outlines : number(parent[i])) + " 0 R\n";
    if (prev[i] >= 0) body += "/Prev " + QByteArray::number(number(prev[i])) + " 0 R\n";
    if (next[i] >= 0) body += "/Next " + QByteArray::number(number(next[i])) + " 0 R\n";
    if (first[i] >= 0)
      body += "/First " + QByteArray::number(number(first[i])) + " 0 R\n/Last " +
              QByteArray::number(number(last[i])) + " 0 R\n/Count " + QByteArray::number(descendants[i]) + "\n";
    body += "/Dest [" + QByteArray::number(page) + " 0 R /XYZ 0 " + QByteArray::number(qRound(entries[i].top)) +
            " 0]\n>>";
    object(number(i), body);
  }
  // Writes the catalog again under its old number. The newer cross-reference section is read
  // first, so this copy takes the place of the one in Qt's part of the file.
  object(root, catalog.toLatin1() + "/Outlines " + QByteArray::number(outlines) + " 0 R\n/PageMode /UseOutlines\n>>");
  const qint64 xref = pdf.size() + update.size();
  update += "xref\n";
  // Each object gets a subsection of its own because the catalog's number does not adjoin the new
  // ones. An entry must be exactly 20 bytes: ten digits of offset and the ten characters after
  // them.
  for (const auto& [n, offset] : offsets) {
    update += QByteArray::number(n) + " 1\n";
    update += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  // /Prev points to Qt's own cross-reference section, through which a reader finds all the objects
  // that this update does not list.
  update += "trailer\n<<\n/Size " + QByteArray::number(number(count)) + "\n/Info " + trailer.captured(2).toLatin1() +
            " 0 R\n/Root " + QByteArray::number(root) + " 0 R\n/Prev " + startXref.captured(1).toLatin1() +
            "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  pdf += update;
}

// The archive times of every entry of a zip file set to `epoch` (DOS time,
// two-second steps; 1980 at the earliest).
void FixZipTimes(QByteArray& zip, std::int64_t epoch) {
  QDateTime time = QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
  if (time.date().year() < 1980) time = QDateTime(QDate(1980, 1, 1), QTime(0, 0), QTimeZone::utc());
  // Hours, minutes and half seconds are packed into 5, 6 and 5 bits: 13:45:30 gives 26624 + 1440 +
  // 15 = 28079. The date packs years since 1980, month and day the same way, so 2027-01-05 gives
  // 24064 + 32 + 5 = 24101.
  const quint16 dosTime = static_cast<quint16>((time.time().hour() << 11) | (time.time().minute() << 5) |
                                               (time.time().second() / 2));
  const quint16 dosDate = static_cast<quint16>(((time.date().year() - 1980) << 9) | (time.date().month() << 5) |
                                               time.date().day());
  // Archive numbers are little-endian. The cast through uchar matters because a plain char can be
  // signed, and a byte of 0x80 or more would then spread ones over the upper bits.
  const auto u16 = [&zip](qint64 at) {
    return static_cast<quint32>(static_cast<uchar>(zip[at])) | (static_cast<quint32>(static_cast<uchar>(zip[at + 1])) << 8);
  };
  const auto u32 = [&](qint64 at) { return u16(at) | (u16(at + 2) << 16); };
  const auto put = [&zip](qint64 at, quint16 value) {
    zip[at] = static_cast<char>(value & 0xFF);
    zip[at + 1] = static_cast<char>(value >> 8);
  };
  // The end record stands last in the archive, so the search runs from the back. It gives the
  // number of entries at 10 and the central directory's offset at 16.
  const qint64 end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (end < 0 || end + 22 > zip.size()) return;
  const quint32 entries = u16(end + 10);
  qint64 at = u32(end + 16);
  for (quint32 i = 0; i < entries && at + 46 <= zip.size() && u32(at) == 0x02014b50; ++i) {
    // Each entry carries its time twice, in the central directory and in the local header before
    // its data, and both are set. The checksum covers only the entry's data, so it stays right.
    put(at + 12, dosTime);
    put(at + 14, dosDate);
    const qint64 local = u32(at + 42);
    if (local + 30 <= zip.size() && u32(local) == 0x04034b50) {
      put(local + 10, dosTime);
      put(local + 12, dosDate);
    }
    // The fixed part of a directory entry is 46 bytes; the name, the extra field and the comment
    // follow with the lengths read here.
    at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
  }
}

QString SvgOf(const ReportFigure& figure) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(figure.size);
  generator.setViewBox(QRect(QPoint(0, 0), figure.size));
  generator.setResolution(static_cast<int>(kFigureDpi));
  {
    QPainter painter(&generator);
    // The painter's scope ends right after this, which makes the generator write the closing tags;
    // `bytes` is complete only then.
    figure.draw(painter);
  }
  QString svg = QString::fromUtf8(bytes);
  // Drops the XML declaration and document type before the root element, which have no place
  // inside an HTML body.
  const int start = svg.indexOf(QStringLiteral("<svg"));
  return start < 0 ? svg : svg.mid(start);
}

}  // namespace

std::string PdfReport(const ReportDocument& document, QPageSize::PageSizeId paper, std::int64_t epoch) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::string();
  std::vector<OutlineEntry> outline;
  {
    // The writer lives in this inner block so that the PDF is finished and in `bytes` before the
    // date and the outline are patched in.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Quarzel"));
    writer.setTitle(document.title);
    writer.setResolution(kPdfResolution);
    // Metadata of our own: Qt's would carry the time of the run.
    writer.setDocumentXmpMetadata(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:title><rdf:Alt>"
        "<rdf:li xml:lang='x-default'>" + Escaped(document.title).toUtf8() +
        "</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>");
    if (!writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                          QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                          QPageLayout::Millimeter)))
      return std::string();
    QPainter painter;
    if (!painter.begin(&writer)) return std::string();
    const QRect area = writer.pageLayout().paintRectPixels(kPdfResolution);
    // 0.3 inch, or 360 device pixels, is taken off the height given to the text, so the page
    // number never runs into it.
    const double footer = kPdfResolution * 0.3;
    const QSizeF page(area.width(), area.height() - footer);

    // Filled before it has a layout, so it is laid out once, not after each
    // insertion.
    QTextDocument text;
    std::vector<QTextBlock> headings;
    FillTextDocument(text, document, true, &headings);
    text.setDocumentMargin(0);
    // The paint device, the figure handler and the page size all have to be set before
    // pageCount(), which needs the layout: the device gives the resolution for the fonts, and the
    // handler gives the figures' sizes.
    text.documentLayout()->setPaintDevice(&writer);
    FigureObject figures(document, kPdfResolution / kFigureDpi);
    text.documentLayout()->registerHandler(kFigureObject, &figures);
    text.setPageSize(page);
    const int pages = text.pageCount();

    const double pointsPerPixel = 72.0 / kPdfResolution;
    const double pageHeightPoints = writer.pageLayout().fullRect(QPageLayout::Point).height();
    const double topMarginPoints = writer.pageLayout().margins(QPageLayout::Point).top();
    for (std::size_t h = 0; h < headings.size(); ++h) {
      const QRectF box = text.documentLayout()->blockBoundingRect(headings[h]);
      // The text is one tall column cut into pages. With a page height of 11782, a heading at
      // 30000 is on page index 2, 6436 pixels down. That is 386 points, which is taken from the
      // top because PDF heights count from the bottom.
      const int index = static_cast<int>(box.top() / page.height());
      const double y = box.top() - index * page.height();
      outline.push_back({headings[h].text(), headings[h].blockFormat().headingLevel(), index,
                         pageHeightPoints - topMarginPoints - y * pointsPerPixel});
    }

    QFont footerFont(QStringLiteral("Liberation Sans"));
    footerFont.setPointSizeF(8);
    for (int p = 0; p < pages; ++p) {
      // Starting the painter has already opened the first page, so a new one is asked for only
      // before the others.
      if (p > 0) writer.newPage();
      painter.save();
      // Shifts the column up so that page p's strip lies on the paper; the clip keeps the
      // neighbouring pages' lines out of it and out of the footer.
      painter.translate(0, -p * page.height());
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, p * page.height(), page.width(), page.height());
      painter.setClipRect(context.clip);
      text.documentLayout()->draw(&painter, context);
      painter.restore();
      // Bound to the writer so that 8 points are measured at its resolution and not at the
      // screen's.
      painter.setFont(QFont(footerFont, &writer));
      painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("%1 / %2").arg(p + 1).arg(pages));
    }
    if (!painter.end()) return std::string();
  }
  FixCreationDate(bytes, epoch);
  AppendOutline(bytes, outline);
  return bytes.toStdString();
}

std::string OdtReport(const ReportDocument& document, std::int64_t epoch) {
  QTextDocument text;
  // Figures become images here, since FigureObject draws only through the PDF's layout. No heading
  // list is needed because no outline is added.
  FillTextDocument(text, document, false, nullptr);
  text.setMetaInformation(QTextDocument::DocumentTitle, document.title);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::string();
  QTextDocumentWriter writer(&buffer, "odf");
  if (!writer.write(&text)) return std::string();
  // Closed before the archive's bytes are changed in place beneath it.
  buffer.close();
  FixZipTimes(bytes, epoch);
  return bytes.toStdString();
}

std::string HtmlReport(const ReportDocument& document) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
                     "<style>\nbody { font-family: \"Liberation Sans\", sans-serif; font-size: 10pt; max-width: 180mm; "
                     "margin: 1em auto; }\ntable { border-collapse: collapse; margin: 0.5em 0; }\n"
                     "th, td { border: 0.5pt solid #000; padding: 2pt 4pt; text-align: left; }\n"
                     "figure { margin: 1em 0; text-align: center; }\nfigcaption { font-style: italic; }\n"
                     "</style>\n</head>\n<body>\n")
                     .arg(Escaped(document.title));
  for (const ReportBlock& block : document.blocks) {
    switch (block.kind) {
      case ReportBlock::kHeading:
        // The text goes in with the last arg(), so percent signs in a heading are not taken for
        // place markers.
        html += QStringLiteral("<h%1>%2</h%1>\n").arg(block.level).arg(Escaped(block.text));
        break;
      case ReportBlock::kParagraph: html += QStringLiteral("<p>") + Escaped(block.text) + QStringLiteral("</p>\n"); break;
      case ReportBlock::kTable:
        html += QStringLiteral("<table>\n");
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
          const QString cell = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
          html += QStringLiteral("<tr>");
          // Both values are given to one arg() call, which replaces them in a single pass, so a
          // cell that holds "%1" comes out unchanged.
          for (const QString& c : block.rows[r]) html += QStringLiteral("<%1>%2</%1>").arg(cell, Escaped(c));
          html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
        break;
      case ReportBlock::kFigure:
        html += QStringLiteral("<figure>\n") + SvgOf(*block.figure) + QStringLiteral("<figcaption>") +
                Escaped(block.text) + QStringLiteral("</figcaption>\n</figure>\n");
        break;
      case ReportBlock::kImage: {
        // The logo is embedded as base64 PNG data, which keeps the page one file with no picture
        // beside it.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        block.image.save(&buffer, "PNG");
        html += QStringLiteral("<p><img alt=\"logo\" style=\"height: 20mm\" src=\"data:image/png;base64,") +
                QString::fromLatin1(png.toBase64()) + QStringLiteral("\"/></p>\n");
        break;
      }
    }
  }
  html += QStringLiteral("</body>\n</html>\n");
  return html.toStdString();
}

#include "ReportWriters.moc"
