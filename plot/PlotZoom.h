// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zooms made with the mouse on one chart of the plot view, worked out as data
// windows from the chart's current layout: the rectangle dragged over its plot
// area, and the wheel about the cursor. Nothing here changes a chart, so the rules
// are tested on a bare CChart2D.
#include "plot/CPlotScaling.h"

#include <QPoint>
#include <QPointF>

#include <optional>

class CChart2D;

// Zoom In and Zoom Out multiply the extents by these; a wheel notch does the same.
constexpr double kZoomInFactor = 0.95;
constexpr double kZoomOutFactor = 1.05;

// A dragged rectangle narrower or lower than this many pixels is a click, not a box.
constexpr double kMinZoomBoxPixels = 5.0;

// Wheel notches of one wheel event, positive away from the user (zoom in). A
// mouse wheel reports eighths of a degree, 120 a notch; a touchpad that reports
// pixels scrolls one notch per kPixelsPerWheelNotch. At most 10 notches an event.
constexpr double kPixelsPerWheelNotch = 40.0;
double WheelNotches(const QPoint& angleDelta, const QPoint& pixelDelta);

// The factor the axis spans are multiplied by for a number of notches: Zoom In's
// a notch inwards, Zoom Out's a notch outwards.
double WheelZoomFactor(double notches);

// The data window of the box dragged from `from` to `to` on the chart, in either
// direction: `from` must lie in the plot area, `to` is held to it. None for a box
// below kMinZoomBoxPixels on either side, or a window ZoomWindowAllowed refuses.
std::optional<CPlotScaling::Bounds> ZoomBoxWindow(const CChart2D& chart, const QPointF& from, const QPointF& to);

// The chart's current axes scaled by factor about the data point under `at`, which
// stays under it. None when `at` is outside the plot area or the window is refused.
std::optional<CPlotScaling::Bounds> WheelZoomWindow(const CChart2D& chart, const QPointF& at, double factor);

// The window scaled by factor about its centre (Zoom In and Out on a mouse zoom).
CPlotScaling::Bounds ScaleZoomWindow(const CPlotScaling::Bounds& window, double factor);

// A window is kept finite and of a size the axes can label: both spans finite,
// above 0 and within a millionth to a million times the chart's data extent.
bool ZoomWindowAllowed(const CChart2D& chart, const CPlotScaling::Bounds& window);

// The chart's axis ranges as they stand.
CPlotScaling::Bounds AxisWindow(const CChart2D& chart);
