// SPDX-License-Identifier: GPL-3.0-or-later
// Storing a laboratory fit: the values as displayed, the refusals and what
// the analysis keeps.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/CHoekBrownModel.h"
#include "model/LabFitApply.h"
#include "model/UnitSystem.h"
#include "model/AnalysisInputs.h"


namespace {

// Follows a fitted mi and sigci on their way into the analysis: rounded as displayed, judged by
// LabFitRefusal, then written by StoreLabFit. An empty refusal means the pair may be stored.
const char kMiMessage[] = "\nThis is invalid.\n(mi should be in the range 5-40 for rock)";
const char kSigciMessage[] = "Invalid sigci, sigci should be greater than 1.e-007 for rock";

// Fit results keep three decimals, laboratory values six significant digits. The rounding can
// decide acceptance: 4.9996 becomes 5.0, which meets the lower bound of mi, while 4.999 is
// refused.
TEST(LabFitApply, ValuesAsDisplayed) {
  EXPECT_EQ(AsDisplayedFit(27.286525643488165), 27.287);
  EXPECT_EQ(AsDisplayedFit(100.40908282724783), 100.409);
  EXPECT_EQ(AsDisplayedFit(4.9996), 5.0);
  EXPECT_EQ(AsDisplayedLabValue(6.894757293178307), 6.89476);
  EXPECT_EQ(AsDisplayedLabValue(99.97398075108545), 99.974);
}

TEST(LabFitApply, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double mi, sigci;
    std::string refusal;
  } cases[] = {
      {27.287, 100.409, ""},
      {5, 1e-7, ""},  // both bounds are accepted
      {40, 1e27, ""},
      {0, 0, std::string("mi = 0") + kMiMessage},  // a failed fit
      {4.999, 100, std::string("mi = 4.999") + kMiMessage},
      {40.001, 100, std::string("mi = 40.001") + kMiMessage},
      {59.999, 50, std::string("mi = 59.999") + kMiMessage},
      {20, 0, kSigciMessage},
      {20, 9e-8, kSigciMessage},
      // Outside what the result boxes take: their range message comes first.
      {1e14, 100, "Enter a number between 0 and 9999999999999."},
      {-1, 100, "Enter a number between 0 and 9999999999999."},
      {20, 2e27, "Enter a number between 0 and 1e+27."},
      {20, nan, "Enter a number between 0 and 1e+27."},
  };
  // The order of the checks shows in the text: the limits of the result boxes, then mi, then
  // sigci. The pair (0, 0) fails on both values and is answered for mi.
  for (const Case& c : cases) EXPECT_EQ(LabFitRefusal(c.mi, c.sigci), c.refusal) << c.mi << " " << c.sigci;
}

TEST(LabFitApply, StoreKeepsTheOtherInputsAndTheApplication) {
  CHoekBrownModel model;
  model.SetUnits(kUnitsKsf);
  model.SetInputs(600, 12, 65, 0.4);
  // Must follow SetInputs, which sets sig3max itself: in the other order 600 / 4 = 150 would
  // replace the 123.
  model.SetApplication(kCustom, 123, 0.15, 300);
  StoreLabFit(model, 27.287, 2097.123);
  const AnalysisInputs in = InputsOf(model);
  EXPECT_EQ(in.sigci, 2097.123);
  EXPECT_EQ(in.mi, 27.287);
  EXPECT_EQ(in.GSI, 65);
  EXPECT_EQ(in.D, 0.4);
  EXPECT_EQ(in.application, kCustom);
  // A quarter of the new sigci would be about 524.
  EXPECT_EQ(in.sig3max, 123);  // not sigci/4, which SetInputs alone would leave
  EXPECT_EQ(in.unitWeight, 0.15);
  EXPECT_EQ(in.height, 300);
  EXPECT_EQ(model.GetUnits(), kUnitsKsf);
}

}  // namespace
