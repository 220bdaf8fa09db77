// SPDX-License-Identifier: GPL-3.0-or-later
// The mi table's filtered view: which rows each filter finds and their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pick/RockTypeTable.h"

namespace {

// Checks which rows a RockTypeTable yields under a class and texture filter, and in what order.
// Names walks GetFiltered up from 0 until it returns false, so it relies on the table refusing the
// index just past the last match. SetFilter changes the table in place, and each filter case
// replaces the words set by the one before.
std::vector<std::string> Names(const RockTypeTable& table) {
  std::vector<std::string> names;
  int mi = 0, spread = 0;
  std::string name;
  for (int k = 0; table.GetFiltered(k, mi, spread, name); ++k) names.push_back(name);
  return names;
}

}  // namespace

TEST(RockTypeTable, UnfilteredIsSortedByName) {
  RockTypeTable table;
  ASSERT_EQ(table.RowCount(), 42);
  ASSERT_EQ(table.FilteredCount(), 42);
  const std::vector<std::string> names = Names(table);
  EXPECT_EQ(names.front(), "Agglomerate");
  EXPECT_EQ(names.back(), "Tuff");
  // Strictly less, so this rules out duplicate names as well as wrong order.
  for (size_t k = 1; k < names.size(); ++k) EXPECT_LT(names[k - 1], names[k]);
  // A name that is the start of another comes first; blanks were restored.
  const auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(at("Breccia"), at("Breccias"));
  EXPECT_LT(at("Conglomerates"), at("Crystalline Limestone"));
  // Row follows the table's own order, not the sorted one: this row has index 2, though
  // Agglomerate, Breccia, Breccias and Conglomerates all sort before it.
  EXPECT_EQ(table.Row(2).name, "Crystalline Limestone");
  EXPECT_EQ(table.Row(7).texture, "coarse medium");
  EXPECT_EQ(table.Row(34).texture, "very f!ne");

  int mi = 0, spread = 0;
  std::string name;
  ASSERT_TRUE(table.GetFiltered(0, mi, spread, name));
  EXPECT_EQ(mi, 19);
  EXPECT_EQ(spread, 3);
  // With 42 rows the valid indexes are 0 to 41; the first one past each end must be refused.
  EXPECT_FALSE(table.GetFiltered(42, mi, spread, name));
  EXPECT_FALSE(table.GetFiltered(-1, mi, spread, name));
}

TEST(RockTypeTable, Filters) {
  struct Case {
    const char* rockClass;
    const char* texture;
    std::vector<std::string> names;  // empty: only the count is checked
    int count;
  };
  // An empty word leaves that side unfiltered, and two words must both match, whatever their case.
  // The class counts 17 + 15 + 10 make 42, so each row falls in one class. An unknown class finds
  // nothing.
  const Case cases[] = {
      {"", "Fine",
       {"Anhydrite", "Basalt", "Dacite", "Diabase", "Greywackes", "Micritic Limestones", "Phyllites", "Quartzites",
        "Siltstones", "Tuff"},
       10},
      {"", "Very Fine", {"Chalk", "Claystones", "Dolomites", "Marls", "Obsidian", "Peridotite", "Shales", "Slates"}, 8},
      {"Sedimentary", "Very Fine", {"Chalk", "Claystones", "Dolomites", "Marls", "Shales"}, 5},
      {"", "Coarse", {}, 12},
      {"", "Medium", {}, 15},
      {"Igneous", "", {}, 17},
      {"Sedimentary", "", {}, 15},
      {"Metamorphic", "", {}, 10},
      {"igneous", "COARSE", {"Agglomerate", "Gabbro", "Granite", "Granodiorite", "Norite", "Porhyries"}, 6},
      {"Volcanic", "", {}, 0},
  };
  RockTypeTable table;
  for (const Case& c : cases) {
    table.SetFilter(c.rockClass, c.texture);
    EXPECT_EQ(table.FilteredCount(), c.count) << c.rockClass << " / " << c.texture;
    if (!c.names.empty()) {
      EXPECT_EQ(Names(table), c.names) << c.rockClass << " / " << c.texture;
    }
  }
  // The coarse-medium rows are found by both words.
  for (const char* texture : {"Coarse", "Medium"}) {
    table.SetFilter("", texture);
    const std::vector<std::string> names = Names(table);
    for (const char* n : {"Granodiorite", "Norite", "Porhyries"})
      EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << texture << ": " << n;
  }
  // Clearing both words must bring back all rows, which shows that filtering hides rows and does
  // not remove them.
  table.SetFilter("", "");
  EXPECT_EQ(table.FilteredCount(), 42);
}
