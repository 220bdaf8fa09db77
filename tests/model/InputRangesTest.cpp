// SPDX-License-Identifier: GPL-3.0-or-later
// The input ranges the side bar and quarzel-cli share: bounds, names, rule texts.

#include <gtest/gtest.h>

#include <limits>

#include "model/InputRanges.h"
#include "model/UnitSystem.h"

namespace {

// Walks each field's row through RangeOf, InRange and RangeRule, then checks the names and
// messages built around them. A row holds two accepted values, three rejected ones and the
// sentence shown to the user, so a bound and its wording can only change together. A field's name
// depends on the application too: kHeight is a depth for tunnels and a height for slopes.
TEST(InputRanges, BoundsAndRuleTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    InputField field;
    double in[2];
    double out[3];
    const char* rule;
  } cases[] = {
      {InputField::kSigci, {1e-7, kNoUpperBound}, {9.9e-8, 1.7976931348623157e308, nan},
       "Please enter a number of at least 1e-7."},
      {InputField::kGSI, {5, 100}, {4.999, 100.001, nan}, "Please enter a number from 5 to 100."},
      {InputField::kMi, {5, 40}, {4.9, 40.1, -5}, "Please enter a number from 5 to 40."},
      {InputField::kD, {0, 1}, {-1e-300, 1.0000001, nan}, "Please enter a number from 0 to 1."},
      {InputField::kSig3max, {1e-300, kNoUpperBound}, {0, -1, nan}, "Please enter a number greater than 0."},
      {InputField::kUnitWeight, {0, 1e300}, {-1e-300, -1, nan}, "Please enter a number of at least 0."},
      {InputField::kHeight, {0, 5000}, {-0.5, kNoUpperBound * 1.0000000001, nan}, "Please enter a number of at least 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const InputRange& range = RangeOf(c.field);
    // kNoUpperBound is itself accepted while the largest double is refused, so an open range still
    // has a limit.
    for (double v : c.in) EXPECT_TRUE(InRange(range, v)) << v;
    // NaN fails every comparison, so InRange must ask whether v lies inside the bounds, not
    // whether it lies outside.
    for (double v : c.out) EXPECT_FALSE(InRange(range, v)) << v;
    EXPECT_EQ(RangeRule(range), c.rule);
  }
}

TEST(InputRanges, NamesAndMessagesAsTheSideBarShowsThem) {
  EXPECT_EQ(InputFieldName(InputField::kGSI, kGeneral), "GSI");
  EXPECT_EQ(InputFieldName(InputField::kUnitWeight, kTunnels), "Unit Weight");
  EXPECT_EQ(InputFieldName(InputField::kHeight, kTunnels), "Tunnel Depth");
  EXPECT_EQ(InputFieldName(InputField::kHeight, kSlopes), "Slope Height");
  EXPECT_EQ(OutOfRangeText("GSI", "101"), "GSI: 101 is out of range.");
  EXPECT_EQ(NotANumberText("GSI", "abc"), "GSI: \"abc\" is not a number.");
}

}  // namespace
