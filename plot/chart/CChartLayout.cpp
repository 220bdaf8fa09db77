/*
 * Turns an area, its margins and the resolved scales into a plot rectangle, tick lists and three
 * linear maps. The constructor fixes the rectangle; SetScales then builds maps and ticks on it and
 * can be called again with new scales. Queries go through these maps in both directions: the layer
 * picks the y map, while x is shared by both layers.
 */
#include "plot/chart/CChartLayout.h"

#include "plot/chart/CTickEngine.h"

#include <algorithm>

CChartLayout::CChartLayout(const QRect& area, const QMargins& margins, double dpi)
    : m_area(area), m_margins(margins), m_dpi(dpi) {
  // The plot area keeps at least one pixel, so the maps stay defined for any area.
  const int width = std::max(1, area.width() - margins.left() - margins.right());
  const int height = std::max(1, area.height() - margins.top() - margins.bottom());
  m_plot = QRect(area.left() + margins.left(), area.top() + margins.top(), width, height);
  // Run with the default scales so that the maps have their pixel intervals before real scales
  // arrive.
  SetScales(m_x, m_y, m_overlayYMin, m_overlayYMax);
}

void CChartLayout::SetScales(const ChartScale& x, const ChartScale& y, double overlayYMin, double overlayYMax) {
  m_x = x;
  m_y = y;
  m_overlayYMin = overlayYMin;
  m_overlayYMax = overlayYMax;
  const double left = m_plot.left() + 0.5;
  // A plot area starting at 50 and 200 wide gives 50.5 to 249.5. One pixel wide, both ends are
  // equal and PixelToData returns nothing.
  const double right = m_plot.left() + m_plot.width() - 0.5;
  const double top = m_plot.top() + 0.5;
  const double bottom = m_plot.top() + m_plot.height() - 0.5;
  m_xMap.SetScaleInterval(x.min, x.max);
  m_xMap.SetPaintInterval(left, right);
  // The y flip: the pixel interval runs bottom-first.
  m_yMap.SetScaleInterval(y.min, y.max);
  m_yMap.SetPaintInterval(bottom, top);
  m_overlayYMap.SetScaleInterval(overlayYMin, overlayYMax);
  m_overlayYMap.SetPaintInterval(bottom, top);
  m_xTicks = CTickEngine::Ticks(x.min, x.max, x.step);
  m_yTicks = CTickEngine::Ticks(y.min, y.max, y.step);
}

std::optional<QPointF> CChartLayout::DataToPixel(double x, double y, ChartLayer layer) const {
  const std::optional<double> px = m_xMap.Transform(x);
  const std::optional<double> py = YMap(layer).Transform(y);
  if (!px || !py) return std::nullopt;
  return QPointF(*px, *py);
}

bool CChartLayout::InPlotArea(const QPointF& pixel) const {
  // The right and bottom edges are excluded: with left 50 and width 200, 249.9 is inside and 250
  // is not.
  return pixel.x() >= m_plot.left() && pixel.x() < m_plot.left() + m_plot.width() && pixel.y() >= m_plot.top() &&
         pixel.y() < m_plot.top() + m_plot.height();
}

std::optional<ChartPick> CChartLayout::PixelToData(const QPointF& pixel, ChartLayer layer) const {
  const std::optional<double> x = m_xMap.InvTransform(pixel.x());
  const std::optional<double> y = YMap(layer).InvTransform(pixel.y());
  if (!x || !y) return std::nullopt;
  // A pixel outside the plot area still gets a value, extrapolated along the axes; the last field
  // tells the caller which case it is.
  return ChartPick{*x, *y, InPlotArea(pixel)};
}
