// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data range one chart of the plot view must show: X from xMin to xMax, Y from
// 0 to yMax (every range starts at 0), and the plot area's width over its height in
// pixels when the chart was last scaled.

struct PlotExtents {
  double xMin = 0.0;
  double xMax = 1.0;
  double yMax = 1.0;
  double pixelRatio = 1.0;
};
