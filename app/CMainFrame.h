#pragma once
// The main window: the MDI area with one child per plot view, the toolbar, the
// status bar, the docked side bar and every command of the shell. Actions are
// built in createActions() and their states set in UpdateCommandStates(), which
// runs whenever the active window, a document or the side bar changes (for
// document changes once the event loop is idle again).

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "settings/CRegistryKey.h"

class CChildFrame;
class CDockForm;
class COpenDocument;
class CRecentFileList;
class CTessaraDoc;
class CTessaraView;
class CViewCommands;
class DisplaySettings;
class IUnitsStore;
class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Asks for a file name: (parent, caption, directory or proposed path, filter); empty for Cancel.
  using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
  // Runs a modal dialog and returns its result code.
  using DialogRunner = std::function<int(QDialog&)>;

  static constexpr const char* kFileFilter = "Quarzel Files (*.qzl)";
  static constexpr const char* kBarStateName = "Tessara.BarState";

  // `store` is the settings store (the user's own unless a test passes another).
  CMainFrame(DisplaySettings* settings, IUnitsStore* unitsStore, const CRegistryKey& store,
             QWidget* parent = nullptr);
  ~CMainFrame() override;

  // File commands; each returns the new or active child, or null.
  CChildFrame* NewDocument();
  // Tells the user when the file cannot be read.
  CChildFrame* OpenDocumentFile(const QString& path);
  // Save (As): tells the user when the file cannot be written; the previous file stays.
  bool SaveDocument(CChildFrame* frame, bool saveAs);
  void CloseDocument(CChildFrame* frame);
  CChildFrame* NewWindow(CChildFrame* frame);
  void TileWindows(bool sideBySide);
  void CascadeWindows();

  // Asks every view of `document` to update from its update hint.
  void UpdateAllViews(CTessaraDoc* document);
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
  CRecentFileList* recentFiles() const { return recentFiles_; }
  CViewCommands* viewCommands() const { return viewCommands_; }
  // Any command's action by its id, the view's commands included; null when absent.
  QAction* action(int id) const;
  CChildFrame* activeChild() const;
  QList<CChildFrame*> childFrames() const;
  // "Quarzel - " and the active window's caption, or "Quarzel" without one.
  QString MainCaption() const;
  // The menus on the menu bar now (the default menu without documents).
  QList<QMenu*> visibleMenus() const;

  void SetOpenFileChooser(FileChooser chooser) { openChooser_ = std::move(chooser); }
  void SetSaveFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }
  void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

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
  QAction* addCommand(int id, const QString& text, const QString& prompt, const QString& toolTip,
                      const QString& icon, void (CMainFrame::*handler)());
  void addToMenu(QMenu* menu, std::initializer_list<int> ids);

  CChildFrame* addChild(const std::shared_ptr<COpenDocument>& document);
  CChildFrame* findOpenFile(const QString& path) const;
  // The windows Cascade and Tile arrange (not minimised), bottom first.
  QList<QMdiSubWindow*> arrangedWindows() const;
  void updateCaptions(const COpenDocument* document, const CChildFrame* leaving = nullptr);
  void updateMainCaption();
  void onSubWindowActivated(QMdiSubWindow* window);
  void onFrameClosing(CChildFrame* frame);
  void saveRecentFiles() const;
  static QStringList droppedFiles(const class QMimeData* data);

  // Command handlers.
  void onFileNew();
  void onFileOpen();
  void onFileClose();
  void onFileSave();
  void onFileSaveAs();
  void onProjectSettings();
  void onCompute();
  void onSideBar();
  void onWindowNew();
  void onWindowCascade();
  void onWindowTileHorizontally();
  void onWindowTileVertically();
  void onHelpUsersGuide();
  void onHelpHoekBrown2002();
  void onHelpHistory();
  void onAbout();

  DisplaySettings* settings_;
  IUnitsStore* unitsStore_;
  CRegistryKey store_;
  int untitledCount_ = 0;

  QMdiArea* mdiArea_ = nullptr;
  QDockWidget* sideBar_ = nullptr;
  CDockForm* dockForm_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  CRecentFileList* recentFiles_ = nullptr;
  CViewCommands* viewCommands_ = nullptr;
  QHash<int, QAction*> actions_;
  QList<QMenu*> defaultMenus_;
  QList<QMenu*> documentMenus_;
  QPointer<CChildFrame> attached_;
  bool destroying_ = false;
  bool commandStatesPending_ = false;
  bool savedAtExit_ = false;

  FileChooser openChooser_;
  FileChooser saveChooser_;
  DialogRunner runDialog_;
};
