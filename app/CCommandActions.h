// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command table's commands as QActions: one action per row, with its
// texts, icon, shortcut and check mark, run by the row's target. The targets are
// set as they change (the active view, the side bar, the main window...);
// UpdateStates() asks each action's target whether it is enabled and checked (no
// target: disabled and unchecked).
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

#include "commands/CommandTable.h"

class ICommandTarget;
class QAction;
class QMenu;
class QWidget;

class CCommandActions : public QObject {
  Q_OBJECT

 public:
  explicit CCommandActions(QObject* parent = nullptr);

  // The object that handles the commands of one kind of target; `lifetime` is
  // the QObject whose destruction ends it (nullptr: the caller removes it).
  void SetTarget(CommandTarget kind, ICommandTarget* target, QObject* lifetime = nullptr);
  ICommandTarget* Target(CommandTarget kind) const;

  // nullptr for an id without a row.
  QAction* Action(int id) const;
  // In the table's order.
  QList<QAction*> Actions() const { return ordered_; }
  // The row's menu text and tool tip followed by `name` ("&Undo GSI 55"); an
  // empty name gives the row's own texts back.
  void SetNamedTexts(int id, const QString& name);

  // The plot view's right-button menu; the caller owns it (parent).
  QMenu* CreateContextMenu(QWidget* parent);

 public slots:
  void UpdateStates();

 private:
  struct Slot {
    ICommandTarget* target = nullptr;
    QPointer<QObject> lifetime;
    bool guarded = false;
  };

  QAction* MakeAction(const CommandRow& row, const QString& text);
  void Run(int id);

  QHash<int, QAction*> actions_;
  QList<QAction*> ordered_;
  // Context-menu entries with texts of their own, by id.
  QHash<int, QAction*> contextActions_;
  std::array<Slot, 5> targets_{};
};
