// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Keeps each set's coordinates in two parallel vectors, with NaN for a coordinate that is not set.
// The setters check the indices but store any double as given; whether a value is usable is
// decided on reading, in IsSet() and Extents(). A point with one unusable coordinate therefore
// counts as missing, while X() and Y() still return what was stored.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
}

CChartData::CChartData(int sets, int points) {
  const int setCount = std::clamp(sets, 0, kMaxSets);
  // Set before the loop, which sizes the vectors from it. Valid() compares indices with points_
  // and not with the vectors, so the two must stay equal.
  points_ = std::clamp(points, 0, kMaxPoints);
  sets_.resize(static_cast<std::size_t>(setCount));
  for (Set& s : sets_) {
    s.x.assign(static_cast<std::size_t>(points_), kUnset);
    s.y.assign(static_cast<std::size_t>(points_), kUnset);
  }
}

// Guards the unchecked indexing in the methods below. Negative values must be refused here, since
// the cast to size_t would turn -1 into a huge index.
bool CChartData::Valid(int set, int index) const {
  return set >= 0 && set < SetCount() && index >= 0 && index < points_;
}

bool CChartData::SetPoint(int set, int index, double x, double y) {
  if (!Valid(set, index)) return false;
  sets_[static_cast<std::size_t>(set)].x[static_cast<std::size_t>(index)] = x;
  sets_[static_cast<std::size_t>(set)].y[static_cast<std::size_t>(index)] = y;
  return true;
}

// Y keeps its value, so a fresh point stays unset until SetY() is called too.
bool CChartData::SetX(int set, int index, double x) {
  if (!Valid(set, index)) return false;
  sets_[static_cast<std::size_t>(set)].x[static_cast<std::size_t>(index)] = x;
  return true;
}

bool CChartData::SetY(int set, int index, double y) {
  if (!Valid(set, index)) return false;
  sets_[static_cast<std::size_t>(set)].y[static_cast<std::size_t>(index)] = y;
  return true;
}

// The slot remains, so later points keep their indices.
bool CChartData::UnsetPoint(int set, int index) { return SetPoint(set, index, kUnset, kUnset); }

double CChartData::X(int set, int index) const {
  return Valid(set, index) ? sets_[static_cast<std::size_t>(set)].x[static_cast<std::size_t>(index)] : kUnset;
}

double CChartData::Y(int set, int index) const {
  return Valid(set, index) ? sets_[static_cast<std::size_t>(set)].y[static_cast<std::size_t>(index)] : kUnset;
}

// The limit is inclusive: 1e100 itself is still usable.
bool CChartData::IsUsable(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

bool CChartData::IsSet(int set, int index) const { return IsUsable(X(set, index)) && IsUsable(Y(set, index)); }

bool CChartData::SetStyle(int set, const ChartDataStyle& style) {
  if (set < 0 || set >= SetCount()) return false;
  sets_[static_cast<std::size_t>(set)].style = style;
  return true;
}

ChartDataStyle CChartData::Style(int set) const {
  if (set < 0 || set >= SetCount()) return ChartDataStyle{};
  return sets_[static_cast<std::size_t>(set)].style;
}

ChartExtents CChartData::Extents() const {
  ChartExtents e;
  for (const Set& s : sets_) {
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      const double x = s.x[i];
      const double y = s.y[i];
      if (!IsUsable(x) || !IsUsable(y)) continue;
      // The first usable point seeds all four bounds, so no default value mixes into them: (3, 7)
      // and (5, 2) give x 3..5 and y 2..7.
      if (!e.valid) {
        e = ChartExtents{true, x, x, y, y};
        continue;
      }
      e.xMin = std::min(e.xMin, x);
      e.xMax = std::max(e.xMax, x);
      e.yMin = std::min(e.yMin, y);
      e.yMax = std::max(e.yMax, y);
    }
  }
  return e;
}
