// SPDX-License-Identifier: GPL-3.0-or-later
// The estimates as tab-separated text for the clipboard and the command line.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "estimates/EstimatesText.h"
#include "model/CHoekBrownModel.h"

namespace {

// Runs the text in a locale with a decimal comma when one is installed.
class EstimatesText : public ::testing::Test {
 protected:
  // Every test in the fixture runs between this switch and TearDown. The expected texts use a
  // decimal point, such as 4107.92, so a formatter that follows the C locale would print 4107,92
  // here and fail.
  void SetUp() override {
    // A null second argument only queries the locale. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer behind the returned pointer.
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous_ = current != nullptr ? current : "C";
    // A failed setlocale returns null and leaves the locale as it was, so the loop stops at the
    // first name that is installed. With none installed the tests still run, in the locale the
    // process already had.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_ALL, name) != nullptr) break;
  }
  // GoogleTest also calls this after a failed ASSERT in the test body, so the comma locale does
  // not leak into the tests that follow.
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

  // Holds a copy of the name rather than setlocale's pointer, since it has to outlive the calls
  // made in SetUp.
  std::string previous_;
};

// The two sources that stand first in the list. The lines end in CR LF, so the constant fits only
// a text requested with that line end; the sources of the MR table are appended by the test
// itself.
const char* const kModulusSources =
    "Sources\r\n"
    "\tHoek, E., Carranza-Torres, C. and Corkum, B. (2002). Hoek-Brown failure criterion - 2002 edition. "
    "Proceedings of NARMS-TAC 2002, Toronto, 267-273.\r\n"
    "\tHoek, E. and Diederichs, M.S. (2006). Empirical estimation of rock mass modulus. "
    "International Journal of Rock Mechanics and Mining Sciences 43(2), 203-215.\r\n";

// Compares the whole text at once, which fixes the order of the rows, the tabs and the sources
// together. Values appear with six significant digits: 2400.941... becomes 2400.94 and 1873.510...
// becomes 1873.51.
TEST_F(EstimatesText, ModulusWithTheRatioOfATableRow) {
  CHoekBrownModel m;
  m.SetInputs(30, 10, 50, 0.5);
  ModulusEstimates e;
  std::string error;
  // The row is dereferenced at once, so the table must hold Granite. Its range of 300 to 550
  // proposes 425, the MR seen in the Ei row.
  ASSERT_TRUE(EstimateRockMassModulus(m, IntactModulusChoice::FromTable(*FindModulusRatio("Granite")), e, error));
  // Values by bc -l: Em 1000*sqrt(0.3)*10*0.75 = 4107.919..., simplified
  // 75000/(1+e(37.5/11)) = 2400.941..., Ei 425*30, generalised
  // 12750*(0.02+0.75/(1+e(17.5/11))) = 1873.510...
  const std::string expected =
      std::string("Rock Mass Modulus\r\n"
                  "\tsigci\t30\tMPa\r\n"
                  "\tGSI\t50\r\n"
                  "\tD\t0.5\r\n"
                  "\tEi\t12750\tMPa\tEi = MR * sigci, MR = 425 (Granite)\t"
                  "MR: Hoek and Diederichs (2006) after Deere (1968) and Palmstr\xC3\xB6m and Singh (2001)\r\n"
                  "Estimates\r\n"
                  "\tEm\t4107.92\tMPa\tEm = (1 - D/2) * sqrt(sigci/100) * 10^((GSI - 10)/40) GPa, sigci in MPa "
                  "(sqrt(sigci/100) = 1 from sigci = 100 MPa)\tHoek, Carranza-Torres and Corkum (2002)\r\n"
                  "\tErm (simplified)\t2400.94\tMPa\tErm = 100000 * (1 - D/2) / (1 + exp((75 + 25*D - GSI)/11)) MPa\t"
                  "Hoek and Diederichs (2006), simplified equation\r\n"
                  "\tErm (generalised)\t1873.51\tMPa\tErm = Ei * (0.02 + (1 - D/2) / (1 + exp((60 + 15*D - GSI)/11)))\t"
                  "Hoek and Diederichs (2006), generalised equation\r\n") +
      kModulusSources +
      "\tDeere, D.U. (1968). Geological considerations. In Stagg, K.G. and Zienkiewicz, O.C. (eds), "
      "Rock Mechanics in Engineering Practice. Wiley, London, 1-20.\r\n"
      "\tPalmstr\xC3\xB6m, A. and Singh, R. (2001). The deformation modulus of rock masses - comparisons between in "
      "situ tests and indirect estimates. Tunnelling and Underground Space Technology 16(2), 115-131.\r\n";
  // The line end is an argument. The tests that leave it out expect a bare line feed.
  EXPECT_EQ(ModulusEstimatesText(e, "\r\n"), expected);
}

// With GSI 75 and D 0 the exponent (75 + 0 - 75)/11 is 0, so the simplified estimate is exactly
// 100000/2 = 50000 MPa and only the conversion to ksi is left to check: 50000 * 0.14503773773 =
// 7251.89.
TEST_F(EstimatesText, ModulusWithoutEiInAnotherUnitSystem) {
  CHoekBrownModel m;
  // The units come before the inputs because a switch of unit system puts that system's default
  // sigci in place.
  m.SetUnits(kUnitsKsi);  // sigci 4 ksi by default
  m.SetInputs(4, 10, 75, 0);
  ModulusEstimates e;
  std::string error;
  ASSERT_TRUE(EstimateRockMassModulus(m, IntactModulusChoice::None(), e, error));
  const std::string text = ModulusEstimatesText(e);
  // 50000 MPa * 0.14503773773 ksi per MPa, the model's factor.
  EXPECT_NE(text.find("\tErm (simplified)\t7251.89\tksi\tErm = 100000 * (1 - D/2) / (1 + exp((75 + 25*D - GSI)/11)) "
                      "MPa, shown in ksi\tHoek and Diederichs (2006), simplified equation\n"),
            std::string::npos)
      << text;
  // The search covers formulas and sources too, so nothing that mentions Ei may remain once no
  // intact modulus is chosen.
  EXPECT_EQ(text.find("Ei"), std::string::npos);
  EXPECT_EQ(text.find("generalised"), std::string::npos);
  // Without a second argument the lines end in a line feed alone.
  EXPECT_EQ(text.find("\r"), std::string::npos);
  // Deere is cited for the MR of a table row, so the source has to disappear together with the Ei
  // row.
  EXPECT_EQ(text.find("Deere"), std::string::npos);
}

// The classes rate 4 + 4 + 5 + 4 + 3 = 20, and 1.5 * 20 + 65/2 gives 62.5. A rating has no unit,
// but its column stays as an empty field between two tabs so that the description keeps its place.
// A row with nothing after the value, such as JCond89, ends there.
TEST_F(EstimatesText, QuantifiedGsiFromRatings) {
  QuantifiedGsiResult r;
  std::string error;
  ASSERT_TRUE(EstimateQuantifiedGsi(JointClassChoice{1, 2, 1, 1, 2}, 65, r, error));
  EXPECT_EQ(QuantifiedGsiText(r),
            "Quantified GSI\n"
            "\tpersistence\t4\t\t1-3 m\n"
            "\taperture\t4\t\t0.1-1.0 mm\n"
            "\troughness\t5\t\tRough\n"
            "\tinfilling\t4\t\tHard filling < 5 mm\n"
            "\tweathering\t3\t\tModerately weathered\n"
            "\tJCond89\t20\n"
            "\tRQD\t65\t%\n"
            "\tGSI\t62.5\t\tGSI = 1.5 * JCond89 + RQD/2\tHoek, Carter and Diederichs (2013)\n"
            "Sources\n"
            "\tHoek, E., Carter, T.G. and Diederichs, M.S. (2013). Quantification of the Geological Strength Index "
            "chart. 47th US Rock Mechanics/Geomechanics Symposium, San Francisco, ARMA 13-672.\n"
            "\tBieniawski, Z.T. (1989). Engineering Rock Mass Classifications. Wiley, New York.\n");
}

// 1.5 * 1.5 + 3/2 = 3.75 lies below the program's minimum of 5. The estimate still succeeds and is
// shown, with the range message as a row after it. JCond89 is given directly here, so no rating
// rows appear.
TEST_F(EstimatesText, QuantifiedGsiOutsideTheProgramsRange) {
  QuantifiedGsiResult r;
  std::string error;
  ASSERT_TRUE(EstimateQuantifiedGsi(1.5, 3, r, error));
  const std::string text = QuantifiedGsiText(r, "\r\n");
  // Cuts the text before the source list, which keeps this test independent of the citations. If
  // the heading were absent, find would return npos and the whole text would be compared.
  EXPECT_EQ(text.substr(0, text.find("Sources")),
            "Quantified GSI\r\n"
            "\tJCond89\t1.5\r\n"
            "\tRQD\t3\t%\r\n"
            "\tGSI\t3.75\t\tGSI = 1.5 * JCond89 + RQD/2\tHoek, Carter and Diederichs (2013)\r\n"
            "\tGSI: 3.75 is out of range. Please enter a number from 5 to 100.\r\n");
}

// A typed or stored -0 is zero: no estimate, value or message shows "-0".
TEST_F(EstimatesText, NegativeZeroIsShownAsZero) {
  QuantifiedGsiResult r;
  std::string error;
  ASSERT_TRUE(EstimateQuantifiedGsi(-0.0, -0.0, r, error));
  // The sign bit is tested because -0.0 == 0.0 is true, so an equality check could not tell the
  // two apart.
  EXPECT_FALSE(std::signbit(r.GSI));
  const std::string gsi = QuantifiedGsiText(r);
  EXPECT_EQ(gsi.substr(0, gsi.find("Sources")),
            "Quantified GSI\n"
            "\tJCond89\t0\n"
            "\tRQD\t0\t%\n"
            "\tGSI\t0\t\tGSI = 1.5 * JCond89 + RQD/2\tHoek, Carter and Diederichs (2013)\n"
            "\tGSI: 0 is out of range. Please enter a number from 5 to 100.\n");

  CHoekBrownModel m;
  // D takes the negative zero this time; it is shown in a row of its own and also enters both
  // modulus equations.
  m.SetInputs(30, 10, 50, -0.0);
  ModulusEstimates e;
  ASSERT_TRUE(EstimateRockMassModulus(m, IntactModulusChoice::Typed(20000), e, error)) << error;
  const std::string modulus = ModulusEstimatesText(e);
  EXPECT_NE(modulus.find("\tD\t0\n"), std::string::npos) << modulus;
  // Searches the whole text and not only the D row, so a negative zero in another value fails as
  // well.
  EXPECT_EQ(modulus.find("-0"), std::string::npos) << modulus;
}

}  // namespace
