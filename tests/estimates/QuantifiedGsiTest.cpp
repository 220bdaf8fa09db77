// SPDX-License-Identifier: GPL-3.0-or-later
// Quantified GSI (Hoek, Carter and Diederichs 2013) and the RMR89 joint ratings
// (Bieniawski 1989) it is built from.
//
// The paper presents the quantified chart without worked numbers we could type
// with confidence; the GSI references are GSI = 1.5 JCond89 + RQD/2 worked by
// hand for each case.

#include <gtest/gtest.h>

#include <limits>

#include "estimates/QuantifiedGsi.h"

namespace {

// The function succeeds for any JCond89 from 0 to 30 and RQD from 0 to 100, even when the GSI
// falls below the program's minimum of 5. That case is reported in the result, not as an error.
TEST(QuantifiedGsi, FromJCond89AndRqd) {
  struct Case {
    double jcond89, RQD, GSI;
    // Only the lower limit can be missed: the largest inputs give 1.5 * 30 + 100/2 = 95, which is
    // under the upper limit of 100.
    bool inRange;
  } cases[] = {
      {30, 100, 95, true},   // 45 + 50: the best joints, intact core
      {20, 60, 60, true},    // 30 + 30
      {15, 45, 45, true},    // 22.5 + 22.5
      {17, 35, 43, true},    // 25.5 + 17.5
      {0, 10, 5, true},      // 0 + 5: the program's lowest GSI
      {3, 0, 4.5, false},    // 4.5 + 0
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jcond89 << ", " << c.RQD);
    QuantifiedGsiResult r;
    std::string error;
    ASSERT_TRUE(EstimateQuantifiedGsi(c.jcond89, c.RQD, r, error)) << error;
    // Exact equality is sound because these products and halves, such as 25.5 + 17.5 = 43, have
    // exact binary representations.
    EXPECT_EQ(r.GSI, c.GSI);
    EXPECT_FALSE(r.fromRatings);
    EXPECT_EQ(r.inProgramRange, c.inRange);
    // The message is empty exactly when the GSI is in range, so a caller may test either one.
    EXPECT_EQ(r.programRangeProblem.empty(), c.inRange);
  }
  QuantifiedGsiResult r;
  std::string error;
  ASSERT_TRUE(EstimateQuantifiedGsi(3, 0, r, error));
  EXPECT_EQ(r.programRangeProblem, "GSI: 4.5 is out of range. Please enter a number from 5 to 100.");
}

