// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics of the laboratory fit, the t quantile, mi alone and tests left out.
//
// The pinned figures were computed apart from this code by
// tests/model/lab_fit_statistics_reference.py (plain Python: the least-squares
// line from statistics.linear_regression, textbook standard errors, the t
// quantile by integrating Student's density). The model's fit is
// Levenberg-Marquardt, which reaches that line to about 1e-7, hence the
// tolerances.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "model/LabFitReason.h"
#include "model/LabFitStatistics.h"
#include "model/StudentT.h"
#include "tests/TestSupport.h"

namespace {

// Builds MPa models from test pairs and left-out flags, fits them with FitLabTests and compares
// the resulting statistics with pinned figures. The second argument of FitLabTests chooses the
// fit: nullopt fits mi and sigci together, a number fixes sigci and leaves mi alone to be found.
// The result carries either a reason or statistics, and LabFitBand works from those statistics
// alone. The flags have to be set after the pairs, because SetLabData puts every test back in use.
CHoekBrownModel WithPairs(const LabPairs& pairs, const std::vector<bool>& leftOut = {}) {
  CHoekBrownModel m;
  m.SetUnits(0);
  m.SetLabData(pairs);
  m.SetLabLeftOut(leftOut);
  return m;
}

// The 0.975 quantile leaves 2.5% in each tail, so it is the factor for two-sided 95% ranges.
TEST(StudentT, QuantilesMatchPublishedValues) {
  // t(0.975; df) to 13 digits (by integration of the density; tables give 12.706, 4.303, ...).
  const struct {
    long long df;
    double t;
  } cases[] = {{1, 12.706204736174936}, {2, 4.302652729749557}, {3, 3.1824463052838103},
               {4, 2.7764451051978405}, {5, 2.5705818356362897}, {10, 2.228138851986281},
               {30, 2.042272456301311}, {100, 1.9839715185237639}};
  for (const auto& c : cases) EXPECT_REL_NEAR(StudentT975(c.df), c.t, 1e-11) << c.df;
  // Both sides of the switch to the expansion agree with the exact function's trend.
  EXPECT_REL_NEAR(StudentT975(1000), 1.962339080825767, 1e-11);
  EXPECT_REL_NEAR(StudentT975(1001), 1.96233670528221, 1e-11);
  // The true values fall by only about 2.4e-6 from 1000 to 1001 degrees of freedom, so a larger
  // upward jump where the method changes would reverse this order.
  EXPECT_GT(StudentT975(1000), StudentT975(1001));
  // The expected figure is the normal quantile, the limit for many degrees of freedom. At a
  // million the t value still lies about 2.4e-6 above it, hence the wider tolerance.
  EXPECT_REL_NEAR(StudentT975(1000000), 1.959963984540054, 1e-5);
  // With no degrees of freedom there is no quantile, and the answer is a plain 0 instead of an
  // infinity or NaN.
  EXPECT_EQ(StudentT975(0), 0);
}

// One data set with its expected figures. The low and high values are the ends of the ranges,
// residuals follow the order of the pairs, and band10 is the band around the envelope at sig3 =
// 10.
struct Pinned {
  const char* name;
  LabPairs pairs;
  double mi, sigci, r2, rmse, miLow, miHigh, sigciLow, sigciHigh;
  std::vector<double> residuals;
  double band10Low, band10High;
};

TEST(LabFitStatistics, PublishedExamplesMatchAnIndependentComputation) {
  const Pinned cases[] = {
      {"published five tests",
       {{0, 95}, {2, 130}, {5, 160}, {10, 205}, {15, 240}},
       27.28652564348816, 100.40908282724784, 0.9978109580440705, 2.9645336843433245,
       22.562804185118964, 32.01024710185736, 90.52950833922361, 110.28865731527208,
       {-1.1679397630714687, 0.9087152282714774, 0.26954848776013673, 0.6020627201882814, -0.612386673148419},
       199.61389805426518, 207.5818356425687},
      {"examples/sandstone-lab.qzl",
       {{0, 92}, {2.5, 118}, {5, 141}, {10, 178}, {15, 209}, {20, 238}},
       21.04670650487369, 92.56260091267585, 0.9999025587870731, 0.4833501003511505,
       20.426845541386292, 21.666567468361087, 90.94354139431975, 94.18166043103194,
       {-0.6267222614365208, -0.59107959033195, 1.1315542117961228, 1.0549637661337945, -0.9289225557482853,
        -0.039793570413281965},
       176.9095618347979, 178.0484297706434},
      {"examples/granite-triaxial.cvx",
       {{0, 176.4}, {0, 184.9}, {5, 251.2}, {10, 298.7}, {15, 347.5}, {20, 391.8}, {30, 458.3}},
       27.636404585821438, 183.51910246858165, 0.9986012771810436, 3.6500760757457624,
       25.24131141282811, 30.031497758814766, 174.3914162481883, 192.646788688975,
       {-1.1128277805580218, 0.220953767484437, 0.6845294129058778, -0.4558725185924484, 0.34738843386419677,
        1.354960893344708, -1.0391322084487349},
       296.6247445013428, 304.3996702055066},
      {"examples/marble-triaxial.txt",
       {{0, 88.6}, {0, 92.1}, {5, 116.4}, {10, 136.2}, {20, 177.9}, {30, 208.4}, {40, 243.0}},
       9.051141511500687, 90.18242185605051, 0.9985389354233494, 1.5742709039292524,
       8.296615042885316, 9.805667980116057, 86.04542048425557, 94.31942322784545,
       {-0.5320722839948968, 0.6573874506125217, 0.36828486529069043, -0.6939242313839405, 0.8923318593648268,
        -1.4931487195656643, 0.8011410596764953},
       135.51137174135985, 139.7955637892858},
      {"examples/sandstone-triaxial.csv",
       {{0, 68.2}, {0, 72.5}, {2, 88.1}, {5, 107.9}, {10, 141.3}, {15, 163.8}, {20, 190.6}},
       17.000045936913313, 70.11498924746205, 0.9981006785885042, 1.6871033987391695,
       15.214988707995284, 18.785103165831345, 65.69098799698789, 74.53899049793621,
       {-0.5940080281975693, 0.762802736565287, 0.2538252862035823, -0.6447366405981451, 0.9060159377663971,
        -1.4667718175421671, 0.7828725258026089},
       137.98099157324194, 141.52386077370048},
  };
  for (const Pinned& c : cases) {
    SCOPED_TRACE(c.name);
    const LabFitResult r = FitLabTests(WithPairs(c.pairs), std::nullopt, "");
    // ASSERT, not EXPECT: without a fit the statistics below have no meaning, and the reason tells
    // why.
    ASSERT_TRUE(r.fitted) << r.reason;
    const LabFitStatistics& s = r.statistics;
    EXPECT_EQ(s.n, static_cast<int>(c.pairs.size()));
    EXPECT_REL_NEAR(s.mi, c.mi, 1e-6);
    EXPECT_REL_NEAR(s.sigci, c.sigci, 1e-6);
    // r2 belongs to the straight line of (sig1 - sig3)^2 against sig3, not to the curved envelope
    // in sig1.
    EXPECT_NEAR(s.r2, c.r2, 1e-9);
    // rmse is a stress, the misfit in sig1 averaged over all n tests. For the published five the
    // misfits are about -5.41, 3.25, 0.79, 1.40 and -1.23, whose squares sum to about 43.9; the
    // root of 43.9 / 5 is 2.96.
    EXPECT_REL_NEAR(s.rmse, c.rmse, 1e-5);
    ASSERT_TRUE(s.hasRanges) << s.noRangeReason;
    EXPECT_REL_NEAR(s.miRange.low, c.miLow, 1e-6);
    EXPECT_REL_NEAR(s.miRange.high, c.miHigh, 1e-6);
    EXPECT_REL_NEAR(s.sigciRange.low, c.sigciLow, 1e-6);
    EXPECT_REL_NEAR(s.sigciRange.high, c.sigciHigh, 1e-6);
    ASSERT_EQ(s.residuals.size(), c.residuals.size());
    // Residuals are taken on the squared deviator stress and divided by the line's standard error
    // with n - 2 degrees of freedom. The first published test gives 95^2 - 100.409^2 = -1057, and
    // over about 905 that is -1.168. The tolerance is absolute because a residual may lie near 0.
    for (std::size_t i = 0; i < c.residuals.size(); ++i) EXPECT_NEAR(s.residuals[i], c.residuals[i], 1e-4) << i;
    EXPECT_TRUE(s.outliers.empty());
    double low = 0, high = 0;
    ASSERT_TRUE(LabFitBand(s, 10, low, high));
    EXPECT_REL_NEAR(low, c.band10Low, 1e-6);
    EXPECT_REL_NEAR(high, c.band10High, 1e-6);
  }
}

TEST(LabFitStatistics, MiAloneMatchesAnIndependentComputation) {
  const CHoekBrownModel m = WithPairs({{0, 95}, {2, 130}, {5, 160}, {10, 205}, {15, 240}});
  const LabFitResult r = FitLabTests(m, 100.0, "");
  ASSERT_TRUE(r.fitted) << r.reason;
  const LabFitStatistics& s = r.statistics;
  EXPECT_TRUE(s.sigciKnown);
  EXPECT_EQ(s.sigci, 100);
  // With sigci fixed, mi has a closed form: the sum of sig3 * ((sig1 - sig3)^2 - 100^2) over 100
  // times the sum of sig3^2, here 972518 / 35400 = 27.4723. It can therefore be held to 1e-12,
  // where the iterated fit above gets 1e-6.
  EXPECT_REL_NEAR(s.mi, 27.47225988700565, 1e-12);
  EXPECT_NEAR(s.r2, 0.9977983389020635, 1e-12);
  EXPECT_REL_NEAR(s.rmse, 2.8976423198149046, 1e-12);
  ASSERT_TRUE(s.hasRanges);
  // Only one constant is estimated, so five tests leave 4 degrees of freedom, not 3.
  EXPECT_REL_NEAR(s.t, 2.7764451051978405, 1e-11);
  EXPECT_REL_NEAR(s.miRange.low, 26.312376796490188, 1e-10);
  EXPECT_REL_NEAR(s.miRange.high, 28.63214297752111, 1e-10);
  // A given sigci has no uncertainty, so its range shrinks to the value itself.
  EXPECT_EQ(s.sigciRange.low, 100);
  EXPECT_EQ(s.sigciRange.high, 100);
  EXPECT_NEAR(s.residuals[0], -1.240445988035516, 1e-10);
}

TEST(LabFitStatistics, TestsLeftOutAreNotFittedNorCounted) {
  // The published tests with two wild ones left out fit as the published ones.
  const LabPairs pairs = {{0, 95}, {2, 130}, {3, 1e6}, {5, 160}, {10, 205}, {15, 240}, {std::nan(""), 1}};
  // The flags drop the 1e6 strength and the NaN pair. If the NaN pair were still looked at, there
  // would be a reason instead of a fit.
  const CHoekBrownModel m = WithPairs(pairs, {false, false, true, false, false, false, true});
  EXPECT_EQ(m.GetUsedLabCount(), 5);
  EXPECT_EQ(m.GetLabCount(), 7);
  EXPECT_EQ(NoLabFitReason(m, ""), "");
  const LabFitResult r = FitLabTests(m, std::nullopt, "");
  ASSERT_TRUE(r.fitted) << r.reason;
  EXPECT_REL_NEAR(r.statistics.mi, 27.28652564348816, 1e-6);
  EXPECT_EQ(r.statistics.n, 5);
  // The indices count all tests, so residual k belongs to test used[k]; here the third residual is
  // that of test 3.
  EXPECT_EQ(r.statistics.used, (std::vector<int>{0, 1, 3, 4, 5}));
  // Taking every test back fits them all again; a new set of pairs uses every test.
  CHoekBrownModel all = m;
  all.SetLabLeftOut({});
  EXPECT_EQ(all.GetUsedLabCount(), 7);
  // The flags are part of the analysis: the same pairs with other tests left out do not compare
  // equal.
  EXPECT_FALSE(all.SameAnalysis(m));
  // A list shorter than the pairs flags only the tests it reaches; the rest stay in use.
  all.SetLabLeftOut({true});
  all.SetLabData(pairs);
  EXPECT_TRUE(all.IsLabTestUsed(0));
}

TEST(LabFitStatistics, AnOutlierIsFlaggedByItsIndexAmongAllTests) {
  LabPairs pairs;
  for (int i = 0; i < 12; ++i) {
    const double sig3 = i;
    // Points on the intact curve for mi = 12 and sigci = 100, moved by 0.5 up and down in turn so
    // that the fit has some ordinary scatter to measure the outlier against.
    pairs.push_back({sig3, sig3 + 100 * std::sqrt(12 * sig3 / 100 + 1) + (i % 2 ? 0.5 : -0.5)});
  }
  pairs[7].sig1 += 25;
  const CHoekBrownModel m = WithPairs(pairs, {true});  // the first left out
  const LabFitResult r = FitLabTests(m, std::nullopt, "");
  ASSERT_TRUE(r.fitted);
  EXPECT_EQ(r.statistics.outliers, std::vector<int>{7});
  // Test 0 is left out, so test 7 is the seventh one used and its residual stands at position 6,
  // while the outlier list names it 7.
  EXPECT_GT(r.statistics.residuals[6], kLabFitOutlierLimit);
}

// Each bad input gives a fit or a reason, never a figure that is not a number,
// and no band wider than the envelope's deviator stress.
TEST(LabFitStatistics, BadInputGivesAFitOrAReason) {
  LabPairs million;
  million.reserve(1000000);
  for (int i = 0; i < 1000000; ++i) {
    const double sig3 = (i % 1000) * 0.02;
    // The scatter runs from -0.5 to 0.5 in steps of 0.1 and nearly averages out, so the curve for
    // 12 and 100 stays the right one.
    million.push_back({sig3, sig3 + 100 * std::sqrt(12 * sig3 / 100 + 1) + (i % 11 - 5) * 0.1});
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    const char* name;
    LabPairs pairs;
    std::optional<double> sigci;
    bool fitted;
    const char* reason;  // the fit's, or else the ranges'
  } cases[] = {
      {"one test", {{5, 160}}, std::nullopt, false, "fewer than 2 test pairs"},
      {"one test, sigci known", {{5, 160}}, 100.0, true, "fewer than 2 tests"},
      {"one uniaxial test, sigci known", {{0, 95}}, 100.0, false,
       "every test has a confining stress of 0: mi cannot be fitted"},
      {"no tests, sigci known", {}, 100.0, false, "no test pairs"},
      {"sigci known as 0", {{0, 95}, {5, 160}}, 0.0, false, "sigci must be a number greater than 0"},
      {"sigci known as NaN", {{0, 95}, {5, 160}}, nan, false, "sigci must be a number greater than 0"},
      {"two tests", {{0, 95}, {5, 160}}, std::nullopt, true, "fewer than 3 tests"},
      {"all at one sig3", {{10, 150}, {10, 170}, {10, 190}}, std::nullopt, false,
       "every test has the same confining stress: mi and sigci cannot be told apart"},
      {"NaN", {{0, 95}, {nan, 130}, {5, 160}}, std::nullopt, false,
       "the fit did not converge: test pair 2 (nan, 130) is not finite"},
      {"sig1 below sig3 and tensile tests",
       {{-5, 40}, {0, 95}, {5, 160}, {10, 205}, {15, 240}, {20, 10}}, std::nullopt, true,
       "the range of sigci^2 reaches 0"},
      {"duplicates", {{0, 95}, {0, 95}, {5, 160}, {5, 160}, {10, 205}, {10, 205}}, std::nullopt, true, ""},
      {"an intercept that reaches 0", {{0, 1}, {10, 200}, {20, 150}, {30, 400}}, std::nullopt, true,
       "the range of sigci^2 reaches 0"},
      {"huge stresses, sigci known", {{0, 1e150}, {1e149, 2e150}, {3e149, 2.5e150}, {5e149, 3e150}}, 1e150, true, ""},
      {"a million tests, sigci known", million, 100.0, true, ""},
  };
  // A million tests: the statistics of given constants run in one pass.
  const LabFitStatistics big = ComputeLabFitStatistics(WithPairs(million), 12, 100, false);
  EXPECT_EQ(big.n, 1000000);
  EXPECT_TRUE(big.hasRanges);
  EXPECT_GT(big.r2, 0.99);
  // The width of a range shrinks with the square root of the number of tests, so a million of them
  // must pin mi closely.
  EXPECT_LT(big.miRange.high - big.miRange.low, 0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LabFitResult r = FitLabTests(WithPairs(c.pairs), c.sigci, "");
    ASSERT_EQ(r.fitted, c.fitted) << r.reason;
    if (!c.fitted) {
      EXPECT_EQ(r.reason, c.reason);
      continue;
    }
    const LabFitStatistics& s = r.statistics;
    // The stresses near 1e150 are the hard row: their squared deviators are near 1e300, and
    // squaring those once more for a sum would overflow a double.
    for (const double v : {s.mi, s.sigci, s.r2, s.rmse, s.miRange.low, s.miRange.high, s.sigciRange.low,
                           s.sigciRange.high})
      EXPECT_TRUE(std::isfinite(v));
    for (const double v : s.residuals) EXPECT_TRUE(std::isfinite(v));
    // A fit may succeed without ranges, as with two tests: the constants are there but no scatter
    // is left to judge them by. The row's reason is then the one for the ranges.
    EXPECT_EQ(s.noRangeReason, c.reason);
    EXPECT_EQ(s.hasRanges, std::string(c.reason).empty());
    if (s.hasRanges) {
      EXPECT_LE(s.miRange.low, s.miRange.high);
    }
    // The added 10 keeps the grid from collapsing to one point when there is a single test or all
    // share one sig3.
    const double top = c.pairs.front().sig3 + 10 * std::fabs(c.pairs.back().sig3 - c.pairs.front().sig3) + 10;
    for (int k = -10; k <= 100; ++k) {
      // Negative k steps below the first test's sig3, by up to a tenth of the distance to top.
      const double sig3 = c.pairs.front().sig3 + (top - c.pairs.front().sig3) * k / 100.0;
      double low = 0, high = 0;
      // Having no band at a stress is a valid answer; only bands that are given get checked.
      if (!LabFitBand(s, sig3, low, high)) continue;
      ASSERT_TRUE(std::isfinite(low) && std::isfinite(high));
      // Far enough on the tensile side the radicand turns negative; the clamp to 0 avoids a NaN,
      // with which the comparison below would fail.
      const double deviator = std::sqrt(std::max(0.0, s.mi * s.sigci * sig3 + s.sigci * s.sigci));
      EXPECT_LE(high - low, deviator * (1 + 1e-12));
    }
  }
}

}  // namespace
