// The command table and its lists: every command once, every listed command
// with a row, the later commands in their places.
#include "commands/CommandTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Joins the ids of the toolbar, both menu bars and the context menu, in that order. Nothing is
// filtered or made unique: an id in two lists appears twice, and placeholders such as kSeparator
// stay in, so callers skip them.
std::vector<int> ListedIds() {
  std::vector<int> ids = ToolBarIds();
  for (const std::vector<MenuLayout>* bar : {&DefaultMenus(), &DocumentMenus()})
    for (const MenuLayout& menu : *bar) ids.insert(ids.end(), menu.ids.begin(), menu.ids.end());
  for (const ContextMenuEntry& entry : ContextMenuEntries()) ids.push_back(entry.id);
  return ids;
}

TEST(CommandTable, EveryIdHasOneRowWithItsTexts) {
  std::set<int> seen;
  for (const CommandRow& row : CommandRows()) {
    // insert() reports false in second when the id is already in the set, so the second row with a
    // repeated id fails here.
    EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    // Compares addresses, not contents: the lookup has to return the table's own row, and
    // CommandRows() the same storage on each call.
    EXPECT_EQ(FindCommand(row.id), &row);
    EXPECT_FALSE(std::string(row.menuText).empty()) << row.id;
    EXPECT_FALSE(std::string(row.statusTip).empty()) << row.id;
    EXPECT_FALSE(std::string(row.toolTip).empty()) << row.id;
  }
  EXPECT_EQ(FindCommand(12345), nullptr);
}

TEST(CommandTable, ListsNameCommandsWithRows) {
  for (int id : ListedIds()) {
    // These two ids mark positions in a list and are skipped before the lookup.
    if (id == kSeparator || id == kRecentFilesPlace) continue;
    EXPECT_NE(FindCommand(id), nullptr) << id;
  }
  // The toolbar's built buttons all have icons.
  for (int id : ToolBarIds()) {
    // The separator test comes first so that its lookup result is not dereferenced.
    if (id == kSeparator || !FindCommand(id)->built) continue;
    EXPECT_FALSE(std::string(FindCommand(id)->icon).empty()) << id;
  }
}

// Commands of later work keep their rows and their places in the lists; the
// builders leave them out while they are not built.
TEST(CommandTable, LaterCommandsHaveRowsAndPlaces) {
  const int later[] = {ID_EXCEL,          ID_EDIT_COPY,       ID_EXPORT_IMAGE, ID_FILE_PRINT,
                       ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP, ID_DISPLAY_OPTIONS, ID_GRAYSCALE,
                       ID_USE_LAB_DATA};
  const std::vector<int> listed = ListedIds();
  for (int id : later) {
    const CommandRow* row = FindCommand(id);
    // ASSERT ends the test at a missing row; ID_EXCEL and ID_GRAYSCALE are both in later, so the
    // dereferences after the loop are reached only with their rows found.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_GE(std::count(listed.begin(), listed.end(), id), 1) << id;
  }
  const CommandRow* excel = FindCommand(ID_EXCEL);
  // STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
  EXPECT_STREQ(excel->statusTip, "Export Data to Excel and create plots of the data");
  EXPECT_STREQ(excel->toolTip, "Excel");
  EXPECT_EQ(excel->target, CommandTarget::kView);
  EXPECT_EQ(FindCommand(ID_GRAYSCALE)->target, CommandTarget::kApplication);
  EXPECT_TRUE(FindCommand(ID_GRAYSCALE)->checkable);
}

TEST(CommandTable, TargetsOfTheBuiltCommands) {
  EXPECT_EQ(FindCommand(ID_FILE_NEW)->target, CommandTarget::kApplication);
  EXPECT_EQ(FindCommand(ID_FILE_SAVE)->target, CommandTarget::kDocument);
  EXPECT_EQ(FindCommand(ID_PROJECT_SETTINGS)->target, CommandTarget::kDocument);
  EXPECT_EQ(FindCommand(ID_SIDE_BAR)->target, CommandTarget::kMainWindow);
  EXPECT_EQ(FindCommand(ID_COMPUTE)->target, CommandTarget::kSideBar);
  EXPECT_EQ(FindCommand(ID_ZOOM_IN)->target, CommandTarget::kView);
  EXPECT_EQ(FindCommand(ID_COPY_DATA)->target, CommandTarget::kView);
}

}  // namespace
