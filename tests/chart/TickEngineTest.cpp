// SPDX-License-Identifier: GPL-3.0-or-later
// Tick engine: nice steps, step budgets, decimals, scales and ticks, including
// spans that cannot be scaled.
#include "chart/CTickEngine.h"

#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Pins down the arithmetic behind axis labelling, from rounding one step up to a whole scale and
// its ticks. Tables of hand-worked rows feed the parameterised tests, while single tests cover
// rounding near zero, size limits and extreme input. Data runs one way: a span and a step budget
// give Scale a raw step, NiceStep rounds that up, the bounds move outward to multiples of it, and
// Ticks turns min, max and step into positions. The tests share no state, so they can run in any
// order.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Finite, so an isfinite check on each end lets it through, yet kMax - (-kMax) overflows to
// infinity. Rows with both ends catch a span check that never looks at the difference.
constexpr double kMax = std::numeric_limits<double>::max();

struct StepCase {
  double raw;
  double step;
};

class NiceStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(NiceStepTest, SmallestOfOneTwoFiveTenTimesPowerAtLeastRaw) {
  const StepCase c = GetParam();
  const double step = CTickEngine::NiceStep(c.raw);
  EXPECT_EQ(step, c.step) << "raw " << c.raw;
  // A step below raw would cut the span into more intervals than the budget behind raw allows.
  // There is no tolerance upward: 1000.0000000000001 already goes to 2000, while 0.3 / 3.0, a hair
  // under 0.1, gives 0.1.
  EXPECT_GE(step, c.raw);
}

INSTANTIATE_TEST_SUITE_P(Table, NiceStepTest,
                         ::testing::Values(StepCase{1.0, 1.0}, StepCase{1.01, 2.0}, StepCase{2.0, 2.0},
                                           StepCase{2.5, 5.0}, StepCase{5.0, 5.0}, StepCase{5.5, 10.0},
                                           StepCase{7.0, 10.0}, StepCase{10.0, 10.0}, StepCase{0.3, 0.5},
                                           StepCase{0.1, 0.1}, StepCase{0.3 / 3.0, 0.1}, StepCase{0.07, 0.1},
                                           StepCase{0.0123, 0.02}, StepCase{0.045, 0.05}, StepCase{3e-7, 5e-7},
                                           StepCase{1e-5, 1e-5}, StepCase{0.9125, 1.0}, StepCase{1.4, 2.0},
                                           StepCase{12345.0, 20000.0}, StepCase{6500.0, 10000.0},
                                           StepCase{999.9999999999999, 1000.0}, StepCase{1000.0000000000001, 2000.0}));

TEST(NiceStep, UnusableRawGivesZero) {
  // Zero doubles as the "no step" answer, which cannot be confused with a real result because a
  // nice step is positive.
  for (double raw : {0.0, -1.0, kNaN, kInf, -kInf}) EXPECT_EQ(CTickEngine::NiceStep(raw), 0.0) << raw;
}

struct LengthCase {
  double pixels;
  int steps;
};

class MaxStepsTest : public ::testing::TestWithParam<LengthCase> {};

// The length over 50 is rounded to nearest, then held between 1 and kMaxSteps: 74 px is 1.48 and
// gives 1, 76 px is 1.52 and gives 2. Zero, negative and NaN lengths still give 1, so the result
// can be used as a divisor.
TEST_P(MaxStepsTest, AboutOneIntervalPerFiftyPixels) {
  EXPECT_EQ(CTickEngine::MaxStepsForLength(GetParam().pixels), GetParam().steps) << GetParam().pixels;
}

INSTANTIATE_TEST_SUITE_P(Table, MaxStepsTest,
                         ::testing::Values(LengthCase{0.0, 1}, LengthCase{-200.0, 1}, LengthCase{kNaN, 1},
                                           LengthCase{30.0, 1}, LengthCase{74.0, 1}, LengthCase{76.0, 2},
                                           LengthCase{400.0, 8}, LengthCase{438.0, 9}, LengthCase{1920.0, 38},
                                           LengthCase{1e9, CTickEngine::kMaxSteps},
                                           LengthCase{kInf, CTickEngine::kMaxSteps}));

struct DecimalsCase {
  double step;
  int decimals;
};

class DecimalsTest : public ::testing::TestWithParam<DecimalsCase> {};

