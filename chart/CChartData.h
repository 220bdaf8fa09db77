// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data of one chart layer: a number of sets, each with the same number of points,
// each point with its own X and Y. Points start unset; an unset point is not drawn
// and breaks the line through its neighbours.
#include "chart/ChartDataStyle.h"
#include "chart/ChartExtents.h"

#include <vector>

class CChartData {
 public:
  // Bounds on the size of one layer, so a bad count cannot allocate without limit.
  static constexpr int kMaxSets = 256;
  static constexpr int kMaxPoints = 1 << 20;
  // Coordinates beyond this magnitude (e.g. a "not computed" marker) count as unset.
  static constexpr double kMaxCoordinate = 1e100;

  CChartData() = default;
  // Negative counts become 0; counts above the bounds are clamped.
  CChartData(int sets, int points);

  int SetCount() const { return static_cast<int>(sets_.size()); }
  int PointCount() const { return points_; }
  bool IsEmpty() const { return sets_.empty() || points_ == 0; }

  // False (and nothing changes) for an index out of range.
  bool SetPoint(int set, int index, double x, double y);
  bool SetX(int set, int index, double x);
  bool SetY(int set, int index, double y);
  bool UnsetPoint(int set, int index);

  // NaN for an index out of range or an unset coordinate.
  double X(int set, int index) const;
  double Y(int set, int index) const;
  // Both coordinates set, finite and within kMaxCoordinate.
  bool IsSet(int set, int index) const;
  static bool IsUsable(double v);

  bool SetStyle(int set, const ChartDataStyle& style);
  // Default style for an index out of range.
  ChartDataStyle Style(int set) const;

  ChartExtents Extents() const;

 private:
  struct Set {
    std::vector<double> x;
    std::vector<double> y;
    ChartDataStyle style;
  };
  bool Valid(int set, int index) const;

  std::vector<Set> sets_;
  int points_ = 0;
};
