// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks of sampling: the counter-based generator, the inverse
// normal distribution function, Latin hypercube strata and the fractile rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "tests/TestSupport.h"
#include "uncertainty/CounterRandom.h"
#include "uncertainty/LatinHypercube.h"
#include "uncertainty/NormalDistribution.h"
#include "uncertainty/SampleStatistics.h"

namespace {

// Known-answer vectors published with the Random123 library for Philox4x32-10.
TEST(CounterRandom, PhiloxMatchesPublishedVectors) {
  struct Case {
    PhiloxBlock counter;
    PhiloxKey key;
    PhiloxBlock expected;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0}, {0x6627e8d5, 0xe169c58d, 0xbc57ac4c, 0x9b00dbd8}},
      {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
       {0xffffffff, 0xffffffff},
       {0x408f276d, 0x41c83b0e, 0xa20bc7c6, 0x6d5451fd}},
      {{0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344},
       {0xa4093822, 0x299f31d0},
       {0xd16cfe09, 0x94fdcceb, 0x5001e420, 0x24126ea1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Philox4x32(c.counter, c.key), c.expected);
}

// Both halves of a block: each uniform, and the two uncorrelated (a run gives
// them to two inputs).
TEST(CounterRandom, UnitValuesStayStrictlyInsideAndLookUniform) {
  constexpr int n = 200000;
  double sum[2] = {0, 0}, product = 0;
  int below[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    const std::array<double, 2> u = RandomOpenUnitPair(42, static_cast<std::uint64_t>(i), 1, kStreamSamples);
    ASSERT_EQ(u[0], RandomOpenUnit(42, static_cast<std::uint64_t>(i), 1, kStreamSamples));
    for (int h = 0; h < 2; ++h) {
      ASSERT_GT(u[h], 0);
      ASSERT_LT(u[h], 1);
      sum[h] += u[h];
      below[h] += u[h] < 0.25;
    }
    product += (u[0] - 0.5) * (u[1] - 0.5);
  }
  // Mean 1/2 and P(u < 1/4) = 1/4, each to five standard errors; the
  // covariance 0 to five standard errors (1/144 per product).
  for (int h = 0; h < 2; ++h) {
    EXPECT_NEAR(sum[h] / n, 0.5, 5 * std::sqrt(1.0 / 12 / n));
    EXPECT_NEAR(static_cast<double>(below[h]) / n, 0.25, 5 * std::sqrt(0.25 * 0.75 / n));
  }
  EXPECT_NEAR(product / n, 0, 5 * std::sqrt(1.0 / 144 / n));
  // Another dimension or seed is another stream.
  EXPECT_NE(RandomBits(42, 7, 1, 0), RandomBits(42, 7, 2, 0));
  EXPECT_NE(RandomBits(42, 7, 1, 0), RandomBits(43, 7, 1, 0));
}

TEST(InverseNormal, InvertsTheDistributionFunctionToMachinePrecision) {
  const double ps[] = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0.001, 0.02425, 0.0243, 0.05, 0.2,
                       0.5,    0.7,    0.95,  0.975, 0.97575, 0.999, 1 - 1e-10, 1 - 1e-15};
  for (double p : ps) {
    const double x = InverseNormalCdf(p);
    // One unit in the last place of x moves the tail probability by about
    // x^2 of them, so the tolerance grows with x^2.
    const double tolerance = 1e-15 + 4e-16 * x * x;
    if (p < 0.5) {
      EXPECT_REL_NEAR(NormalCdf(x), p, tolerance) << "p = " << p;
    } else {
      EXPECT_REL_NEAR(NormalUpperTail(x), 1 - p, tolerance) << "p = " << p;
      EXPECT_EQ(InverseNormalCdf(1 - p) + x, 0) << "p = " << p;  // odd about 1/2, where 1 - p is exact
    }
  }
  // Published values of the standard normal quantiles.
  EXPECT_REL_NEAR(InverseNormalCdf(0.975), 1.959963984540054, 1e-15);
  EXPECT_REL_NEAR(InverseNormalCdf(0.05), -1.6448536269514722, 1e-15);
  EXPECT_EQ(InverseNormalCdf(0.5), 0);
  EXPECT_EQ(InverseNormalCdf(0), -INFINITY);
  EXPECT_EQ(InverseNormalCdf(1), INFINITY);
  EXPECT_TRUE(std::isnan(InverseNormalCdf(1.5)));
  EXPECT_TRUE(std::isnan(InverseNormalCdf(NAN)));
}

