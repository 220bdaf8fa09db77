// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoGroup>
#include <QUrl>

#include <algorithm>

#include "resources/AppResources.h"
#include "app/CAboutDialog.h"
#include "app/CChildFrame.h"
#include "app/CCommandActions.h"
#include "app/CCompareCommand.h"
#include "app/CDisplayOptionsDlg.h"
#include "app/CDocumentCommands.h"
#include "app/CDocumentManager.h"
#include "app/CHelpLauncher.h"
#include "app/CMdiLayout.h"
#include "app/COpenDocument.h"
#include "app/CPrintCommands.h"
#include "app/CReportCommands.h"
#include "app/CUncertaintyCommand.h"
#include "batchui/CBatchWindow.h"
#include "app/CRecentFileList.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"
#include "commands/CommandIds.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "model/AnalysisInputs.h"
#include "plot/CTessaraView.h"
#include "sidebar/CDockForm.h"

namespace {

const QString kAppTitle = QStringLiteral("Quarzel");
const QString kExtension = QStringLiteral(".qzl");
const QString kAppKeyPath = QString::fromLatin1(CRegistryKey::kAppKeyPath);

}  // namespace

CMainFrame::CMainFrame(DisplaySettings* settings, IUnitsStore* unitsStore, const CRegistryKey& store,
                       RunMemory& memory, CApplicationPrinter* printer, QWidget* parent)
    : QMainWindow(parent), settings_(settings), store_(store) {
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

  documents_ = new CDocumentManager(unitsStore, store_, this);
  compare_ = std::make_unique<CCompareCommand>(settings_, *documents_, this);
  connect(recentFiles(), &CRecentFileList::openRequested, this, [this](const QString& path) { OpenDocumentFile(path); });
  connect(documents_, &CDocumentManager::documentsChanged, this, [this] {
    if (!destroying_) compare_->Feed();
  });

  printing_ = new CPrintCommands(printer, this);
  connect(printing_, &CPrintCommands::pageLayoutChanged, this, &CMainFrame::PageLayoutChanged);

  createActions();
  createSideBar();
  documentCommands_ = std::make_unique<CDocumentCommands>(*this, *documents_, *dockForm_, memory, settings_);
  commands_->SetTarget(CommandTarget::kDocument, documentCommands_.get());
  reports_ = std::make_unique<CReportCommands>(store_, settings_, documentCommands_->uncertainty());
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
  // The comparison lets its documents go while they all exist.
  compare_.reset();
  disconnect(mdiArea_, nullptr, this, nullptr);
  disconnect(undoGroup_, nullptr, this, nullptr);
  disconnect(sideBar_, nullptr, this, nullptr);
  disconnect(dockForm_, nullptr, this, nullptr);
  const QList<CChildFrame*> frames = mdiArea_->findChildren<CChildFrame*>();
  for (CChildFrame* frame : frames) delete frame;
  // The documents go with their windows, while what they write back to exists.
  documents_->CloseAll();
}

// ---------------------------------------------------------------------------
// Commands

void CMainFrame::createActions() {
  commands_ = new CCommandActions(this);
  commands_->SetTarget(CommandTarget::kApplication, this);
  commands_->SetTarget(CommandTarget::kMainWindow, this);
  // Ctrl+F6 steps through the windows, as in other multiple-document programs.
  auto* next = new QAction(tr("Next Window"), this);
  next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  next->setShortcutContext(Qt::WindowShortcut);
  connect(next, &QAction::triggered, mdiArea_, &QMdiArea::activateNextSubWindow);
  addAction(next);

  // Undo and Redo name the step they would take, from the active document's history.
  undoGroup_ = new QUndoGroup(this);
  connect(undoGroup_, &QUndoGroup::undoTextChanged, this,
          [this](const QString& step) { commands_->SetNamedTexts(ID_EDIT_UNDO, step); });
  connect(undoGroup_, &QUndoGroup::redoTextChanged, this,
          [this](const QString& step) { commands_->SetNamedTexts(ID_EDIT_REDO, step); });
  connect(undoGroup_, &QUndoGroup::canUndoChanged, this, &CMainFrame::ScheduleCommandStates);
  connect(undoGroup_, &QUndoGroup::canRedoChanged, this, &CMainFrame::ScheduleCommandStates);
}

QAction* CMainFrame::action(int id) const { return commands_->Action(id); }

CRecentFileList* CMainFrame::recentFiles() const { return documents_->recentFiles(); }

