// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/PlotZoom.h"

#include "chart/CChart2D.h"

#include <algorithm>
#include <cmath>

namespace {

// Ten notches inwards shrink the spans to about 0.60 of their size (0.95 to the tenth), ten
// outwards grow them to about 1.63.
constexpr double kMaxNotches = 10.0;
// How far a window may shrink or grow against the data it shows.
constexpr double kSmallestShare = 1e-6;
constexpr double kLargestShare = 1e6;

bool Finite(const CPlotScaling::Bounds& b) {
  return std::isfinite(b.xMin) && std::isfinite(b.xMax) && std::isfinite(b.yMin) && std::isfinite(b.yMax);
}

// The larger span of the chart's data, or 1 when it has none that is usable.
double DataSpan(const CChart2D& chart) {
  const ChartExtents data = chart.DataExtents();
  if (!data.valid) return 1.0;
  const double span = std::max(data.xMax - data.xMin, data.yMax - data.yMin);
  // Data with a single point, or with all points alike, has a span of 0. Both limits in
  // ZoomWindowAllowed would then be 0 and refuse every window, so 1 stands in.
  return std::isfinite(span) && span > 0.0 ? span : 1.0;
}

}  // namespace

double WheelNotches(const QPoint& angleDelta, const QPoint& pixelDelta) {
  // Pixel deltas win when both are given: 80 pixels make 2 notches, and an angle of -120 makes -1.
  // A purely horizontal pixel scroll makes 0.
  const double notches = !pixelDelta.isNull() ? pixelDelta.y() / kPixelsPerWheelNotch : angleDelta.y() / 120.0;
  return std::clamp(notches, -kMaxNotches, kMaxNotches);
}

double WheelZoomFactor(double notches) {
  if (!std::isfinite(notches)) return 1.0;
  // Two notches inwards give 0.95 * 0.95 = 0.9025, one outwards 1.05. In and out are not exact
  // inverses: one of each leaves 0.9975 of the span.
  return notches >= 0.0 ? std::pow(kZoomInFactor, notches) : std::pow(kZoomOutFactor, -notches);
}

CPlotScaling::Bounds AxisWindow(const CChart2D& chart) {
  CPlotScaling::Bounds b;
  b.xMin = chart.AxisMin(ChartAxisId::X);
  b.xMax = chart.AxisMax(ChartAxisId::X);
  b.yMin = chart.AxisMin(ChartAxisId::Y);
  b.yMax = chart.AxisMax(ChartAxisId::Y);
  return b;
}

// Both axes are held against the same reference, the larger of the two data spans. With data 100
// wide, each window span must lie between 0.0001 and 100,000,000.
bool ZoomWindowAllowed(const CChart2D& chart, const CPlotScaling::Bounds& window) {
  if (!Finite(window)) return false;
  const double reference = DataSpan(chart);
  for (const double span : {window.xMax - window.xMin, window.yMax - window.yMin}) {
    // Finite ends can still lie so far apart that their difference overflows, so the span is
    // tested again. A reversed window has a negative span and is refused here too.
    if (!std::isfinite(span) || !(span > 0.0)) return false;
    if (span < reference * kSmallestShare || span > reference * kLargestShare) return false;
  }
  return true;
}

std::optional<CPlotScaling::Bounds> ZoomBoxWindow(const CChart2D& chart, const QPointF& from, const QPointF& to) {
  const QRect area = chart.PlotArea();
  if (area.width() < 2 || area.height() < 2 || !chart.Layout().InPlotArea(from)) return std::nullopt;
  // The axes' ends lie half a pixel inside the plot area's edges.
  const double left = area.left() + 0.5, right = area.left() + area.width() - 0.5;
  const double top = area.top() + 0.5, bottom = area.top() + area.height() - 0.5;
  // Sorting the corners lets the drag run in any direction. Clamping them to the axis ends keeps
  // the box from reaching past the window now shown.
  const double x0 = std::clamp(std::min(from.x(), to.x()), left, right);
  const double x1 = std::clamp(std::max(from.x(), to.x()), left, right);
  const double y0 = std::clamp(std::min(from.y(), to.y()), top, bottom);
  const double y1 = std::clamp(std::max(from.y(), to.y()), top, bottom);
  // The size is measured after clamping, so a long drag that covers only a 3-pixel strip of the
  // plot area counts as a click.
  if (!(x1 - x0 >= kMinZoomBoxPixels) || !(y1 - y0 >= kMinZoomBoxPixels)) return std::nullopt;
  const auto topLeft = chart.PixelToData(QPointF(x0, y0));
  const auto bottomRight = chart.PixelToData(QPointF(x1, y1));
  if (!topLeft || !bottomRight) return std::nullopt;
  CPlotScaling::Bounds b;
  b.xMin = topLeft->x;
  b.xMax = bottomRight->x;
  // Pixel y grows downwards while data y grows upwards, so the box's bottom edge gives the
  // minimum.
  b.yMin = bottomRight->y;
  b.yMax = topLeft->y;
  if (!ZoomWindowAllowed(chart, b)) return std::nullopt;
  return b;
}

std::optional<CPlotScaling::Bounds> WheelZoomWindow(const CChart2D& chart, const QPointF& at, double factor) {
  // A factor of 0 would collapse the window onto the cursor, and a negative one would mirror it.
  if (!std::isfinite(factor) || !(factor > 0.0) || !chart.Layout().InPlotArea(at)) return std::nullopt;
  const auto p = chart.PixelToData(at);
  if (!p) return std::nullopt;
  const CPlotScaling::Bounds now = AxisWindow(chart);
  CPlotScaling::Bounds b;
  // Each end moves towards or away from the cursor's point in proportion to its distance. For an
  // axis 0..10, the cursor at 2 and factor 0.95, the ends become 0.1 and 9.6, and 2 is still a
  // fifth of the way along.
  b.xMin = p->x + (now.xMin - p->x) * factor;
  b.xMax = p->x + (now.xMax - p->x) * factor;
  b.yMin = p->y + (now.yMin - p->y) * factor;
  b.yMax = p->y + (now.yMax - p->y) * factor;
  if (!ZoomWindowAllowed(chart, b)) return std::nullopt;
  return b;
}

// Works on the window alone and applies no limits; ZoomWindowAllowed is the separate test for
// those. An axis 0..10 at factor 0.95 becomes 0.25..9.75.
CPlotScaling::Bounds ScaleZoomWindow(const CPlotScaling::Bounds& w, double factor) {
  const double cx = (w.xMin + w.xMax) / 2.0;
  const double cy = (w.yMin + w.yMax) / 2.0;
  CPlotScaling::Bounds b;
  b.xMin = cx + (w.xMin - cx) * factor;
  b.xMax = cx + (w.xMax - cx) * factor;
  b.yMin = cy + (w.yMin - cy) * factor;
  b.yMax = cy + (w.yMax - cy) * factor;
  return b;
}
