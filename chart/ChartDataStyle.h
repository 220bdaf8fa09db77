// SPDX-License-Identifier: GPL-3.0-or-later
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
  // A band: the area between this set and set fillTo of the same layer, point
  // i facing point i, filled with fillColor beneath every line and marker of
  // the layer (a confidence band behind its curve). -1, or the set itself, is
  // no band; a point unset in either set breaks the band there.
  int fillTo = -1;
  QColor fillColor = Qt::transparent;
};
