// SPDX-License-Identifier: GPL-3.0-or-later
// Envelope points, the Mohr-Coulomb fit and the point evaluators of the default analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "model/CFailureEnvelope.h"
#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"

namespace {

// Agreement to about ten significant digits with the published figures.
constexpr double kTen = 1e-9;
constexpr double kDeg = 180 / 3.141592653589793;

TEST(MohrCoulombFit, DefaultAnalysis) {
  const CHoekBrownModel m;
  const MohrCoulombLine line = m.FitMohrCoulomb();
  const double c = line.cohesion;
  EXPECT_REL_NEAR(c, 1.494139087, kTen);
  EXPECT_REL_NEAR(line.phiDegrees, 30.51512291, kTen);
  EXPECT_REL_NEAR(line.phi * kDeg, line.phiDegrees, 1e-15);
  // The fitted line passes through its own cohesion at zero normal stress.
  EXPECT_EQ(line.TauAtSigN(0), c);
  EXPECT_REL_NEAR(line.TauAtSigN(10), c + 10 * std::tan(line.phi), 1e-15);
  EXPECT_REL_NEAR(line.Sig1AtSig3(0), 2 * c * std::cos(line.phi) / (1 - std::sin(line.phi)), 1e-15);
  // Fitting again, or after any evaluation, gives the same line.
  double tau = 0;
  ASSERT_TRUE(m.ShearAtNormal(3.0, tau));
  EXPECT_EQ(m.FitMohrCoulomb().cohesion, c);
  EXPECT_EQ(m.FitMohrCoulomb().phi, line.phi);
}

TEST(FailureEnvelope, FivePointsOfDefaultAnalysis) {
  CHoekBrownModel m;
  const CFailureEnvelope env(m, 5);
  const EnvelopePoint expected[5] = {
      {0, -0.0691671679, -0.0691671679, 0},
      {11.45470938, 1.823124624, 3.928786900, 3.980835471},
      {17.39077497, 3.715416416, 7.288397197, 6.007961519},
      {22.39551573, 5.607708208, 10.41030501, 7.586839571},
      {26.91689102, 7.5, 13.38865532, 8.925419719},
  };
  int count = 0;
  const EnvelopePoint* p = env.GetPoints(count);
  ASSERT_EQ(count, 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_REL_NEAR(p[i].sig1, expected[i].sig1, kTen);
    EXPECT_REL_NEAR(p[i].sig3, expected[i].sig3, kTen);
    EXPECT_REL_NEAR(p[i].sigN, expected[i].sigN, kTen);
    EXPECT_REL_NEAR(p[i].tau, expected[i].tau, kTen);
  }
  EXPECT_EQ(p[0].sig1, 0);  // the tensile point, not the envelope value at sigt
}

TEST(FailureEnvelope, DegenerateCounts) {
  CHoekBrownModel m;
  EXPECT_EQ(CFailureEnvelope(m, 0).Count(), 0);
  EXPECT_EQ(CFailureEnvelope(m, -3).Count(), 0);
  const CFailureEnvelope one(m, 1);
  ASSERT_EQ(one.Count(), 1);
  EXPECT_REL_NEAR(one.Points()[0].sig3, -0.06916716790592095, 1e-15);
  // mb <= 0 starts at zero.
  const CFailureEnvelope flat(30, 0, 1, 0.5, 7.5, 3);
  EXPECT_EQ(flat.Points()[0].sig3, 0);
}

TEST(FailureEnvelope, LastPointLandsOnSig3EndForEveryPlotCount) {
  CHoekBrownModel m;
  for (int n : {10, 20, 50, 100, 200, 500}) {
    const CFailureEnvelope env(m, n);
    EXPECT_REL_NEAR(env.Points().back().sig3, 7.5, 1e-14) << n;
  }
}

// The envelopes of the default analysis and the examples, as the former
// formula (a second power for the slope) gave them: the one-power formula
// moves only the last bits of sigN and tau, and ForEachPoint hands out the
// very points Generate keeps.
TEST(FailureEnvelope, ExamplesKeepTheirEnvelopesToTheLastBits) {
  std::istringstream in(quarzel_test::Slurp(quarzel_test::DataPath("envelope-examples.txt")));
  std::string line;
  int analyses = 0;
  double worst = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream header(line);
    std::string word, name, hex[5];
    int n = 0;
    header >> word >> name >> hex[0] >> hex[1] >> hex[2] >> hex[3] >> hex[4] >> n;
    ASSERT_EQ(word, "analysis") << line;
    ASSERT_GT(n, 1) << line;
    double v[5];
    for (int k = 0; k < 5; ++k) v[k] = std::strtod(hex[k].c_str(), nullptr);
    SCOPED_TRACE(name + " " + std::to_string(n));
    const CFailureEnvelope env(v[0], v[1], v[2], v[3], v[4], n);
    ASSERT_EQ(env.Count(), n);
    std::vector<EnvelopePoint> handed(static_cast<size_t>(n));
    CFailureEnvelope::ForEachPoint(EnvelopeSpan{v[0], v[1], v[2], v[3], v[4]}, n,
                                   [&handed](int i, const EnvelopePoint& p) { handed[static_cast<size_t>(i)] = p; });
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(std::getline(in, line));
      std::istringstream row(line);
      std::string x[4];
      row >> x[0] >> x[1] >> x[2] >> x[3];
      const EnvelopePoint& p = env.Points()[static_cast<size_t>(i)];
      const double got[4] = {p.sig1, p.sig3, p.sigN, p.tau};
      const double same[4] = {handed[i].sig1, handed[i].sig3, handed[i].sigN, handed[i].tau};
      for (int k = 0; k < 4; ++k) {
        const double old = std::strtod(x[k].c_str(), nullptr);
        EXPECT_REL_NEAR(got[k], old, 1e-12) << "point " << i << " value " << k;
        EXPECT_EQ(std::memcmp(&got[k], &same[k], sizeof(double)), 0) << "point " << i << " value " << k;
        if (old != 0) worst = std::max(worst, std::fabs(got[k] - old) / std::fabs(old));
      }
      // sig1 and sig3 come from the same power as before: unchanged.
      EXPECT_EQ(p.sig1, std::strtod(x[0].c_str(), nullptr)) << "point " << i;
      EXPECT_EQ(p.sig3, std::strtod(x[1].c_str(), nullptr)) << "point " << i;
    }
    ++analyses;
  }
  EXPECT_EQ(analyses, 10);
  RecordProperty("worstRelativeChange", std::to_string(worst));
  std::printf("largest relative change of an envelope value: %.3g\n", worst);
}

