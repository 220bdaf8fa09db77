// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CPlotLegend.h"

#include <QPainter>

#include <algorithm>

#include "chart/CChart2D.h"
#include "chart/ChartMetrics.h"

namespace {

// Lengths at 96 dpi.
constexpr double kSample = 26, kGap = 6, kPad = 6, kInset = 8;

}  // namespace

// The empty brush is what marks the entry as a line sample for Draw.
void CPlotLegend::AddLine(const QString& label, const QPen& pen) { entries_.push_back({label, pen, Qt::NoBrush}); }

// The brush needs a style other than Qt::NoBrush, or Draw takes the entry for a line.
void CPlotLegend::AddSwatch(const QString& label, const QBrush& brush, const QPen& edge) {
  entries_.push_back({label, edge, brush});
}

// Size and Draw both measure through this, so the box and its contents agree in width.
double CPlotLegend::EntryWidth(const Entry& entry, double unit, const QFontMetricsF& fm) const {
  return (kSample + kGap) * unit + fm.horizontalAdvance(entry.label);
}

QSizeF CPlotLegend::Size(const CChart2D& chart) const {
  const ChartMetrics m(chart.Font(), chart.Layout().Dpi());
  double width = 0;
  for (const Entry& e : entries_) {
    const double w = EntryWidth(e, m.unit, m.fm);
    // In one row a gap goes between entries but not before the first: widths of 80 and 100 at unit
    // 1 make 80 + 100 + 12 = 192. Stacked, the widest counts, here 100.
    width = oneRow_ ? width + w + (width > 0 ? 2 * kGap * m.unit : 0.0) : std::max(width, w);
  }
  const double rows = oneRow_ ? (entries_.empty() ? 0.0 : 1.0) : static_cast<double>(entries_.size());
  return QSizeF(std::ceil(2 * kPad * m.unit + width), std::ceil(2 * kPad * m.unit + rows * m.labelHeight));
}

// Uses the chart's font and resolution as they stand, so the chart's geometry must be set for this
// painter beforehand.
void CPlotLegend::Draw(QPainter& painter, const CChart2D& chart, const QPointF& at) const {
  if (entries_.empty()) return;
  const ChartMetrics m(chart.Font(), chart.Layout().Dpi());
  const QRectF box(at, Size(chart));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), m.unit));
  painter.setBrush(QColor(255, 255, 255, 235));
  // Moved in by half a pixel, since a pen is centred on the rectangle's edge and would otherwise
  // spill out of the box.
  painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setFont(CChartDevice::PaintFont(chart.Font(), chart.Layout().Dpi(), painter));
  double x = box.left() + kPad * m.unit;
  double y = box.top() + kPad * m.unit;
  for (const Entry& e : entries_) {
    const double middle = y + m.labelHeight / 2;
    const double sampleRight = x + kSample * m.unit;
    QPen pen = e.pen;
    // Widths below 1 are raised to 1 before scaling, as Qt draws a zero width as a hairline at any
    // resolution.
    pen.setWidthF(std::max(pen.widthF(), 1.0) * m.unit);
    painter.setPen(pen);
    if (e.brush.style() == Qt::NoBrush) {
      painter.setBrush(Qt::NoBrush);
      painter.drawLine(QPointF(x, middle), QPointF(sampleRight, middle));
    } else {
      painter.setBrush(e.brush);
      const double h = m.labelHeight * 0.6;
      painter.drawRect(QRectF(x, middle - h / 2, sampleRight - x, h));
    }
    painter.setPen(chart.AxisColor());
    // drawText takes the baseline, hence the ascent added to the top of the row.
    painter.drawText(QPointF(sampleRight + kGap * m.unit, y + m.fm.ascent()), e.label);
    if (oneRow_)
      x += EntryWidth(e, m.unit, m.fm) + 2 * kGap * m.unit;
    else
      y += m.labelHeight;
  }
  painter.restore();
}

// Measures the box first, because right and bottom corners are placed back from the far edge: a
// right edge at 500, inset 8 and width 112 give x = 380. Rounding puts the frame on whole pixels.
void CPlotLegend::DrawInCorner(QPainter& painter, const CChart2D& chart, Qt::Corner corner) const {
  const QRectF plot(chart.PlotArea());
  const QSizeF size = Size(chart);
  const double inset = kInset * CChartDevice::PixelScale(chart.Layout().Dpi());
  const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
  const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
  const double x = left ? plot.left() + inset : plot.right() - inset - size.width();
  const double y = top ? plot.top() + inset : plot.bottom() - inset - size.height();
  Draw(painter, chart, QPointF(std::round(x), std::round(y)));
}
