#include "app/CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

#include "resources/AppResources.h"
#include "app/CAboutDialog.h"
#include "app/CChildFrame.h"
#include "app/CHelpLauncher.h"
#include "app/CMdiLayout.h"
#include "app/COpenDocument.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CRecentFileList.h"
#include "widgets/CUserMessages.h"
#include "commands/CommandIds.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "plot/CTessaraView.h"
#include "plot/CViewCommands.h"
#include "plot/TitleText.h"
#include "sidebar/CDockForm.h"

namespace {

const QString kAppTitle = QStringLiteral("Quarzel");
// New documents are named after the document type and numbered, as the platform does.
const QString kUntitledBase = QStringLiteral("Quarzel");
const QString kExtension = QStringLiteral(".qzl");
// The application's own key: the window state and the recent-file list live here.
const QString kAppKeyPath = QStringLiteral("Software\\Brenvik\\Quarzel 1.0");

QIcon CommandIcon(const QString& name) {
  return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QString DefaultChooser(bool save, QWidget* parent, const QString& caption, const QString& where,
                       const QString& filter) {
  return save ? QFileDialog::getSaveFileName(parent, caption, where, filter)
              : QFileDialog::getOpenFileName(parent, caption, where, filter);
}

}  // namespace

CMainFrame::CMainFrame(DisplaySettings* settings, IUnitsStore* unitsStore, const CRegistryKey& store,
                       QWidget* parent)
    : QMainWindow(parent), settings_(settings), unitsStore_(unitsStore), store_(store) {
  InitAppResources();
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowTitle(kAppTitle);
  setWindowIcon(QIcon(QStringLiteral(":/icons/quarzel.svg")));
  setAcceptDrops(true);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

  openChooser_ = [](QWidget* p, const QString& c, const QString& w, const QString& f) {
    return DefaultChooser(false, p, c, w, f);
  };
  saveChooser_ = [](QWidget* p, const QString& c, const QString& w, const QString& f) {
    return DefaultChooser(true, p, c, w, f);
  };
  runDialog_ = [](QDialog& dialog) { return dialog.exec(); };

  recentFiles_ = new CRecentFileList(this);
  {
    CRegistryKey key = store_;
    key.Open(kAppKeyPath, false);
    if (const auto settingsStore = key.OpenSettings()) recentFiles_->Load(*settingsStore);
  }
  connect(recentFiles_, &CRecentFileList::openRequested, this, [this](const QString& path) { OpenDocumentFile(path); });

  viewCommands_ = new CViewCommands(this);
  createActions();
  createSideBar();
  createMenus();
  createToolBar();
  createStatusBar();

  CRegistryKey key = store_;
  if (key.Open(kAppKeyPath, false))
    if (const auto settingsStore = key.OpenSettings())
      restoreState(settingsStore->value(QString::fromLatin1(kBarStateName)).toByteArray());

  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  // The base classes destroy the children after this body, when this is no longer a
  // CMainFrame: nothing may call back into it then. Close the windows (those already
  // closed but not yet deleted too) while the side bar they are attached to exists.
  destroying_ = true;
  disconnect(mdiArea_, nullptr, this, nullptr);
  disconnect(sideBar_, nullptr, this, nullptr);
  disconnect(dockForm_, nullptr, this, nullptr);
  const QList<CChildFrame*> frames = mdiArea_->findChildren<CChildFrame*>();
  for (CChildFrame* frame : frames) delete frame;
}

// ---------------------------------------------------------------------------
// Commands

QAction* CMainFrame::addCommand(int id, const QString& text, const QString& prompt, const QString& toolTip,
                                const QString& icon, void (CMainFrame::*handler)()) {
  auto* action = new QAction(CommandIcon(icon), text, this);
  action->setData(id);
  action->setStatusTip(prompt);
  action->setToolTip(toolTip);
  if (handler) connect(action, &QAction::triggered, this, handler);
  actions_.insert(id, action);
  return action;
}

void CMainFrame::createActions() {
  struct Command {
    int id;
    const char* text;
    const char* prompt;
    const char* toolTip;
    const char* icon;
    QKeySequence::StandardKey key;
    void (CMainFrame::*handler)();
  };
  const QKeySequence::StandardKey none = QKeySequence::UnknownKey;
  const Command commands[] = {
      {ID_FILE_NEW, "&New", "Create a new document", "New", "new", QKeySequence::New, &CMainFrame::onFileNew},
      {ID_FILE_OPEN, "&Open...", "Open an existing document", "Open", "open", QKeySequence::Open,
       &CMainFrame::onFileOpen},
      {ID_FILE_CLOSE, "&Close", "Close the active document", "Close", "", none, &CMainFrame::onFileClose},
      {ID_FILE_SAVE, "&Save", "Save the active document", "Save", "save", QKeySequence::Save,
       &CMainFrame::onFileSave},
      {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name", "Save As", "", none,
       &CMainFrame::onFileSaveAs},
      // Documents never ask to be saved, so the prompt does not promise it.
      {ID_APP_EXIT, "E&xit", "Quit the application", "Exit", "", none, nullptr},
      {ID_SIDE_BAR, "&Side Bar", "Show the data input sidebar", "Show/Hide Side Bar", "side-bar", none,
       &CMainFrame::onSideBar},
      {ID_PROJECT_SETTINGS, "Pr&oject Settings...", "Modify the Project Settings", "Project Settings",
       "project-settings", none, &CMainFrame::onProjectSettings},
      {ID_COMPUTE, "&Compute", "Compute failure envelope and display", "Compute Failure Envelope", "compute", none,
       &CMainFrame::onCompute},
      {ID_WINDOW_NEW, "&New Window", "Open another window for the active document", "New Window", "new-window",
       none, &CMainFrame::onWindowNew},
      {ID_WINDOW_CASCADE, "&Cascade", "Arrange windows so they overlap", "Cascade Windows", "cascade", none,
       &CMainFrame::onWindowCascade},
      {ID_WINDOW_TILE_HORZ, "Tile &Horizontally", "Arrange windows as non-overlapping tiles", "Tile Horizontally",
       "tile-horizontal", none, &CMainFrame::onWindowTileHorizontally},
      {ID_WINDOW_TILE_VERT, "Tile &Vertically", "Arrange windows as non-overlapping tiles", "Tile Vertically",
       "tile-vertical", none, &CMainFrame::onWindowTileVertically},
      {ID_HELP_USERS_GUIDE, "Quarzel User's Guide", "Quarzel User's Guide", "Quarzel User's Guide", "help-guide",
       none, &CMainFrame::onHelpUsersGuide},
      {ID_HELP_HOEK_BROWN_2002, "Hoek-Brown Criterion 2002", "Hoek-Brown Failure Criterion - 2002 Edition",
       "Hoek-Brown Criterion 2002", "help-hb2002", none, &CMainFrame::onHelpHoekBrown2002},
      {ID_HELP_HISTORY, "Hoek-Brown History", "History of the Hoek-Brown Failure Criterion", "Hoek-Brown History",
       "help-history", none, &CMainFrame::onHelpHistory},
      {ID_APP_ABOUT, "&About Quarzel...", "Display program information, version number and copyright", "About",
       "about", none, &CMainFrame::onAbout},
  };
  for (const Command& c : commands) {
    QAction* action = addCommand(c.id, tr(c.text), tr(c.prompt), tr(c.toolTip), QString::fromLatin1(c.icon), c.handler);
    if (c.key != none) action->setShortcut(c.key);
  }
  connect(actions_.value(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close);
  actions_.value(ID_SIDE_BAR)->setCheckable(true);

  // The view's commands come built from the view layer; the shell only finds them by id.
  // The spreadsheet export is not offered yet.
  for (QAction* action : viewCommands_->Actions()) {
    const int id = action->data().toInt();
    if (id != 0 && id != ID_EXCEL) actions_.insert(id, action);
  }

  // Ctrl+F6 steps through the windows, as in other multiple-document programs.
  auto* next = new QAction(tr("Next Window"), this);
  next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  next->setShortcutContext(Qt::WindowShortcut);
  connect(next, &QAction::triggered, mdiArea_, &QMdiArea::activateNextSubWindow);
  addAction(next);
}

QAction* CMainFrame::action(int id) const { return actions_.value(id, nullptr); }

void CMainFrame::addToMenu(QMenu* menu, std::initializer_list<int> ids) {
  for (int id : ids) {
    if (id == 0) {
      menu->addSeparator();
    } else if (QAction* a = action(id)) {
      menu->addAction(a);
    }
  }
}

void CMainFrame::createMenus() {
  QMenuBar* bar = menuBar();
  auto makeMenu = [this, bar](const QString& title, QList<QMenu*>& set) {
    QMenu* menu = bar->addMenu(title);
    menu->setSeparatorsCollapsible(true);
    menu->setToolTipsVisible(false);
    set.append(menu);
    return menu;
  };

  // The default menu, while no document is open.
  QMenu* file0 = makeMenu(tr("&File"), defaultMenus_);
  addToMenu(file0, {ID_FILE_NEW, ID_FILE_OPEN, 0});
  file0->addActions(recentFiles_->Actions());
  connect(file0, &QMenu::aboutToShow, recentFiles_, &CRecentFileList::Refresh);
  addToMenu(file0, {0, ID_APP_EXIT});
  QMenu* help0 = makeMenu(tr("&Help"), defaultMenus_);
  addToMenu(help0, {ID_APP_ABOUT});

  // The document menu.
  QMenu* file = makeMenu(tr("&File"), documentMenus_);
  addToMenu(file, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, 0, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0});
  file->addActions(recentFiles_->Actions());
  connect(file, &QMenu::aboutToShow, recentFiles_, &CRecentFileList::Refresh);
  addToMenu(file, {0, ID_APP_EXIT});
  QMenu* edit = makeMenu(tr("&Edit"), documentMenus_);
  addToMenu(edit, {ID_COPY_DATA});
  QMenu* view = makeMenu(tr("&View"), documentMenus_);
  addToMenu(view, {ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_LOCK_AXES, 0, ID_SIDE_BAR});
  QMenu* analysis = makeMenu(tr("&Analysis"), documentMenus_);
  addToMenu(analysis, {ID_PROJECT_SETTINGS, ID_COMPUTE, 0, ID_PLOT_PRINCIPAL, ID_PLOT_NORMAL_SHEAR, ID_PLOT_BOTH, 0,
                       ID_MOHR_COULOMB, 0, ID_STRESS_SAMPLER, ID_INSTANTANEOUS_SAMPLER});
  QMenu* window = makeMenu(tr("&Window"), documentMenus_);
  addToMenu(window, {ID_WINDOW_NEW, 0, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT});
  // The open windows follow, numbered, as the platform lists them.
  auto* windowList = new QActionGroup(window);
  connect(window, &QMenu::aboutToShow, this, [this, window, windowList] {
    for (QAction* a : windowList->actions()) delete a;
    const QList<CChildFrame*> frames = childFrames();
    if (frames.isEmpty()) return;
    windowList->addAction(window->addSeparator());
    int number = 0;
    for (CChildFrame* frame : frames) {
      ++number;
      QString text = frame->windowTitle();
      text.replace(QLatin1Char('&'), QLatin1String("&&"));
      QAction* entry = window->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(text) : text);
      entry->setCheckable(true);
      entry->setChecked(frame == activeChild());
      entry->setStatusTip(tr("Activate this window"));
      windowList->addAction(entry);
      connect(entry, &QAction::triggered, this, [this, frame = QPointer<CChildFrame>(frame)] {
        if (frame) mdiArea_->setActiveSubWindow(frame);
      });
    }
  });
  QMenu* help = makeMenu(tr("&Help"), documentMenus_);
  addToMenu(help, {ID_HELP_USERS_GUIDE, ID_HELP_HOEK_BROWN_2002, ID_HELP_HISTORY, 0, ID_APP_ABOUT});
}