TEST(LatinHypercube, StrataArePermutationsThatDependOnSeedAndDimensionOnly) {
  for (std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{1000}}) {
    std::vector<std::uint32_t> strata = LatinHypercubeStrata(9, 2, n);
    EXPECT_EQ(strata, LatinHypercubeStrata(9, 2, n));
    std::sort(strata.begin(), strata.end());
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(strata[i], i);
  }
  EXPECT_NE(LatinHypercubeStrata(9, 2, 1000), LatinHypercubeStrata(9, 3, 1000));
  EXPECT_NE(LatinHypercubeStrata(9, 2, 1000), LatinHypercubeStrata(10, 2, 1000));
  // The top of the last stratum stays below 1.
  EXPECT_LT(StratifiedUnit(999999, 1 - 0x1p-54, 1000000), 1);
}

TEST(SampleStatistics, FractilesInterpolateBetweenOrderStatistics) {
  struct Case {
    std::vector<double> values;
    double p5, p50, p95;
  };
  // As R's quantile() (type 7): quantile(1:10, c(.05, .5, .95)) = 1.45, 5.5, 9.55.
  const Case cases[] = {
      {{7, 3, 10, 1, 5, 9, 2, 8, 6, 4}, 1.45, 5.5, 9.55},
      {{4}, 4, 4, 4},
      {{2, 1}, 1.05, 1.5, 1.95},
      {{3, 3, 3, 3, 3}, 3, 3, 3},
  };
  const double probabilities[3] = {0.05, 0.5, 0.95};
  for (const Case& c : cases) {
    double f[3];
    Fractiles(c.values.data(), c.values.size(), probabilities, 3, f);
    EXPECT_REL_NEAR(f[0], c.p5, 1e-15);
    EXPECT_REL_NEAR(f[1], c.p50, 1e-15);
    EXPECT_REL_NEAR(f[2], c.p95, 1e-15);
  }
}

// Large inputs go through buckets first; the result must be the same order
// statistics a full sort gives, whatever the shape of the data.
TEST(SampleStatistics, FractilesOfLargeInputsMatchAFullSort) {
  const std::size_t n = 20001;
  std::vector<std::vector<double>> sets(6, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const double u = RandomOpenUnit(3, i, 0, kStreamSamples);
    sets[0][i] = u;                                  // smooth
    sets[1][i] = std::floor(u * 7);                  // seven values, many ties
    sets[2][i] = i == 17 ? 1e12 : u;                 // one far outlier: nearly all in one bucket
    sets[3][i] = std::exp(8 * InverseNormalCdf(u));  // heavy tail
    sets[4][i] = -static_cast<double>(i);            // sorted, descending
    sets[5][i] = i % 2 ? 1 : 1 + 0x1p-52;            // two neighbouring doubles
  }
  const double probabilities[] = {0, 0.01, 0.05, 0.3, 0.5, 0.95, 0.999, 1};
  constexpr std::size_t count = sizeof probabilities / sizeof probabilities[0];
  for (const std::vector<double>& v : sets) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    double f[count];
    Fractiles(v.data(), n, probabilities, count, f);
    for (std::size_t k = 0; k < count; ++k) {
      const double h = (n - 1) * probabilities[k];
      const auto j = static_cast<std::size_t>(h);
      const double expected = j + 1 < n ? sorted[j] + (h - j) * (sorted[j + 1] - sorted[j]) : sorted[j];
      EXPECT_EQ(f[k], expected) << "p = " << probabilities[k];
    }
    Summary s;
    Summarise(v.data(), n, 10, s);
    EXPECT_EQ(s.p5, f[2]);
    EXPECT_EQ(s.p50, f[4]);
    EXPECT_EQ(s.p95, f[5]);
    EXPECT_EQ(s.minimum, sorted.front());
    EXPECT_EQ(s.maximum, sorted.back());
  }
}

