// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCommandActions.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include "commands/ICommandTarget.h"
#include "resources/AppResources.h"

namespace {

// Turns the command table into QActions and keeps them in step with the objects that carry the
// commands out. The constructor makes one action per row, and a separate one for each context-menu
// entry that has a text of its own and a row. Triggering either kind goes through Run() with the
// row's id to the target set for the row's kind, after which UpdateStates() asks the targets
// again. Target() does the lookup for both, so a target whose lifetime object has gone counts as
// none. SetTarget() leaves the states as they are until the next UpdateStates().
QKeySequence::StandardKey StandardKeyOf(CommandShortcut shortcut) {
  switch (shortcut) {
    case CommandShortcut::kNew: return QKeySequence::New;
    case CommandShortcut::kOpen: return QKeySequence::Open;
    case CommandShortcut::kSave: return QKeySequence::Save;
    case CommandShortcut::kCopy: return QKeySequence::Copy;
    case CommandShortcut::kPrint: return QKeySequence::Print;
    case CommandShortcut::kUndo: return QKeySequence::Undo;
    case CommandShortcut::kRedo: return QKeySequence::Redo;
    default: return QKeySequence::UnknownKey;
  }
}

}  // namespace

CCommandActions::CCommandActions(QObject* parent) : QObject(parent) {
  InitAppResources();
  for (const CommandRow& row : CommandRows()) {
    QAction* action = MakeAction(row, tr(row.menuText));
    if (row.shortcut != CommandShortcut::kNone) action->setShortcut(StandardKeyOf(row.shortcut));
    // Redo shows Ctrl+Shift+Z wherever the platform also knows another key for it,
    // and takes both.
    if (row.shortcut == CommandShortcut::kRedo) {
      QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
      const QKeySequence shiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
      // Taken out before it is put in front, so the key occurs once even where the platform lists
      // it already. The first key of the list is the one a menu shows.
      keys.removeAll(shiftZ);
      keys.prepend(shiftZ);
      action->setShortcuts(keys);
    }
    actions_.insert(row.id, action);
    ordered_.append(action);
  }
  for (const ContextMenuEntry& entry : ContextMenuEntries()) {
    const CommandRow* row = FindCommand(entry.id);
    // These actions get no shortcut: a second action with the same key in one window would make
    // the key ambiguous to Qt.
    if (entry.text && row) contextActions_.insert(entry.id, MakeAction(*row, tr(entry.text)));
  }
  UpdateStates();
}

QAction* CCommandActions::MakeAction(const CommandRow& row, const QString& text) {
  const QString icon = QString::fromLatin1(row.icon);
  auto* action = new QAction(icon.isEmpty() ? QIcon() : QIcon(icon), text, this);
  action->setData(row.id);
  action->setStatusTip(tr(row.statusTip));
  action->setToolTip(tr(row.toolTip));
  action->setCheckable(row.checkable);
  const int id = row.id;
  // Connected to triggered, not toggled: setChecked() in UpdateStates() emits only toggled, so
  // setting a check mark there does not run the command again.
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  return action;
}

void CCommandActions::SetTarget(CommandTarget kind, ICommandTarget* target, QObject* lifetime) {
  // The kind's value is the index, unchecked, into five slots; a kind valued 5 or more needs a
  // larger array.
  Slot& slot = targets_[static_cast<std::size_t>(kind)];
  slot.target = target;
  slot.lifetime = lifetime;
  // A null lifetime pointer alone could mean either that none was given or that the object was
  // destroyed; this flag tells the two apart.
  slot.guarded = lifetime != nullptr;
}

ICommandTarget* CCommandActions::Target(CommandTarget kind) const {
  const Slot& slot = targets_[static_cast<std::size_t>(kind)];
  // A target whose object has gone is no target.
  if (slot.guarded && !slot.lifetime) return nullptr;
  return slot.target;
}

QAction* CCommandActions::Action(int id) const { return actions_.value(id, nullptr); }

void CCommandActions::SetNamedTexts(int id, const QString& name) {
  const CommandRow* row = FindCommand(id);
  QAction* action = Action(id);
  if (!row || !action) return;
  if (name.isEmpty()) {
    action->setText(tr(row->menuText));
    action->setToolTip(tr(row->toolTip));
    return;
  }
  // An ampersand of the name is shown, not taken for a mnemonic.
  QString shown = name;
  shown.replace(QLatin1Char('&'), QLatin1String("&&"));
  // Built from the row's text each time, so a new name replaces the last one instead of following
  // it. A name "A&B" goes into the menu text as "A&&B" and into the tool tip unchanged.
  action->setText(tr(row->menuText) + QLatin1Char(' ') + shown);
  action->setToolTip(tr(row->toolTip) + QLatin1Char(' ') + name);
}

void CCommandActions::Run(int id) {
  const CommandRow* row = FindCommand(id);
  if (ICommandTarget* target = row ? Target(row->target) : nullptr) target->ExecuteCommand(id);
  // A check mark toggles on its own when clicked: set it back from the target.
  UpdateStates();
}

void CCommandActions::UpdateStates() {
  const auto update = [this](int id, QAction* action) {
    const CommandRow* row = FindCommand(id);
    const ICommandTarget* target = row ? Target(row->target) : nullptr;
    action->setEnabled(target && target->IsCommandEnabled(id));
    if (action->isCheckable()) action->setChecked(target && target->IsCommandChecked(id));
  };
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) update(it.key(), it.value());
  for (auto it = contextActions_.cbegin(); it != contextActions_.cend(); ++it) update(it.key(), it.value());
}

QMenu* CCommandActions::CreateContextMenu(QWidget* parent) {
  UpdateStates();
  auto* menu = new QMenu(parent);
  // A separator only between two groups that both have a command.
  bool pendingSeparator = false;
  for (const ContextMenuEntry& entry : ContextMenuEntries()) {
    if (entry.id == kSeparator) {
      // Only noted here and drawn when the next command arrives: separator, A, separator,
      // separator, B, separator gives A, one line, B.
      pendingSeparator = !menu->actions().isEmpty();
    } else if (QAction* action = entry.text ? contextActions_.value(entry.id) : Action(entry.id)) {
      if (pendingSeparator) menu->addSeparator();
      pendingSeparator = false;
      // The menu does not take ownership, so the shared actions outlive it.
      menu->addAction(action);
    }
  }
  return menu;
}
