// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMdiLayout.h"

#include <algorithm>
#include <cmath>

// Turns a window count and a workspace rectangle into window geometry by integer arithmetic,
// without touching a window. Cascade and Tile give one rectangle per window, in window order, and
// an empty list for no windows or an empty area.
QSize CMdiLayout::DefaultSize(const QSize& area) {
  return QSize(std::max(1, area.width() * 2 / 3), std::max(1, area.height() * 2 / 3));
}

QList<QRect> CMdiLayout::Cascade(int count, const QRect& area, int step) {
  QList<QRect> geometry;
  if (count <= 0 || area.isEmpty()) return geometry;
  step = std::max(1, step);
  // The offsets of one run take at most a third of the shorter side.
  const int shorter = std::min(area.width(), area.height());
  // In an area of 900 by 600 with step 30 and ten windows, a run is 1 + 600 / 3 / 30 = 7 windows
  // of 720 by 420. The first window then takes offset 4, so the tenth lands on 6, the end of its
  // run.
  const int perRun = std::clamp(1 + shorter / 3 / step, 1, count);
  const QSize size(area.width() - (perRun - 1) * step, area.height() - (perRun - 1) * step);
  // The last window ends the run at the far corner, so it shows the most.
  const int first = (perRun - count % perRun) % perRun;
  for (int i = 0; i < count; ++i) {
    const int k = (first + i) % perRun;
    geometry.append(QRect(area.topLeft() + QPoint(k * step, k * step), size));
  }
  return geometry;
}

QList<QRect> CMdiLayout::Tile(int count, const QRect& area, bool sideBySide) {
  QList<QRect> geometry;
  if (count <= 0 || area.isEmpty()) return geometry;
  int columns = sideBySide ? count : 1;
  int rows = sideBySide ? 1 : count;
  if (count > 3) {
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    columns = sideBySide ? k : (count + k - 1) / k;
    rows = sideBySide ? (count + k - 1) / k : k;
  }
  for (int i = 0; i < count; ++i) {
    const int row = sideBySide ? i / columns : i % rows;
    const int column = sideBySide ? i % columns : i / rows;
    // Both edges come from one formula, so neighbours meet without gap or overlap: width 100 in
    // three columns gives 33, 33 and 34.
    const int x0 = area.width() * column / columns, x1 = area.width() * (column + 1) / columns;
    const int y0 = area.height() * row / rows, y1 = area.height() * (row + 1) / rows;
    geometry.append(QRect(area.left() + x0, area.top() + y0, x1 - x0, y1 - y0));
  }
  return geometry;
}
