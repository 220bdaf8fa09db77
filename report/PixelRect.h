// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle in whole pixels: its top-left corner and its size, y downward. The
// charts of a picture, the viewport and charts of a printed page and the areas
// of a GSI chart picture are all given as one. Plain data, no Qt.

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The rectangle from its left and top edges to its right and bottom edges.
  static constexpr PixelRect FromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
  }
  // The first column right of the rectangle and the first row below it.
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  // The left and top edges belong to the rectangle, the right and bottom edges do not.
  bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
};
