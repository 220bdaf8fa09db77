// SPDX-License-Identifier: GPL-3.0-or-later
// The model's recomputation rules: derived constants, unit systems, applications, lab data.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"

namespace {

// Pins the numbers and state changes of CHoekBrownModel through its setters and getters, against
// fixed figures or formulas written out in the tests. Each test builds its own model, so no state
// passes between them. The order of calls matters: SetUnits brings that system's sigci, gamma and
// H, SetInputs puts sig3max back to sigci / 4, and SetApplication then applies the chosen
// application's own rule. A caller with its own values therefore calls them in that order.
constexpr double kExact = 1e-15;

TEST(HoekBrownModel, NewModelHasPublishedDefaults) {
  CHoekBrownModel m;
  double sigci, mb, s, a, sigc, sigt, Em, sigcm;
  m.GetHoekBrownConstants(sigci, mb, s, a);
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  EXPECT_EQ(sigci, 30);
  // The tolerance is relative and only a few times the precision of a double, so even a reordered
  // formula can fail here. With GSI 50 and D 0, mb is 10 * exp(-50 / 28), about 1.677.
  EXPECT_REL_NEAR(mb, 1.6767724875179706, kExact);
  EXPECT_REL_NEAR(s, 0.0038659201394728076, kExact);
  EXPECT_REL_NEAR(a, 0.5057335599243188, kExact);
  EXPECT_REL_NEAR(sigt, -0.06916716790592095, kExact);
  EXPECT_REL_NEAR(sigc, 1.8068165655327586, kExact);
  // 30 MPa is below the 100 MPa threshold, so the modulus is sqrt(0.3) * 10 * 1000, about 5477
  // MPa.
  EXPECT_REL_NEAR(Em, 5477.225575051661, kExact);
  EXPECT_REL_NEAR(sigcm, 5.230004416396441, kExact);

  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  EXPECT_EQ(application, 0);
  // The General rule: 30 / 4.
  EXPECT_EQ(sig3max, 7.5);
  EXPECT_EQ(gamma, 0.026);
  EXPECT_EQ(H, 50);
  EXPECT_EQ(m.GetUnits(), 0);
  EXPECT_TRUE(m.IsDirty());
}

// At GSI 100 the exponents of mb and s are 0 and the two exponentials in a cancel, so the results
// are compared exactly. The closed form for shear depends on a being 0.5 to the last bit.
TEST(HoekBrownModel, GsiHundredGivesIntactConstantsExactly) {
  CHoekBrownModel m(30, 10, 100, 0);
  double sigci, mb, s, a;
  m.GetHoekBrownConstants(sigci, mb, s, a);
  EXPECT_EQ(a, 0.5);
  EXPECT_EQ(s, 1.0);
  EXPECT_EQ(mb, 10.0);
}

// Disturbed rock, with values computed independently from the formulas (to
// 40 digits): D enters the exponents of mb and s and the modulus factor.
TEST(HoekBrownModel, DisturbedRockMass) {
  // D = 1 halves the exponent's divisor in mb from 28 to 14, giving 10 * exp(-50 / 14), about
  // 0.281. The modulus factor 1 - D / 2 takes 5477 down to 2739, and to 4108 for D = 0.5.
  struct Case {
    double D;
    double mb, s, sigt, sigc, Em, sigcm, c, phi;
  } cases[] = {
      {0.5, 0.92462476062919987, 0.0012726338013398083, -0.041291360199151201, 1.0300839620782053,
       4107.9191812887459, 3.8210220608477775, 1.2012235896327079, 25.681182662314605},
      {1, 0.28115659748972039, 0.00024036947641951421, -0.025647928439058155, 0.44341508949548107,
       2738.6127875258306, 2.0774549436070655, 0.76605353892991948, 17.18302046854603},
  };
  for (const Case& e : cases) {
    SCOPED_TRACE(e.D);
    CHoekBrownModel m(30, 10, 50, e.D);
    double sigci, mb, s, a, sigc, sigt, Em, sigcm;
    m.GetHoekBrownConstants(sigci, mb, s, a);
    m.GetRockMassParameters(sigc, sigt, Em, sigcm);
    const MohrCoulombLine line = m.FitMohrCoulomb();
    const double c = line.cohesion, phi = line.phiDegrees;
    EXPECT_REL_NEAR(mb, e.mb, 1e-14);
    EXPECT_REL_NEAR(s, e.s, 1e-14);
    EXPECT_REL_NEAR(a, 0.50573355992431876, 1e-15);  // D does not enter a
    EXPECT_REL_NEAR(sigt, e.sigt, 1e-14);
    EXPECT_REL_NEAR(sigc, e.sigc, 1e-14);
    EXPECT_REL_NEAR(Em, e.Em, 1e-14);
    EXPECT_REL_NEAR(sigcm, e.sigcm, 1e-14);
    // The fit builds on the constants above, so its tolerance is wider to allow for their
    // accumulated rounding.
    EXPECT_REL_NEAR(c, e.c, 1e-13);
    EXPECT_REL_NEAR(phi, e.phi, 1e-13);
  }
}

// A unit system with the defaults and labels that a change to it has to bring.
struct UnitCase {
  int units;
  double sigci, gamma, H;
  const char* stress;
  const char* length;
  const char* weight;
};

class UnitSystems : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitSystems, ResetDefaultsAndKeepOtherInputs) {
  const UnitCase& c = GetParam();
  CHoekBrownModel m;
  m.SetInputs(30, 12, 60, 0.3);
  // A Custom sig3max of 9 differs from sigci / 4 in the other two systems, 150 and 1, so a value
  // carried over would show.
  m.SetApplication(3, 9, 0.026, 50);
  m.SetUnits(c.units);
  double sigci, mi, GSI, D;
  m.GetInputs(sigci, mi, GSI, D);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  EXPECT_EQ(sigci, c.sigci);
  EXPECT_EQ(mi, 12);
  EXPECT_EQ(GSI, 60);
  EXPECT_EQ(D, 0.3);
  EXPECT_EQ(gamma, c.gamma);
  EXPECT_EQ(H, c.H);
  EXPECT_EQ(application, 3);
  // Custom does not keep its value across a change of units: the General rule applies.
  if (c.units != 0) {
    // For ksf this is 600 / 4 = 150. System 0 is left out because it is already current: SetUnits
    // does nothing and the 9 stays.
    EXPECT_EQ(sig3max, c.sigci / 4);
  }
  EXPECT_EQ(m.StressUnitLabel(false), c.stress);
  EXPECT_EQ(m.StressUnitLabel(true), std::string("(") + c.stress + ")");
  EXPECT_EQ(m.LengthUnitLabel(false), c.length);
  EXPECT_EQ(m.UnitWeightLabel(false), c.weight);
}

