// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "General" GSI chart for jointed, blocky rock masses, 542 x 530 pixels: six
// structure rows against five surface-condition columns, with the iso-GSI lines of
// the chart record drawn over the columns.

class QPainter;
struct GsiChart;

class CGeneralGsiPicture {
 public:
  // Draws the picture with its top left at the painter's origin, in chart pixels.
  static void Draw(QPainter& painter, const GsiChart& chart);
};
