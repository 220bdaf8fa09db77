// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualviewer/CManualViewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"

// Shows a PDF in a window and lets the reader navigate, zoom, search and print it. The constructor
// loads the document, builds the view, then the actions, then the tool bar that holds them, and
// last syncs the controls. Page moves go through the view's page navigator, whose change signal
// leads back to UpdatePageControls, so the page box and the buttons follow the view whoever moved
// it. Searches keep the last hit as a page and an index and resume from there. The window size is
// read from the optional store at construction and written back on close.
const char CManualViewer::kWidthName[] = "ManualViewer.Width";
const char CManualViewer::kHeightName[] = "ManualViewer.Height";

namespace {

// Zooming in and then out returns to the same scale unless a limit cut the step short: 1.0 goes to
// 1.25 and back to 1.0.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;
// Pages are printed as pictures; above this resolution they only grow.
constexpr int kMaxPrintDpi = 300;

// canonicalFilePath resolves symbolic links and dots but is empty for a file that does not exist,
// so such a path falls back to the absolute one. The constructor and Find both use this form,
// which lets two spellings of one path meet in the same window.
QString CanonicalPath(const QString& filePath) {
  const QFileInfo info(filePath);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

CManualViewer* CManualViewer::Find(const QString& filePath) {
  const QString path = CanonicalPath(filePath);
  // The open windows are their own registry, so there is no list that a closing viewer would have
  // to leave. A viewer with a parent is found too, since Qt::Window makes it top-level.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* viewer = qobject_cast<CManualViewer*>(widget);
    if (viewer && viewer->filePath_ == path) return viewer;
  }
  return nullptr;
}

CManualViewer* CManualViewer::Show(const QString& filePath, QWidget* parent, const CRegistryKey* store) {
  CManualViewer* viewer = Find(filePath);
  if (!viewer) {
    // The parent and the store matter only here; a viewer already open keeps those it was made
    // with.
    viewer = new CManualViewer(filePath, parent, store);
    // The load has finished by the time the constructor returns, so a bad file is dropped before
    // its window is ever shown.
    if (!viewer->IsLoaded()) {
      delete viewer;
      return nullptr;
    }
    viewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  // show() alone would leave a minimised window minimised.
  if (viewer->isMinimized()) viewer->showNormal();
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

CManualViewer::CManualViewer(const QString& filePath, QWidget* parent, const CRegistryKey* store)
    : QMainWindow(parent, Qt::Window), filePath_(CanonicalPath(filePath)) {
  if (store) store_ = std::make_unique<CRegistryKey>(*store);
  document_ = new QPdfDocument(this);
  document_->load(filePath_);
  // One entry per page, so PageText can index by any valid page. Each entry starts as a null
  // string, which means not read yet.
  pageTexts_.resize(std::max(0, document_->pageCount()));

  const QString title = document_->metaData(QPdfDocument::MetaDataField::Title).toString();
  setWindowTitle(title.isEmpty() ? QFileInfo(filePath_).completeBaseName() : title);

  bookmarkModel_ = new QPdfBookmarkModel(this);
  bookmarkModel_->setDocument(document_);
  bookmarks_ = new QTreeView;
  bookmarks_->setObjectName(QStringLiteral("bookmarks"));
  bookmarks_->setModel(bookmarkModel_);
  bookmarks_->setHeaderHidden(true);
  bookmarks_->setUniformRowHeights(true);
  bookmarks_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  bookmarks_->header()->setStretchLastSection(false);
  // activated covers the keyboard and clicked a single mouse click. Where the platform also
  // activates on a click both fire, and the second jump goes to the same place.
  connect(bookmarks_, &QTreeView::activated, this, &CManualViewer::GoToBookmark);
  connect(bookmarks_, &QTreeView::clicked, this, &CManualViewer::GoToBookmark);

  view_ = new QPdfView;
  view_->setObjectName(QStringLiteral("pages"));
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  view_->setDocument(document_);
  // Scrolling changes the navigator's current page as well, so the page box follows the wheel and
  // the scroll bar too.
  connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &CManualViewer::UpdatePageControls);
  connect(view_, &QPdfView::zoomModeChanged, this, &CManualViewer::UpdatePageControls);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(bookmarks_);
  splitter->addWidget(view_);
  // Stretch 0 against 1 gives the extra width of a growing window to the pages, not to the
  // bookmark tree.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({fontMetrics().averageCharWidth() * 44, fontMetrics().averageCharWidth() * 120});
  setCentralWidget(splitter);

  // The actions must exist first: BuildToolBar places them and connects to findNext_, and
  // UpdatePageControls uses them without a null check.
  BuildActions();
  BuildToolBar();
  // Creates the status bar now, so that the first search message does not shift the layout.
  statusBar();
  if (bookmarkModel_->rowCount() == 0) bookmarks_->hide();
  RestoreSize();
  UpdatePageControls();
}

CManualViewer::~CManualViewer() {
  // The view is destroyed after this part of the window and moves its page as
  // it goes; its signals must no longer reach a viewer that is half gone.
  view_->pageNavigator()->disconnect(this);
  view_->disconnect(this);
  bookmarks_->disconnect(this);
}

bool CManualViewer::IsLoaded() const {
  // A document that loads but has no pages counts as not loaded, so code behind this check can
  // rely on at least one page.
  return document_->status() == QPdfDocument::Status::Ready && document_->pageCount() > 0;
}

void CManualViewer::BuildActions() {
  auto make = [this](const QString& text, const QString& name, const QKeySequence& key, const QString& tip) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (!key.isEmpty()) action->setShortcut(key);
    action->setStatusTip(tip);
    // Turns the menu text into a plain tip: "&Print..." becomes "Print".
    action->setToolTip(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    return action;
  };
  print_ = make(QStringLiteral("&Print..."), QStringLiteral("print"), QKeySequence::Print, QStringLiteral("Print the manual"));
  openExternal_ = make(QStringLiteral("Open in &External Viewer"), QStringLiteral("openExternal"), QKeySequence(),
                       QStringLiteral("Open the manual in the desktop's PDF viewer"));
  close_ = make(QStringLiteral("&Close"), QStringLiteral("close"), QKeySequence::Close, QStringLiteral("Close the manual"));
  previousPage_ = make(QStringLiteral("Pre&vious Page"), QStringLiteral("previousPage"), QKeySequence(Qt::Key_PageUp),
                       QStringLiteral("Show the previous page"));
  nextPage_ = make(QStringLiteral("&Next Page"), QStringLiteral("nextPage"), QKeySequence(Qt::Key_PageDown),
                   QStringLiteral("Show the next page"));
  zoomIn_ = make(QStringLiteral("Zoom &In"), QStringLiteral("zoomIn"), QKeySequence::ZoomIn,
                 QStringLiteral("Show the pages larger"));
  zoomOut_ = make(QStringLiteral("Zoom &Out"), QStringLiteral("zoomOut"), QKeySequence::ZoomOut,
                  QStringLiteral("Show the pages smaller"));
  fitWidth_ = make(QStringLiteral("Fit &Width"), QStringLiteral("fitWidth"), QKeySequence(),
                   QStringLiteral("Fit the page's width to the window"));
  fitPage_ = make(QStringLiteral("Fit &Page"), QStringLiteral("fitPage"), QKeySequence(),
                  QStringLiteral("Fit the whole page to the window"));
  fitWidth_->setCheckable(true);
  fitPage_->setCheckable(true);
  findPrevious_ = make(QStringLiteral("Find P&revious"), QStringLiteral("findPrevious"), QKeySequence::FindPrevious,
                       QStringLiteral("Find the previous place of the text"));
  findNext_ = make(QStringLiteral("Find Ne&xt"), QStringLiteral("findNext"), QKeySequence::FindNext,
                   QStringLiteral("Find the next place of the text"));

  connect(print_, &QAction::triggered, this, &CManualViewer::Print);
  connect(openExternal_, &QAction::triggered, this, &CManualViewer::OpenExternally);
  connect(close_, &QAction::triggered, this, &QWidget::close);
  // GoToPage ignores a page outside the manual, so a step past either end does nothing.
  connect(previousPage_, &QAction::triggered, this, [this] { GoToPage(CurrentPage() - 1); });
  connect(nextPage_, &QAction::triggered, this, [this] { GoToPage(CurrentPage() + 1); });
  connect(zoomIn_, &QAction::triggered, this, &CManualViewer::ZoomIn);
  connect(zoomOut_, &QAction::triggered, this, &CManualViewer::ZoomOut);
  connect(fitWidth_, &QAction::triggered, this, &CManualViewer::FitWidth);
  connect(fitPage_, &QAction::triggered, this, &CManualViewer::FitPage);
  // searchBox_ is still null while this runs. The lambdas read it when triggered, by which time
  // BuildToolBar has made it.
  connect(findPrevious_, &QAction::triggered, this, [this] { FindPrevious(searchBox_->text()); });
  connect(findNext_, &QAction::triggered, this, [this] { FindNext(searchBox_->text()); });

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(print_);
  file->addAction(openExternal_);
  file->addSeparator();
  file->addAction(close_);
  QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
  viewMenu->addAction(zoomIn_);
  viewMenu->addAction(zoomOut_);
  viewMenu->addAction(fitWidth_);
  viewMenu->addAction(fitPage_);
  viewMenu->addSeparator();
  viewMenu->addAction(previousPage_);
  viewMenu->addAction(nextPage_);
  viewMenu->addSeparator();
  viewMenu->addAction(findNext_);
  viewMenu->addAction(findPrevious_);
}

void CManualViewer::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Manual"));
  bar->setObjectName(QStringLiteral("manualToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->addAction(previousPage_);
  pageBox_ = new QSpinBox;
  pageBox_->setObjectName(QStringLiteral("page"));
  // The box counts pages from 1 while the rest of the class counts from 0. The max keeps the range
  // valid for a document without pages.
  pageBox_->setRange(1, std::max(1, document_->pageCount()));
  // Otherwise typing 12 would jump to page 1 on the first digit and to page 12 on the second.
  pageBox_->setKeyboardTracking(false);
  pageBox_->setToolTip(QStringLiteral("Page"));
  bar->addWidget(pageBox_);
  pageCountLabel_ = new QLabel(QStringLiteral(" of %1 ").arg(document_->pageCount()));
  bar->addWidget(pageCountLabel_);
  bar->addAction(nextPage_);
  connect(pageBox_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int shown) {
    // A number that already matches the view needs no jump, which would throw the reader back to
    // the top of the page being read.
    if (shown - 1 != CurrentPage()) GoToPage(shown - 1);
  });
  bar->addSeparator();
  bar->addAction(zoomOut_);
  bar->addAction(zoomIn_);
  bar->addAction(fitWidth_);
  bar->addAction(fitPage_);
  bar->addSeparator();
  searchBox_ = new QLineEdit;
  searchBox_->setObjectName(QStringLiteral("search"));
  searchBox_->setPlaceholderText(QStringLiteral("Find"));
  searchBox_->setClearButtonEnabled(true);
  searchBox_->setMaximumWidth(searchBox_->fontMetrics().averageCharWidth() * 28);
  connect(searchBox_, &QLineEdit::returnPressed, findNext_, &QAction::trigger);
  // This action sits in no menu or tool bar; adding it to the window below is what makes its
  // shortcut work.
  auto* focusFind = new QAction(this);
  focusFind->setShortcut(QKeySequence::Find);
  connect(focusFind, &QAction::triggered, this, [this] {
    searchBox_->setFocus();
    searchBox_->selectAll();
  });
  addAction(focusFind);
  bar->addWidget(searchBox_);
  bar->addAction(findPrevious_);
  bar->addAction(findNext_);
  bar->addSeparator();
  bar->addAction(print_);
  bar->addAction(openExternal_);
}

int CManualViewer::CurrentPage() const { return view_->pageNavigator()->currentPage(); }

void CManualViewer::GoToPage(int page) {
  if (page < 0 || page >= document_->pageCount()) return;
  view_->pageNavigator()->jump(page, QPointF());
}

void CManualViewer::GoToBookmark(const QModelIndex& index) {
  if (!index.isValid()) return;
  const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
  if (page < 0 || page >= document_->pageCount()) return;
  view_->pageNavigator()->jump(page, index.data(int(QPdfBookmarkModel::Role::Location)).toPointF());
}

void CManualViewer::UpdatePageControls() {
  const int page = CurrentPage();
  const int count = document_->pageCount();
  if (pageBox_ && pageBox_->value() != page + 1) {
    // Keeps this update from coming back through valueChanged as a request to jump.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(page + 1);
  }
  previousPage_->setEnabled(page > 0);
  nextPage_->setEnabled(page + 1 < count);
  // After a zoom step the mode is Custom, so both fit commands lose their check mark.
  fitWidth_->setChecked(view_->zoomMode() == QPdfView::ZoomMode::FitToWidth);
  fitPage_->setChecked(view_->zoomMode() == QPdfView::ZoomMode::FitInView);
  const bool loaded = IsLoaded();
  for (QAction* action : {zoomIn_, zoomOut_, fitWidth_, fitPage_, findPrevious_, findNext_, print_})
    action->setEnabled(loaded);
}

double CManualViewer::ShownZoom() const {
  if (view_->zoomMode() == QPdfView::ZoomMode::Custom) return view_->zoomFactor();
  // As the view lays out a fitted page: its size in points at the primary
  // screen's logical resolution, scaled to the viewport inside the margins.
  const QSizeF points = document_->pagePointSize(std::max(0, CurrentPage()));
  const QScreen* primary = QGuiApplication::primaryScreen();
  // A point is 1/72 inch, so at 96 dpi it takes 1.333 pixels, and a page 612 points wide takes 816
  // pixels at scale 1. With 1020 pixels between the margins, fitting the width then gives 1.25.
  const double perPoint = (primary ? primary->logicalDotsPerInch() : 96.0) / 72.0;
  // An empty page size would mean a division by zero below.
  if (points.isEmpty()) return view_->zoomFactor();
  const QMargins margins = view_->documentMargins();
  const QSize area = view_->viewport()->size();
  const double width = (area.width() - margins.left() - margins.right()) / (points.width() * perPoint);
  const double height = (area.height() - margins.top() - margins.bottom()) / (points.height() * perPoint);
  // Fitting the whole page takes the smaller ratio, so that neither side overflows the viewport.
  const double fit = view_->zoomMode() == QPdfView::ZoomMode::FitToWidth ? width : std::min(width, height);
  // A viewport smaller than its margins gives a fit of zero or less, which is no usable scale.
  return fit > 0 ? fit : view_->zoomFactor();
}

void CManualViewer::ZoomIn() {
  // The scale must be read before the mode changes: in Custom mode ShownZoom returns the view's
  // stored factor, not the fitted scale. A page fitted at 1.2 goes to 1.5, while one at 7.0 would
  // reach 8.75 and stops at 8.0.
  const double shown = ShownZoom();
  view_->setZoomMode(QPdfView::ZoomMode::Custom);
  view_->setZoomFactor(std::clamp(shown * kZoomStep, kMinZoom, kMaxZoom));
}

void CManualViewer::ZoomOut() {
  // Read before the mode change, as in ZoomIn. From 0.11 the step would give 0.088 and stops at
  // 0.1.
  const double shown = ShownZoom();
  view_->setZoomMode(QPdfView::ZoomMode::Custom);
  view_->setZoomFactor(std::clamp(shown / kZoomStep, kMinZoom, kMaxZoom));
}

void CManualViewer::FitWidth() {
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  // Choosing Fit Width while it is already on unchecks the action, yet the mode does not change
  // and sends no signal. This call puts the check mark back.
  UpdatePageControls();
}

void CManualViewer::FitPage() {
  view_->setZoomMode(QPdfView::ZoomMode::FitInView);
  UpdatePageControls();
}

const QString& CManualViewer::PageText(int page) {
  QString& text = pageTexts_[page];
  // Null means not read yet, empty means read and without text. Storing a non-null empty string
  // for a page without text keeps later searches from extracting it again.
  if (text.isNull()) {
    text = document_->getAllText(page).text();
    if (text.isNull()) text = QStringLiteral("");
  }
  return text;
}

bool CManualViewer::FindNext(const QString& text) { return Find(text, true); }
bool CManualViewer::FindPrevious(const QString& text) { return Find(text, false); }

bool CManualViewer::Find(const QString& text, bool forward) {
  const int count = document_->pageCount();
  if (text.isEmpty() || count <= 0) return false;
  // Text that differs only in case continues from the last hit. A failed search leaves hitPage_ at
  // -1, so even the same text then starts anew.
  if (text.compare(hitText_, Qt::CaseInsensitive) != 0 || hitPage_ < 0) {
    // A new search starts on the page shown.
    hitText_ = text;
    hitPage_ = CurrentPage();
    // Both values mean no hit on this page yet: -1 makes a forward search begin at index 0, and -2
    // makes a backward search begin at the page's end.
    hitIndex_ = forward ? -1 : -2;
  }
  int page = hitPage_;
  int from = hitIndex_;
  // Every page once, and the starting page again for the hits before the last one.
  for (int step = 0; step <= count; ++step) {
    const QString& pageText = PageText(page);
    int at = -1;
    if (forward) {
      // Moves on by one character, not by the length of the text, so overlapping hits count: "aa"
      // in "aaa" is found at 0 and then at 1.
      at = pageText.indexOf(text, from + 1, Qt::CaseInsensitive);
    } else if (from != 0) {
      // A hit at index 0 has nothing before it on the page. It must skip this call, because from -
      // 1 would be -1, which lastIndexOf takes as the end of the text.
      at = pageText.lastIndexOf(text, from < 0 ? -1 : from - 1, Qt::CaseInsensitive);
    }
    if (at >= 0) {
      hitPage_ = page;
      hitIndex_ = int(at);
      const QPdfSelection selection = document_->getSelectionAtIndex(page, hitIndex_, int(text.size()));
      const QRectF where = selection.boundingRectangle();
      // A line above the hit, so that it does not sit under the window's edge.
      const QPointF location = where.isValid() ? QPointF(0, std::max(0.0, where.top() - where.height() * 2))
                                               : QPointF();
      view_->pageNavigator()->jump(page, location);
      statusBar()->showMessage(QStringLiteral("\"%1\" on page %2").arg(text).arg(page + 1));
      return true;
    }
    // Adding count keeps the remainder from going negative: back from page 0 of 5 is (0 + 5 - 1) %
    // 5 = 4.
    page = forward ? (page + 1) % count : (page + count - 1) % count;
    from = forward ? -1 : -2;
  }
  hitPage_ = -1;
  statusBar()->showMessage(QStringLiteral("\"%1\" is not in this manual").arg(text));
  return false;
}

bool CManualViewer::PrintTo(QPrinter& printer) {
  const int count = document_->pageCount();
  // This also ensures that count is at least 1, which the clamps below need for a valid range.
  if (!IsLoaded()) return false;
  int first = 0;
  int last = count - 1;
  // The printer counts pages from 1, with 0 for none set. In a 10-page manual, 3 to 20 becomes
  // indexes 2 to 9. With no end set the print runs to the last page, and an end before the start
  // prints the start page alone.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::clamp(printer.fromPage() - 1, 0, count - 1);
    last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, count - 1);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const int dpi = std::min(printer.resolution(), kMaxPrintDpi);
  for (int page = first; page <= last; ++page) {
    // begin() has already opened the first sheet, so only the later pages ask for a new one.
    if (page > first && !printer.newPage()) return false;
    const QSizeF points = document_->pagePointSize(page);
    // A page without a size keeps its sheet, which stays blank.
    if (points.isEmpty()) continue;
    const QRect area = painter.viewport();
    // The largest size that fits the printable area in the page's own proportions; the target
    // below centres it, so spare space is split evenly.
    const QSizeF placed = points.scaled(QSizeF(area.size()), Qt::KeepAspectRatio);
    const QRectF target(area.left() + (area.width() - placed.width()) / 2,
                        area.top() + (area.height() - placed.height()) / 2, placed.width(), placed.height());
    // At 300 dpi a page of 612 by 792 points is rendered as 2550 by 3300 pixels, and drawImage
    // scales that to the target on a finer printer.
    const QSize pixels(int(std::lround(points.width() * dpi / 72.0)), int(std::lround(points.height() * dpi / 72.0)));
    const QImage image = document_->render(page, pixels);
    if (image.isNull()) return false;
    painter.drawImage(target, image);
  }
  return painter.end();
}

void CManualViewer::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  // Holds the dialog's range to the manual's pages, counted from 1 as PrintTo expects them.
  dialog.setMinMax(1, document_->pageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintTo(printer))
    CUserMessages::Show(this, CUserMessages::Kind::Warning, QStringLiteral("The manual could not be printed."));
}

