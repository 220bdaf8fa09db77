// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the command table and its lists keep: every command has one row with
// its texts, every listed id has a row, every row is listed somewhere, the
// toolbar's buttons have icons and no list has an empty group.
#include "commands/CommandTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every id list: the toolbar, each menu of both menu bars, the context menu.
std::vector<std::vector<int>> Lists() {
  std::vector<std::vector<int>> lists = {ToolBarIds()};
  for (const std::vector<MenuLayout>* bar : {&DefaultMenus(), &DocumentMenus()})
    for (const MenuLayout& menu : *bar) lists.push_back(menu.ids);
  std::vector<int> context;
  for (const ContextMenuEntry& entry : ContextMenuEntries()) context.push_back(entry.id);
  lists.push_back(context);
  return lists;
}

bool IsMark(int id) { return id == kSeparator || id == kRecentFilesPlace; }

TEST(CommandTable, EveryCommandHasOneRowWithItsTexts) {
  std::set<int> seen;
  for (const CommandRow& row : CommandRows()) {
    EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    EXPECT_FALSE(IsMark(row.id)) << row.id;
    EXPECT_EQ(FindCommand(row.id), &row);
    EXPECT_FALSE(std::string(row.menuText).empty()) << row.id;
    EXPECT_FALSE(std::string(row.statusTip).empty()) << row.id;
    EXPECT_FALSE(std::string(row.toolTip).empty()) << row.id;
    EXPECT_NE(row.icon, nullptr) << row.id;
  }
  EXPECT_EQ(FindCommand(12345), nullptr);
}

TEST(CommandTable, ListedIdsHaveRowsAndEveryRowIsListed) {
  std::set<int> listed;
  for (const std::vector<int>& list : Lists())
    for (int id : list) {
      if (IsMark(id)) continue;
      EXPECT_NE(FindCommand(id), nullptr) << id;
      listed.insert(id);
    }
  for (const CommandRow& row : CommandRows()) EXPECT_EQ(listed.count(row.id), 1u) << row.id;
}

TEST(CommandTable, ToolBarButtonsHaveIcons) {
  for (int id : ToolBarIds()) {
    if (IsMark(id)) continue;
    EXPECT_FALSE(std::string(FindCommand(id)->icon).empty()) << id;
  }
}

// No list starts or ends with a separator or has two in a row, and no command
// shows twice in one list.
TEST(CommandTable, ListsHaveNoEmptyGroupsOrRepeats) {
  for (const std::vector<int>& list : Lists()) {
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.front(), kSeparator);
    EXPECT_NE(list.back(), kSeparator);
    std::set<int> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == kSeparator) {
        if (i > 0) {
          EXPECT_NE(list[i - 1], kSeparator) << i;
        }
        continue;
      }
      EXPECT_TRUE(seen.insert(list[i]).second) << list[i];
    }
  }
}

}  // namespace
