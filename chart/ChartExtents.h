// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Least and greatest X and Y over the set points of a data layer.

struct ChartExtents {
  bool valid = false;  // false: no point is set
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
};
