// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CGsiPicturePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws the shared pieces of a chart picture straight onto a borrowed QPainter, whose coordinates
// are taken as chart pixels. Methods that change the pen, font, brush, clip or transform do so
// between save and restore, so calls leave no state behind for one another. What does carry over
// is the paint itself: later calls cover earlier ones. The grid and iso-lines therefore come
// first, then the not-applicable cells that blank out part of them, then the labels whose white
// ground breaks a line. Text is measured against the painter's own device before it is placed, so
// that measured and drawn sizes agree.
const QColor kRockFill(0xd9, 0xd3, 0xc6);
const QColor kCoating(0xc9, 0xbc, 0x9c);
const QColor kClayFill(0x8a, 0x6d, 0x52);
const QColor kHatch(0xb0, 0xb5, 0xbb);
const QColor kMuted(0x5c, 0x61, 0x68);

constexpr int kParagraphGap = 2;

// One entry per surface column, matching the limit of five in DrawSurfaceHeadings. The line breaks
// are kept by the word-wrapping in DrawParagraphs; a single-line draw would lose them.
const char* const kQualityWords[5] = {"VERY\nGOOD", "GOOD", "FAIR", "POOR", "VERY\nPOOR"};

}  // namespace

QColor CGsiPicturePainter::IsoLineColour() { return QColor(0x1c, 0x4f, 0xa8); }
QColor CGsiPicturePainter::HeaderColour() { return QColor(0xe3, 0xe8, 0xef); }
QColor CGsiPicturePainter::PanelColour() { return QColor(0xf2, 0xf4, 0xf7); }
QColor CGsiPicturePainter::InkColour() { return QColor(0x2b, 0x2b, 0x2b); }

QFont CGsiPicturePainter::Font(int pixels, bool bold, bool italic) {
  QFont font;
  // Liberation Sans has Arial's metrics and is always installed with the program.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  // A size in pixels, not points, keeps the text in step with the chart geometry whatever the
  // device's dots per inch.
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void CGsiPicturePainter::Fill(const QRectF& box, const QColor& colour) { painter_.fillRect(box, colour); }

void CGsiPicturePainter::HorizontalRule(int y, int x1, int x2) {
  // Both end pixels belong to the rule, hence the + 1: from x1 = 272 to x2 = 541 it fills 270
  // pixels. A filled rectangle needs no pen and lands on whole pixels.
  painter_.fillRect(QRectF(x1, y, x2 - x1 + 1, 1), InkColour());
}

void CGsiPicturePainter::VerticalRule(int x, int y1, int y2) {
  painter_.fillRect(QRectF(x, y1, 1, y2 - y1 + 1), InkColour());
}

int CGsiPicturePainter::DrawParagraphs(const QRectF& box, const std::vector<Paragraph>& paragraphs, int pixels,
                                       int minPixels, Qt::Alignment alignment) {
  const int horizontal = static_cast<int>(alignment & Qt::AlignHorizontal_Mask);
  // Each paragraph is laid out from the top of its own rectangle; the vertical part of alignment
  // is applied once, to the whole block, when y is set below.
  const int flags = horizontal | Qt::AlignTop | Qt::TextWordWrap;
  int size = pixels;
  std::vector<QRectF> extents;
  double total = 0;
  // Every pass measures all paragraphs afresh at one size, because a smaller font also wraps
  // differently. The loop ends at the first size that fits or at minPixels, so extents and total
  // always belong to the size that is drawn.
  for (;; --size) {
    extents.clear();
    total = 0;
    bool fits = true;
    for (const Paragraph& p : paragraphs) {
      const QFontMetricsF metrics(Font(size, p.bold, p.italic), painter_.device());
      const QRectF extent = metrics.boundingRect(QRectF(0, 0, box.width(), 1e4), flags, p.text);
      // Word wrap doesn't break inside a word, so one long word can be wider than the box even
      // when the height is fine; that too makes the font shrink.
      fits = fits && extent.width() <= box.width() + 0.01;
      extents.push_back(extent);
      total += extent.height();
    }
    total += kParagraphGap * (static_cast<double>(paragraphs.size()) - 1);
    if ((fits && total <= box.height() + 0.01) || size <= minPixels) break;
  }
  double y = box.top();
  // If the block is still too tall at minPixels, this offset is negative and the overflow is
  // shared between top and bottom.
  if (alignment & Qt::AlignVCenter) y += (box.height() - total) / 2;
  if (alignment & Qt::AlignBottom) y += box.height() - total;
  painter_.save();
  painter_.setPen(InkColour());
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    painter_.setFont(Font(size, paragraphs[i].bold, paragraphs[i].italic));
    painter_.drawText(QRectF(box.left(), y, box.width(), extents[i].height() + 1), flags, paragraphs[i].text);
    y += extents[i].height() + kParagraphGap;
  }
  painter_.restore();
  return size;
}