TEST(PointEvaluators, AtZeroAndAtTensileStrength) {
  CHoekBrownModel m;
  double sigc, sigt, Em, sigcm;
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  EXPECT_EQ(m.Sig1(0), sigc);
  EXPECT_REL_NEAR(m.NormalStress(0), 0.1187835131, kTen);
  EXPECT_REL_NEAR(m.ShearStress(0), 0.4477839839, kTen);
  EXPECT_EQ(m.Sig1(sigt), 0);
  EXPECT_EQ(m.NormalStress(sigt), sigt);
  EXPECT_EQ(m.ShearStress(sigt), 0);
}

TEST(PointEvaluators, InstantaneousMohrCoulombAtZero) {
  CHoekBrownModel m;
  double c, phi;
  m.InstantaneousMohrCoulomb(0, c, phi);
  EXPECT_REL_NEAR(c, 0.2396468241, kTen);
  EXPECT_REL_NEAR(phi * kDeg, 60.28667276, kTen);
}

struct ShearCase {
  double sigN;
  double tau;
  double lastSig3;
};

class SecantSearch : public ::testing::TestWithParam<ShearCase> {};

TEST_P(SecantSearch, ShearAtNormalOfDefaultAnalysis) {
  const ShearCase& c = GetParam();
  CHoekBrownModel m;
  double tau = -1;
  ASSERT_TRUE(m.ShearAtNormal(c.sigN, tau));
  EXPECT_REL_NEAR(tau, c.tau, kTen);
  EXPECT_REL_NEAR(m.Sig3AtNormal(c.sigN), c.lastSig3, kTen);
}