void CMainFrame::createToolBar() {
  toolBar_ = addToolBar(tr("Standard"));
  toolBar_->setObjectName(QStringLiteral("StandardToolBar"));
  toolBar_->setIconSize(QSize(20, 20));
  toolBar_->setFloatable(false);
  const int order[] = {ID_FILE_NEW,       ID_FILE_OPEN,         0, ID_FILE_SAVE,  0, ID_WINDOW_TILE_VERT,   0,
                       ID_ZOOM_EXTENTS,   ID_ZOOM_SURFACE,      ID_ZOOM_IN,      ID_ZOOM_OUT,          ID_LOCK_AXES,
                       0,                 ID_PROJECT_SETTINGS,  ID_COMPUTE,      0,                    ID_PLOT_PRINCIPAL,
                       ID_PLOT_NORMAL_SHEAR, ID_PLOT_BOTH,      0,               ID_MOHR_COULOMB,      0,
                       ID_STRESS_SAMPLER, ID_INSTANTANEOUS_SAMPLER, 0,           ID_HELP_HOEK_BROWN_2002};
  // A separator only between two groups that both have a command.
  bool pendingSeparator = false;
  for (int id : order) {
    if (id == 0) {
      pendingSeparator = !toolBar_->actions().isEmpty();
      continue;
    }
    QAction* a = action(id);
    if (!a) continue;
    if (pendingSeparator) toolBar_->addSeparator();
    pendingSeparator = false;
    toolBar_->addAction(a);
  }
}