// For 0.002 the logarithm is about -2.7, its floor -3, so 3 decimals. Only the leading digit
// counts: 0.25 gives 1, which is enough for steps of 1, 2 or 5 times a power of ten.
TEST_P(DecimalsTest, MinusFloorLogTenNotBelowZero) {
  EXPECT_EQ(CTickEngine::DecimalsForStep(GetParam().step), GetParam().decimals) << GetParam().step;
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalsTest,
                         ::testing::Values(DecimalsCase{5000.0, 0}, DecimalsCase{10.0, 0}, DecimalsCase{2.0, 0},
                                           DecimalsCase{1.0, 0}, DecimalsCase{0.5, 1}, DecimalsCase{0.1, 1},
                                           DecimalsCase{0.25, 1}, DecimalsCase{0.05, 2}, DecimalsCase{0.02, 2},
                                           DecimalsCase{0.002, 3}, DecimalsCase{1e-5, 5}, DecimalsCase{5e-7, 7},
                                           DecimalsCase{1e-30, CTickEngine::kMaxDecimals}, DecimalsCase{0.0, 0},
                                           DecimalsCase{-1.0, 0}, DecimalsCase{kNaN, 0}));

// The first three fields are the input, the rest the expected scale. lo may exceed hi, and
// maxSteps may lie outside the range the engine accepts.
struct ScaleCase {
  double lo, hi;
  int maxSteps;
  double min, max, step;
  int decimals;
};

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, BoundsAlignedOutwardToTheNiceStep) {
  const ScaleCase c = GetParam();
  const ChartScale s = CTickEngine::Scale(c.lo, c.hi, c.maxSteps);
  // Bounds are compared with a relative tolerance because a multiple of a step need not equal the
  // decimal literal: -3 * 0.1 is -0.30000000000000004 in doubles, not -0.3.
  EXPECT_REL_NEAR(s.min, c.min, 1e-12);
  EXPECT_REL_NEAR(s.max, c.max, 1e-12);
  EXPECT_EQ(s.step, c.step);
  EXPECT_EQ(s.decimals, c.decimals);
  EXPECT_FALSE(s.fallback);
  // A bound at zero is +0: "-0" must never reach a label.
  if (c.min == 0.0) {
    EXPECT_FALSE(std::signbit(s.min));
  }
  // -0 compares equal to 0, so only signbit can tell them apart. In the row -57..-3 with step 10
  // the quotient is -0.3, and its ceiling is -0.
  if (c.max == 0.0) {
    EXPECT_FALSE(std::signbit(s.max));
  }
  // The scale covers the span up to the alignment tolerance.
  EXPECT_LE(s.min, std::min(c.lo, c.hi) + 1e-6 * s.step);
  EXPECT_GE(s.max, std::max(c.lo, c.hi) - 1e-6 * s.step);
}

// Worked row: 0.31..0.87 with 5 steps has raw step 0.112, rounded up to 0.2. The ends are 1.55 and
// 4.35 steps, which go outward to 1 and 5, hence 0.2..1.0. For 100.001 the excess over 100 is 2e-5
// of a step, too much for the tolerance, so the maximum moves on to 150.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleTest,
    ::testing::Values(ScaleCase{0.0, 10.0, 5, 0.0, 10.0, 2.0, 0},     // exact fit
                      ScaleCase{0.0, 7.3, 8, 0.0, 8.0, 1.0, 0},       // raw 0.9125
                      ScaleCase{-1.2, 10.0, 8, -2.0, 10.0, 2.0, 0},   // raw 1.4, negative start
                      ScaleCase{0.31, 0.87, 5, 0.2, 1.0, 0.2, 1},     // below 1: floor, not an int cast
                      ScaleCase{0.0, 100.0 + 1e-9, 4, 0.0, 100.0, 50.0, 0},  // within tolerance: no extra step
                      ScaleCase{0.0, 100.001, 4, 0.0, 150.0, 50.0, 0},       // beyond it: one more
                      ScaleCase{0.0, 100.5, 5, 0.0, 150.0, 50.0, 0},         // raw just above 20
                      ScaleCase{-0.3, 0.0, 3, -0.3, 0.0, 0.1, 1},
                      ScaleCase{32000.0, 97000.0, 10, 30000.0, 100000.0, 10000.0, 0},
                      ScaleCase{1.2e-4, 8.7e-4, 4, 0.0, 1e-3, 2e-4, 4},
                      ScaleCase{-57.0, -3.0, 6, -60.0, 0.0, 10.0, 0},
                      ScaleCase{10.0, 0.0, 5, 0.0, 10.0, 2.0, 0},  // reversed span: swapped
                      ScaleCase{0.0, 10.0, 0, 0.0, 10.0, 10.0, 0},  // a budget below 1 counts as 1
                      ScaleCase{0.0, 1.0, 100000, 0.0, 1.0, 0.01, 2}));  // budget capped at kMaxSteps

