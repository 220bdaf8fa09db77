// SPDX-License-Identifier: GPL-3.0-or-later
// Scale map: exact data->pixel against hand-computed values, pixel->data->pixel
// round trips, the y flip, and clean failure for what cannot be mapped.
#include "chart/CScaleMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

CScaleMap Map(double s1, double s2, double p1, double p2) {
  CScaleMap m;
  m.SetScaleInterval(s1, s2);
  m.SetPaintInterval(p1, p2);
  return m;
}

struct ExactCase {
  double s1, s2, p1, p2;  // intervals
  double value, pixel;    // hand-computed; all exact in binary
};

class ExactMapTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactMapTest, DataToPixelAndBack) {
  const ExactCase c = GetParam();
  const CScaleMap m = Map(c.s1, c.s2, c.p1, c.p2);
  const std::optional<double> p = m.Transform(c.value);
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, c.pixel);
  const std::optional<double> v = m.InvTransform(c.pixel);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactMapTest,
    ::testing::Values(
        // x: 0..8 over the pixel centres 0.5..400.5: 50 px per unit.
        ExactCase{0.0, 8.0, 0.5, 400.5, 0.0, 0.5}, ExactCase{0.0, 8.0, 0.5, 400.5, 8.0, 400.5},
        ExactCase{0.0, 8.0, 0.5, 400.5, 1.0, 50.5}, ExactCase{0.0, 8.0, 0.5, 400.5, 2.5, 125.5},
        ExactCase{0.0, 8.0, 0.5, 400.5, -1.0, -49.5},  // outside the scale: extrapolated
        ExactCase{0.0, 8.0, 0.5, 400.5, 10.0, 500.5},
        // y flipped: 0..4 over 400.5 (bottom) .. 0.5 (top): -100 px per unit.
        ExactCase{0.0, 4.0, 400.5, 0.5, 0.0, 400.5}, ExactCase{0.0, 4.0, 400.5, 0.5, 4.0, 0.5},
        ExactCase{0.0, 4.0, 400.5, 0.5, 1.0, 300.5}, ExactCase{0.0, 4.0, 400.5, 0.5, 3.75, 25.5},
        // Negative start, offset plot area: -2..6 over 64.5..576.5 (64 px per unit).
        ExactCase{-2.0, 6.0, 64.5, 576.5, 0.0, 192.5}, ExactCase{-2.0, 6.0, 64.5, 576.5, -2.0, 64.5},
        ExactCase{-2.0, 6.0, 64.5, 576.5, 0.25, 208.5},
        // Reversed scale interval maps in reverse.
        ExactCase{10.0, 0.0, 0.0, 100.0, 10.0, 0.0}, ExactCase{10.0, 0.0, 0.0, 100.0, 2.5, 75.0}));

TEST(ScaleMap, FactorIsCachedPixelsPerUnit) {
  EXPECT_EQ(Map(0.0, 8.0, 0.5, 400.5).Factor(), 50.0);
  EXPECT_EQ(Map(0.0, 4.0, 400.5, 0.5).Factor(), -100.0);
  CScaleMap m = Map(0.0, 8.0, 0.5, 400.5);
  m.SetScaleInterval(0.0, 4.0);  // changing an interval renews the factor
  EXPECT_EQ(m.Factor(), 100.0);
  EXPECT_EQ(*m.Transform(1.0), 100.5);
}

struct RoundTripCase {
  double s1, s2, p1, p2;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, PixelToDataToPixelStaysOnThePixel) {
  const RoundTripCase c = GetParam();
  const CScaleMap m = Map(c.s1, c.s2, c.p1, c.p2);
  const double lo = std::min(c.p1, c.p2) - 20.0;
  const double hi = std::max(c.p1, c.p2) + 20.0;
  for (double pixel = std::floor(lo); pixel <= hi; pixel += 1.0) {
    const double centre = pixel + 0.5;
    const std::optional<double> data = m.InvTransform(centre);
    ASSERT_TRUE(data) << centre;
    const std::optional<double> back = m.Transform(*data);
    ASSERT_TRUE(back) << *data;
    EXPECT_LE(std::fabs(*back - centre), 0.5) << centre;
    EXPECT_EQ(std::floor(*back), pixel) << "round trip left pixel " << pixel;
    EXPECT_NEAR(*back, centre, 1e-6);  // in fact it is exact to rounding
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTripTest,
                         ::testing::Values(RoundTripCase{0.0, 12.0, 48.5, 785.5},      // x axis
                                           RoundTripCase{-5.0, 45.0, 451.5, 14.5},     // flipped y
                                           RoundTripCase{-1.2, 10.0, 0.5, 333.5},      // unaligned bounds
                                           RoundTripCase{1e-6, 3e-6, 10.5, 1010.5},    // tiny data
                                           RoundTripCase{2e7, 9e7, 900.5, 100.5},      // large data
                                           RoundTripCase{0.0, 1e-3, 0.5, 1919.5}));    // 1920 px wide

TEST(ScaleMap, UnusableScaleIntervalFallsBackToZeroOne) {
  for (const auto& iv : {std::pair{0.0, 0.0}, std::pair{3.0, 3.0}, std::pair{kNaN, 1.0}, std::pair{0.0, kInf},
                         std::pair{-kInf, kInf}, std::pair{0.0, 1e300}, std::pair{-kMax, kMax}}) {
    const CScaleMap m = Map(iv.first, iv.second, 0.0, 100.0);
    EXPECT_EQ(m.S1(), 0.0);
    EXPECT_EQ(m.S2(), 1.0);
    EXPECT_EQ(m.Factor(), 100.0);
    EXPECT_EQ(*m.Transform(0.5), 50.0);
  }
}

TEST(ScaleMap, ValuesThatCannotBeMappedGiveNoResult) {
  const CScaleMap m = Map(0.0, 10.0, 0.5, 1000.5);
  EXPECT_FALSE(m.Transform(kNaN));
  EXPECT_FALSE(m.Transform(kInf));
  EXPECT_FALSE(m.Transform(-kInf));
  EXPECT_FALSE(m.Transform(kMax));  // 1.8e308 * 100 overflows
  EXPECT_FALSE(m.InvTransform(kNaN));
  EXPECT_FALSE(m.InvTransform(kInf));
  // A far but finite value still maps, to a finite pixel.
  const std::optional<double> far = m.Transform(1e300);
  ASSERT_TRUE(far);
  EXPECT_TRUE(std::isfinite(*far));
}

TEST(ScaleMap, ZeroLengthPixelIntervalCannotBeInverted) {
  const CScaleMap m = Map(0.0, 10.0, 5.5, 5.5);
  EXPECT_EQ(*m.Transform(3.0), 5.5);  // everything lands on the one pixel
  EXPECT_FALSE(m.InvTransform(5.5));
}

TEST(ScaleMap, NonFinitePixelIntervalNeverYieldsNaN) {
  for (const auto& iv : {std::pair{kNaN, 10.0}, std::pair{0.0, kInf}}) {
    const CScaleMap m = Map(0.0, 1.0, iv.first, iv.second);
    const std::optional<double> p = m.Transform(0.5);
    if (p) {
      EXPECT_TRUE(std::isfinite(*p));
    }
    EXPECT_FALSE(m.InvTransform(0.0));
  }
}

}  // namespace
