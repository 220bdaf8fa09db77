#pragma once
// The chart laid out for one area at one resolution: the plot-area rectangle, the
// resolved axis scales, their ticks and the data<->pixel maps. Drawing and every
// mapping query read the same layout, so they agree exactly.
//
// Pixel coordinates are continuous: pixel (i, j) covers [i, i+1) x [j, j+1). An
// axis's minimum maps to the centre of the plot area's first pixel column (or last
// row), its maximum to the centre of the last column (first row), so the axis lines
// are drawn crisp on those pixels.
#include "plot/chart/CScaleMap.h"
#include "plot/chart/ChartEnums.h"
#include "plot/chart/ChartPick.h"
#include "plot/chart/ChartScale.h"

#include <QMargins>
#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

class CChartLayout {
 public:
  CChartLayout() = default;
  CChartLayout(const QRect& area, const QMargins& margins, double dpi);

  // Sets the axis scales and rebuilds the maps and ticks.
  void SetScales(const ChartScale& x, const ChartScale& y, double overlayYMin, double overlayYMax);

  const QRect& Area() const { return m_area; }
  const QRect& PlotArea() const { return m_plot; }
  const QMargins& Margins() const { return m_margins; }
  double Dpi() const { return m_dpi; }
  const ChartScale& XScale() const { return m_x; }
  const ChartScale& YScale() const { return m_y; }
  double OverlayYMin() const { return m_overlayYMin; }
  double OverlayYMax() const { return m_overlayYMax; }
  const std::vector<double>& XTicks() const { return m_xTicks; }
  const std::vector<double>& YTicks() const { return m_yTicks; }

  const CScaleMap& XMap() const { return m_xMap; }
  const CScaleMap& YMap(ChartLayer layer = ChartLayer::Main) const {
    return layer == ChartLayer::Main ? m_yMap : m_overlayYMap;
  }

  // Data to pixel; empty when a coordinate cannot be mapped.
  std::optional<QPointF> DataToPixel(double x, double y, ChartLayer layer = ChartLayer::Main) const;
  // Pixel to data; empty when the pixel cannot be mapped (a plot area one pixel wide).
  std::optional<ChartPick> PixelToData(const QPointF& pixel, ChartLayer layer = ChartLayer::Main) const;
  bool InPlotArea(const QPointF& pixel) const;

 private:
  QRect m_area;
  QRect m_plot;
  QMargins m_margins;
  double m_dpi = 96.0;
  ChartScale m_x;
  ChartScale m_y;
  double m_overlayYMin = 0.0;
  double m_overlayYMax = 1.0;
  std::vector<double> m_xTicks;
  std::vector<double> m_yTicks;
  CScaleMap m_xMap;
  CScaleMap m_yMap;
  CScaleMap m_overlayYMap;
};
