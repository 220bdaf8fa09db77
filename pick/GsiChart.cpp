// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/GsiChart.h"

#include <cmath>
#include <limits>

int GsiChart::LineGsi(int j) const { return baseGsi + (LineCount() - 1 - j) * gsiStep; }

double GsiChart::LineYAt(int j, double x) const {
  const GsiSegment& s = isoLines[static_cast<size_t>(j)];
  return s.y1 + static_cast<double>(s.y2 - s.y1) / (s.x2 - s.x1) * (x - s.x1);
}

namespace {

double Slope(const GsiSegment& s) { return static_cast<double>(s.y2 - s.y1) / (s.x2 - s.x1); }

}  // namespace

int GsiChart::GsiAtPoint(int x, int y) const {
  if (!pickArea.Contains(x, y)) return -1;
  for (const PixelRect& cell : excludedAreas)
    if (cell.Contains(x, y)) return -1;
  if (isoLines.empty()) return -1;

  const double py = y;
  double above = -std::numeric_limits<double>::max();
  double below = std::numeric_limits<double>::max();
  int lineAbove = -1;
  int lineBelow = -1;
  for (int j = 0; j < LineCount(); ++j) {
    const double f = LineYAt(j, x);
    // A point on the line (its ordinate truncated) takes the line's value. A vertical
    // line gives no finite ordinate and takes part in nothing.
    if (std::trunc(f) == py) return LineGsi(j);
    if (f < py && f > above) {
      above = f;
      lineAbove = j;
    }
    if (f > py && f < below) {
      below = f;
      lineBelow = j;
    }
  }

  double g = 0;
  if (lineAbove >= 0 && lineBelow >= 0) {
    g = LineGsi(lineAbove) - gsiStep * (py - above) / (below - above);
  } else if (lineBelow >= 0) {
    // Above every line: a virtual line parallel to the first one through the area's
    // top-left corner carries one step more than the first line.
    const double v = pickArea.y + Slope(isoLines.front()) * (x - pickArea.x);
    g = LineGsi(0) + gsiStep - gsiStep * (py - v) / (below - v);
  } else if (lineAbove >= 0) {
    // Below every line: a virtual line parallel to the last one through the area's
    // bottom-right corner carries one step less than the last line.
    const int last = LineCount() - 1;
    const double v = pickArea.Bottom() + Slope(isoLines.back()) * (x - pickArea.Right());
    g = LineGsi(last) - gsiStep * (py - above) / (v - above);
  } else {
    return -1;
  }
  // A degenerate table (a virtual line on the wrong side of the point) must not turn
  // into an undefined conversion: anything outside the int range is no value.
  const double rounded = std::trunc(g + 0.5);
  if (!std::isfinite(rounded) || rounded > std::numeric_limits<int>::max() || rounded < -1) return -1;
  return static_cast<int>(rounded);
}

const std::string* GsiChart::ColumnTipAt(int x, int y) const {
  for (const GsiColumnBand& column : columnBands)
    if (column.band.Contains(x, y)) return &column.toolTip;
  return nullptr;
}
