// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What handles commands: the application, the main window, the active document,
// the active plot view or the side bar. The command actions ask the row's target
// whether a command is enabled or checked, and hand it the command to run.

class ICommandTarget {
 public:
  virtual ~ICommandTarget() = default;
  // False when the target does not run the command (now).
  virtual bool ExecuteCommand(int id) = 0;
  virtual bool IsCommandEnabled(int id) const = 0;
  virtual bool IsCommandChecked(int id) const = 0;
};