bool CManualViewer::OpenExternally() {
  return CShellOpen::OpenOrTell(this, QUrl::fromLocalFile(filePath_),
                                QStringLiteral("The manual \"%1\"").arg(QFileInfo(filePath_).fileName()));
}

void CManualViewer::RestoreSize() {
  QSize size(1100, 850);
  if (store_) {
    // Opens a copy, so that store_ stays as it was given for SaveSize to start from.
    CRegistryKey key = *store_;
    if (key.Open(QString::fromLatin1(CRegistryKey::kAppKeyPath), false)) {
      const QSize kept(key.ReadInt32(QString::fromLatin1(kWidthName), 0),
                       key.ReadInt32(QString::fromLatin1(kHeightName), 0));
      // A missing value reads as 0, so a width without a height is ignored and the default size
      // stands.
      if (kept.width() > 0 && kept.height() > 0) size = kept;
    }
  }
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
  // Applied after the screen bound, so this minimum wins even on a smaller screen.
  size = size.expandedTo(QSize(320, 240));
  resize(size);
}

void CManualViewer::SaveSize() const {
  if (!store_) return;
  CRegistryKey key = *store_;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kAppKeyPath), true)) return;
  // A maximised or full-screen window stores the size it would return to; otherwise the next run
  // would open a normal window as large as the screen.
  const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
  key.WriteInt32(QString::fromLatin1(kWidthName), size.width());
  key.WriteInt32(QString::fromLatin1(kHeightName), size.height());
}

void CManualViewer::closeEvent(QCloseEvent* event) {
  SaveSize();
  QMainWindow::closeEvent(event);
}
