// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GSI chart pictures, drawn by our own code from the chart records the picker
// uses, at the records' pixel geometry.

#include <QImage>
#include <QSize>

class QPainter;

class CGsiPicture {
 public:
  // Size in chart pixels (General 542 x 530, Flysch 756 x 437).
  static QSize Size(int chart);
  // Draws the chart's picture with its top left at the painter's origin, in chart pixels.
  static void Draw(QPainter& painter, int chart);
  // The picture as an image at a device pixel ratio: its logical size stays the
  // chart's pixel size, its pixels are ratio times as many, so it is sharp on a
  // high-resolution screen.
  static QImage Render(int chart, qreal devicePixelRatio);
};
