// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command of the program in one table: its id, menu text, status-bar
// prompt, tool tip, icon, shortcut, whether it carries a check mark and which
// target handles it. The menus, the toolbar and the plot's context menu are
// lists of ids.
//
// Adding a command: one row here (and its id in CommandIds.h), its id in the
// lists where it shows, and its case in the target's ExecuteCommand,
// IsCommandEnabled and IsCommandChecked. No Qt.

#include <vector>

#include "commands/CommandIds.h"

enum class CommandTarget { kApplication, kMainWindow, kDocument, kView, kSideBar };

// The platform's standard key sequences the commands use.
enum class CommandShortcut { kNone, kNew, kOpen, kSave, kCopy, kPrint, kUndo, kRedo };

struct CommandRow {
  int id;
  const char* menuText;   // with the & of its mnemonic
  const char* statusTip;  // the status-bar prompt
  const char* toolTip;
  const char* icon;       // a resource path, or "" for none
  CommandShortcut shortcut;
  bool checkable;
  CommandTarget target;
};

// In the order of the menus.
const std::vector<CommandRow>& CommandRows();
// nullptr for an id without a row.
const CommandRow* FindCommand(int id);

// Marks in the id lists: a separator, and where the recent files go.
constexpr int kSeparator = 0;
constexpr int kRecentFilesPlace = ID_FILE_MRU_FIRST;

// One menu of the bar: its title and its commands in order, with the marks above.
struct MenuLayout {
  const char* title;
  std::vector<int> ids;
  bool windowList = false;  // the open windows follow the ids
};

// The menu bar while no document is open, and while one is.
const std::vector<MenuLayout>& DefaultMenus();
const std::vector<MenuLayout>& DocumentMenus();
const std::vector<int>& ToolBarIds();

// The plot view's right-button menu; text overrides the row's menu text when set.
struct ContextMenuEntry {
  int id;
  const char* text;
};
const std::vector<ContextMenuEntry>& ContextMenuEntries();
