// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that shows one manual (a PDF file) with Qt PDF: the manual's
// bookmarks in a side tree, the pages, page navigation, zoom, a text search
// that steps from hit to hit, print, and the desktop's own viewer one command
// away. One window per manual file: Show raises the one already open.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

#include "settings/CRegistryKey.h"

class QAction;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QSpinBox;
class QTreeView;

class CManualViewer : public QMainWindow {
  Q_OBJECT

 public:
  // The window of `filePath`, raised when one is open, else a new one
  // (deleted on close) shown beside `parent`; nullptr when the file does not
  // read as a PDF. `store`, when given, keeps the window size between runs.
  static CManualViewer* Show(const QString& filePath, QWidget* parent, const CRegistryKey* store = nullptr);
  // The open window of `filePath`, or nullptr.
  static CManualViewer* Find(const QString& filePath);

  explicit CManualViewer(const QString& filePath, QWidget* parent = nullptr, const CRegistryKey* store = nullptr);
  ~CManualViewer() override;

  // Whether the file read as a PDF; a window that did not shows nothing.
  bool IsLoaded() const;
  const QString& FilePath() const { return filePath_; }
  QPdfDocument* Document() const { return document_; }
  QPdfView* View() const { return view_; }
  QTreeView* BookmarkTree() const { return bookmarks_; }

  // Pages count from 0.
  int CurrentPage() const;
  void GoToPage(int page);
  // Goes to the place a bookmark of the side tree names.
  void GoToBookmark(const QModelIndex& index);

  // The scale the pages are shown at, 1 for a page at its printed size; in the
  // fitting modes, the scale the fit gives.
  double ShownZoom() const;
  // Zoom In and Out step from the scale shown, leaving a fitting mode.
  void ZoomIn();
  void ZoomOut();
  void FitWidth();
  void FitPage();

  // The next (or previous) place of `text`, case ignored, from the last hit or
  // the current page, round the end of the manual; false, and the user told in
  // the status bar, when the manual holds no such text.
  bool FindNext(const QString& text);
  bool FindPrevious(const QString& text);
  // The page of the last hit, or -1.
  int LastHitPage() const { return hitPage_; }

  // Each page of the printer's range (every page when it names none), drawn as
  // a picture that fills the printable area. False when nothing could be drawn.
  bool PrintTo(QPrinter& printer);
  // The print dialog, then PrintTo.
  void Print();
  // The manual in the desktop's viewer, or the user told why not and where the file is.
  bool OpenExternally();

  // The window size kept in the store.
  static const char kWidthName[];
  static const char kHeightName[];

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildToolBar();
  void UpdatePageControls();
  bool Find(const QString& text, bool forward);
  const QString& PageText(int page);
  void RestoreSize();
  void SaveSize() const;

  QString filePath_;
  std::unique_ptr<CRegistryKey> store_;
  QPdfDocument* document_ = nullptr;
  QPdfBookmarkModel* bookmarkModel_ = nullptr;
  QPdfView* view_ = nullptr;
  QTreeView* bookmarks_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* pageCountLabel_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QAction* previousPage_ = nullptr;
  QAction* nextPage_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* fitWidth_ = nullptr;
  QAction* fitPage_ = nullptr;
  QAction* findPrevious_ = nullptr;
  QAction* findNext_ = nullptr;
  QAction* print_ = nullptr;
  QAction* openExternal_ = nullptr;
  QAction* close_ = nullptr;
  // The pages' text, read when a search first needs it.
  QStringList pageTexts_;
  QString hitText_;
  int hitPage_ = -1;
  int hitIndex_ = -1;
};
