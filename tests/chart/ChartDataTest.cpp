// SPDX-License-Identifier: GPL-3.0-or-later
// Chart data: unset points, bounds checks, styles and extents.
#include "chart/CChartData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each test builds its own CChartData, writes through the setters and reads back through IsSet, X,
// Y, Style and Extents, so no state passes between tests. A point counts as set once both its
// coordinates are usable, and Extents covers just those points. An index out of range makes a
// setter return false and X return NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

TEST(ChartData, PointsStartUnset) {
  const CChartData d(3, 11);
  EXPECT_EQ(d.SetCount(), 3);
  EXPECT_EQ(d.PointCount(), 11);
  for (int s = 0; s < 3; ++s)
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(d.IsSet(s, i));
  EXPECT_FALSE(d.Extents().valid);
}

TEST(ChartData, SetAndUnset) {
  CChartData d(1, 3);
  EXPECT_TRUE(d.SetPoint(0, 1, 2.0, 5.0));
  EXPECT_TRUE(d.IsSet(0, 1));
  EXPECT_EQ(d.X(0, 1), 2.0);
  EXPECT_EQ(d.Y(0, 1), 5.0);
  EXPECT_TRUE(d.UnsetPoint(0, 1));
  EXPECT_FALSE(d.IsSet(0, 1));
  // X and Y may be given separately; the point counts once both are there.
  EXPECT_TRUE(d.SetX(0, 2, 1.0));
  EXPECT_FALSE(d.IsSet(0, 2));
  EXPECT_TRUE(d.SetY(0, 2, 1.5));
  EXPECT_TRUE(d.IsSet(0, 2));
}

TEST(ChartData, OutOfRangeIndicesChangeNothing) {
  CChartData d(2, 4);
  // One step outside 2 sets of 4 points on each side: the valid sets are 0 and 1, the valid points
  // 0 to 3.
  for (const auto& at : {std::pair{-1, 0}, std::pair{2, 0}, std::pair{0, -1}, std::pair{0, 4}}) {
    EXPECT_FALSE(d.SetPoint(at.first, at.second, 1.0, 1.0));
    EXPECT_FALSE(d.SetX(at.first, at.second, 1.0));
    EXPECT_FALSE(d.UnsetPoint(at.first, at.second));
    EXPECT_TRUE(std::isnan(d.X(at.first, at.second)));
    EXPECT_FALSE(d.IsSet(at.first, at.second));
  }
  EXPECT_FALSE(d.SetStyle(2, ChartDataStyle{}));
  // A refused SetPoint that still wrote (1, 1) into another slot would make the extents valid
  // here.
  EXPECT_FALSE(d.Extents().valid);
}

TEST(ChartData, CountsAreBounded) {
  EXPECT_EQ(CChartData(-3, -7).SetCount(), 0);
  EXPECT_TRUE(CChartData(-3, 5).IsEmpty());
  // 1 << 30 still fits an int, so this tests the clamp and not integer overflow.
  const CChartData big(1 << 30, 4);
  EXPECT_EQ(big.SetCount(), CChartData::kMaxSets);
  const CChartData longSet(1, 1 << 30);
  EXPECT_EQ(longSet.PointCount(), CChartData::kMaxPoints);
}

TEST(ChartData, UnusableCoordinatesCountAsUnset) {
  CChartData d(1, 6);
  d.SetPoint(0, 0, kNaN, 1.0);
  d.SetPoint(0, 1, 1.0, kInf);
  d.SetPoint(0, 2, 1.0, kMax);  // the "not computed" marker
  d.SetPoint(0, 3, -1e200, 1.0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(d.IsSet(0, i)) << i;
  // The limit is on magnitude: 1e99 passes with either sign, while -1e200 above does not.
  d.SetPoint(0, 4, 1e99, -1e99);
  EXPECT_TRUE(d.IsSet(0, 4));
}

TEST(ChartData, ExtentsCoverSetPointsOfEverySet) {
  CChartData d(3, 11);
  d.SetPoint(0, 0, -1.2, 0.0);
  d.SetPoint(0, 1, 10.0, 45.0);
  d.SetPoint(1, 0, 3.0, 47.5);
  d.SetPoint(1, 5, kNaN, -100.0);  // unset: ignored even though its Y is the least
  d.SetPoint(2, 10, 0.0, -0.5);
  const ChartExtents e = d.Extents();
  ASSERT_TRUE(e.valid);
  // Each set supplies a bound: set 0 both X ends, set 1 the greatest Y, set 2 the least, so
  // skipping one fails.
  EXPECT_EQ(e.xMin, -1.2);
  EXPECT_EQ(e.xMax, 10.0);
  EXPECT_EQ(e.yMin, -0.5);
  EXPECT_EQ(e.yMax, 47.5);
}

TEST(ChartData, StylesPerSet) {
  CChartData d(2, 2);
  ChartDataStyle s;
  // Differs from the default Solid, so a style leaking into set 0 would show.
  s.pattern = LinePattern::Dashed;
  s.lineColor = QColor(255, 0, 0);
  s.lineWidth = 2.0;
  s.point = PointStyle::FilledSquare;
  s.pointSize = 3.0;
  EXPECT_TRUE(d.SetStyle(1, s));
  EXPECT_EQ(d.Style(1).pattern, LinePattern::Dashed);
  EXPECT_EQ(d.Style(1).lineColor, QColor(255, 0, 0));
  EXPECT_EQ(d.Style(1).point, PointStyle::FilledSquare);
  EXPECT_EQ(d.Style(0).pattern, LinePattern::Solid);  // untouched set keeps the default
}

}  // namespace