INSTANTIATE_TEST_SUITE_P(All, UnitSystems,
                         ::testing::Values(UnitCase{0, 30, 0.026, 50, "MPa", "m", "MN/m3"},
                                           UnitCase{1, 600, 0.166, 150, "ksf", "ft", "kip/ft3"},
                                           UnitCase{2, 4, 0.166, 150, "ksi", "ft", "kip/ft3"}));

TEST(HoekBrownModel, SetUnitsIgnoresCurrentAndUnknownSystems) {
  // 1 is the system already set; 3 and -1 lie outside the known range 0 to 2.
  for (int u : {1, 3, -1}) {
    CHoekBrownModel m;
    m.SetUnits(1);
    m.SetDirty(false);
    m.SetInputs(600, 10, 50, 0);
    // Cleared again after SetInputs, so that a set flag below can only come from SetUnits(u).
    m.SetDirty(false);
    m.SetUnits(u);
    double sigci, mi, GSI, D;
    m.GetInputs(sigci, mi, GSI, D);
    EXPECT_EQ(m.GetUnits(), 1) << u;
    EXPECT_FALSE(m.IsDirty()) << "SetUnits(" << u << ") recomputed";
  }
}

// The modulus branch is chosen on the strength in MPa whatever the unit system.
struct ModulusCase {
  int units;
  double sigci;
  bool squareRoot;
};

class ModulusBranch : public ::testing::TestWithParam<ModulusCase> {};

TEST_P(ModulusBranch, ThresholdAtHundredMegapascals) {
  const ModulusCase& c = GetParam();
  // Both tables are indexed by the unit number: MPa, ksf, ksi.
  static const double kToMPa[3] = {1, 0.0478802588958568, 6.894757293178307};
  static const double kFromMPa[3] = {1, 20.88543427, 0.14503773773};
  CHoekBrownModel m;
  m.SetUnits(c.units);
  // Has to follow SetUnits, which would replace the strength with its own default.
  m.SetInputs(c.sigci, 10, 50, 0);
  double sigc, sigt, Em, sigcm;
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  const double root = c.squareRoot ? std::sqrt(c.sigci * kToMPa[c.units] * 0.01) : 1.0;
  // The power is 10 to (50 - 10) / 40 = 1, giving 10 GPa; 1000 turns it into MPa and the last
  // factor into the model's unit.
  EXPECT_REL_NEAR(Em, root * std::pow(10.0, 1.0) * 1000 * kFromMPa[c.units], 1e-14);
}

// The pairs straddle the threshold closely: 14.5 ksi is 99.97 MPa and 14.51 ksi is 100.04 MPa. At
// exactly 100 MPa the root is 1, so both branches agree there.
INSTANTIATE_TEST_SUITE_P(All, ModulusBranch,
                         ::testing::Values(ModulusCase{2, 14.5, true}, ModulusCase{2, 14.51, false},
                                           ModulusCase{0, 99.99, true}, ModulusCase{0, 100, false},
                                           ModulusCase{1, 2088.5, true}, ModulusCase{1, 2088.6, false}));

struct ApplicationCase {
  int application;
  double givenSig3max;
  double expected;
};

class Applications : public ::testing::TestWithParam<ApplicationCase> {};