TEST(Scale, BoundsNearZeroAreExactlyZero) {
  // -1e-17 is zero up to rounding: the bound must be +0, not -0 or -1e-17.
  const ChartScale s = CTickEngine::Scale(-1e-17, 4.9, 5);
  // The raw step 0.98 becomes 1, and a plain floor of -1e-17 would be -1, adding a whole empty
  // step below zero.
  EXPECT_EQ(s.min, 0.0);
  EXPECT_FALSE(std::signbit(s.min));
  EXPECT_EQ(s.max, 5.0);
}

TEST(Scale, AlignedBeyondTheMagnitudeLimitFallsBack) {
  // -1e99..1e100 is usable, but one step of 2e100 puts the maximum beyond the limit.
  ASSERT_TRUE(CTickEngine::IsUsableSpan(-1e99, 1e100));
  // A usable span is not enough, since alignment widens it: the minimum would also move, from
  // -1e99 to -2e100. The bounds therefore have to be checked again after alignment.
  const ChartScale s = CTickEngine::Scale(-1e99, 1e100, 1);
  EXPECT_TRUE(s.fallback);
  EXPECT_EQ(s.min, 0.0);
  EXPECT_EQ(s.max, 1.0);
}

struct DegenerateCase {
  double lo, hi;
};

class DegenerateScaleTest : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateScaleTest, FallsBackToZeroOne) {
  const DegenerateCase c = GetParam();
  for (int maxSteps : {1, 5, 8}) {
    const ChartScale s = CTickEngine::Scale(c.lo, c.hi, maxSteps);
    EXPECT_TRUE(s.fallback) << c.lo << ".." << c.hi;
    EXPECT_EQ(s.min, 0.0);
    EXPECT_EQ(s.max, 1.0);
    // The fallback scale still follows the caller's budget: 1 step gives 1, 5 give 0.2, and 8 give
    // 0.125 rounded up to 0.2.
    EXPECT_EQ(s.step, CTickEngine::NiceStep(1.0 / maxSteps));
    EXPECT_FALSE(CTickEngine::IsUsableSpan(c.lo, c.hi));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DegenerateScaleTest,
                         ::testing::Values(DegenerateCase{0.0, 0.0}, DegenerateCase{5.0, 5.0},
                                           DegenerateCase{-3.0, -3.0}, DegenerateCase{kNaN, 1.0},
                                           DegenerateCase{0.0, kNaN}, DegenerateCase{kNaN, kNaN},
                                           DegenerateCase{0.0, kInf}, DegenerateCase{-kInf, kInf},
                                           DegenerateCase{-kInf, 0.0}, DegenerateCase{0.0, 1e300},
                                           DegenerateCase{-1e300, 1e300}, DegenerateCase{0.0, kMax},
                                           DegenerateCase{1e10, 1e10 + 1e-5},  // below a double's resolution
                                           DegenerateCase{0.0, 1e-300}, DegenerateCase{0.0, 5e-324},
                                           DegenerateCase{-kMax, kMax}));

TEST(Ticks, MultiplesOfTheStepInsideTheBounds) {
  // The bounds need not be multiples of the step. -1.2 is -0.6 steps, so the first tick is at 0,
  // not at the minimum.
  const std::vector<double> ticks = CTickEngine::Ticks(-1.2, 10.0, 2.0);
  const std::vector<double> expected{0.0, 2.0, 4.0, 6.0, 8.0, 10.0};
  ASSERT_EQ(ticks.size(), expected.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], expected[i]);
}

TEST(Ticks, TenthsReachBothEnds) {
  const std::vector<double> ticks = CTickEngine::Ticks(0.0, 1.0, 0.1);
  ASSERT_EQ(ticks.size(), 11u);
  EXPECT_EQ(ticks.front(), 0.0);
  // Adding 0.1 ten times gives 0.9999999999999999, so the last tick is compared within a few units
  // of rounding.
  EXPECT_DOUBLE_EQ(ticks.back(), 1.0);
}

