// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/CManualRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <cmath>

#include "tools/quarzel-manual/CContentsPages.h"
#include "tools/quarzel-manual/CManualTypography.h"
#include "tools/quarzel-manual/CPageFlow.h"
#include "tools/quarzel-manual/CrossReferences.h"
#include "tools/quarzel-manual/ManualMarkup.h"
#include "tools/quarzel-manual/PdfNavigation.h"
#include "tools/quarzel-manual/PdfNormaliser.h"

namespace {

// Resolution of the PDF's coordinates: fine enough for type, small enough
// that every length stays an exact integer count of pixels per point.
constexpr int kDpi = 720;

// A4 with the text block's margins, in millimetres.
constexpr qreal kLeftMm = 25;
constexpr qreal kRightMm = 22;
constexpr qreal kTopMm = 27;
constexpr qreal kBottomMm = 25;
constexpr qreal kHeadBaselineMm = 17;  // running head, from the top edge
constexpr qreal kFootBaselineMm = 14;  // page number, from the bottom edge

qreal Mm(qreal mm) { return mm * kDpi / 25.4; }
qreal Pt(qreal points) { return points * kDpi / 72.0; }

const QColor kRuleColour(0x9A, 0xA8, 0xB6);
const QColor kHeadColour(0x55, 0x55, 0x55);

// Lines of `text` no wider than `width`, broken at blanks only (a title's
// hyphenated names stay whole).
QStringList WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

// Draws `text` in lines from the top `y`; gives the bottom of the last line.
qreal DrawWrapped(QPainter& painter, const QString& text, qreal x, qreal y, qreal width, qreal leading) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  for (const QString& line : WrapAtBlanks(text, metrics, width)) {
    painter.drawText(QPointF(x, y + metrics.ascent()), line);
    y += metrics.height() * leading;
  }
  return y;
}

void PaintTitlePage(QPainter& painter, const ManualSource& source, const QRectF& page, QSvgRenderer* logo) {
  const QRectF text(Mm(kLeftMm), 0, page.width() - Mm(kLeftMm) - Mm(kRightMm), page.height());
  // A band in the accent colour across the top of the page.
  painter.fillRect(QRectF(0, 0, page.width(), Mm(14)), CManualTypography::AccentColour());
  if (logo != nullptr) {
    const qreal side = Mm(34);
    logo->render(&painter, QRectF(text.left(), Mm(48), side, side));
  }
  painter.setPen(CManualTypography::AccentColour());
  painter.setFont(CManualTypography::SansFont(30, true));
  qreal y = DrawWrapped(painter, source.title, text.left(), Mm(100), text.width(), 1.05) + Mm(5);
  painter.fillRect(QRectF(text.left(), y, Mm(60), Pt(2.5)), CManualTypography::AccentColour());
  y += Mm(8);
  if (!source.subtitle.isEmpty()) {
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setFont(CManualTypography::SansFont(14));
    DrawWrapped(painter, source.subtitle, text.left(), y, text.width(), 1.2);
  }
  painter.setPen(QColor(0x33, 0x33, 0x33));
  painter.setFont(CManualTypography::SansFont(11, true));
  const qreal foot = page.height() - Mm(30);
  if (!source.edition.isEmpty()) painter.drawText(QPointF(text.left(), foot), source.edition);
  painter.setFont(CManualTypography::SansFont(11));
  if (!source.publisher.isEmpty()) painter.drawText(QPointF(text.left(), foot + Pt(16)), source.publisher);
}

// The running head (manual title left, chapter right) and the page number.
void PaintFurniture(QPainter& painter, const QRectF& page, const QString& left, const QString& right, int number) {
  const qreal x0 = Mm(kLeftMm);
  const qreal x1 = page.width() - Mm(kRightMm);
  painter.setFont(CManualTypography::SansFont(8.5));
  painter.setPen(kHeadColour);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal head = Mm(kHeadBaselineMm);
  const qreal half = (x1 - x0) / 2 - Pt(6);
  painter.drawText(QPointF(x0, head), metrics.elidedText(left, Qt::ElideRight, half));
  const QString chapter = metrics.elidedText(right, Qt::ElideRight, half);
  painter.drawText(QPointF(x1 - metrics.horizontalAdvance(chapter), head), chapter);
  painter.fillRect(QRectF(x0, head + Pt(4), x1 - x0, Pt(0.5)), kRuleColour);

  painter.setFont(CManualTypography::SansFont(9));
  const QString text = QString::number(number);
  const QFontMetricsF footMetrics(painter.font(), painter.device());
  painter.drawText(QPointF((x0 + x1 - footMetrics.horizontalAdvance(text)) / 2, page.height() - Mm(kFootBaselineMm)),
                   text);
}

}  // namespace