TEST_P(Applications, RuleForSig3max) {
  const ApplicationCase& c = GetParam();
  CHoekBrownModel m;
  m.SetApplication(c.application, c.givenSig3max, 0.026, 50);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  EXPECT_EQ(application, c.application);
  EXPECT_REL_NEAR(sig3max, c.expected, 1e-15);
  EXPECT_EQ(gamma, 0.026);
  EXPECT_EQ(H, 50);
}

// The given 12.5 is ignored by applications 0, 1 and 2, which compute their own value, and kept by
// 3 and by the unlisted 7.
INSTANTIATE_TEST_SUITE_P(All, Applications,
                         ::testing::Values(ApplicationCase{0, 12.5, 7.5}, ApplicationCase{1, 12.5, 0.6642242581638197},
                                           ApplicationCase{2, 12.5, 1.0609285388445915},
                                           ApplicationCase{3, 12.5, 12.5}, ApplicationCase{7, 12.5, 12.5}));

// The General rule does not use gamma and H, yet they have to be kept as given.
TEST(HoekBrownModel, StoresGammaAndHeightForGeneral) {
  CHoekBrownModel m;
  m.SetApplication(0, 12.5, 0.03, 80);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  EXPECT_EQ(gamma, 0.03);
  EXPECT_EQ(H, 80);
}

// A -0 typed or read is zero: kept as +0, so no report or text shows "-0".
TEST(HoekBrownModel, NegativeZeroInputsAreKeptAsZero) {
  CHoekBrownModel m;
  m.SetInputs(30, -0.0, 50, -0.0);
  // Custom keeps the given sig3max, so its zero reaches the getter instead of a computed value.
  m.SetApplication(kCustom, -0.0, -0.0, -0.0);
  double in[4];
  m.GetInputs(in[0], in[1], in[2], in[3]);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  for (double v : {in[1], in[3], sig3max, gamma, H}) {
    EXPECT_EQ(v, 0);
    // -0.0 == 0 is true, so the comparison above cannot tell the two zeros apart; the sign bit
    // can.
    EXPECT_FALSE(std::signbit(v));
  }
}

TEST(HoekBrownModel, SetInputsLeavesGeneralRuleUntilApplicationIsSet) {
  CHoekBrownModel m;
  m.SetApplication(1, 0, 0.026, 50);
  m.SetInputs(40, 10, 50, 0);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  // 40 / 4, although application 1 is still selected.
  EXPECT_EQ(sig3max, 10);
  // Handing the model its own values back is enough to apply the tunnel rule, which gives about
  // 0.68 here.
  m.SetApplication(application, sig3max, gamma, H);
  m.GetApplication(application, sig3max, gamma, H);
  EXPECT_LT(sig3max, 10);
}

TEST(HoekBrownModel, KsiTunnelUsesDecimalWeightFactor) {
  CHoekBrownModel m;
  m.SetUnits(2);
  m.SetApplication(1, 0, 0.166, 150);
  double sigc, sigt, Em, sigcm;
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  // 0.166 * 150 is 24.9 ksf, and the factor takes it to about 0.173 ksi. The exact comparison
  // below holds only with these decimals: 1.0 / 144 differs from the tenth digit or so.
  const double r = sigcm / (0.166 * 150 * 0.00694444444);
  EXPECT_EQ(sig3max, 0.47 * sigcm * std::pow(r, -0.94));
}

TEST(HoekBrownModel, LabDataArraysOnlyGrow) {
  CHoekBrownModel m;
  m.SetLabData({{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14}});
  EXPECT_EQ(m.GetLabCount(), 5);
  const size_t capacity = m.LabSig3().capacity();
  m.SetLabData({{2, 12}, {3, 13}, {4, 14}});
  EXPECT_EQ(m.GetLabCount(), 3);
  // An unchanged capacity shows that the shorter set reused the storage. Readers have to go by the
  // count, not the capacity.
  EXPECT_EQ(m.LabSig3().capacity(), capacity);
  const LabPairs out = m.GetLabData();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].sig3, 2);
  EXPECT_EQ(out[2].sig1, 14);

  m.SetLabData({});
  EXPECT_EQ(m.GetLabCount(), 0);
  EXPECT_TRUE(m.LabSig3().empty());
}

TEST(HoekBrownModel, OutOfRangeInputsGiveIeeeResultsWithoutFailing) {
  CHoekBrownModel m(30, 10, 50, 2);  // D = 2 divides by zero in mb's exponent
  double sigci, mb, s, a, sigc, sigt, Em, sigcm;
  m.GetHoekBrownConstants(sigci, mb, s, a);
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  // The divisor 28 - 14 * 2 is 0, so the exponent is minus infinity and exp gives 0. sigt then
  // divides by that mb and is infinite.
  EXPECT_EQ(mb, 0);
  EXPECT_FALSE(std::isfinite(sigt));
  // A NaN strength is no strong rock: the modulus is NaN too, not 10 GPa.
  m.SetInputs(std::numeric_limits<double>::quiet_NaN(), 10, 50, 0);
  m.GetRockMassParameters(sigc, sigt, Em, sigcm);
  EXPECT_TRUE(std::isnan(Em));
}

}  // namespace
