// SPDX-License-Identifier: GPL-3.0-or-later
// Rock-mass modulus estimates of Hoek and Diederichs (2006) beside the model's Em.
//
// The paper gives its equations and curves but no worked numbers we could type
// with confidence, so the references below are either exact (the exponent is
// 0, giving exp(0) = 1) or evaluated independently with bc -l at 25 digits
// from the published equations, as each case says.

#include <gtest/gtest.h>

#include <limits>

#include "estimates/ModulusEstimates.h"
#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"

namespace {

// 1 psi = 6894.757293168361 Pa exactly (0.45359237 kg * 9.80665 m/s2 / 0.0254^2 m2),
// so 1 MPa = 1/6.894757293168361 ksi and 144 times that in ksf (bc -l).
constexpr double kKsiPerMPa = 0.14503773773020922224;
constexpr double kKsfPerMPa = 20.885434233150128002;

CHoekBrownModel Analysis(int units, double sigci, double GSI, double D) {
  CHoekBrownModel m;
  m.SetUnits(units);
  m.SetInputs(sigci, 10, GSI, D);
  return m;
}

ModulusEstimates Estimated(const CHoekBrownModel& m, const IntactModulusChoice& intact) {
  ModulusEstimates e;
  std::string error;
  EXPECT_TRUE(EstimateRockMassModulus(m, intact, e, error)) << error;
  return e;
}

TEST(ModulusEquations, SimplifiedEquationInMPa) {
  struct Case {
    double GSI, D, expected;
    const char* how;
  } cases[] = {
      {75, 0, 50000, "exact: exponent 0, 100000 / 2"},
      {100, 1, 25000, "exact: exponent 0, 100000 * 0.5 / 2"},
      {50, 0, 9340.7004716832164207, "bc: 100000/(1+e(25/11))"},
      {30, 0.5, 400.46119748276136976, "bc: 75000/(1+e(57.5/11))"},
      {100, 0, 90659.299528316783579, "bc: 100000/(1+e(-25/11))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_REL_NEAR(SimplifiedRockMassModulusMPa(c.GSI, c.D), c.expected, 1e-14);
  }
}

TEST(ModulusEquations, GeneralisedEquationInTheUnitOfEi) {
  struct Case {
    double Ei, GSI, D, expected;
    const char* how;
  } cases[] = {
      {10000, 60, 0, 5200, "exact: 10000 * (0.02 + 1/2)"},
      {20000, 75, 1, 5400, "exact: 20000 * (0.02 + 0.5/2)"},
      {9000, 50, 0, 2764.6731124425236888, "bc: 9000*(0.02+1/(1+e(10/11)))"},
      {1, 100, 0, 0.99432841365017297380, "bc: 0.02+1/(1+e(-40/11)), near 1 for intact rock"},
      {1, 5, 1, 0.020860062797609629537, "bc: 0.02+0.5/(1+e(70/11)), near the 0.02 floor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_REL_NEAR(GeneralisedRockMassModulus(c.Ei, c.GSI, c.D), c.expected, 1e-14);
  }
}

TEST(ModulusEstimates, BesideTheProgramsEmInMPa) {
  const CHoekBrownModel m = Analysis(kUnitsMPa, 30, 50, 0);
  const ModulusEstimates e = Estimated(m, IntactModulusChoice::Ratio(300, "Granite"));
  EXPECT_EQ(e.stressUnit, "MPa");
  // The model's Em: 1000 * sqrt(30/100) * 10^((50-10)/40) MPa.
  ASSERT_TRUE(e.program.available);
  EXPECT_REL_NEAR(e.program.value, 5477.2255750516611, 1e-14);
  EXPECT_REL_NEAR(e.simplified.value, 9340.7004716832164207, 1e-14);
  ASSERT_TRUE(e.intactModulus.available);
  EXPECT_EQ(e.intactModulus.value, 9000);
  EXPECT_EQ(e.intactModulus.formula, "Ei = MR * sigci, MR = 300 (Granite)");
  ASSERT_TRUE(e.generalised.available);
  EXPECT_REL_NEAR(e.generalised.value, 2764.6731124425236888, 1e-14);
  for (const ModulusEstimate* x : {&e.program, &e.simplified, &e.generalised}) {
    EXPECT_FALSE(x->formula.empty()) << x->name;
    EXPECT_NE(x->source.find(" (20"), std::string::npos) << x->name << ": " << x->source;
  }
}

TEST(ModulusEstimates, IntactModulusChoices) {
  const CHoekBrownModel m = Analysis(kUnitsMPa, 80, 60, 0);
  const ModulusEstimates none = Estimated(m, IntactModulusChoice::None());
  EXPECT_TRUE(none.simplified.available);
  EXPECT_FALSE(none.intactModulus.available);
  EXPECT_FALSE(none.generalised.available);

  const ModulusEstimates typed = Estimated(m, IntactModulusChoice::Typed(10000));
  EXPECT_EQ(typed.intactModulus.value, 10000);
  EXPECT_EQ(typed.generalised.value, 5200);  // exact, see the equation's cases
  EXPECT_EQ(typed.intactModulus.source, "typed");

  const ModulusEstimates ratio = Estimated(m, IntactModulusChoice::Ratio(250));
  EXPECT_EQ(ratio.intactModulus.value, 250 * 80);
  EXPECT_EQ(ratio.intactModulus.formula, "Ei = MR * sigci, MR = 250");
  EXPECT_EQ(ratio.intactModulus.source, "MR typed");

  // The table's granite (300-550) proposes the middle of its range.
  const ModulusRatioEntry* granite = FindModulusRatio("granite");
  ASSERT_NE(granite, nullptr);
  const ModulusEstimates table = Estimated(m, IntactModulusChoice::FromTable(*granite));
  EXPECT_EQ(table.intactModulus.value, 425 * 80);
  EXPECT_EQ(table.intactModulus.formula, "Ei = MR * sigci, MR = 425 (Granite)");
}

// The simplified equation is in MPa and is converted with the factor the model
// writes its Em with; Ei = MR * sigci is already in the analysis's unit.
TEST(ModulusEstimates, UnitSystems) {
  const double sigciMPa = 150;  // above 100 MPa the model's Em does not depend on sigci
  const ModulusEstimates mpa = Estimated(Analysis(kUnitsMPa, sigciMPa, 50, 0.3), IntactModulusChoice::Ratio(400));
  struct Case {
    int units;
    const char* label;
    double perMPa;
  } cases[] = {{kUnitsKsf, "ksf", kKsfPerMPa}, {kUnitsKsi, "ksi", kKsiPerMPa}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const double sigci = sigciMPa * c.perMPa;
    const ModulusEstimates e = Estimated(Analysis(c.units, sigci, 50, 0.3), IntactModulusChoice::Ratio(400));
    EXPECT_EQ(e.stressUnit, c.label);
    // The model's factors are rounded near the 10th digit.
    EXPECT_REL_NEAR(e.simplified.value, mpa.simplified.value * c.perMPa, 1e-8);
    EXPECT_REL_NEAR(e.simplified.value / e.program.value, mpa.simplified.value / mpa.program.value, 1e-13);
    EXPECT_REL_NEAR(e.intactModulus.value, 400 * sigci, 1e-15);
    EXPECT_REL_NEAR(e.generalised.value, mpa.generalised.value * sigci / sigciMPa, 1e-14);
  }
}

TEST(ModulusEstimates, RefusedInputsNameTheValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double sigci, GSI, D;
    IntactModulusChoice intact;
    const char* message;
  } cases[] = {
      {30, 50, 0, IntactModulusChoice::Typed(0), "Ei: 0 is out of range. Please enter a number greater than 0."},
      {30, 50, 0, IntactModulusChoice::Typed(nan), "Ei: \"nan\" is not a number. Please enter a number greater than 0."},
      {30, 50, 0, IntactModulusChoice::Ratio(-5), "MR: -5 is out of range. Please enter a number greater than 0."},
      // Values read from a file are not checked on the way in.
      {0, 50, 0, IntactModulusChoice::Ratio(300), "sigci: 0 is out of range. Please enter a number of at least 1e-7."},
      {30, 101, 0, IntactModulusChoice::None(), "GSI: 101 is out of range. Please enter a number from 5 to 100."},
      {30, 50, 2.5, IntactModulusChoice::Typed(1e4), "D: 2.5 is out of range. Please enter a number from 0 to 1."},
      {1e10, 50, 0, IntactModulusChoice::Ratio(1e300), "Ei: the estimate is not a finite number (inf)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CHoekBrownModel m = Analysis(kUnitsMPa, c.sigci, c.GSI, c.D);
    ModulusEstimates e;
    e.sigci = -1;
    std::string error;
    EXPECT_FALSE(EstimateRockMassModulus(m, c.intact, e, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(e.sigci, -1);  // untouched
  }
  // A typed Ei needs no sigci: a file's negative sigci still gives both
  // estimates; the model's Em is then not a number and is left out.
  const ModulusEstimates e = Estimated(Analysis(kUnitsMPa, -1, 75, 0), IntactModulusChoice::Typed(1e4));
  EXPECT_FALSE(e.program.available);
  EXPECT_EQ(e.simplified.value, 50000);
  EXPECT_TRUE(e.generalised.available);
}

}  // namespace
