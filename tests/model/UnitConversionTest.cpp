// SPDX-License-Identifier: GPL-3.0-or-later
// Converting an analysis to another unit system: every value the user gave
// keeps its meaning, and what the model computes from them follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CHoekBrownModel.h"
#include "model/UnitConversion.h"
#include "model/AnalysisInputs.h"
#include "tests/TestSupport.h"

namespace {

// The table's factors agree among themselves to about 2e-9 (144 times the
// ksi factor is not quite the ksf one, which itself is rounded): values the
// model derives through other factors than the conversion's agree to that.
constexpr double kClose = 1e-8;

// Sample analysis in the given system. Both ksf and ksi take the second set of figures, and the
// laboratory pairs are the same numbers in all three. SetApplication comes after SetInputs because
// SetInputs sets sig3max itself.
CHoekBrownModel Analysis(int units, int application, double sig3max) {
  CHoekBrownModel m;
  m.SetUnits(units);
  m.SetInputs(units == kUnitsMPa ? 183.519 : 26.6, 17, 55, 0.3);
  m.SetApplication(application, sig3max, units == kUnitsMPa ? 0.027 : 0.17, units == kUnitsMPa ? 400 : 1300);
  m.SetLabData({{0, 92}, {2.5, 118}, {20, 238}});
  return m;
}

// The rock mass modulus is a result and not an input, so it shows whether the model recomputes
// from converted values.
double Em(const CHoekBrownModel& m) {
  double sigc, sigt, em, sigcm;
  m.GetRockMassParameters(sigc, sigt, em, sigcm);
  return em;
}

}  // namespace

TEST(UnitConversion, StressFactorsAreTheTableOnes) {
  struct Case {
    int from, to;
    double factor;
  };
  const std::vector<Case> cases = {
      {kUnitsMPa, kUnitsKsf, 20.88543427},       {kUnitsKsf, kUnitsMPa, 0.0478802588958568},
      {kUnitsMPa, kUnitsKsi, 0.14503773773},     {kUnitsKsi, kUnitsMPa, 6.894757293178307},
      {kUnitsKsi, kUnitsKsf, 144.0},             {kUnitsKsf, kUnitsKsi, 1.0 / 144.0},
      {kUnitsKsi, kUnitsKsi, 1.0},               {kUnitsMPa, 7, 1.0},
      {-1, kUnitsKsf, 1.0},
  };
  // Equal systems and unknown codes such as 7 or -1 give a factor of exactly 1, which leaves a
  // value unchanged when multiplied.
  for (const Case& c : cases)
    EXPECT_EQ(StressConversionFactor(c.from, c.to), c.factor) << c.from << " to " << c.to;
  // Both kip systems measure lengths in feet and unit weights in kip/ft3, so only stresses change
  // between them.
  EXPECT_EQ(LengthConversionFactor(kUnitsKsf, kUnitsKsi), 1.0);
  EXPECT_EQ(LengthConversionFactor(kUnitsKsi, kUnitsMPa), 0.3048);
  EXPECT_EQ(UnitWeightConversionFactor(kUnitsKsi, kUnitsKsf), 1.0);
  // A unit weight is a stress per length: 20.88543427 * 0.3048 = 6.36588, which meets the expected
  // figure to about 2e-9, within kClose but not exactly.
  EXPECT_REL_NEAR(UnitWeightConversionFactor(kUnitsMPa, kUnitsKsf), 6.365880354, kClose);  // kip/ft3 in 1 MN/m3
}