void CMainFrame::createStatusBar() {
  // A normal widget: command prompts cover it while they show, "Ready" comes back after.
  auto* ready = new QLabel(tr("Ready"), statusBar());
  ready->setObjectName(QStringLiteral("readyLabel"));
  statusBar()->addWidget(ready, 1);
}

void CMainFrame::createSideBar() {
  dockForm_ = new CDockForm(settings_);
  dockForm_->SetViewUpdater([this](CTessaraDoc* document) { UpdateAllViews(document); });
  connect(dockForm_, &CDockForm::stateChanged, this, &CMainFrame::ScheduleCommandStates);

  auto* scroll = new QScrollArea;
  scroll->setWidget(dockForm_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumWidth(dockForm_->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());

  sideBar_ = new QDockWidget(tr("Quarzel Data"), this);
  sideBar_->setObjectName(QStringLiteral("QuarzelDataBar"));
  sideBar_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  sideBar_->setWidget(scroll);
  addDockWidget(Qt::LeftDockWidgetArea, sideBar_);
  connect(sideBar_, &QDockWidget::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
}

// ---------------------------------------------------------------------------
// Command states

CChildFrame* CMainFrame::activeChild() const {
  // The current window stays current while another top-level window (a dialog) is active.
  return qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
}

QList<CChildFrame*> CMainFrame::childFrames() const {
  QList<CChildFrame*> frames;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
    if (auto* frame = qobject_cast<CChildFrame*>(window)) frames.append(frame);
  return frames;
}

QList<QMenu*> CMainFrame::visibleMenus() const {
  QList<QMenu*> menus;
  for (QMenu* menu : defaultMenus_ + documentMenus_)
    if (menu->menuAction()->isVisible()) menus.append(menu);
  return menus;
}

void CMainFrame::ScheduleCommandStates() {
  // Like the platform's idle-time command update: a burst of changes (a spin click
  // marks the model dirty and computes it again at once) settles into one update,
  // so buttons that end where they began are not redrawn.
  if (commandStatesPending_ || destroying_) return;
  commandStatesPending_ = true;
  QMetaObject::invokeMethod(this, &CMainFrame::UpdateCommandStates, Qt::QueuedConnection);
}

void CMainFrame::UpdateCommandStates() {
  commandStatesPending_ = false;
  if (destroying_) return;
  CChildFrame* child = activeChild();
  const bool hasDocument = child != nullptr;
  const int documentCommands[] = {ID_FILE_CLOSE,     ID_FILE_SAVE,        ID_FILE_SAVE_AS,
                                  ID_PROJECT_SETTINGS, ID_WINDOW_NEW,     ID_WINDOW_CASCADE,
                                  ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT};
  for (int id : documentCommands) actions_.value(id)->setEnabled(hasDocument);
  actions_.value(ID_COMPUTE)->setEnabled(hasDocument && child->openDocument()->doc().model().IsDirty());
  actions_.value(ID_SIDE_BAR)->setChecked(!sideBar_->isHidden());

  viewCommands_->SetTarget(child ? child->view() : nullptr);
  viewCommands_->UpdateStates();

  const bool anyDocument = !mdiArea_->subWindowList().isEmpty();
  for (QMenu* menu : defaultMenus_) menu->menuAction()->setVisible(!anyDocument);
  for (QMenu* menu : documentMenus_) menu->menuAction()->setVisible(anyDocument);
}

// ---------------------------------------------------------------------------
// Documents and windows

CChildFrame* CMainFrame::addChild(const std::shared_ptr<COpenDocument>& document) {
  CChildFrame* current = activeChild();
  const bool maximised = !current || current->isMaximized();
  auto* frame = new CChildFrame(document, settings_);
  mdiArea_->addSubWindow(frame);
  connect(frame, &CChildFrame::frameClosing, this, &CMainFrame::onFrameClosing);
  connect(frame->view(), &CTessaraView::commandStateChanged, this, &CMainFrame::ScheduleCommandStates);
  updateCaptions(document.get());
  if (maximised) {
    frame->showMaximized();
  } else {
    // A window of its own size, placed by the workspace where it overlaps least.
    frame->resize(frame->sizeHint());
    frame->show();
  }
  mdiArea_->setActiveSubWindow(frame);
  // The first view to be activated attaches the side bar, which refreshes it.
  onSubWindowActivated(frame);
  return frame;
}

CChildFrame* CMainFrame::NewDocument() {
  auto document = std::make_shared<COpenDocument>(unitsStore_, kUntitledBase + QString::number(++untitledCount_));
  return addChild(document);
}

CChildFrame* CMainFrame::findOpenFile(const QString& path) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (CChildFrame* frame : childFrames())
    if (!frame->openDocument()->path().isEmpty() && frame->openDocument()->path() == wanted) return frame;
  return nullptr;
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& path) {
  if (CChildFrame* open = findOpenFile(path)) {
    mdiArea_->setActiveSubWindow(open);
    return open;
  }
  auto document = std::make_shared<COpenDocument>(unitsStore_, QString());
  QString error;
  if (!document->Load(path, error)) {
    recentFiles_->Remove(path);
    saveRecentFiles();
    CUserMessages::Show(this, CUserMessages::Kind::Warning,
                        tr("Cannot open \"%1\".\n%2").arg(QDir::toNativeSeparators(path), error));
    return nullptr;
  }
  recentFiles_->Add(document->path());
  saveRecentFiles();
  return addChild(document);
}

bool CMainFrame::SaveDocument(CChildFrame* frame, bool saveAs) {
  if (!frame) return false;
  COpenDocument* document = frame->openDocument();
  QString path = document->path();
  if (saveAs || path.isEmpty()) {
    const QString proposed =
        path.isEmpty() ? QDir::current().filePath(document->name() + kExtension) : path;
    path = saveChooser_(this, tr("Save As"), proposed, tr(kFileFilter));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += kExtension;
  }
  QString error;
  if (!document->Save(path, error)) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning,
                        tr("Cannot save \"%1\".\n%2\nThe previous file, if there was one, is unchanged.")
                            .arg(QDir::toNativeSeparators(path), error));
    return false;
  }
  QDir::setCurrent(QFileInfo(document->path()).absolutePath());
  recentFiles_->Add(document->path());
  saveRecentFiles();
  updateCaptions(document);
  return true;
}

