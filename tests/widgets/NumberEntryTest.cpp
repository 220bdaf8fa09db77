// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed into dialog fields: the C text-to-integer rule, the whole-text
// number with its range, and the message that names the field and its range.
#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <cmath>
#include <limits>

#include "widgets/NumberEntry.h"


// Leading white space and one sign are skipped, then digits are read up to the first other
// character. The flag tells a typed 0 from a text without digits, since both return 0.
TEST(LeadingInteger, FollowsTheCRule) {
  struct Case {
    const char* text;
    int value;
    bool digits;
  };
  // "12.9" stops at the point and gives 12. In " + 5" the blank after the sign ends the number
  // before any digit. Values too large for an int stick at INT_MAX or INT_MIN instead of wrapping.
  const Case cases[] = {
      {"55", 55, true},         {"  42abc", 42, true},       {"\t\n+7", 7, true},
      {"-3", -3, true},         {"12.9", 12, true},          {"1 2", 1, true},
      {"abc", 0, false},        {"", 0, false},              {"-", 0, false},
      {" + 5", 0, false},       {"0", 0, true},              {"99999999999999999999", INT_MAX, true},
      {"-99999999999999999999", INT_MIN, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so the check fails if the function doesn't
    // write it.
    bool digits = !c.digits;
    EXPECT_EQ(LeadingInteger(QString::fromLatin1(c.text), &digits), c.value) << c.text;
    EXPECT_EQ(digits, c.digits) << c.text;
  }
  // Characters outside Latin-1 are no digits.
  EXPECT_EQ(LeadingInteger(QString::fromUtf8("\u0663")), 0);
}

TEST(TruncateToInt, TowardZeroAndSafeForAnyValue) {
  EXPECT_EQ(TruncateToInt(37.8), 37);
  EXPECT_EQ(TruncateToInt(12.7), 12);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  // Converting a double outside the int range is undefined in C++, so such values, infinity
  // included, must be caught before the cast. NaN has no nearest limit and becomes 0.
  EXPECT_EQ(TruncateToInt(1e300), INT_MAX);
  EXPECT_EQ(TruncateToInt(-1e300), INT_MIN);
  EXPECT_EQ(TruncateToInt(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

TEST(ReadEntryNumber, AcceptsTheRangeAndNamesTheFieldOtherwise) {
  const InputRange& d = RangeOf(InputField::kD);
  double value = -1;
  QString message;
  // Blanks around the number are accepted, and the upper limit of 1 belongs to the range.
  EXPECT_TRUE(ReadEntryNumber("Disturbance Factor", " 0.35 ", d, value, message));
  EXPECT_EQ(value, 0.35);
  EXPECT_TRUE(message.isEmpty());
  EXPECT_TRUE(ReadEntryNumber("Disturbance Factor", "1", d, value, message));
  EXPECT_EQ(value, 1);

  struct Case {
    const char* text;
    const char* message;
  };
  // Text that doesn't parse as a whole is quoted in the message. "nan" and "inf" do parse, so they
  // are refused by the range check and appear without quotes.
  const Case cases[] = {
      {"1.5", "Disturbance Factor: 1.5 is out of range.\nPlease enter a number from 0 to 1."},
      {"-0.1", "Disturbance Factor: -0.1 is out of range.\nPlease enter a number from 0 to 1."},
      {"abc", "Disturbance Factor: \"abc\" is not a number.\nPlease enter a number from 0 to 1."},
      {"", "Disturbance Factor: \"\" is not a number.\nPlease enter a number from 0 to 1."},
      {"0.5x", "Disturbance Factor: \"0.5x\" is not a number.\nPlease enter a number from 0 to 1."},
      {"nan", "Disturbance Factor: nan is out of range.\nPlease enter a number from 0 to 1."},
      {"inf", "Disturbance Factor: inf is out of range.\nPlease enter a number from 0 to 1."},
  };
  for (const Case& c : cases) {
    // A marker outside the range, which shows whether a refused text overwrote the value.
    value = 7;
    EXPECT_FALSE(ReadEntryNumber("Disturbance Factor", c.text, d, value, message)) << c.text;
    EXPECT_EQ(message.toStdString(), c.message);
    EXPECT_EQ(value, 7) << "a refused text leaves the value alone";
  }

  // The limits appear in the message as these two strings, not as formatted doubles.
  const InputRange table{0, 1e308, false, "0", "1e308"};
  EXPECT_FALSE(ReadEntryNumber("sigci", "-5", table, value, message));
  EXPECT_EQ(message.toStdString(), "sigci: -5 is out of range.\nPlease enter a number from 0 to 1e308.");
  EXPECT_FALSE(ReadEntryNumber("sigci", "-5", RangeOf(InputField::kSigci), value, message));
  // A range without an upper limit to name gets the "at least" wording instead of "from ... to".
  EXPECT_EQ(message.toStdString(), "sigci: -5 is out of range.\nPlease enter a number of at least 1e-7.");
  // Texts outside Latin-1 are no numbers, and keep their characters in the message.
  EXPECT_FALSE(ReadEntryNumber("GSI", QString::fromUtf8("5\u00B0"), RangeOf(InputField::kGSI), value, message));
  EXPECT_EQ(message.toStdString(), "GSI: \"5\u00B0\" is not a number.\nPlease enter a number from 5 to 100.");
}