TEST(UnitConversion, EveryValueOfTheUserIsConverted) {
  struct Case {
    const char* name;
    int from, to, application;
  };
  const std::vector<Case> cases = {
      {"MPa to ksi, Custom", kUnitsMPa, kUnitsKsi, kCustom},
      {"MPa to ksf, Tunnels", kUnitsMPa, kUnitsKsf, kTunnels},
      {"ksi to MPa, Slopes", kUnitsKsi, kUnitsMPa, kSlopes},
      {"ksi to ksf, General", kUnitsKsi, kUnitsKsf, kGeneral},
      {"ksf to ksi, Custom", kUnitsKsf, kUnitsKsi, kCustom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 31.5 counts as a typed sig3max only in the Custom rows.
    CHoekBrownModel m = Analysis(c.from, c.application, 31.5);
    const AnalysisInputs before = InputsOf(m);
    const double EmBefore = Em(m);
    const double stress = StressConversionFactor(c.from, c.to);

    ConvertToUnitSystem(m, c.to);
    const AnalysisInputs after = InputsOf(m);
    EXPECT_EQ(m.GetUnits(), c.to);
    // Exact equality holds because the input is multiplied once by the same factor; going through
    // a third system could change the last digits.
    EXPECT_EQ(after.sigci, before.sigci * stress);
    EXPECT_EQ(after.mi, before.mi);
    EXPECT_EQ(after.GSI, before.GSI);
    EXPECT_EQ(after.D, before.D);
    EXPECT_EQ(after.application, before.application);
    EXPECT_EQ(after.unitWeight, before.unitWeight * UnitWeightConversionFactor(c.from, c.to));
    EXPECT_EQ(after.height, before.height * LengthConversionFactor(c.from, c.to));
    // A typed sig3max is converted; the rules of the other applications give
    // theirs from the converted values, which is the old one converted.
    EXPECT_REL_NEAR(*after.sig3max, *before.sig3max * stress, kClose);
    // The modulus is a stress, so it must scale by the stress factor although it is computed
    // afresh.
    EXPECT_REL_NEAR(Em(m), EmBefore * stress, kClose);
    ASSERT_EQ(m.GetLabCount(), 3);
    EXPECT_EQ(m.LabSig3()[1], 2.5 * stress);
    EXPECT_EQ(m.LabSig1()[2], 238 * stress);
  }
}

TEST(UnitConversion, ThereAndBackGivesTheAnalysisBack) {
  for (int to : {int(kUnitsKsf), int(kUnitsKsi)}) {
    CHoekBrownModel m = Analysis(kUnitsMPa, kCustom, 31.5);
    const AnalysisInputs before = InputsOf(m);
    ConvertToUnitSystem(m, to);
    ConvertToUnitSystem(m, kUnitsMPa);
    const AnalysisInputs back = InputsOf(m);
    EXPECT_EQ(m.GetUnits(), kUnitsMPa);
    // Each pair of factors must be reciprocal to nearly full double precision: 1e-15 leaves room
    // for only a few units in the last place.
    EXPECT_REL_NEAR(back.sigci, before.sigci, 1e-15);
    EXPECT_REL_NEAR(*back.sig3max, *before.sig3max, 1e-15);
    EXPECT_REL_NEAR(back.unitWeight, before.unitWeight, 1e-15);
    EXPECT_REL_NEAR(back.height, before.height, 1e-15);
    EXPECT_REL_NEAR(m.LabSig1()[2], 238.0, 1e-15);
  }
}

TEST(UnitConversion, TestsLeftOutOfTheFitStayLeftOut) {
  CHoekBrownModel m = Analysis(kUnitsMPa, kCustom, 31.5);
  std::vector<bool> leftOut(m.LabSig1().size(), false);
  leftOut[1] = true;
  m.SetLabLeftOut(leftOut);
  // Giving a model new pairs puts every test back in use, so a conversion that replaces the pairs
  // has to restore the flags afterwards.
  ConvertToUnitSystem(m, kUnitsKsi);
  EXPECT_EQ(m.LabLeftOut(), leftOut);
}

TEST(UnitConversion, TheSameOrAnUnknownSystemChangesNothing) {
  // The cast gives the braced list a single type, which deduction needs beside the plain 3 and -1.
  for (int to : {int(kUnitsMPa), 3, -1}) {
    CHoekBrownModel m = Analysis(kUnitsMPa, kCustom, 31.5);
    const AnalysisInputs before = InputsOf(m);
    ConvertToUnitSystem(m, to);
    EXPECT_EQ(m.GetUnits(), kUnitsMPa);
    // Compares the inputs as a whole and exactly, so even a change in the last digit fails.
    EXPECT_TRUE(InputsOf(m) == before) << to;
  }
}
