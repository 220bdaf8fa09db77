// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the MDI area with one child per plot view, the menus, the
// toolbar, the status bar and the docked side bar. The menus, toolbar and the
// plot's context menu are built from the command table; UpdateCommandStates()
// points the actions at their targets (this window for the application and window
// commands, the document commands bound to the active document, the active view,
// the side bar) and asks them for their
// states. It runs whenever the active window, a document or the side bar changes
// (for document changes once the event loop is idle again). The open documents
// and the recent files are the document manager's; each document's undo history
// joins the window's undo group, whose active history is the active window's.

#include <QDialog>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "app/IDocumentShell.h"
#include "commands/ICommandTarget.h"
#include "settings/CRegistryKey.h"

class CApplicationPrinter;
class CBatchWindow;
class CChildFrame;
class CCommandActions;
class CCompareCommand;
class CCompareWindow;
class CDockForm;
class CDocumentCommands;
class CDocumentManager;
class COpenDocument;
class CPrintCommands;
class CRecentFileList;
class CReportCommands;
class CTessaraDoc;
class CTessaraView;
class CUncertaintyCommand;
class DisplaySettings;
class IUnitsStore;
struct RunMemory;
class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QUndoGroup;

class CMainFrame : public QMainWindow, public ICommandTarget, public IDocumentShell {
  Q_OBJECT

 public:
  static constexpr const char* kBarStateName = "Tessara.BarState";