int CGsiPicturePainter::DrawFitted(const QRectF& box, const QString& text, int pixels, int minPixels, bool bold,
                                   Qt::Alignment alignment, bool italic) {
  int size = pixels;
  // The smallest size is accepted without being measured, so text that is too long even then is
  // still drawn.
  for (; size > minPixels; --size) {
    const QFontMetricsF metrics(Font(size, bold, italic), painter_.device());
    if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() + 1) break;
  }
  painter_.save();
  painter_.setPen(InkColour());
  painter_.setFont(Font(size, bold, italic));
  painter_.drawText(box, static_cast<int>(alignment) | Qt::TextSingleLine, text);
  painter_.restore();
  return size;
}

void CGsiPicturePainter::DrawSurfaceHeadings(const std::vector<int>& columnBounds, int top, int bottom) {
  for (int i = 0; i < 5 && i + 1 < static_cast<int>(columnBounds.size()); ++i) {
    const double left = columnBounds[i] + 1, right = columnBounds[i + 1];
    // The lowest 16 pixels are kept free for the profile. With bounds 272 and 326, top 25 and
    // bottom 63, the words get 51 x 22 pixels, and the profile is 40 wide between y = 50 and 59.
    const QRectF words(left + 1, top + 2, right - left - 2, bottom - top - 16);
    DrawParagraphs(words, {{QString::fromLatin1(kQualityWords[i]), true}}, 9, 7, Qt::AlignCenter);
    const double profileWidth = std::min(40.0, right - left - 12);
    const double centre = (left + right) / 2;
    DrawSurfaceProfile(i, QRectF(centre - profileWidth / 2, bottom - 13, profileWidth, 9));
  }
}

void CGsiPicturePainter::DrawSurfaceProfile(int column, const QRectF& box) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  QPen ink(InkColour(), 0.9);
  ink.setJoinStyle(Qt::MiterJoin);
  if (column <= 2) {
    // A rock surface in section: the jaggedness falls from column to column.
    static const double kAmplitude[3] = {1.0, 0.55, 0.2};
    // The pitch of 0 for column 2 is never used as a step, since that column takes the sine
    // branch; in the peak loop it would keep x from advancing.
    static const double kPitch[3] = {3.2, 4.5, 0};
    QPolygonF profile;
    const double mid = box.top() + box.height() * 0.45, amp = box.height() * 0.5 * kAmplitude[column];
    if (column < 2) {
      // A fixed, irregular pattern of peak heights, so the profile looks natural.
      static const double kPeaks[] = {0.9, -0.7, 0.4, -1.0, 0.8, -0.3, 1.0, -0.8, 0.5, -0.9, 0.7, -0.5, 0.95, -0.6};
      int k = 0;
      for (double x = box.left(); x <= box.right() + 0.01; x += kPitch[column], ++k)
        profile << QPointF(x, mid - amp * kPeaks[k % 14]);
    } else {
      for (double x = box.left(); x <= box.right() + 0.01; x += 1)
        profile << QPointF(x, mid - amp * std::sin((x - box.left()) / box.width() * 2 * 3.14159265358979));
    }
    QPolygonF solid = profile;
    // The two bottom corners close the shape for the fill only. The outline is stroked from the
    // open profile, so the sides and base of the rock get no ink.
    solid << box.bottomRight() << box.bottomLeft();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kRockFill);
    painter_.drawPolygon(solid);
    painter_.setPen(ink);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(profile);
  } else {
    // Polished (slickensided) walls with a coating between them: a thin compact one
    // with striations, or a thick soft clay filling.
    const double gap = column == 3 ? 2.5 : 4.5;
    const double y1 = box.center().y() - gap / 2, y2 = box.center().y() + gap / 2;
    painter_.fillRect(QRectF(box.left(), y2, box.width(), box.bottom() - y2), kRockFill);
    painter_.fillRect(QRectF(box.left(), y1, box.width(), gap), column == 3 ? kCoating : kClayFill);
    painter_.setPen(ink);
    painter_.drawLine(QPointF(box.left(), y1), QPointF(box.right(), y1));
    painter_.drawLine(QPointF(box.left(), y2), QPointF(box.right(), y2));
    if (column == 3) {
      painter_.setPen(QPen(InkColour(), 0.5));
      for (double x = box.left() + 2; x < box.right() - 2; x += 5)
        painter_.drawLine(QPointF(x, y2 + 1.5), QPointF(x + 3, y2 + 1.5));
    }
  }
  painter_.restore();
}

