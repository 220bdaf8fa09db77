#pragma once
// How one data set is drawn. Widths and sizes are pixels at 96 dpi and scale with
// the resolution of the device drawn into.
#include "chart/ChartEnums.h"

#include <QColor>

struct ChartDataStyle {
  LinePattern pattern = LinePattern::Solid;
  QColor lineColor = Qt::black;
  double lineWidth = 1.0;
  PointStyle point = PointStyle::None;
  QColor pointColor = Qt::black;
  // Half the marker's extent: a marker spans 2 * pointSize + 1 pixels.
  double pointSize = 3.0;
};
