// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview window: its button bar and context menu, zoom, and pages
// laid out anew from the printer after a page-setup change (orientation, paper).
#include <QAction>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "pagesetup/CPrinterSettings.h"
#include "print/CPrintPreviewFrame.h"
#include "print/CWSPreviewView.h"

namespace {

// The tests drive a preview frame built over a PDF printer and check it through its buttons, menu,
// signals and zoom state. The paint callback handed to the frame notes the orientation and paper
// of the printer at each paint, so painted_ tells what the pages were laid out from. Qt Test calls
// init before and cleanup after each test slot, so zoom, window state and recorded pages don't
// carry over from one slot to the next.
struct PaintedPage {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QPageSize::PageSizeId paper = QPageSize::Custom;
};

}  // namespace

class PreviewFrameTest : public QObject {
  Q_OBJECT

 private:
  // Declared ahead of frame_, which is given its raw pointer: members are destroyed in reverse
  // order, so the frame goes first.
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<CPrintPreviewFrame> frame_;
  // Gains one entry per run of the paint callback, so its size counts paints and back() is the
  // latest one.
  QList<PaintedPage> painted_;

  // Looks up by object name, so a changed caption doesn't break the lookup; an unknown name gives
  // null.
  QPushButton* Button(const char* name) const { return frame_->findChild<QPushButton*>(QLatin1String(name)); }

 private slots:
  void init() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CPrinterSettings::UsePdfOutput(*printer_, QLocale(QLocale::English, QLocale::UnitedStates));
    printer_->setPageOrientation(QPageLayout::Landscape);
    painted_.clear();
    frame_ = std::make_unique<CPrintPreviewFrame>(printer_.get(), [this](QPrinter* pages) {
      painted_.append({pages->pageLayout().orientation(), pages->pageLayout().pageSize().id()});
      QPainter painter(pages);
      painter.drawRect(10, 10, 100, 100);
    });
    frame_->resize(800, 600);
    frame_->show();
    // Showing the window may leave the painting to the event loop; this wait keeps the loop
    // running until the first page is recorded.
    QTRY_VERIFY(!painted_.isEmpty());
  }
  void cleanup() {
    // The frame must go before the printer it points to.
    frame_.reset();
    printer_.reset();
  }

  void buttonBar() {
    QStringList texts;
    for (const char* name : {"printButton", "pageSetupButton", "zoomInButton", "zoomOutButton", "closeButton"}) {
      QPushButton* button = Button(name);
      QVERIFY2(button, name);
      texts << button->text();
    }
    QCOMPARE(texts, (QStringList{"&Print...", "Page Set&up...", "Zoom &In", "Zoom &Out", "&Close"}));
    QCOMPARE(painted_.front().orientation, QPageLayout::Landscape);

    QSignalSpy print(frame_.get(), &CPrintPreviewFrame::printRequested);
    QSignalSpy pageSetup(frame_.get(), &CPrintPreviewFrame::pageSetupRequested);
    Button("printButton")->click();
    Button("pageSetupButton")->click();
    QCOMPARE(print.count(), 1);
    QCOMPARE(pageSetup.count(), 1);
    Button("closeButton")->click();
    QVERIFY(!frame_->isVisible());
  }

  void contextMenu() {
    CWSPreviewView* view = frame_->previewView();
    std::unique_ptr<QMenu> menu(view->CreateContextMenu(nullptr));
    QStringList texts;
    for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The separator counts as an action, so Close is number 3 below, not 2.
    QCOMPARE(texts, (QStringList{"Page Set&up...", "&Print...", "-", "&Close"}));

    QSignalSpy print(frame_.get(), &CPrintPreviewFrame::printRequested);
    QSignalSpy pageSetup(frame_.get(), &CPrintPreviewFrame::pageSetupRequested);
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    QCOMPARE(pageSetup.count(), 1);
    QCOMPARE(print.count(), 1);
    menu->actions().at(3)->trigger();
    QVERIFY(!frame_->isVisible());
  }

  void zoomSteps() {
    QVERIFY(Button("zoomInButton")->isEnabled());
    QVERIFY(!Button("zoomOutButton")->isEnabled());
    const double whole = frame_->previewView()->zoomFactor();
    Button("zoomInButton")->click();
    QCOMPARE(frame_->ZoomSteps(), 1);
    // One step must enlarge the page by more than 1.4 times.
    QVERIFY(frame_->previewView()->zoomFactor() > whole * 1.4);
    QVERIFY(Button("zoomOutButton")->isEnabled());
    // Starts at 1 because one step is already taken, so the clicks add up to exactly
    // kMaxZoomSteps.
    for (int i = 1; i < CPrintPreviewFrame::kMaxZoomSteps; ++i) Button("zoomInButton")->click();
    QVERIFY(!Button("zoomInButton")->isEnabled());
    // The same number of clicks back must end at step 0 and in fit-to-window mode, not just at a
    // similar factor.
    for (int i = 0; i < CPrintPreviewFrame::kMaxZoomSteps; ++i) Button("zoomOutButton")->click();
    QCOMPARE(frame_->ZoomSteps(), 0);
    QCOMPARE(frame_->previewView()->zoomMode(), QPrintPreviewWidget::FitInView);
  }

  void followsThePrinterAfterPageSetup() {
    const int before = static_cast<int>(painted_.size());
    printer_->setPageOrientation(QPageLayout::Portrait);
    frame_->Resynchronise();
    // Read without waiting: Resynchronise has to paint exactly one page before it returns.
    QCOMPARE(painted_.size(), before + 1);
    QCOMPARE(painted_.back().orientation, QPageLayout::Portrait);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    frame_->Resynchronise();
    QCOMPARE(painted_.back().paper, QPageSize::A4);
  }
};

QTEST_MAIN(PreviewFrameTest)
#include "PreviewFrameTest.moc"
