// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart laid out for one area at one resolution: the plot-area rectangle, the
// resolved axis scales, their ticks and the data<->pixel maps. Drawing and every
// mapping query read the same layout, so they agree exactly.
//
// Pixel coordinates are continuous: pixel (i, j) covers [i, i+1) x [j, j+1). An
// axis's minimum maps to the centre of the plot area's first pixel column (or last
// row), its maximum to the centre of the last column (first row), so the axis lines
// are drawn crisp on those pixels.
#include "chart/CScaleMap.h"
#include "chart/ChartEnums.h"
#include "chart/ChartPick.h"
#include "chart/ChartScale.h"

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

  const QRect& Area() const { return area_; }
  const QRect& PlotArea() const { return plot_; }
  const QMargins& Margins() const { return margins_; }
  double Dpi() const { return dpi_; }
  const ChartScale& XScale() const { return x_; }
  const ChartScale& YScale() const { return y_; }
  double OverlayYMin() const { return overlayYMin_; }
  double OverlayYMax() const { return overlayYMax_; }
  const std::vector<double>& XTicks() const { return xTicks_; }
  const std::vector<double>& YTicks() const { return yTicks_; }

  const CScaleMap& XMap() const { return xMap_; }
  const CScaleMap& YMap(ChartLayer layer = ChartLayer::Main) const {
    return layer == ChartLayer::Overlay ? overlayYMap_ : yMap_;
  }

  // Data to pixel; empty when a coordinate cannot be mapped.
  std::optional<QPointF> DataToPixel(double x, double y, ChartLayer layer = ChartLayer::Main) const;
  // Pixel to data; empty when the pixel cannot be mapped (a plot area one pixel wide).
  std::optional<ChartPick> PixelToData(const QPointF& pixel, ChartLayer layer = ChartLayer::Main) const;
  bool InPlotArea(const QPointF& pixel) const;

 private:
  QRect area_;
  QRect plot_;
  QMargins margins_;
  double dpi_ = 96.0;
  ChartScale x_;
  ChartScale y_;
  double overlayYMin_ = 0.0;
  double overlayYMax_ = 1.0;
  std::vector<double> xTicks_;
  std::vector<double> yTicks_;
  CScaleMap xMap_;
  CScaleMap yMap_;
  CScaleMap overlayYMap_;
};
