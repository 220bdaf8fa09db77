// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartLayout.h"

#include "chart/CTickEngine.h"

#include <algorithm>

// Derives the plot rectangle from the area and margins, then the maps and ticks from that
// rectangle and the scales. The rectangle must be set before SetScales() runs, because the pixel
// intervals are read from it. Both mapping queries go through the stored maps, so a new scale
// reaches them only by way of SetScales().
CChartLayout::CChartLayout(const QRect& area, const QMargins& margins, double dpi)
    : area_(area), margins_(margins), dpi_(dpi) {
  // The plot area keeps at least one pixel, so the maps stay defined for any area.
  const int width = std::max(1, area.width() - margins.left() - margins.right());
  const int height = std::max(1, area.height() - margins.top() - margins.bottom());
  plot_ = QRect(area.left() + margins.left(), area.top() + margins.top(), width, height);
  SetScales(x_, y_, overlayYMin_, overlayYMax_);
}

void CChartLayout::SetScales(const ChartScale& x, const ChartScale& y, double overlayYMin, double overlayYMax) {
  x_ = x;
  y_ = y;
  overlayYMin_ = overlayYMin;
  overlayYMax_ = overlayYMax;
  // Half a pixel inward gives pixel centres: a plot area starting at 40 and 100 wide maps x.min to
  // 40.5 and x.max to 139.5.
  const double left = plot_.left() + 0.5;
  const double right = plot_.left() + plot_.width() - 0.5;
  const double top = plot_.top() + 0.5;
  const double bottom = plot_.top() + plot_.height() - 0.5;
  xMap_.SetScaleInterval(x.min, x.max);
  xMap_.SetPaintInterval(left, right);
  // The y flip: the pixel interval runs bottom-first.
  yMap_.SetScaleInterval(y.min, y.max);
  yMap_.SetPaintInterval(bottom, top);
  overlayYMap_.SetScaleInterval(overlayYMin, overlayYMax);
  overlayYMap_.SetPaintInterval(bottom, top);
  xTicks_ = CTickEngine::Ticks(x.min, x.max, x.step);
  yTicks_ = CTickEngine::Ticks(y.min, y.max, y.step);
}

std::optional<QPointF> CChartLayout::DataToPixel(double x, double y, ChartLayer layer) const {
  const std::optional<double> px = xMap_.Transform(x);
  // Only the overlay layer has its own Y map; the other layers use the main one.
  const std::optional<double> py = YMap(layer).Transform(y);
  if (!px || !py) return std::nullopt;
  return QPointF(*px, *py);
}

bool CChartLayout::InPlotArea(const QPointF& pixel) const {
  // The right and bottom edges are exclusive: with left 40 and width 100, x = 139.9 is inside and
  // 140 is not.
  return pixel.x() >= plot_.left() && pixel.x() < plot_.left() + plot_.width() && pixel.y() >= plot_.top() &&
         pixel.y() < plot_.top() + plot_.height();
}

std::optional<ChartPick> CChartLayout::PixelToData(const QPointF& pixel, ChartLayer layer) const {
  const std::optional<double> x = xMap_.InvTransform(pixel.x());
  const std::optional<double> y = YMap(layer).InvTransform(pixel.y());
  if (!x || !y) return std::nullopt;
  // A pixel outside the plot area is not refused, only flagged, so callers must check the flag if
  // it matters.
  return ChartPick{*x, *y, InPlotArea(pixel)};
}