void CGsiPicturePainter::DrawIsoLines(const GsiChart& chart, const QRectF& field) {
  painter_.save();
  // The clip keeps line ends and antialiased edges off whatever surrounds the field, such as the
  // headings and outer rules.
  painter_.setClipRect(field);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(IsoLineColour(), 1.3);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  // Drawn through the middle of each end pixel's column at the tabled ordinate, so the
  // line crosses pixel column x in the row of the ordinate the picker computes there.
  for (const GsiSegment& s : chart.isoLines)
    painter_.drawLine(QPointF(s.x1 + 0.5, s.y1), QPointF(s.x2 + 0.5, s.y2));
  painter_.restore();
}

void CGsiPicturePainter::DrawIsoLabels(const GsiChart& chart, const QPointF& from, const QPointF& to,
                                       const std::vector<int>& columnBounds, const std::vector<int>& rowBounds) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = Font(10, true);
  painter_.setFont(font);
  const QFontMetricsF metrics(font, painter_.device());
  const QPointF path = to - from;
  // A label box must not sit on a grid rule, where it would look like part of the grid.
  auto onRule = [&](const QRectF& box) {
    // A rule at x covers x to x + 1, and the box is widened by a pixel on each side. A box from
    // 100 to 116 thus counts as touched by rules at 98 to 117.
    for (int x : columnBounds)
      if (box.left() - 1 <= x + 1 && x <= box.right() + 1) return true;
    for (int y : rowBounds)
      if (box.top() - 1 <= y + 1 && y <= box.bottom() + 1) return true;
    return false;
  };
  for (int j = 0; j < chart.LineCount(); ++j) {
    const int gsi = chart.LineGsi(j);
    if (gsi % 10 != 0) continue;
    const GsiSegment& s = chart.isoLines[static_cast<size_t>(j)];
    // Where the labelling path meets the line: from + t·path on the line through the ends.
    const QPointF a(s.x1 + 0.5, s.y1), d(s.x2 - s.x1, s.y2 - s.y1);
    const double length = std::hypot(d.x(), d.y());
    const double denominator = path.x() * d.y() - path.y() * d.x();
    // Parallel lines have no single crossing, and a line shorter than a pixel has no usable
    // direction; both are dropped before the divisions below.
    if (std::fabs(denominator) < 1e-9 || length < 1) continue;
    // Cross products with d remove the unknown position along the line. For a path from (0, 0) to
    // (100, 100) and a line from (50, 0) to (50, 100), t = 5000 / 10000 = 0.5, the crossing is
    // (50, 50) and along is 0.5.
    const double t = ((a.x() - from.x()) * d.y() - (a.y() - from.y()) * d.x()) / denominator;
    const QPointF crossing = from + t * path;
    const double along = QPointF::dotProduct(crossing - a, d) / (length * length);
    // The formula treats both as endless lines, so the crossing counts only if it lies within both
    // segments.
    if (t < 0 || t > 1 || along < 0 || along > 1) continue;
    const QString text = QString::number(gsi);
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.capHeight() + 5);
    auto boxAt = [&](double shift) {
      const QPointF at = crossing + d / length * shift;
      return QRectF(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
    };
    // Slide along the line, nearest offsets first, to the first place clear of the rules.
    QRectF box = boxAt(0);
    for (int step = 1; step <= 24 && onRule(box); ++step) {
      // Gives +1, -1, +2, -2 and so on up to 12 pixels either way. If no place is clear, the last
      // one tried is used.
      const double shift = (step % 2 ? 1 : -1) * ((step + 1) / 2);
      const double moved = along + shift / length;
      if (moved < 0.05 || moved > 0.95) continue;
      box = boxAt(shift);
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::white);
    painter_.drawRoundedRect(box, 2, 2);
    painter_.setPen(IsoLineColour());
    painter_.drawText(box, Qt::AlignCenter, text);
  }
  painter_.restore();
}