// Each limit is passed by a small step on both sides, and NaN is tried separately because it fails
// every ordered comparison and gets a message of its own.
TEST(QuantifiedGsi, RefusedInputs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double jcond89, RQD;
    const char* message;
  } cases[] = {
      {-0.5, 50, "JCond89: -0.5 is out of range. Please enter a number from 0 to 30."},
      {30.5, 50, "JCond89: 30.5 is out of range. Please enter a number from 0 to 30."},
      {nan, 50, "JCond89: \"nan\" is not a number. Please enter a number from 0 to 30."},
      {20, -1, "RQD: -1 is out of range. Please enter a number from 0 to 100."},
      {20, 100.5, "RQD: 100.5 is out of range. Please enter a number from 0 to 100."},
      {20, nan, "RQD: \"nan\" is not a number. Please enter a number from 0 to 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    QuantifiedGsiResult r;
    // A marker that no estimate can produce, since the smallest GSI is 0. Finding it afterwards
    // shows that a refusal leaves the caller's result alone.
    r.GSI = -7;
    std::string error;
    EXPECT_FALSE(EstimateQuantifiedGsi(c.jcond89, c.RQD, r, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(r.GSI, -7);  // untouched
  }
}

// The classes run from best to worst, and their position in this order is the number a
// JointClassChoice holds. Reordering a table would therefore change the meaning of every choice.
TEST(JointConditionRatings, PublishedClassesAndRatings) {
  // Bieniawski (1989), RMR89, guidelines for the classification of discontinuity conditions.
  struct Case {
    JointParameter parameter;
    const char* name;
    const char* descriptions[5];
    // Ratings never rise along a row but may repeat: infilling has 2 for two classes, so the class
    // cannot be recovered from its rating.
    int ratings[5];
  } cases[] = {
      {JointParameter::kPersistence, "persistence", {"< 1 m", "1-3 m", "3-10 m", "10-20 m", "> 20 m"}, {6, 4, 2, 1, 0}},
      {JointParameter::kAperture, "aperture", {"None", "< 0.1 mm", "0.1-1.0 mm", "1-5 mm", "> 5 mm"}, {6, 5, 4, 1, 0}},
      {JointParameter::kRoughness, "roughness", {"Very rough", "Rough", "Slightly rough", "Smooth", "Slickensided"},
       {6, 5, 3, 1, 0}},
      {JointParameter::kInfilling, "infilling",
       {"None", "Hard filling < 5 mm", "Hard filling > 5 mm", "Soft filling < 5 mm", "Soft filling > 5 mm"},
       {6, 4, 2, 2, 0}},
      {JointParameter::kWeathering, "weathering",
       {"Unweathered", "Slightly weathered", "Moderately weathered", "Highly weathered", "Decomposed"},
       {6, 5, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JointParameterTable& table = JointConditionTable(c.parameter);
    EXPECT_STREQ(table.name, c.name);
    // Checked before the loop, which reads five classes without looking at the count again.
    ASSERT_EQ(table.count, 5);
    for (int k = 0; k < 5; ++k) {
      EXPECT_STREQ(table.classes[k].description, c.descriptions[k]);
      EXPECT_EQ(table.classes[k].rating, c.ratings[k]);
    }
  }
}

// The numbers in a choice follow the order persistence, aperture, roughness, infilling,
// weathering. In the last case persistence class 2 rates 2, aperture 3 rates 1, roughness 3 rates
// 1, infilling 3 rates 2 and weathering 3 rates 1, together 7.
TEST(JointConditionRatings, GsiFromTheFiveClasses) {
  struct Case {
    JointClassChoice classes;
    double RQD;
    int jcond89;
    double GSI;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 100, 30, 95},  // the best class of each: 5 x 6
      {{4, 4, 4, 4, 4}, 100, 0, 50},   // the worst: all 0
      {{1, 2, 1, 1, 2}, 60, 20, 60},   // 4 + 4 + 5 + 4 + 3 = 20; 30 + 30
      {{2, 3, 3, 3, 3}, 25, 7, 23},    // 2 + 1 + 1 + 2 + 1 = 7; 10.5 + 12.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jcond89);
    QuantifiedGsiResult r;
    std::string error;
    ASSERT_TRUE(EstimateQuantifiedGsi(c.classes, c.RQD, r, error)) << error;
    EXPECT_TRUE(r.fromRatings);
    // The result keeps the classes beside their sum, as different choices can add up to the same
    // JCond89.
    EXPECT_EQ(r.rating.classes, c.classes);
    EXPECT_EQ(r.rating.jcond89, c.jcond89);
    EXPECT_EQ(r.jcond89, c.jcond89);
    EXPECT_EQ(r.GSI, c.GSI);
  }
}

// Valid classes are 0 to 4. The cases take the first number on either side and the largest 32-bit
// int, and each message names the parameter at fault. The last case has valid classes and is
// refused for its RQD.
TEST(JointConditionRatings, RefusedClasses) {
  struct Case {
    JointClassChoice classes;
    double RQD;
    const char* message;
  } cases[] = {
      {{0, 0, 5, 0, 0}, 50, "roughness: class 5 does not exist. Please choose a class from 0 to 4."},
      {{-1, 0, 0, 0, 0}, 50, "persistence: class -1 does not exist. Please choose a class from 0 to 4."},
      {{0, 0, 0, 0, 2147483647}, 50, "weathering: class 2147483647 does not exist. Please choose a class from 0 to 4."},
      {{0, 0, 0, 0, 0}, 101, "RQD: 101 is out of range. Please enter a number from 0 to 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    QuantifiedGsiResult r;
    std::string error;
    EXPECT_FALSE(EstimateQuantifiedGsi(c.classes, c.RQD, r, error));
    EXPECT_EQ(error, c.message);
    // Stays false even when the classes were valid and only the RQD was refused, so a failed call
    // never looks like a rated result.
    EXPECT_FALSE(r.fromRatings);
  }
}

}  // namespace