void CMainFrame::CloseDocument(CChildFrame* frame) {
  if (!frame) return;
  // No question about saving: documents are never marked modified.
  const std::shared_ptr<COpenDocument> document = frame->sharedDocument();
  for (CChildFrame* other : childFrames())
    if (other->openDocument() == document.get()) other->close();
}

CChildFrame* CMainFrame::NewWindow(CChildFrame* frame) {
  if (!frame) return nullptr;
  CChildFrame* child = addChild(frame->sharedDocument());
  child->view()->OnUpdate();
  return child;
}

void CMainFrame::updateCaptions(const COpenDocument* document, const CChildFrame* leaving) {
  QList<CChildFrame*> frames;
  for (CChildFrame* frame : childFrames())
    if (frame != leaving && frame->openDocument() == document) frames.append(frame);
  int number = 0;
  for (CChildFrame* frame : frames) frame->SetCaption(frames.size() > 1 ? ++number : 0);
  updateMainCaption();
}

QString CMainFrame::MainCaption() const {
  const CChildFrame* child = activeChild();
  return child ? kAppTitle + QStringLiteral(" - ") + child->windowTitle() : kAppTitle;
}

void CMainFrame::updateMainCaption() {
  if (destroying_ || !mdiArea_) return;
  const QString caption = MainCaption();
  if (windowTitle() != caption) setWindowTitle(caption);
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A maximised document window writes its own form of the caption into the main
  // window's; the caption names the active document the same way in every state.
  if (event->type() == QEvent::WindowTitleChange) updateMainCaption();
}

