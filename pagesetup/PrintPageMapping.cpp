// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/PrintPageMapping.h"

#include <QPainter>

// Checks both extents before touching the painter, then sets window and viewport together, so that
// screen-pixel coordinates come out scaled on the printer.
bool ApplyPrintMapping(QPainter& painter, const PrintPageGeometry& page) {
  if (page.IsEmpty() || page.viewport.width <= 0 || page.viewport.height <= 0) return false;
  painter.setWindow(0, 0, page.windowWidth, page.windowHeight);
  painter.setViewport(page.viewport.x, page.viewport.y, page.viewport.width, page.viewport.height);
  return true;
}