TEST(Ticks, TickNearZeroIsExactlyZero) {
  // Accumulating -0.3 + 3 * 0.1 gives 5.55e-17; the tick there must be exactly 0.
  const std::vector<double> ticks = CTickEngine::Ticks(-0.3, 0.3, 0.1);
  // 0.3 / 0.1 is 2.9999999999999996 in doubles. Without a tolerance, rounding inward would lose
  // both end ticks and leave 5 instead of 7.
  ASSERT_EQ(ticks.size(), 7u);
  EXPECT_EQ(ticks[3], 0.0);
  EXPECT_FALSE(std::signbit(ticks[3]));
}

TEST(Ticks, CountIsCappedByWideningTheStep) {
  const std::vector<double> ticks = CTickEngine::Ticks(0.0, 1e6, 1e-3);
  ASSERT_FALSE(ticks.empty());
  // The requested step would mean a billion intervals. The extra 1 is there because n intervals
  // have n + 1 ticks.
  EXPECT_LE(ticks.size(), static_cast<std::size_t>(CTickEngine::kMaxTicks) + 1);
  EXPECT_EQ(ticks.front(), 0.0);
  EXPECT_DOUBLE_EQ(ticks.back(), 1e6);
  // Strict growth rules out duplicate ticks as well as disorder.
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GT(ticks[i], ticks[i - 1]);
}

struct BadTicksCase {
  double min, max, step;
};

class BadTicksTest : public ::testing::TestWithParam<BadTicksCase> {};

TEST_P(BadTicksTest, NoTicksForAnUnusableSpanOrStep) {
  const BadTicksCase c = GetParam();
  EXPECT_TRUE(CTickEngine::Ticks(c.min, c.max, c.step).empty());
}

// Unlike Scale, Ticks does not swap reversed bounds; 1..0 gives nothing. The last row would need
// only about 36 steps, but its width overflows to infinity.
INSTANTIATE_TEST_SUITE_P(Table, BadTicksTest,
                         ::testing::Values(BadTicksCase{0.0, 1.0, 0.0}, BadTicksCase{0.0, 1.0, -0.1},
                                           BadTicksCase{0.0, 1.0, kNaN}, BadTicksCase{0.0, 1.0, kInf},
                                           BadTicksCase{1.0, 0.0, 0.1}, BadTicksCase{2.0, 2.0, 0.1},
                                           BadTicksCase{kNaN, 1.0, 0.1}, BadTicksCase{0.0, kInf, 1.0},
                                           BadTicksCase{0.0, 1e300, 1.0}, BadTicksCase{-kMax, kMax, 1e307}));

TEST(Ticks, ExtremeInputsStayBounded) {
  // Whatever comes in, the engine answers at once with a bounded, finite result.
  const double values[] = {0.0, -0.0, 1e-300, -1e-300, 1e-12, 1.0, -1.0, 1e99, -1e99, 1e100, 1e101, kMax, -kMax,
                           kInf, -kInf, kNaN};
  for (double lo : values) {
    for (double hi : values) {
      for (int maxSteps : {-5, 0, 1, 7, 1000}) {
        const ChartScale s = CTickEngine::Scale(lo, hi, maxSteps);
        // Finiteness comes first, and a failed ASSERT ends the test, so Ticks below is fed only
        // bounds and a step that passed these checks.
        ASSERT_TRUE(std::isfinite(s.min) && std::isfinite(s.max) && std::isfinite(s.step)) << lo << " " << hi;
        ASSERT_LT(s.min, s.max);
        ASSERT_GT(s.step, 0.0);
        const std::vector<double> ticks = CTickEngine::Ticks(s.min, s.max, s.step);
        ASSERT_FALSE(ticks.empty());
        ASSERT_LE(ticks.size(), static_cast<std::size_t>(CTickEngine::kMaxTicks) + 1);
        // Moving both ends outward can add one interval to the budget: -1..1 with 1 step has step
        // 2 and becomes -2..2, which is 2 intervals. The 1e-9 absorbs rounding in the division.
        ASSERT_LE((s.max - s.min) / s.step, CTickEngine::kMaxSteps + 1.0 + 1e-9);
      }
    }
  }
}

}  // namespace