void CMainFrame::UpdateAllViews(CTessaraDoc* document) {
  for (CChildFrame* frame : childFrames())
    if (&frame->openDocument()->doc() == document) frame->view()->OnUpdate();
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow*) {
  if (destroying_) return;
  // A null window only means the main window lost the focus to another one; the
  // current window keeps the side bar.
  CChildFrame* frame = activeChild();
  if (frame && frame != attached_) {
    if (attached_) dockForm_->Attach(attached_->view(), &attached_->openDocument()->doc(), false);
    attached_ = frame;
    dockForm_->Attach(frame->view(), &frame->openDocument()->doc(), true);
  }
  updateMainCaption();
  UpdateCommandStates();
}

void CMainFrame::onFrameClosing(CChildFrame* frame) {
  if (frame == attached_) {
    dockForm_->Attach(frame->view(), &frame->openDocument()->doc(), false);
    attached_ = nullptr;
  }
  updateCaptions(frame->openDocument(), frame);
  if (!destroying_)
    QMetaObject::invokeMethod(this, [this] { onSubWindowActivated(nullptr); }, Qt::QueuedConnection);
}

QList<QMdiSubWindow*> CMainFrame::arrangedWindows() const {
  // Bottom first, so the window on top now stays on top.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::StackingOrder))
    if (!window->isMinimized() && window->isVisible()) windows.append(window);
  return windows;
}