// 0 starts the search from 1 % of sigci; -0.07 lies below 0.9999 sigt.
INSTANTIATE_TEST_SUITE_P(Default, SecantSearch,
                         ::testing::Values(ShearCase{1.0, 1.581747651, 0.369810623},
                                           ShearCase{0, 0.2138987536, -0.0445763476},
                                           ShearCase{-0.07, 0, -0.06916716790592095}));

TEST(SecantSearchLimits, FirstGuessMeetingToleranceIsTaken) {
  CHoekBrownModel m;
  // A sigN whose failure plane lies at sig3 = sigN/2, the search's first guess:
  // bisect NormalStress(x) = 2x.
  double lo = 0, hi = 7.5;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (m.NormalStress(mid) > 2 * mid ? lo : hi) = mid;
  }
  const double sigN = 2 * lo;
  ASSERT_LE(std::fabs(sigN - m.NormalStress(sigN * 0.5)), 30 * 1e-9);
  EXPECT_EQ(m.Sig3AtNormal(sigN), sigN / 2);
}

TEST(SecantSearchLimits, UnreachableNormalStressFailsWithinTheStepCap) {
  CHoekBrownModel m;
  double tau = 123;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(m.ShearAtNormal(inf, tau));
  EXPECT_EQ(tau, 123);
  EXPECT_EQ(m.Sig3AtNormal(inf), kNotComputed);
}

// The search never steps below 0.9999 sigt: a normal stress whose plane lies
// below that (here just above the guard, at 0.9998 sigt) cannot be reached,
// and the search fails rather than returning a point past the clamp.
TEST(SecantSearchLimits, PlanesBelowTheClampCannotBeReached) {
  CHoekBrownModel m;
  const double sigN = 0.9998 * m.GetSigt();
  double tau = 42;
  EXPECT_FALSE(m.ShearAtNormal(sigN, tau));
  EXPECT_EQ(tau, 42);
  EXPECT_EQ(m.Sig3AtNormal(sigN), kNotComputed);
  // A little further from sigt the plane lies above the clamp and is found.
  EXPECT_TRUE(m.ShearAtNormal(0.999 * m.GetSigt(), tau));
  EXPECT_GT(m.Sig3AtNormal(0.999 * m.GetSigt()), 0.9999 * m.GetSigt());
}

// Inputs read unchecked from a file can put the tensile strength at or above 0;
// a normal stress at or below the search guard still gives exactly 0 there.
struct DegenerateTensionCase {
  double sigci, mi;
  double sigN;
};

class SecantSearchTension : public ::testing::TestWithParam<DegenerateTensionCase> {};

TEST_P(SecantSearchTension, CutOffGivesZeroShearWhateverTheSignOfSigt) {
  const DegenerateTensionCase& c = GetParam();
  CHoekBrownModel m(c.sigci, c.mi, 50, 0);
  double sigc, sigt, Em, sigcm;
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  ASSERT_FALSE(c.sigN > 0.9999 * sigt);
  double tau = 7;
  ASSERT_TRUE(m.ShearAtNormal(c.sigN, tau));
  EXPECT_EQ(tau, 0);
  EXPECT_EQ(m.Sig3AtNormal(c.sigN), sigt);
}