bool CManualRenderer::Render(const ManualSource& source, QByteArray& pdf, QString& error) {
  headings_.clear();
  pageCount_ = 0;
  figuresRead_.clear();
  // The look and the bytes depend on these faces (Debian's fonts-liberation2).
  for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
    if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      error = QStringLiteral("the font %1 is not installed").arg(QString::fromLatin1(family));
      return false;
    }

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(source.title);
  writer.setCreator(QStringLiteral("quarzel-manual"));
  const QRectF page(0, 0, writer.width(), writer.height());
  const QRectF text(Mm(kLeftMm), Mm(kTopMm), page.width() - Mm(kLeftMm) - Mm(kRightMm),
                    page.height() - Mm(kTopMm) - Mm(kBottomMm));

  std::unique_ptr<QSvgRenderer> logo;
  if (!source.logoPath.isEmpty()) {
    logo = std::make_unique<QSvgRenderer>(source.logoPath);
    if (!logo->isValid()) {
      error = QStringLiteral("cannot draw the logo %1").arg(source.logoPath);
      return false;
    }
  }

  QTextDocument body;
  body.setMarkdown(ManualMarkup::Prepare(source.markdown), QTextDocument::MarkdownDialectGitHub);
  CManualTypography typography(body, writer, text.width(), source.imageFolders);
  typography.SetChapterBreaks(source.chapterBreaks);
  typography.SetNumbering(source.numberedHeadings);
  const bool styled = typography.Apply(error);
  figuresRead_ = typography.FiguresRead();
  if (!styled) return false;
  CrossReferences::Mark(body, typography.Headings(), typography.Equations());
  // The body's pages are a whole number of pixels tall, so the layout's page
  // boundaries are exactly those the pages are clipped at: Qt's layout keeps
  // lengths in 1/64 pixel, and a fractional height would drift off the clip
  // a little more on every page.
  const qreal pageHeight = std::floor(text.height());
  // Laid out for the page only now that the text and its formats are final
  // (laying it out after every change of the typography took seconds), and
  // finished before the page breaks are worked out: Qt lays a document out in
  // steps, only as far as it is asked.
  body.documentLayout()->setPaintDevice(&writer);
  body.setPageSize(QSizeF(text.width(), pageHeight));
  body.markContentsDirty(0, body.characterCount());
  body.documentLayout()->documentSize();
  CPageFlow flow(body, pageHeight);
  flow.KeepTogether();
  body.documentLayout()->documentSize();

  headings_ = typography.Headings();
  CContentsPages contents(headings_, source.contentsDepth, text, writer);
  const int firstBodyPage = 2 + contents.PageCount();  // printed number of the body's first page
  for (ManualHeading& h : headings_) {
    h.page = firstBodyPage + flow.PageOf(h.position);
    h.opensPage = flow.OpensPage(h.position);
  }
  const int bodyPages = body.pageCount();
  pageCount_ = 1 + contents.PageCount() + bodyPages;
  const PdfNavigation navigation = Navigation(flow, contents, typography.Equations(), text, writer);

  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("cannot start the PDF");
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintTitlePage(painter, source, page, logo.get());

  for (int i = 0; i < contents.PageCount(); ++i) {
    writer.newPage();
    contents.Paint(painter, i, headings_);
    PaintFurniture(painter, page, source.title, QStringLiteral("Contents"), 2 + i);
  }

  QAbstractTextDocumentLayout* layout = body.documentLayout();
  for (int i = 0; i < bodyPages; ++i) {
    writer.newPage();
    painter.save();
    painter.translate(text.topLeft());
    const QRectF clip(0, i * pageHeight, text.width(), pageHeight);
    painter.translate(0, -clip.top());
    painter.setClipRect(clip);
    // A line that opens the next page starts exactly where this page is
    // clipped; drawn and clipped away, its first row would still show as a
    // hairline in a viewer that smooths the clip's edge. Qt draws only the
    // lines that reach into the context's clip, so that stops half a pixel
    // short of either edge.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip.adjusted(0, 0.5, 0, -0.5);
    layout->draw(&painter, context);
    painter.restore();

    // The chapter the page opens in: the last one started before it, or one
    // that starts the page.
    const int number = firstBodyPage + i;
    QString chapter;
    for (const ManualHeading& h : headings_)
      if (h.level == 1 && (h.page < number || (h.page == number && h.opensPage)))
        chapter = h.number.isEmpty() ? h.title : h.number + QStringLiteral("  ") + h.title;
    PaintFurniture(painter, page, source.title, chapter, number);
  }
  painter.end();
  buffer.close();
  return AddPdfNavigation(NormalisePdf(buffer.data(), source.stamp), navigation, pdf, error);
}

PdfNavigation CManualRenderer::Navigation(const CPageFlow& flow, const CContentsPages& contents,
                                          const std::vector<ManualEquation>& equations, const QRectF& text,
                                          const QPaintDevice& device) const {
  constexpr qreal kToPoints = 72.0 / kDpi;
  constexpr qreal kAbovePoints = 6;  // a jump shows a little of the page above its target
  const int firstBodyIndex = 1 + contents.PageCount();  // the PDF's pages count from 0
  const auto place = [&](int position) {
    PdfPlace p;
    p.page = firstBodyIndex + flow.PageOf(position);
    p.y = std::max<qreal>(0, (text.top() + flow.OffsetOnPage(position)) * kToPoints - kAbovePoints);
    return p;
  };
  PdfNavigation navigation;
  const std::vector<QString> names = CrossReferences::HeadingNames(headings_);
  for (std::size_t i = 0; i < headings_.size(); ++i) {
    const ManualHeading& h = headings_[i];
    const PdfPlace p = place(h.position);
    navigation.bookmarks.push_back({h.level, h.number.isEmpty() ? h.title : h.number + QLatin1Char(' ') + h.title, p});
    navigation.names.insert(names[i], p);
  }
  for (const ManualEquation& e : equations) navigation.names.insert(CrossReferences::EquationName(e.number), place(e.position));
  for (const CContentsPages::EntryArea& area : contents.EntryAreas(headings_, device)) {
    const QRectF rect(area.rect.topLeft() * kToPoints, area.rect.size() * kToPoints);
    navigation.links.push_back({1 + area.page, rect, navigation.bookmarks[area.heading].place});
  }
  return navigation;
}