void CMainFrame::CascadeWindows() {
  const QList<QMdiSubWindow*> windows = arrangedWindows();
  if (windows.isEmpty()) return;
  // Each window shows the title bar of the one beneath it.
  const QStyle* style = windows.front()->style();
  const int step = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                   style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
  const QList<QRect> geometry =
      CMdiLayout::Cascade(static_cast<int>(windows.size()), mdiArea_->viewport()->rect(), std::max(16, step));
  for (int i = 0; i < windows.size(); ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(geometry[i]);
    windows[i]->raise();
  }
}

void CMainFrame::TileWindows(bool sideBySide) {
  QList<QMdiSubWindow*> windows = arrangedWindows();
  if (windows.isEmpty()) return;
  // The window on top takes the first tile.
  std::reverse(windows.begin(), windows.end());
  const QList<QRect> geometry =
      CMdiLayout::Tile(static_cast<int>(windows.size()), mdiArea_->viewport()->rect(), sideBySide);
  for (int i = 0; i < windows.size(); ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(geometry[i]);
  }
}

void CMainFrame::saveRecentFiles() const {
  CRegistryKey key = store_;
  if (!key.Open(kAppKeyPath, true)) return;
  if (const auto settingsStore = key.OpenSettings()) recentFiles_->Save(*settingsStore);
}

void CMainFrame::SaveBarState() {
  CRegistryKey key = store_;
  if (key.Open(kAppKeyPath, true)) key.WriteBinary(QString::fromLatin1(kBarStateName), saveState());
}

