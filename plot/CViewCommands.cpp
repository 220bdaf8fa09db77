/*
 * Builds the QActions for the plot commands and routes a click on one through Run to whichever
 * view is the current target. Run hands the id to the view's ExecuteCommand, then UpdateStates
 * reads the enabled and checked states back, so the marks follow the view rather than the click.
 * SetTarget moves the signal connections when the view changes, and the view's commandStateChanged
 * signal also leads to UpdateStates. The right-button menu reuses the same actions, except for one
 * sampler entry with its own wording.
 */
#include "plot/CViewCommands.h"

#include "commands/CommandIds.h"
#include "plot/CTessaraView.h"
#include "plot/PlotResources.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

CViewCommands::CViewCommands(QObject* parent) : QObject(parent) {
  InitPlotResources();
  // Status tips and tool tips are the two halves of each command's prompt.
  Add(ID_PLOT_PRINCIPAL, "&Principal Stress Plot", "Plot major principal stress versus minor principal stress",
      "Principal Stress Plot", "plot-principal", true);
  Add(ID_PLOT_NORMAL_SHEAR, "&Normal vs Shear Stress", "Plot normal stress versus shear stress",
      "Normal vs. Shear Stress", "plot-shear", true);
  Add(ID_PLOT_BOTH, "Plot &Both", "Plot both a principal stress and shear-normal plot", "Plot Both", "plot-both",
      true);
  Add(ID_MOHR_COULOMB, "&Mohr-Coulomb Envelope", "Plot Mohr-Coulomb strength envelope",
      "Overlay Mohr-Coulomb Envelope", "mohr-coulomb", true);
  Add(ID_STRESS_SAMPLER, "&Stress Sampler", "Interactively sample the plots", "Stress Sampler", "stress-sampler",
      true);
  Add(ID_INSTANTANEOUS_SAMPLER, "&Instantaneous MC Sampler",
      "Interactively determine the instaneous Mohr-Coulomb parameters", "Instantaneous MC Sampler",
      "instantaneous-sampler", true);
  Add(ID_ZOOM_EXTENTS, "&Zoom Extents",
      "Zoom to the extents of all possible failure envelopes for the current sigci", "Zoom Extents", "zoom-extents",
      false);
  Add(ID_ZOOM_SURFACE, "Zoom Sur&face", "Zoom to the extents of the current failure surface", "Zoom Surface",
      "zoom-surface", false);
  Add(ID_ZOOM_IN, "Zoom &In", "Zoom in to 95% of the original area", "Zoom In", "zoom-in", false);
  Add(ID_ZOOM_OUT, "Zoom &Out", "Zoom out to 105% of the original area", "Zoom Out", "zoom-out", false);
  Add(ID_LOCK_AXES, "&Lock Axes", "Fixes the current settings (range, etc) of the axes", "Lock Axes", "lock-axes",
      true);
  Add(ID_COPY_DATA, "Copy &Data", "Copy the contents of the controls in the sidebar to the clipboard", "Copy Data",
      "copy-data", false);
  // Toolbar only.
  Add(ID_EXCEL, "Excel", "Export Data to Excel and create plots of the data", "Excel", "excel", false);

  // The Add call for this id must come first, because value() gives null for an id not yet in the
  // map.
  QAction* main = m_actions.value(ID_INSTANTANEOUS_SAMPLER);
  m_contextInstantaneous = new QAction(main->icon(), tr("&Instantaneous Sampler"), this);
  // A second action with an id already in m_actions. The map holds one action per id, so this one
  // stays outside it and UpdateStates sets it separately.
  m_contextInstantaneous->setData(ID_INSTANTANEOUS_SAMPLER);
  m_contextInstantaneous->setCheckable(true);
  m_contextInstantaneous->setStatusTip(main->statusTip());
  connect(m_contextInstantaneous, &QAction::triggered, this, [this] { Run(ID_INSTANTANEOUS_SAMPLER); });
  // Has to follow the creation of m_contextInstantaneous, which UpdateStates uses without a null
  // check.
  UpdateStates();
}

QAction* CViewCommands::Add(int id, const char* text, const char* statusTip, const char* toolTip, const char* icon,
                            bool checkable) {
  auto* action = new QAction(QIcon(QStringLiteral(":/plot/icons/%1.svg").arg(QLatin1String(icon))), tr(text), this);
  action->setData(id);
  action->setStatusTip(tr(statusTip));
  action->setToolTip(tr(toolTip));
  action->setCheckable(checkable);
  // Connected to triggered, not toggled: setChecked() in UpdateStates emits toggled only, so
  // refreshing a check mark never runs a command.
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  // The map iterates in id order, so the list is kept beside it to preserve the order of the Add
  // calls for Actions().
  m_actions.insert(id, action);
  m_ordered.append(action);
  return action;
}

QAction* CViewCommands::Action(int id) const { return m_actions.value(id, nullptr); }

void CViewCommands::SetTarget(CTessaraView* view) {
  // Without this, the destruction of a former view would still clear the target that replaced it.
  for (const QMetaObject::Connection& c : m_connections) disconnect(c);
  m_connections.clear();
  m_target = view;
  if (view) {
    m_connections << connect(view, &CTessaraView::commandStateChanged, this, &CViewCommands::UpdateStates);
    m_connections << connect(view, &QWidget::customContextMenuRequested, this, &CViewCommands::ShowContextMenu);
    m_connections << connect(view, &QObject::destroyed, this, [this] {
      // destroyed comes from the QObject destructor, when the CTessaraView part is already gone,
      // so the target must be null before UpdateStates would query it.
      m_target = nullptr;
      UpdateStates();
    });
  }
  UpdateStates();
}

void CViewCommands::Run(int id) {
  if (m_target) m_target->ExecuteCommand(id);
  // A check mark toggles on its own when clicked: set it back from the view.
  UpdateStates();
}

void CViewCommands::UpdateStates() {
  CTessaraView* view = m_target.data();
  for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
    QAction* action = it.value();
    action->setEnabled(view && view->IsCommandEnabled(it.key()));
    if (action->isCheckable()) action->setChecked(view && view->IsCommandChecked(it.key()));
  }
  m_contextInstantaneous->setEnabled(view && view->IsCommandEnabled(ID_INSTANTANEOUS_SAMPLER));
  m_contextInstantaneous->setChecked(view && view->IsCommandChecked(ID_INSTANTANEOUS_SAMPLER));
}

QMenu* CViewCommands::CreateContextMenu(QWidget* parent) {
  UpdateStates();
  // The menu only refers to the actions; they remain children of this object and survive the
  // menu's deletion.
  auto* menu = new QMenu(parent);
  menu->addAction(Action(ID_PLOT_PRINCIPAL));
  menu->addAction(Action(ID_PLOT_NORMAL_SHEAR));
  menu->addAction(Action(ID_PLOT_BOTH));
  menu->addSeparator();
  menu->addAction(Action(ID_MOHR_COULOMB));
  menu->addSeparator();
  menu->addAction(Action(ID_STRESS_SAMPLER));
  menu->addAction(m_contextInstantaneous);
  return menu;
}

void CViewCommands::ShowContextMenu(const QPoint& pos) {
  CTessaraView* view = m_target.data();
  if (!view) return;
  QMenu* menu = CreateContextMenu(view);
  // popup() returns at once, so the menu must outlive this call; it deletes itself when closed
  // instead of piling up under the view.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(view->mapToGlobal(pos));
}
