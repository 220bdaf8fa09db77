// SPDX-License-Identifier: GPL-3.0-or-later
// Axis resolution: automatic and explicit min, max, step and decimals in every mix.
#include "chart/CChartAxis.h"
#include "chart/CTickEngine.h"

#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

struct AxisCase {
  std::string name;
  std::function<void(CChartAxis&)> configure;
  double dataLo, dataHi;
  bool hasData;
  double pixels;
  double min, max, step;
  int decimals;
  bool fallback;
};

class ChartAxisResolveTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ChartAxisResolveTest, Resolves) {
  const AxisCase& c = GetParam();
  CChartAxis axis;
  c.configure(axis);
  const ChartScale s = axis.Resolve(c.dataLo, c.dataHi, c.hasData, c.pixels);
  EXPECT_REL_NEAR(s.min, c.min, 1e-12);
  EXPECT_REL_NEAR(s.max, c.max, 1e-12);
  EXPECT_REL_NEAR(s.step, c.step, 1e-12);
  EXPECT_EQ(s.decimals, c.decimals);
  EXPECT_EQ(s.fallback, c.fallback);
}

const auto kAuto = [](CChartAxis&) {};

INSTANTIATE_TEST_SUITE_P(
    Table, ChartAxisResolveTest,
    ::testing::Values(
        // 400 px: 8 steps. All automatic equals the tick engine's scale.
        AxisCase{"AllAuto", kAuto, 0.0, 7.3, true, 400, 0.0, 8.0, 1.0, 0, false},
        AxisCase{"AllAutoNegativeStart", kAuto, -1.2, 10.0, true, 400, -2.0, 10.0, 2.0, 0, false},
        // Explicit bounds are kept; the step is chosen for them.
        AxisCase{"ExplicitBounds", [](CChartAxis& a) { a.SetMin(-1.2); a.SetMax(10.0); }, 0.0, 7.3, true, 400,
                 -1.2, 10.0, 2.0, 0, false},
        AxisCase{"ExplicitBoundsFineStep", [](CChartAxis& a) { a.SetMin(0.0); a.SetMax(0.9); }, 0.0, 7.3, true, 400,
                 0.0, 0.9, 0.2, 1, false},
        // One explicit end; the other aligned to the step.
        AxisCase{"ExplicitMinOnly", [](CChartAxis& a) { a.SetMin(0.0); }, -3.0, 7.3, true, 400, 0.0, 8.0, 1.0, 0,
                 false},
        AxisCase{"ExplicitMaxOnly", [](CChartAxis& a) { a.SetMax(9.0); }, 0.3, 7.3, true, 400, 0.0, 9.0, 2.0, 0,
                 false},
        // Explicit min beyond the data: the automatic max moves past it.
        AxisCase{"ExplicitMinAboveData", [](CChartAxis& a) { a.SetMin(20.0); }, 0.0, 7.3, true, 400, 20.0, 40.0,
                 5.0, 0, false},
        // Explicit step and decimals.
        AxisCase{"ExplicitStep", [](CChartAxis& a) { a.SetStep(2.5); }, 0.0, 7.3, true, 400, 0.0, 7.5, 2.5, 0,
                 false},
        AxisCase{"ExplicitStepAndDecimals", [](CChartAxis& a) { a.SetStep(0.5); a.SetDecimals(3); }, 0.0, 7.3,
                 true, 400, 0.0, 7.5, 0.5, 3, false},
        AxisCase{"DecimalsClamped", [](CChartAxis& a) { a.SetDecimals(-4); }, 0.0, 7.3, true, 400, 0.0, 8.0, 1.0,
                 0, false},
        // Back to automatic after a reset.
        AxisCase{"Reset", [](CChartAxis& a) { a.SetMin(-50.0); a.SetStep(7.0); a.SetDecimals(5); a.ResetScale(); },
                 0.0, 7.3, true, 400, 0.0, 8.0, 1.0, 0, false},
        // The pixel length sets the budget: 100 px gives 2 steps.
        AxisCase{"ShortAxis", kAuto, 0.0, 7.3, true, 100, 0.0, 10.0, 5.0, 0, false},
        // No data, or one value, still gives a usable scale reaching 0.
        AxisCase{"NoData", kAuto, kNaN, kNaN, false, 400, 0.0, 1.0, 0.2, 1, false},
        AxisCase{"SingleValue", kAuto, 5.0, 5.0, true, 400, 0.0, 5.0, 1.0, 0, false},
        AxisCase{"SingleNegativeValue", kAuto, -3.0, -3.0, true, 400, -3.0, 0.0, 0.5, 1, false},
        AxisCase{"SingleZero", kAuto, 0.0, 0.0, true, 400, 0.0, 1.0, 0.2, 1, false},
        // Unusable data or explicit values fall back or are ignored.
        AxisCase{"AbsurdData", kAuto, 0.0, 1e300, true, 400, 0.0, 1.0, 0.2, 1, true},
        AxisCase{"NaNData", kAuto, kNaN, 3.0, true, 400, 0.0, 1.0, 0.2, 1, true},
        AxisCase{"AbsurdDataExplicitBounds", [](CChartAxis& a) { a.SetMin(0.0); a.SetMax(4.0); }, 0.0, kMax, true,
                 400, 0.0, 4.0, 0.5, 1, false},
        AxisCase{"NaNExplicitMinIgnored", [](CChartAxis& a) { a.SetMin(kNaN); }, 0.0, 7.3, true, 400, 0.0, 8.0, 1.0,
                 0, false},
        AxisCase{"NotComputedMarkerMaxIgnored", [](CChartAxis& a) { a.SetMax(kMax); }, 0.0, 7.3, true, 400, 0.0,
                 8.0, 1.0, 0, false},
        AxisCase{"InvertedExplicitBounds", [](CChartAxis& a) { a.SetMin(5.0); a.SetMax(1.0); }, 0.0, 7.3, true, 400,
                 0.0, 1.0, 0.2, 1, true},
        AxisCase{"ZeroStepIgnored", [](CChartAxis& a) { a.SetStep(0.0); }, 0.0, 7.3, true, 400, 0.0, 8.0, 1.0, 0,
                 false},
        AxisCase{"HugeStepFallsBack", [](CChartAxis& a) { a.SetStep(1e300); }, 0.0, 7.3, true, 400, 0.0, 1.0, 0.2, 1,
                 true}),
    [](const ::testing::TestParamInfo<AxisCase>& param) { return param.param.name; });

TEST(ChartAxis, ExplicitPartsAreReportedAndCleared) {
  CChartAxis axis;
  EXPECT_FALSE(axis.ExplicitMin() || axis.ExplicitMax() || axis.ExplicitStep() || axis.ExplicitDecimals());
  axis.SetMin(1.0);
  axis.SetStep(0.5);
  EXPECT_EQ(*axis.ExplicitMin(), 1.0);
  EXPECT_EQ(*axis.ExplicitStep(), 0.5);
  EXPECT_FALSE(axis.ExplicitMax());
  axis.SetMinAuto();
  EXPECT_FALSE(axis.ExplicitMin());
  EXPECT_TRUE(axis.ExplicitStep());
}

}  // namespace
