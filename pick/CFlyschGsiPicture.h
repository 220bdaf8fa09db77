// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Flysch" GSI chart for heterogeneous, layered rock masses, 756 x 437 pixels:
// four composition rows (types A to H) against five surface-condition columns, the
// zones where each type usually falls, the iso-GSI lines of the chart record and a
// footnote.

class QPainter;
struct GsiChart;

class CFlyschGsiPicture {
 public:
  // Draws the picture with its top left at the painter's origin, in chart pixels.
  static void Draw(QPainter& painter, const GsiChart& chart);
};