// ---------------------------------------------------------------------------
// Window events

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Everything remembered at exit reaches the store in one write: the working
  // directory, the window state, the unit system of each closing analysis and the
  // display settings. Each write rewrites the whole store, which may hold a huge
  // value of someone else's.
  CRegistryKey store = store_;
  store.HoldWrites();
  // Both keys are open before anything is written (opening one reads the store).
  CRegistryKey key = store_;
  CRegistryKey appKey = store_;
  const bool settingsOpen = key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true);
  appKey.Open(kAppKeyPath, true);
  if (settingsOpen) key.WriteString(QStringLiteral("CurDir"), QDir::toNativeSeparators(QDir::currentPath()));
  SaveBarState();
  mdiArea_->closeAllSubWindows();
  // Closed windows would go later; their documents remember their units as they go.
  const QList<CChildFrame*> closed = mdiArea_->findChildren<CChildFrame*>();
  for (CChildFrame* frame : closed) delete frame;
  if (settings_) settings_->SaveSettings(store_);
  store.Commit();
  savedAtExit_ = true;
  event->accept();
}

QStringList CMainFrame::droppedFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    const QString file = url.toLocalFile();
    if (!file.isEmpty() && file.endsWith(kExtension, Qt::CaseInsensitive)) files.append(file);
  }
  return files;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QStringList files = droppedFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  activateWindow();
  for (const QString& file : files) OpenDocumentFile(file);
}

// ---------------------------------------------------------------------------
// Command handlers

void CMainFrame::onFileNew() { NewDocument(); }

void CMainFrame::onFileOpen() {
  const QString filter = tr(kFileFilter) + QStringLiteral(";;") + tr("All Files (*)");
  const QString path = openChooser_(this, tr("Open"), QDir::currentPath(), filter);
  if (path.isEmpty()) return;
  if (OpenDocumentFile(path)) QDir::setCurrent(QFileInfo(path).absolutePath());
}

void CMainFrame::onFileClose() { CloseDocument(activeChild()); }

void CMainFrame::onFileSave() { SaveDocument(activeChild(), false); }

void CMainFrame::onFileSaveAs() { SaveDocument(activeChild(), true); }

void CMainFrame::onProjectSettings() {
  CChildFrame* child = activeChild();
  if (!child) return;
  CTessaraDoc& doc = child->openDocument()->doc();
  const int oldUnits = doc.model().GetUnits();
  CProjectSettingsDialog dialog(TitleText(doc.title()), oldUnits, this);
  // The title as the edit shows it: a title read from a file may be in an 8-bit code
  // page, or be longer than the edit takes. Left as shown, the title keeps its own
  // bytes, so OK without a change changes nothing.
  const QString shownTitle = dialog.Title();
  if (runDialog_(dialog) != QDialog::Accepted) return;
  const bool titleChanged = dialog.Title() != shownTitle;
  const int newUnits = dialog.Units();
  if (!titleChanged && newUnits == oldUnits) return;
  if (titleChanged) doc.setTitle(dialog.Title().toStdString());
  doc.model().SetUnits(newUnits);
  if (dockForm_->document() == &doc) {
    dockForm_->Refresh();
  } else {
    doc.setUpdateHint(CTessaraDoc::kHintResetAxes);
    UpdateAllViews(&doc);
  }
}

void CMainFrame::onCompute() {
  CChildFrame* child = activeChild();
  if (child && dockForm_->document() == &child->openDocument()->doc()) dockForm_->Apply(CTessaraDoc::kHintKeepAxes);
}

void CMainFrame::onSideBar() {
  sideBar_->setVisible(sideBar_->isHidden());
  UpdateCommandStates();
}

void CMainFrame::onWindowNew() { NewWindow(activeChild()); }

void CMainFrame::onWindowCascade() { CascadeWindows(); }

void CMainFrame::onWindowTileHorizontally() { TileWindows(false); }

void CMainFrame::onWindowTileVertically() { TileWindows(true); }

void CMainFrame::onHelpUsersGuide() { CHelpLauncher().Open(ID_HELP_USERS_GUIDE); }

void CMainFrame::onHelpHoekBrown2002() { CHelpLauncher().Open(ID_HELP_HOEK_BROWN_2002); }

void CMainFrame::onHelpHistory() { CHelpLauncher().Open(ID_HELP_HISTORY); }

void CMainFrame::onAbout() {
  CAboutDialog dialog(this);
  runDialog_(dialog);
}
