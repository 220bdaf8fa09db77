#pragma once
// The plot view's commands as QActions, built in one place: id (in data()), menu
// text, status tip, tool tip and icon. The main window owns one set, puts the
// actions into its menus and toolbar and points it at the active view; the
// actions run on that view, and UpdateStates() sets every check mark and enabled
// state from it (no view: all disabled).
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class CTessaraView;
class QAction;
class QMenu;
class QWidget;

class CViewCommands : public QObject {
  Q_OBJECT

 public:
  explicit CViewCommands(QObject* parent = nullptr);

  // The view the actions work on; nullptr when no view is active. The target's
  // right-button menu is the context menu below.
  void SetTarget(CTessaraView* view);
  CTessaraView* Target() const { return m_target; }

  // nullptr for an id without an action here.
  QAction* Action(int id) const;
  // In menu order: plot modes, overlay, samplers, zoom, lock, data.
  QList<QAction*> Actions() const { return m_ordered; }

  // The view's right-button menu; the caller owns it (parent).
  QMenu* CreateContextMenu(QWidget* parent);

 public slots:
  void UpdateStates();

 private:
  QAction* Add(int id, const char* text, const char* statusTip, const char* toolTip, const char* icon,
               bool checkable);
  void Run(int id);
  void ShowContextMenu(const QPoint& pos);

  QMap<int, QAction*> m_actions;
  QList<QAction*> m_ordered;
  // The context menu names the instantaneous sampler differently.
  QAction* m_contextInstantaneous = nullptr;
  QPointer<CTessaraView> m_target;
  QList<QMetaObject::Connection> m_connections;
};
