// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device-dependent sizes for the chart layer. Lengths in the chart's settings are
// pixels at 96 dpi and fonts are points; both are turned into pixels of the
// coordinate system drawn in, so a QImage, a printer page or a scaled painter
// (print with one logical unit per screen pixel) all get text of its true size.
#include "chart/ChartFont.h"

#include <QFont>
#include <QFontMetricsF>

class QPainter;
class QPaintDevice;

class CChartDevice {
 public:
  static constexpr double kDefaultDpi = 96.0;

  // Dots per inch of the painter's coordinate system: the device's logical
  // resolution divided by the scale of the painter's transform, not counting the
  // device pixel ratio (at ratio 2 the logical picture is the same, only sharper).
  static double EffectiveDpi(const QPainter& painter);

  // Device pixels per unit of the painter's coordinates: its whole transform, the
  // device pixel ratio included.
  static double DevicePixelsPerUnit(const QPainter& painter);

  // Factor from 96-dpi pixels to pixels at dpi (1 for an unusable dpi).
  static double PixelScale(double dpi);

  // Font pixel size at dpi; an unusable point size counts as 10 points.
  static double FontPixels(const ChartFont& font, double dpi);

  // A font whose height is pixels in the coordinates of a device with deviceDpi.
  static QFont ToQFont(const ChartFont& font, double pixels, double deviceDpi);

  // Font for drawing with painter: the chart font at dpi, in painter coordinates.
  static QFont PaintFont(const ChartFont& font, double dpi, const QPainter& painter);

  // Metrics in pixels for the chart font at dpi, without any device at hand.
  static QFontMetricsF Metrics(const ChartFont& font, double dpi);
};
