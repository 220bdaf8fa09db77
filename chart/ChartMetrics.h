// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed lengths of the chart frame at one resolution, shared by layout and drawing
// so the two always agree. Lengths are pixels at 96 dpi times the resolution's scale.
#include "chart/CChartDevice.h"
#include "chart/ChartFont.h"

#include <QFontMetricsF>

struct ChartMetrics {
  ChartMetrics(const ChartFont& font, double dpi)
      : fm(CChartDevice::Metrics(font, dpi)),
        unit(CChartDevice::PixelScale(dpi)),
        pad(6.0 * unit),
        tick(4.0 * unit),
        labelGap(3.0 * unit),
        titleGap(5.0 * unit),
        labelHeight(fm.height()) {}

  QFontMetricsF fm;
  double unit;         // pixels per 96-dpi pixel
  double pad;          // outer padding inside the area
  double tick;         // tick mark length, outward
  double labelGap;     // tick mark to label
  double titleGap;     // labels to axis title
  double labelHeight;  // one line of the chart font
};
