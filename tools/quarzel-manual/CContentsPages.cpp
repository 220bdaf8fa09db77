// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/CContentsPages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "tools/quarzel-manual/CManualTypography.h"

namespace {

// Lays out a table of contents in two steps: the constructor gives each listed heading a page and
// a baseline, and Paint and EntryAreas later work from those stored lines. The lines hold indices,
// not headings, so both must be given the headings in the order the constructor saw. Page numbers
// are read only while painting, so they may be filled in after the layout.
constexpr qreal kTitlePoints = 20.0;
constexpr qreal kChapterPoints = 11.0;
constexpr qreal kSectionPoints = 10.5;
constexpr qreal kChapterGapPoints = 9.0;  // space above a chapter's line
constexpr qreal kLinePoints = 16.0;       // line pitch
constexpr qreal kLeaderPitchPoints = 4.5; // distance of the leader's dots

// Shared by Paint and EntryAreas, so a link's height matches the text drawn in it.
QFont EntryFont(int level) {
  return level == 1 ? CManualTypography::SansFont(kChapterPoints, true) : CManualTypography::SerifFont(kSectionPoints);
}

}  // namespace

CContentsPages::CContentsPages(const std::vector<ManualHeading>& headings, int depth, const QRectF& area,
                               const QPaintDevice& device)
    : depth_(depth), area_(area), dpi_(device.logicalDpiY()) {
  // The first page opens with its title.
  qreal y = Px(kTitlePoints) * 2.4;
  int page = 0;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const ManualHeading& h = headings[i];
    // Skipped headings still count in i, so a stored index fits the full vector.
    if (h.level > depth_) continue;
    qreal advance = Px(kLinePoints);
    if (h.level == 1 && !lines_.empty()) advance += Px(kChapterGapPoints);
    // Tests the baseline, so descenders of a page's last line may reach below the area.
    if (y + advance > area_.height()) {
      ++page;
      y = 0;
      // A chapter that opens a page drops its gap: at 720 dpi its baseline is 160, not 250.
      advance = Px(kLinePoints);
    }
    y += advance;
    lines_.push_back({i, page, y});
  }
  // With no entries this is still one page, bearing just the title.
  pageCount_ = page + 1;
}

// At 720 dpi, 16 points give 160 pixels.
qreal CContentsPages::Px(qreal points) const { return points * dpi_ / 72.0; }

void CContentsPages::Paint(QPainter& painter, int index, const std::vector<ManualHeading>& headings) const {
  // Undoes the shift below on return, since the caller then draws in page coordinates.
  painter.save();
  painter.translate(area_.topLeft());
  if (index == 0) {
    painter.setFont(CManualTypography::SansFont(kTitlePoints, true));
    painter.setPen(CManualTypography::AccentColour());
    painter.drawText(QPointF(0, Px(kTitlePoints)), QStringLiteral("Contents"));
  }
  const qreal numberWidth = Px(30);
  const qreal sectionIndent = Px(22);
  const qreal pageColumn = Px(28);  // room kept free for the page numbers
  for (const Line& line : lines_) {
    if (line.page != index) continue;
    const ManualHeading& h = headings[line.heading];
    const QFont font = EntryFont(h.level);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    painter.setPen(h.level == 1 ? CManualTypography::AccentColour() : QColor(Qt::black));
    const qreal indent = h.level == 1 ? 0 : sectionIndent;
    const qreal titleX = h.number.isEmpty() ? indent : indent + numberWidth;
    if (!h.number.isEmpty()) painter.drawText(QPointF(indent, line.baseline), h.number);
    // An overlong title is cut, not wrapped, which keeps the one line the constructor counted.
    const qreal titleRoom = area_.width() - pageColumn - titleX;
    const QString title = metrics.elidedText(h.title, Qt::ElideRight, titleRoom);
    painter.drawText(QPointF(titleX, line.baseline), title);

    const QString pageText = QString::number(h.page);
    const qreal pageWidth = metrics.horizontalAdvance(pageText);
    painter.drawText(QPointF(area_.width() - pageWidth, line.baseline), pageText);

    // Dot leaders on a common grid, so the dots of all lines stand in columns.
    const qreal pitch = Px(kLeaderPitchPoints);
    const qreal from = titleX + metrics.horizontalAdvance(title) + pitch;
    const qreal to = area_.width() - pageWidth - pitch;
    painter.setPen(QColor(0x70, 0x70, 0x70));
    const QFontMetricsF dotMetrics(painter.font(), painter.device());
    const qreal dotWidth = dotMetrics.horizontalAdvance(QLatin1Char('.'));
    // Rounds up to a multiple of the pitch: with 45 pixels, a start of 1000 moves to 1035. If the
    // title leaves no room, no dot is drawn.
    for (qreal x = std::ceil(from / pitch) * pitch; x + dotWidth <= to; x += pitch)
      painter.drawText(QPointF(x, line.baseline), QStringLiteral("."));
  }
  painter.restore();
}

std::vector<CContentsPages::EntryArea> CContentsPages::EntryAreas(const std::vector<ManualHeading>& headings,
                                                                  const QPaintDevice& device) const {
  std::vector<EntryArea> areas;
  for (const Line& line : lines_) {
    const QFontMetricsF metrics(EntryFont(headings[line.heading].level), &device);
    // Baselines count from the text area's top, so its offset is added here, where Paint
    // translates instead.
    const qreal top = area_.top() + line.baseline - metrics.ascent();
    areas.push_back({line.page, QRectF(area_.left(), top, area_.width(), metrics.ascent() + metrics.descent()),
                     line.heading});
  }
  return areas;
}
