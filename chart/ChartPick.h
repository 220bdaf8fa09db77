// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pixel mapped to data, and whether the pixel lies inside the plot area.

struct ChartPick {
  double x = 0.0;
  double y = 0.0;
  bool inPlotArea = false;
};
