// SPDX-License-Identifier: GPL-3.0-or-later
// The modulus-ratio table of Hoek and Diederichs (2006), Table 3.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "estimates/ModulusRatioTable.h"

namespace {

// Checks chosen rows against numbers typed here independently of the table. The choice covers each
// way a range is written: two bounds, one value, a value in parentheses and an open bound.
TEST(ModulusRatioTable, PublishedValues) {
  // Typed from the paper's table: ranges, single values, the estimates in
  // parentheses, the open "1000+" and the anisotropic marks.
  struct Case {
    const char* name;
    double low, high;
    // Gypsum and Greywackes both have the bounds 350 and 350 but read "(350)" and "350", so the
    // text depends on more than the two numbers.
    const char* text;
    bool anisotropic;
  } cases[] = {
      {"Sandstones", 200, 350, "200-350", false},   {"Shales", 150, 250, "150-250", true},
      {"Greywackes", 350, 350, "350", false},       {"Micritic limestones", 800, 1000, "800-1000", false},
      {"Gypsum", 350, 350, "(350)", false},         {"Chalk", 1000, 1000, "1000+", false},
      {"Marble", 700, 1000, "700-1000", false},     {"Schists", 250, 1100, "250-1100", true},
      {"Slates", 400, 600, "400-600", true},        {"Granite", 300, 550, "300-550", false},
      {"Porphyries", 400, 400, "(400)", false},     {"Basalt", 250, 450, "250-450", false},
      {"Tuff", 200, 400, "200-400", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModulusRatioEntry* entry = FindModulusRatio(c.name);
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->low, c.low);
    EXPECT_EQ(entry->high, c.high);
    EXPECT_EQ(ModulusRatioRangeText(*entry), c.text);
    EXPECT_EQ(entry->anisotropic, c.anisotropic);
  }
}

// Checks rules for the whole table, so a row that is added or edited is covered without a case of
// its own. The expected count must change along with the number of rows.
TEST(ModulusRatioTable, EveryRowIsWellFormed) {
  int count = 0;
  const ModulusRatioEntry* table = ModulusRatioTable(count);
  // The count is written by the call above through its reference argument and bounds the loop, so
  // a wrong one ends the test here.
  ASSERT_EQ(count, 41);
  const std::set<std::string> classes = {"Sedimentary", "Metamorphic", "Igneous"};
  const std::set<std::string> textures = {"Coarse", "Medium", "Fine", "Very fine"};
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    const ModulusRatioEntry& e = table[i];
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(classes.count(e.rockClass));
    EXPECT_TRUE(textures.count(e.texture));
    // insert reports false in second when the name is already in the set. Names must be unique
    // because the rows are looked up by name.
    EXPECT_TRUE(names.insert(e.name).second) << "twice";
    // The published ratios lie between 150 and 1100.
    EXPECT_GE(e.low, 150);
    EXPECT_LE(e.high, 1100);
    EXPECT_LE(e.low, e.high);
    // Reads as an implication: a row marked as open above, or on the next line as estimated, must
    // carry a single value, so low equals high.
    EXPECT_TRUE(!e.openAbove || e.low == e.high);
    EXPECT_TRUE(!e.estimated || e.low == e.high);
    const double mr = SuggestedModulusRatio(e);
    EXPECT_TRUE(mr >= e.low && mr <= e.high);
    // Compares addresses, so the lookup must return this very row of the table and not a copy or
    // an earlier match.
    EXPECT_EQ(FindModulusRatio(e.name), &e);
  }
  EXPECT_EQ(FindModulusRatio("Obsidian"), nullptr);  // in the mi table, not in this one
  // One letter short of Granite: a lookup that accepted a prefix would wrongly find it.
  EXPECT_EQ(FindModulusRatio("Granit"), nullptr);
  EXPECT_EQ(FindModulusRatio(""), nullptr);
}

TEST(ModulusRatioTable, SuggestedRatio) {
  // The upper case name must still match. The suggestion is (300 + 550)/2 = 425.
  EXPECT_EQ(SuggestedModulusRatio(*FindModulusRatio("GRANITE")), 425);      // middle of 300-550
  EXPECT_EQ(SuggestedModulusRatio(*FindModulusRatio("Breccias")), 290);     // middle of 230-350
  EXPECT_EQ(SuggestedModulusRatio(*FindModulusRatio("Greywackes")), 350);   // the single value
  EXPECT_EQ(SuggestedModulusRatio(*FindModulusRatio("chalk")), 1000);       // the bound of 1000+
}

}  // namespace
