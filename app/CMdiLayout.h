// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where document windows go in the workspace: the size a new window gets, and the
// geometry of Cascade and Tile. Pure geometry, so the rules are tested without windows.

#include <QList>
#include <QRect>
#include <QSize>

class CMdiLayout {
 public:
  // A new or restored window: two thirds of the workspace each way.
  static QSize DefaultSize(const QSize& area);

  // Cascade: each window `step` right of and below the one beneath it, all of one
  // size, the last (topmost) at the far corner, every window inside `area`. When
  // the offsets would leave a window less than two thirds of the workspace the run
  // starts again at the top left.
  static QList<QRect> Cascade(int count, const QRect& area, int step);

  // Tile: side by side (columns) or one above the other (rows), up to three windows;
  // more go into a near-square grid. Together they cover `area` exactly.
  static QList<QRect> Tile(int count, const QRect& area, bool sideBySide);
};