  // `store` is the settings store (the user's own unless a test passes another);
  // `memory` what the dialogs remember for the run and `printer` the printer,
  // both the application's (not owned; the printer null for none).
  CMainFrame(DisplaySettings* settings, IUnitsStore* unitsStore, const CRegistryKey& store, RunMemory& memory,
             CApplicationPrinter* printer = nullptr, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // File commands; each returns the new or active child, or null.
  CChildFrame* NewDocument();
  // Tells the user when the file cannot be read, and asks whether to open a
  // file that holds what an analysis cannot (askOpenAnyway).
  CChildFrame* OpenDocumentFile(const QString& path);
  // Every window of the frame's document; a changed analysis asks whether to save
  // it first, and stays open for Cancel or a save that fails.
  void CloseDocument(CChildFrame* frame);
  CChildFrame* NewWindow(CChildFrame* frame);
  void TileWindows(bool sideBySide);
  void CascadeWindows();

  // A dialog changed `document`'s model or title: the side bar shows it again
  // when it shows that document, and the document tells its views (axes reset).
  // The change is a step of the document's undo history called `step` (a
  // plain "Change" without a name); the captions mark the document as changed
  // while saving it would write other bytes than its file holds.
  void DocumentChanged(CTessaraDoc& document, const QString& step = QString()) override;
  // The display settings changed: every view of every open document replots
  // with its axes reset, and the side bar formats its results again.
  void RefreshAllViews();
  // The page-layout notice: Page Setup replaced the application's page layout.
  // The window repaints and an open print preview lays its page out anew.
  void PageLayoutChanged();
  void UpdateCommandStates();
  // UpdateCommandStates once control is back in the event loop.
  void ScheduleCommandStates();
  // The window state (toolbar, side bar) under "Tessara.BarState".
  void SaveBarState();
  // Whether closing the window has written back what is remembered at exit, the
  // display settings included.
  bool SavedAtExit() const { return savedAtExit_; }

  QMdiArea* mdiArea() const { return mdiArea_; }
  CDockForm* dockForm() const { return dockForm_; }
  QDockWidget* sideBar() const { return sideBar_; }
  QToolBar* toolBar() const { return toolBar_; }
  CDocumentManager* documentManager() const { return documents_; }
  CRecentFileList* recentFiles() const;
  CCommandActions* commandActions() const { return commands_; }
  CPrintCommands* printCommands() const { return printing_; }
  // The "Compare Open Analyses" window; null until the command first runs.
  CCompareWindow* compareWindow() const;
  CDocumentCommands* documentCommands() const { return documentCommands_.get(); }
  // The undo histories of the open documents, the active document's active.
  QUndoGroup* undoGroup() const { return undoGroup_; }
  CUncertaintyCommand* uncertaintyCommand() const;
  // The Batch Analysis windows open now, oldest first.
  QList<CBatchWindow*> batchWindows() const;
  // File > Report Settings and File > Export Report.
  CReportCommands* reportCommands() const { return reports_.get(); }
  // Any command's action by its id, the view's commands included; null when absent.
  QAction* action(int id) const;
  CChildFrame* activeChild() const;
  QList<CChildFrame*> childFrames() const;
  // "Quarzel - " and the active window's caption, or "Quarzel" without one.
  QString MainCaption() const;
  // The menus on the menu bar now (the default menu without documents).
  QList<QMenu*> visibleMenus() const;

  // The document shell: the dialogs open over this window and run, and files
  // are chosen, through the installed IUserInteraction (modal unless a test
  // answers instead).
  QWidget* DialogParent() override { return this; }
  int RunDialog(QDialog& dialog) override;
  QString ChooseSaveFile(const QString& caption, const QString& proposed, const QString& filter) override;
  void DocumentSaved(const COpenDocument& document) override;
  void CloseWindowsOf(const COpenDocument& document) override;

  // The application and window commands.
  bool ExecuteCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void createSideBar();
  void addToMenu(QMenu* menu, const std::vector<int>& ids);
  void addWindowList(QMenu* window);

  CChildFrame* addChild(const std::shared_ptr<COpenDocument>& document);
  CChildFrame* frameOf(const COpenDocument* document) const;
  // The windows Cascade and Tile arrange (not minimised), bottom first.
  QList<QMdiSubWindow*> arrangedWindows() const;
  void updateCaptions(const COpenDocument* document, const CChildFrame* leaving = nullptr);
  void updateMainCaption();
  // The [*] mark of every window of the document, from the document's comparison with its file.
  void updateChangeMarks(const COpenDocument* document);
  // The document's first window opened: its history joins the undo group.
  void attachHistory(COpenDocument* document);
  COpenDocument* openDocumentOf(const CTessaraDoc* document) const;
  // The side bar and the views show the document's model again.
  void showDocument(CTessaraDoc& document);
  // What changed in the document since its last step becomes a step called `step`.
  void recordStep(const CTessaraDoc* document, const QString& step);
  void onSubWindowActivated(QMdiSubWindow* window);
  void onFrameClosing(CChildFrame* frame);
  // The question for each changed document in turn; false at the first that stays.
  bool askSaveAllChanges();
  // A window's own close: the last window of its document asks.
  bool mayCloseWindow(CChildFrame& frame);
  // For a file that was read but is no sound analysis: the problems named, Yes
  // to open it as read, No (the default) to leave it.
  bool askOpenAnyway(const QString& path, const std::vector<std::string>& problems);
  void showContextMenu(CTessaraView* view, const QPoint& pos);
  static QStringList droppedFiles(const class QMimeData* data);

  // Command handlers.
  void onFileOpen();
  // File > Batch Analysis: a units table, chosen by the user, in a window of its own.
  void onBatchAnalysis();
  void onSideBar();
  void onAbout();

  DisplaySettings* settings_;
  CRegistryKey store_;
  CDocumentManager* documents_ = nullptr;

  QMdiArea* mdiArea_ = nullptr;
  QDockWidget* sideBar_ = nullptr;
  CDockForm* dockForm_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  CCommandActions* commands_ = nullptr;
  CPrintCommands* printing_ = nullptr;
  QUndoGroup* undoGroup_ = nullptr;
  std::unique_ptr<CDocumentCommands> documentCommands_;
  std::unique_ptr<CCompareCommand> compare_;
  std::unique_ptr<CReportCommands> reports_;
  QList<QMenu*> defaultMenus_;
  QList<QMenu*> documentMenus_;
  QPointer<CChildFrame> attached_;
  bool destroying_ = false;
  bool commandStatesPending_ = false;
  bool savedAtExit_ = false;
  // Set while File > Close or the exit closes windows it has asked about.
  bool closeDecided_ = false;

};
