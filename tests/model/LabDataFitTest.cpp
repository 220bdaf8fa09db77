// SPDX-License-Identifier: GPL-3.0-or-later
// Fit of mi and sigci to triaxial pairs.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"

namespace {

CHoekBrownModel WithPairs(int units, const std::vector<double>& sig3, const std::vector<double>& sig1) {
  CHoekBrownModel m;
  m.SetUnits(units);
  LabPairs pairs;
  for (std::size_t i = 0; i < sig3.size(); ++i) pairs.push_back({sig3[i], sig1[i]});
  m.SetLabData(pairs);
  return m;
}

TEST(LabDataFit, ExactIntactDataFitsBack) {
  std::vector<double> sig3 = {0, 5, 10, 20}, sig1;
  for (double x : sig3) sig1.push_back(x + 80 * std::sqrt(15 * x / 80 + 1));
  double mi = 0, sigci = 0;
  ASSERT_TRUE(WithPairs(0, sig3, sig1).FitLabData(mi, sigci));
  EXPECT_REL_NEAR(mi, 15, 1e-6);
  EXPECT_REL_NEAR(sigci, 80, 1e-6);
}

TEST(LabDataFit, PublishedFiveTests) {
  double mi = 0, sigci = 0;
  ASSERT_TRUE(WithPairs(0, {0, 2, 5, 10, 15}, {95, 130, 160, 205, 240}).FitLabData(mi, sigci));
  EXPECT_NEAR(mi, 27.29, 0.005);
  EXPECT_NEAR(sigci, 100.41, 0.005);
}

TEST(LabDataFit, KsfDataGiveTheSameStrength) {
  const double f = 20.88543427;  // MPa to ksf
  std::vector<double> sig3 = {0, 2, 5, 10, 15}, sig1 = {95, 130, 160, 205, 240};
  for (double& v : sig3) v *= f;
  for (double& v : sig1) v *= f;
  double mi = 0, sigci = 0;
  ASSERT_TRUE(WithPairs(1, sig3, sig1).FitLabData(mi, sigci));
  EXPECT_NEAR(mi, 27.29, 0.01);
  EXPECT_NEAR(sigci / f, 100.41, 0.01);
}

TEST(LabDataFit, FewerThanTwoPairsFailAndLeaveOutputs) {
  for (const auto& pairs : std::vector<std::vector<double>>{{}, {5}}) {
    double mi = -1, sigci = -1;
    EXPECT_FALSE(WithPairs(0, pairs, pairs).FitLabData(mi, sigci));
    EXPECT_EQ(mi, -1);
    EXPECT_EQ(sigci, -1);
  }
}

// Tests at one confining stress cannot separate mi from sigci: uniaxial
// tests only (where no step could ever be taken and the starting values would
// come back), or pairs repeated at any single sig3. The fit fails, in every
// unit system, and leaves its outputs alone.
TEST(LabDataFit, OneConfiningStressGivesNoFit) {
  struct Case {
    const char* name;
    int units;
    std::vector<double> sig3, sig1;
  } cases[] = {
      {"uniaxial tests, MPa", 0, {0, 0, 0}, {90, 100, 110}},
      {"uniaxial tests, ksf", 1, {0, 0, 0}, {1900, 2100, 2300}},
      {"uniaxial tests, ksi", 2, {0, 0}, {13, 15}},
      {"two identical pairs", 0, {1, 1}, {20, 20}},
      {"one confining stress, several strengths", 0, {10, 10, 10}, {150, 170, 190}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CHoekBrownModel m = WithPairs(c.units, c.sig3, c.sig1);
    EXPECT_FALSE(m.LabConfiningStressesVary());
    double mi = -1, sigci = -1;
    EXPECT_FALSE(m.FitLabData(mi, sigci));
    EXPECT_EQ(mi, -1);
    EXPECT_EQ(sigci, -1);
  }
  // A second confining stress among them is enough.
  double mi = -1, sigci = -1;
  const CHoekBrownModel m = WithPairs(0, {0, 0, 0, 10}, {90, 100, 110, 190});
  EXPECT_TRUE(m.LabConfiningStressesVary());
  EXPECT_TRUE(m.FitLabData(mi, sigci));
}

// Confining stresses that differ by less than the fit can resolve, at the
// scale of the pairs' stresses, count as one; spreads a little larger, at any
// scale and near zero or far from it, still fit.
TEST(LabDataFit, ConfiningStressesMustDifferAsTheFitSeesThem) {
  struct Case {
    const char* name;
    std::vector<double> sig3, sig1;
    bool apart;
  } cases[] = {
      {"denormal spread beside strengths of 100", {0, 1e-300, 2e-300}, {95, 160, 205}, false},
      {"spread 1e-9 of the strengths", {0, 1e-7, 2e-7}, {95, 160, 205}, false},
      {"spread 1e-10 of large confining stresses", {1000, 1000 + 1e-7, 1000 + 2e-7}, {1500, 1510, 1520}, false},
      {"spread of 1 kPa beside strengths of 100 MPa", {0, 1e-3, 2e-3}, {95, 95.5, 96}, true},
      {"spread 1e-5 of large confining stresses", {100, 100.001}, {500, 500.01}, true},
      {"the published tests scaled down to kPa", {0, 2e-3, 5e-3, 10e-3, 15e-3}, {0.095, 0.13, 0.16, 0.205, 0.24},
       true},
      {"the published tests scaled up by 100", {0, 200, 500, 1000, 1500}, {9500, 13000, 16000, 20500, 24000}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CHoekBrownModel m = WithPairs(0, c.sig3, c.sig1);
    EXPECT_EQ(m.LabConfiningStressesVary(), c.apart);
    double mi = -1, sigci = -1;
    EXPECT_EQ(m.FitLabData(mi, sigci), c.apart);
    if (!c.apart) {
      EXPECT_EQ(mi, -1);
    }
  }
  // The scaled published tests fit back to the published values.
  double mi = 0, sigci = 0;
  ASSERT_TRUE(WithPairs(0, {0, 2e-3, 5e-3, 10e-3, 15e-3}, {0.095, 0.13, 0.16, 0.205, 0.24}).FitLabData(mi, sigci));
  EXPECT_NEAR(mi, 27.29, 0.005);
  EXPECT_NEAR(sigci, 0.10041, 0.000005);
}

// Pairs for which every step is refused from the start (far from the unit
// system's typical values the damped steps overshoot) would stop after ten
// refusals with the starting values 10 and 50: no fit. Pairs the starting
// values fit exactly still give them back.
TEST(LabDataFit, AFitThatNeverMovedIsAFitOnlyWhereItStarted) {
  struct Case {
    std::vector<double> sig3, sig1;
  } refused[] = {
      {{0, 1e70}, {95, 1.5e70}},
      {{0, 2e20, 5e20, 10e20, 15e20}, {95e20, 130e20, 160e20, 205e20, 240e20}},
  };
  double mi = -1, sigci = -1;
  for (const Case& c : refused) {
    EXPECT_FALSE(WithPairs(0, c.sig3, c.sig1).FitLabData(mi, sigci)) << c.sig3[1];
    EXPECT_EQ(mi, -1);
    EXPECT_EQ(sigci, -1);
  }

  std::vector<double> sig3 = {0, 5, 10, 20}, sig1;
  for (double x : sig3) sig1.push_back(x + 50 * std::sqrt(10 * x / 50 + 1));
  ASSERT_TRUE(WithPairs(0, sig3, sig1).FitLabData(mi, sigci));
  EXPECT_REL_NEAR(mi, 10, 1e-12);
  EXPECT_REL_NEAR(sigci, 50, 1e-12);
}

// Where the fit's chisq ends no lower than the squared deviators themselves
// it has explained nothing: the published tests scaled down to 1e-100 (the
// tolerance's floor of 1e-4 stops the search at once), and tests without any
// strength (sig1 = sig3), where mi is left undetermined.
TEST(LabDataFit, AFitThatExplainsNothingIsNone) {
  const std::vector<double> sig3 = {0, 2, 5, 10, 15}, sig1 = {95, 130, 160, 205, 240};
  std::vector<double> tinySig3, tinySig1;
  for (std::size_t i = 0; i < sig3.size(); ++i) {
    tinySig3.push_back(sig3[i] * 1e-100);
    tinySig1.push_back(sig1[i] * 1e-100);
  }
  for (const CHoekBrownModel& m : {WithPairs(0, tinySig3, tinySig1), WithPairs(0, {0, 5, 10}, {0, 5, 10})}) {
    double mi = -1, sigci = -1;
    EXPECT_FALSE(m.FitLabData(mi, sigci));
    EXPECT_EQ(mi, -1);
  }
}

// Strength falling with confinement: the exact fit of (0, 100) and (10, 105)
// has sigci 100 and mi -0.975, which is reported as 0.
TEST(LabDataFit, NegativeMiIsReportedAsZero) {
  double mi = -1, sigci = -1;
  ASSERT_TRUE(WithPairs(0, {0, 10}, {100, 105}).FitLabData(mi, sigci));
  EXPECT_EQ(mi, 0);
  EXPECT_NEAR(sigci, 100, 1e-6);
}

TEST(LabDataFit, LeavesTheModelAlone) {
  CHoekBrownModel m = WithPairs(0, {0, 2, 5, 10, 15}, {95, 130, 160, 205, 240});
  m.SetDirty(false);
  double mi, sigci;
  m.FitLabData(mi, sigci);
  double in[4];
  m.GetInputs(in[0], in[1], in[2], in[3]);
  EXPECT_EQ(in[0], 30);
  EXPECT_EQ(in[1], 10);
  EXPECT_FALSE(m.IsDirty());
}

// The fit to full precision on data that need many steps: each result
// depends on the damping factors, the tolerance and its floor, the iteration
// cap and the clamps. The expected values come from an implementation of the
// algorithm of our own, written apart from this one.
TEST(LabDataFit, FullPrecisionOnDataThatNeedManySteps) {
  struct Case {
    const char* name;
    std::vector<double> sig3, sig1;
    double mi, sigci;
  } cases[] = {
      {"five published tests (14 steps)", {0, 2, 5, 10, 15}, {95, 130, 160, 205, 240}, 27.286525643488165,
       100.40908282724783},
      {"two tests far from the start (5039 steps)", {43.54, 137.5}, {745.75, 1385.63}, 1801.0059438757091,
       6.290323297035843},
      {"a small chisq, where the tolerance's floor decides (219 steps)", {0.401, 0.519, 0.558},
       {3.155, 3.676, 3.875}, 94.59917153791072, 0.20372592496011332},
      {"mi and sigci both come out negative (231 steps)", {1.511, 1.759}, {6.093, 7.282}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double mi = -1, sigci = -1;
    ASSERT_TRUE(WithPairs(0, c.sig3, c.sig1).FitLabData(mi, sigci));
    EXPECT_REL_NEAR(mi, c.mi, 1e-13);
    EXPECT_REL_NEAR(sigci, c.sigci, 1e-13);
  }
}

// A pair the fit cannot use (a NaN or infinity, or a deviator stress whose
// square overflows) would keep chisq from settling for all 10,000 iterations:
// the fit fails at once, and the first such pair can be named.
TEST(LabDataFit, PairsItCannotUseEndTheFitAtOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> sig3, sig1;
    int first;
  } cases[] = {
      {{0, 5, 10}, {95, 160, 205}, -1},
      {{0, nan, 10}, {95, 5, 205}, 1},
      {{0, 5, 10}, {95, 160, inf}, 2},
      {{-inf, 5, nan}, {95, 160, 205}, 0},
      {{0, 1e200}, {95, -1e200}, 1},
      {{0, 1e150}, {95, 1.5e150}, -1},
  };
  for (const Case& c : cases) {
    const CHoekBrownModel m = WithPairs(0, c.sig3, c.sig1);
    EXPECT_EQ(m.FirstUnfittableLabPair(), c.first);
    if (c.first >= 0) {
      double mi = -1, sigci = -1;
      EXPECT_FALSE(m.FitLabData(mi, sigci));
      EXPECT_EQ(mi, -1);
    }
  }
}

}  // namespace