INSTANTIATE_TEST_SUITE_P(Degenerate, SecantSearchTension,
                         ::testing::Values(DegenerateTensionCase{30, -10, 0},        // mb < 0: sigt > 0
                                           DegenerateTensionCase{-30, 10, 0},        // sigci < 0: sigt > 0
                                           DegenerateTensionCase{30, -10, 0.0691},   // just below 0.9999 sigt
                                           DegenerateTensionCase{30, 10, -1.0}));    // the ordinary case

TEST(ClosedForm, GsiHundredGivesTheTangentAndLeavesTheFittedLine) {
  const CHoekBrownModel m(30, 10, 100, 0);
  const MohrCoulombLine fitted = m.FitMohrCoulomb();
  double tau = 0;
  MohrCoulombLine tangent;
  tangent.phi = kNotComputed;
  ASSERT_TRUE(m.ShearAtNormal(5.0, tau, &tangent));
  EXPECT_NE(tangent.phi, kNotComputed);
  // The tangent line passes through the point it was taken at.
  EXPECT_REL_NEAR(tangent.TauAtSigN(5.0), tau, 1e-12);
  EXPECT_REL_NEAR(tangent.phiDegrees, tangent.phi * kDeg, 1e-15);
  // The fitted line is the model's own, whatever was evaluated before.
  EXPECT_EQ(m.FitMohrCoulomb().cohesion, fitted.cohesion);
  EXPECT_EQ(m.FitMohrCoulomb().phi, fitted.phi);
  // The closed form agrees with the secant search on the envelope.
  const double sig3 = m.Sig3AtNormal(5.0);
  EXPECT_REL_NEAR(m.ShearStress(sig3), tau, 1e-6);
  EXPECT_REL_NEAR(m.NormalStress(sig3), 5.0, 1e-8);
}

// The closed form with s = 0: a GSI a hair below 100 keeps a at exactly 0.5,
// and D a hair below 3 drives s to 0 (values only a file can hold). Expected
// values computed independently from the formulas.
TEST(ClosedForm, WithoutTheConstantS) {
  const double GSI = 99.999999999997996, D = 2.9999999999999996;
  CHoekBrownModel m(30, 10, GSI, D);
  double sigci, mb, s, a;
  m.GetHoekBrownConstants(sigci, mb, s, a);
  ASSERT_EQ(a, 0.5);
  ASSERT_EQ(s, 0);
  const struct {
    double sigN, tau, phi, c;
  } cases[] = {
      {5, 8.0302614001513205, 0.85430114050096042, 2.288981780262325},
      {100, 61.450653921595179, 0.37099336117192706, 22.550013643355079},
  };
  for (const auto& e : cases) {
    double tau = 0;
    MohrCoulombLine tangent;
    ASSERT_TRUE(m.ShearAtNormal(e.sigN, tau, &tangent));
    EXPECT_REL_NEAR(tau, e.tau, 1e-13);
    EXPECT_REL_NEAR(tangent.phi, e.phi, 1e-13);
    EXPECT_REL_NEAR(tangent.cohesion, e.c, 1e-13);
  }
  // With s = 0 no compression is left below sigN 0: tau is 0 there, also
  // where a negative mb (a negative mi) would put the other cut-off lower.
  CHoekBrownModel negative(30, -10, GSI, D);
  double tau = 7;
  MohrCoulombLine tangent;
  tangent.phi = kNotComputed;
  ASSERT_TRUE(negative.ShearAtNormal(-1, tau, &tangent));
  EXPECT_EQ(tau, 0);
  EXPECT_EQ(tangent.phi, kNotComputed);
}

TEST(ClosedForm, TensionBeyondCutoffGivesZeroWithoutTouchingTheLine) {
  CHoekBrownModel m(30, 10, 100, 0);
  double tau = 7;
  MohrCoulombLine tangent;
  tangent.phi = kNotComputed;
  ASSERT_TRUE(m.ShearAtNormal(-10.0, tau, &tangent));
  EXPECT_EQ(tau, 0);
  EXPECT_EQ(tangent.phi, kNotComputed);
}

}  // namespace