namespace {

// On a tie the earlier bound wins: 299 between 272 and 326 gives 272. Without bounds the edge
// comes back unchanged.
int NearestBound(int edge, const std::vector<int>& bounds) {
  int best = bounds.empty() ? edge : bounds.front();
  for (int b : bounds)
    if (std::abs(b - edge) < std::abs(best - edge)) best = b;
  return best;
}

}  // namespace

void CGsiPicturePainter::DrawNotApplicable(const PixelRect& cell, const std::vector<int>& columnBounds,
                                           const std::vector<int>& rowBounds) {
  const int left = NearestBound(cell.x, columnBounds), right = NearestBound(cell.Right(), columnBounds);
  const int top = NearestBound(cell.y, rowBounds), bottom = NearestBound(cell.Bottom(), rowBounds);
  // Leaves the bounding rules visible but covers those between them: snapped to 272 and 381, it
  // fills pixels 273 to 380, including the rule at 326.
  const QRectF inside(left + 1, top + 1, right - left - 1, bottom - top - 1);
  painter_.save();
  painter_.fillRect(inside, Qt::white);
  painter_.setClipRect(inside);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(QPen(kHatch, 0.9));
  // Each stroke runs down and left by the cell's height, so the starts must go on past the right
  // edge by that height to hatch the lower right corner. The clip cuts off the excess.
  const double reach = inside.width() + inside.height();
  for (double k = 0; k < reach; k += 6)
    painter_.drawLine(QPointF(inside.left() + k, inside.top()), QPointF(inside.left() + k - inside.height(), inside.bottom()));
  const QFont font = Font(12, true);
  const QFontMetricsF metrics(font, painter_.device());
  const QString text = QStringLiteral("N/A");
  const QSizeF size(metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
  const QRectF label(inside.center().x() - size.width() / 2, inside.center().y() - size.height() / 2, size.width(),
                     size.height());
  painter_.setPen(QPen(kHatch, 0.9));
  painter_.setBrush(Qt::white);
  painter_.drawRoundedRect(label, 3, 3);
  painter_.setFont(font);
  painter_.setPen(kMuted);
  painter_.drawText(label, Qt::AlignCenter, text);
  painter_.restore();
}

void CGsiPicturePainter::DrawArrow(const QPointF& from, const QPointF& to) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1) {
    painter_.restore();
    return;
  }
  const QPointF unit = d / length, normal(-unit.y(), unit.x());
  const double head = 6.5, half = 3.2;
  painter_.setPen(QPen(InkColour(), 1.1, Qt::SolidLine, Qt::FlatCap));
  // The shaft ends one pixel inside the head, so no gap shows at its base and its square end
  // doesn't blunt the tip.
  painter_.drawLine(from, to - unit * (head - 1));
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(InkColour());
  painter_.drawPolygon(QPolygonF{to, to - unit * head + normal * half, to - unit * head - normal * half});
  painter_.restore();
}

void CGsiPicturePainter::DrawArrowCaption(const QRectF& box, const QString& caption, Qt::Orientation orientation,
                                          int pixels) {
  painter_.save();
  // Work in a frame where the caption runs left to right along the box.
  QRectF frame = box;
  if (orientation == Qt::Vertical) {
    // After the move and quarter turn, frame x runs down the box and frame y runs from its right
    // edge to its left, which is why width and height swap in the new frame.
    painter_.translate(box.right(), box.top());
    painter_.rotate(90);
    frame = QRectF(0, 0, box.height(), box.width());
  }
  const QFont font = Font(pixels, true);
  const QFontMetricsF metrics(font, painter_.device());
  const double textWidth = metrics.horizontalAdvance(caption);
  const double mid = frame.center().y();
  const double textLeft = frame.center().x() - textWidth / 2;
  painter_.setFont(font);
  painter_.setPen(InkColour());
  painter_.drawText(QRectF(textLeft - 1, frame.top(), textWidth + 2, frame.height()), Qt::AlignCenter, caption);
  const double gap = 7;
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(QPen(InkColour(), 1.1, Qt::SolidLine, Qt::FlatCap));
  // This piece has no head; with the same pen as DrawArrow's shaft, the two read as one arrow
  // passing behind the caption.
  painter_.drawLine(QPointF(frame.left() + 6, mid), QPointF(textLeft - gap, mid));
  DrawArrow(QPointF(textLeft + textWidth + gap, mid), QPointF(frame.right() - 5, mid));
  painter_.restore();
}