void CMainFrame::addToMenu(QMenu* menu, const std::vector<int>& ids) {
  for (int id : ids) {
    if (id == kSeparator) {
      menu->addSeparator();
    } else if (id == kRecentFilesPlace) {
      menu->addActions(recentFiles()->Actions());
      connect(menu, &QMenu::aboutToShow, recentFiles(), &CRecentFileList::Refresh);
    } else if (QAction* a = action(id)) {
      menu->addAction(a);
    }
  }
}

void CMainFrame::createMenus() {
  QMenuBar* bar = menuBar();
  const auto makeMenus = [this, bar](const std::vector<MenuLayout>& layouts, QList<QMenu*>& set) {
    for (const MenuLayout& layout : layouts) {
      QMenu* menu = bar->addMenu(tr(layout.title));
      menu->setSeparatorsCollapsible(true);
      menu->setToolTipsVisible(false);
      addToMenu(menu, layout.ids);
      if (layout.windowList) addWindowList(menu);
      set.append(menu);
    }
  };
  // The default menu, while no document is open, and the document menu.
  makeMenus(DefaultMenus(), defaultMenus_);
  makeMenus(DocumentMenus(), documentMenus_);
}

void CMainFrame::addWindowList(QMenu* window) {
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
      QString text = frame->ShownCaption();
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
}