TEST(SampleStatistics, SummaryAndHistogramEdges) {
  const std::vector<double> v = {0, 0.5, 1, 1};
  Summary s;
  Summarise(v.data(), v.size(), 2, s);
  EXPECT_EQ(s.mean, 0.625);
  EXPECT_REL_NEAR(s.sd, std::sqrt((0.625 * 0.625 + 0.125 * 0.125 + 2 * 0.375 * 0.375) / 3), 1e-15);
  EXPECT_EQ(s.minimum, 0);
  EXPECT_EQ(s.maximum, 1);
  // 0.5 opens the upper bin, and the maximum falls in the last one.
  EXPECT_EQ(s.histogram.counts, (std::vector<std::int64_t>{1, 3}));

  const std::vector<double> constant(5, 0.1);
  Summarise(constant.data(), constant.size(), 4, s);
  EXPECT_EQ(s.mean, 0.1);
  EXPECT_EQ(s.sd, 0);
  EXPECT_EQ(s.histogram.counts, (std::vector<std::int64_t>{5, 0, 0, 0}));
}

// Finite values whose sums or squares leave the range of a double still have
// the summaries a long double (wider exponent) gives them.
TEST(SampleStatistics, SummariesOfValuesNearTheEndsOfTheDoubleRange) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<std::int64_t> twoBins;
  };
  const Case cases[] = {
      {"sum of differences overflows", {1.7e308, 1e308, 1.7e308, 1e308, 1.7e308, 1e308, 1.7e308, 1e308}, {4, 4}},
      {"both signs, span overflows", {-1.7e308, -1e308, 1e307, 1e308, 1.7e308}, {2, 3}},
      {"squares underflow", {1e-160, 2e-160, 3e-160, 4e-160}, {2, 2}},
  };
  for (const Case& c : cases) {
    const std::size_t n = c.values.size();
    long double sum = 0;
    for (double x : c.values) sum += x;
    const long double mean = sum / n;
    long double squares = 0;
    for (double x : c.values) squares += (x - mean) * (x - mean);
    Summary s;
    EXPECT_TRUE(Summarise(c.values.data(), n, 2, s)) << c.name;
    // The mean to rounding of the largest value (it may cancel down to far less).
    const double largest = std::max(std::fabs(c.values.front()), std::fabs(c.values.back()));
    EXPECT_NEAR(s.mean, static_cast<double>(mean), 4e-16 * largest) << c.name;
    EXPECT_REL_NEAR(s.sd, static_cast<double>(std::sqrt(squares / (n - 1))), 1e-15) << c.name;
    EXPECT_EQ(s.histogram.counts, c.twoBins) << c.name;
  }

  // Two neighbours of opposite sign: the median lies between them, and the
  // standard deviation (2.4e308) is more than a double holds.
  const std::vector<double> apart = {-1.7e308, 1.7e308};
  Summary s;
  EXPECT_FALSE(Summarise(apart.data(), apart.size(), 2, s));
  EXPECT_FALSE(std::isfinite(s.sd));
  EXPECT_EQ(s.mean, 0);
  EXPECT_EQ(s.p50, 0);
  EXPECT_REL_NEAR(s.p95, 0.9 * 1.7e308, 1e-15);
}

TEST(SampleStatistics, RankCorrelationOfMonotoneAndConstantData) {
  const std::vector<double> x = {1, 2, 3, 4, 5};
  const std::vector<double> up = {0.1, 0.4, 9, 10, 100};
  const std::vector<double> down = {5, 4, 3, 2, -1};
  const std::vector<double> flat(5, 7);
  EXPECT_EQ(RankCorrelation(x.data(), up.data(), 5), 1);
  EXPECT_EQ(RankCorrelation(x.data(), down.data(), 5), -1);
  EXPECT_EQ(RankCorrelation(x.data(), flat.data(), 5), 0);
  // Ties take their mean rank: ranks (0, 1.5, 1.5, 3) against (0, 1, 2, 3).
  const std::vector<double> tied = {1, 2, 2, 3};
  const std::vector<double> line = {1, 2, 3, 4};
  EXPECT_REL_NEAR(RankCorrelation(tied.data(), line.data(), 4), 4.5 / std::sqrt(4.5 * 5), 1e-15);
}

}  // namespace