void CMainFrame::createToolBar() {
  toolBar_ = addToolBar(tr("Standard"));
  toolBar_->setObjectName(QStringLiteral("StandardToolBar"));
  toolBar_->setIconSize(QSize(20, 20));
  toolBar_->setFloatable(false);
  // A separator only between two groups that both have a command.
  bool pendingSeparator = false;
  for (int id : ToolBarIds()) {
    if (id == kSeparator) {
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
  commands_->SetTarget(CommandTarget::kSideBar, dockForm_, dockForm_);
  connect(dockForm_, &CDockForm::stateChanged, this, &CMainFrame::ScheduleCommandStates);
  connect(dockForm_, &CDockForm::inputsApplied, this,
          [this](const QString& step) { recordStep(dockForm_->document(), step); });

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
  CTessaraView* view = child ? child->view() : nullptr;
  commands_->SetTarget(CommandTarget::kView, view, view);
  documentCommands_->Bind(child ? child->sharedDocument() : nullptr);
  commands_->UpdateStates();

  const bool anyDocument = !mdiArea_->subWindowList().isEmpty();
  for (QMenu* menu : defaultMenus_) menu->menuAction()->setVisible(!anyDocument);
  for (QMenu* menu : documentMenus_) menu->menuAction()->setVisible(anyDocument);
}

bool CMainFrame::IsCommandEnabled(int id) const {
  switch (id) {
    case ID_WINDOW_NEW:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
      return activeChild() != nullptr;
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_BATCH_ANALYSIS:
    case ID_APP_EXIT:
    case ID_SIDE_BAR:
    case ID_HELP_USERS_GUIDE:
    case ID_HELP_HOEK_BROWN_2002:
    case ID_HELP_HISTORY:
    case ID_APP_ABOUT:
      return true;
    case ID_FILE_PAGE_SETUP:
      return printing_->Available();
    case ID_DISPLAY_OPTIONS:
    case ID_GRAYSCALE:
    case ID_EQUAL_AXIS_SCALE:
    case ID_SHOW_LAB_DATA:
    case ID_SHOW_MOHR_CIRCLES:
      return settings_ != nullptr;
    case ID_COMPARE_ANALYSES:
      return !documents_->Documents().isEmpty();
    case ID_REPORT_SETTINGS:
      return true;
    case ID_EXPORT_REPORT:
      return activeChild() != nullptr;
    case ID_EDIT_UNDO:
      return undoGroup_->canUndo();
    case ID_EDIT_REDO:
      return undoGroup_->canRedo();
    default:
      return false;
  }
}

bool CMainFrame::IsCommandChecked(int id) const {
  if (id == ID_GRAYSCALE) return settings_ && settings_->grayscale;
  if (id == ID_EQUAL_AXIS_SCALE) return settings_ && settings_->equal_axis_scale != 0;
  if (id == ID_SHOW_LAB_DATA) return settings_ && settings_->show_lab_data != 0;
  if (id == ID_SHOW_MOHR_CIRCLES) return settings_ && settings_->show_mohr_circles != 0;
  return id == ID_SIDE_BAR && !sideBar_->isHidden();
}

bool CMainFrame::ExecuteCommand(int id) {
  if (!IsCommandEnabled(id)) return false;
  switch (id) {
    case ID_FILE_NEW: NewDocument(); return true;
    case ID_FILE_OPEN: onFileOpen(); return true;
    case ID_BATCH_ANALYSIS: onBatchAnalysis(); return true;
    case ID_APP_EXIT: close(); return true;
    case ID_SIDE_BAR: onSideBar(); return true;
    case ID_COMPARE_ANALYSES: compare_->Run(); return true;
    case ID_REPORT_SETTINGS: reports_->EditSettings(this); return true;
    case ID_EXPORT_REPORT: {
      const QList<std::shared_ptr<COpenDocument>> open = documents_->Documents();
      reports_->Export(this, activeChild()->sharedDocument(), {open.begin(), open.end()});
      return true;
    }
    case ID_EDIT_UNDO: undoGroup_->undo(); return true;
    case ID_EDIT_REDO: undoGroup_->redo(); return true;
    case ID_WINDOW_NEW: NewWindow(activeChild()); return true;
    case ID_WINDOW_CASCADE: CascadeWindows(); return true;
    case ID_WINDOW_TILE_HORZ: TileWindows(false); return true;
    case ID_WINDOW_TILE_VERT: TileWindows(true); return true;
    case ID_HELP_USERS_GUIDE:
    case ID_HELP_HOEK_BROWN_2002:
    case ID_HELP_HISTORY: CHelpLauncher().Open(id, this, &store_); return true;
    case ID_APP_ABOUT: onAbout(); return true;
    case ID_FILE_PAGE_SETUP: printing_->PageSetup(this); return true;
    case ID_DISPLAY_OPTIONS:
      CDisplayOptionsDlg::Run(*settings_, this, [this] { RefreshAllViews(); });
      return true;
    case ID_GRAYSCALE:
      // For the run only: grayscale starts off at every start and is never stored.
      settings_->grayscale = !settings_->grayscale;
      RefreshAllViews();
      return true;
    case ID_EQUAL_AXIS_SCALE:
      // A display setting, stored with the others.
      settings_->equal_axis_scale = settings_->equal_axis_scale != 0 ? 0 : 1;
      RefreshAllViews();
      return true;
    case ID_SHOW_LAB_DATA:
    case ID_SHOW_MOHR_CIRCLES: {
      // Display settings: remembered with the others at exit.
      std::int32_t& shown = id == ID_SHOW_LAB_DATA ? settings_->show_lab_data : settings_->show_mohr_circles;
      shown = shown != 0 ? 0 : 1;
      RefreshAllViews();
      return true;
    }
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Documents and windows

CChildFrame* CMainFrame::addChild(const std::shared_ptr<COpenDocument>& document) {
  CChildFrame* current = activeChild();
  const bool maximised = !current || current->isMaximized();
  if (!frameOf(document.get())) attachHistory(document.get());
  auto* frame = new CChildFrame(document, settings_);
  frame->view()->SetCommandExtension(printing_->ViewCommands(frame));
  frame->view()->SetSettingsStore(store_);
  mdiArea_->addSubWindow(frame);
  connect(frame, &CChildFrame::frameClosing, this, &CMainFrame::onFrameClosing);
  frame->SetCloseCheck([this](CChildFrame& closing) { return mayCloseWindow(closing); });
  connect(frame->view(), &CTessaraView::commandStateChanged, this, &CMainFrame::ScheduleCommandStates);
  connect(frame->view(), &QWidget::customContextMenuRequested, this,
          [this, view = QPointer<CTessaraView>(frame->view())](const QPoint& pos) {
            if (view) showContextMenu(view, pos);
          });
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

CChildFrame* CMainFrame::NewDocument() { return addChild(documents_->NewDocument()); }

CChildFrame* CMainFrame::frameOf(const COpenDocument* document) const {
  for (CChildFrame* frame : childFrames())
    if (frame->openDocument() == document) return frame;
  return nullptr;
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& path) {
  if (const std::shared_ptr<COpenDocument> open = documents_->FindOpen(path)) {
    CChildFrame* frame = frameOf(open.get());
    if (frame) mdiArea_->setActiveSubWindow(frame);
    return frame;
  }
  QString error;
  const std::shared_ptr<COpenDocument> document = documents_->Open(
      path, error, [this](const QString& file, const std::vector<std::string>& problems) {
        return askOpenAnyway(file, problems);
      });
  if (!document) {
    // No error: the user chose not to open what was read.
    if (!error.isEmpty())
      CUserMessages::Show(this, CUserMessages::Kind::Warning,
                          tr("Cannot open \"%1\".\n%2").arg(QDir::toNativeSeparators(path), error));
    return nullptr;
  }
  return addChild(document);
}

// ---------------------------------------------------------------------------
// The document shell

QString CMainFrame::ChooseSaveFile(const QString& caption, const QString& proposed, const QString& filter) {
  return IUserInteraction::Current().ChooseDocumentSaveFile(this, caption, proposed, filter);
}

int CMainFrame::RunDialog(QDialog& dialog) { return IUserInteraction::Current().RunDialog(dialog); }

void CMainFrame::DocumentSaved(const COpenDocument& document) { updateCaptions(&document); }

void CMainFrame::CloseWindowsOf(const COpenDocument& document) {
  const QScopedValueRollback<bool> decided(closeDecided_, true);
  for (CChildFrame* other : childFrames())
    if (other->openDocument() == &document) other->close();
}

void CMainFrame::CloseDocument(CChildFrame* frame) {
  if (frame) documentCommands_->Close(frame->sharedDocument());
}

bool CMainFrame::askSaveAllChanges() {
  for (const std::shared_ptr<COpenDocument>& document : documents_->Documents()) {
    CChildFrame* frame = frameOf(document.get());
    if (!frame || !document->doc().IsChanged()) continue;
    // The analysis asked about is the one in front.
    mdiArea_->setActiveSubWindow(frame);
    if (!documentCommands_->AskSaveChanges(*document)) return false;
  }
  return true;
}

bool CMainFrame::mayCloseWindow(CChildFrame& frame) {
  // File > Close and the exit have asked already; another window keeps the analysis open.
  if (closeDecided_ || destroying_) return true;
  for (CChildFrame* other : childFrames())
    if (other != &frame && !other->IsClosing() && other->openDocument() == frame.openDocument()) return true;
  return documentCommands_->AskSaveChanges(*frame.openDocument());
}

// Opening a file that was read but is no sound analysis: the reader reads by
// position and keeps whatever parses, so a file of another kind, or one
// edited by hand, gives values the side bar would refuse typed. The user is
// told which, and chooses whether to open it as read.
bool CMainFrame::askOpenAnyway(const QString& path, const std::vector<std::string>& problems) {
  QStringList lines;
  for (const std::string& problem : problems) lines.append(QStringLiteral("\u2022 ") + QString::fromStdString(problem));
  const QString text = tr("\"%1\" may not be a Quarzel analysis:\n\n%2\n\nOpen it anyway?")
                           .arg(QDir::toNativeSeparators(path), lines.join(QLatin1Char('\n')));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Quarzel"), text, QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return RunDialog(box) == QMessageBox::Yes;
}

CChildFrame* CMainFrame::NewWindow(CChildFrame* frame) {
  if (!frame) return nullptr;
  CChildFrame* child = addChild(frame->sharedDocument());
  child->view()->OnUpdate(UpdateHint::ResetAxes);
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
  // The caption holds the active window's [*] and shows its mark.
  const CChildFrame* child = activeChild();
  const bool modified = child && child->isWindowModified();
  if (isWindowModified() != modified) setWindowModified(modified);
}

void CMainFrame::updateChangeMarks(const COpenDocument* document) {
  if (destroying_ || !document) return;
  // The comparison the question at closing makes: whether a save would write
  // other bytes than the file holds.
  const bool changed = document->doc().IsChanged();
  for (CChildFrame* frame : childFrames())
    if (frame->openDocument() == document) frame->setWindowModified(changed);
  updateMainCaption();
}

void CMainFrame::attachHistory(COpenDocument* document) {
  CAnalysisHistory& history = document->history();
  undoGroup_->addStack(&history.stack());
  // Undo and redo put the analysis back; it is shown as after any other change.
  history.SetRestored([this, document] {
    showDocument(document->doc());
    updateChangeMarks(document);
  });
}

COpenDocument* CMainFrame::openDocumentOf(const CTessaraDoc* document) const {
  for (const std::shared_ptr<COpenDocument>& open : documents_->Documents())
    if (&open->doc() == document) return open.get();
  return nullptr;
}

void CMainFrame::recordStep(const CTessaraDoc* document, const QString& step) {
  COpenDocument* open = openDocumentOf(document);
  if (!open) return;
  open->history().Record(step.isEmpty() ? tr("Change") : step);
  updateChangeMarks(open);
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A maximised document window writes its own form of the caption into the main
  // window's, and clears the main window's mark when it is restored; the caption
  // names the active document and its mark the same way in every state.
  if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange) updateMainCaption();
}

void CMainFrame::DocumentChanged(CTessaraDoc& document, const QString& step) {
  showDocument(document);
  recordStep(&document, step);
}

void CMainFrame::showDocument(CTessaraDoc& document) {
  // The side bar shows the model again, which tells the views.
  if (dockForm_->document() == &document)
    dockForm_->Refresh();
  else
    document.UpdateAllViews(UpdateHint::ResetAxes);
}

void CMainFrame::RefreshAllViews() {
  for (const std::shared_ptr<COpenDocument>& document : documents_->Documents())
    document->doc().UpdateAllViews(UpdateHint::ResetAxes);
  dockForm_->ShowResults();
}

void CMainFrame::PageLayoutChanged() {
  update();
  printing_->ResynchronisePreview();
}

void CMainFrame::showContextMenu(CTessaraView* view, const QPoint& pos) {
  // The menu works on the active view; a view is active once it was clicked.
  if (!activeChild() || activeChild()->view() != view) return;
  QMenu* menu = commands_->CreateContextMenu(view);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(view->mapToGlobal(pos));
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow*) {
  if (destroying_) return;
  // A null window only means the main window lost the focus to another one; the
  // current window keeps the side bar.
  CChildFrame* frame = activeChild();
  if (frame && frame != attached_) {
    if (attached_) dockForm_->Attach(&attached_->openDocument()->doc(), false);
    attached_ = frame;
    dockForm_->Attach(&frame->openDocument()->doc(), true);
  }
  undoGroup_->setActiveStack(frame ? &frame->openDocument()->history().stack() : nullptr);
  updateMainCaption();
  UpdateCommandStates();
}

void CMainFrame::onFrameClosing(CChildFrame* frame) {
  if (frame == attached_) {
    dockForm_->Attach(&frame->openDocument()->doc(), false);
    attached_ = nullptr;
  }
  updateCaptions(frame->openDocument(), frame);
  // The document closes with its last window.
  bool othersShowIt = false;
  for (CChildFrame* other : childFrames())
    if (other != frame && !other->IsClosing() && other->openDocument() == frame->openDocument()) othersShowIt = true;
  if (!othersShowIt) {
    documentCommands_->Forget(frame->openDocument());
    documents_->Close(frame->openDocument());
  }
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

void CMainFrame::SaveBarState() {
  CRegistryKey key = store_;
  if (key.Open(kAppKeyPath, true)) key.WriteBinary(QString::fromLatin1(kBarStateName), saveState());
}

// ---------------------------------------------------------------------------
// Window events

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (savedAtExit_) {
    event->accept();
    return;
  }
  // Each changed analysis asks first; Cancel, or a save that does not happen,
  // keeps the program running and writes nothing back.
  if (!askSaveAllChanges()) {
    event->ignore();
    return;
  }
  const QScopedValueRollback<bool> decided(closeDecided_, true);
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
  documents_->CloseAll();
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

void CMainFrame::onFileOpen() {
  const QString filter = tr(CDocumentCommands::kFileFilter) + QStringLiteral(";;") + tr("All Files (*)");
  const QString path = IUserInteraction::Current().ChooseOpenFile(this, tr("Open"), QDir::currentPath(), filter);
  if (path.isEmpty()) return;
  if (OpenDocumentFile(path)) QDir::setCurrent(QFileInfo(path).absolutePath());
}

void CMainFrame::onBatchAnalysis() {
  const QString filter = tr("Units Tables (*.csv *.tsv *.txt)") + QStringLiteral(";;") + tr("All Files (*)");
  const QString path =
      IUserInteraction::Current().ChooseOpenFile(this, tr("Batch Analysis"), QDir::currentPath(), filter);
  if (path.isEmpty()) return;
  auto* window = new CBatchWindow(settings_, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Each unit opened becomes a new analysis, as File > New makes one, with
  // the unit's inputs and its name as the project title.
  window->SetAnalysisOpener([this](const std::string& name, const AnalysisInputs& inputs) {
    CChildFrame* frame = NewDocument();
    CTessaraDoc& document = frame->openDocument()->doc();
    Apply(inputs, document.model());
    if (!name.empty()) document.setTitle(name);
    DocumentChanged(document);
  });
  if (const QScreen* screen = this->screen()) window->resize(window->size().boundedTo(screen->availableSize() * 0.9));
  window->show();
  window->OpenTable(path);
  QDir::setCurrent(QFileInfo(path).absolutePath());
}

QList<CBatchWindow*> CMainFrame::batchWindows() const { return findChildren<CBatchWindow*>(QString(), Qt::FindDirectChildrenOnly); }

void CMainFrame::onSideBar() {
  sideBar_->setVisible(sideBar_->isHidden());
  UpdateCommandStates();
}

void CMainFrame::onAbout() {
  CAboutDialog dialog(this);
  RunDialog(dialog);
}

CCompareWindow* CMainFrame::compareWindow() const { return compare_->window(); }

CUncertaintyCommand* CMainFrame::uncertaintyCommand() const { return &documentCommands_->uncertainty(); }
