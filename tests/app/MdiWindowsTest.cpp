// SPDX-License-Identifier: GPL-3.0-or-later
// Document windows in the workspace, offscreen: the size a window gets when it is
// created, what Cascade and Tile leave, and the main window's caption.
#include <QMdiArea>
#include <QTest>

#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "plot/CTessaraView.h"
#include "tests/AnsweringInteraction.h"
#include "tests/app/ShellTestOptions.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

// QUARZEL_EXAMPLES_DIR must be a string literal supplied by the build, since it is joined to "/"
// at compile time.
QString Example(const char* name) { return QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + QLatin1String(name); }

// A window is usable when its plot has at least this share of the workspace in
// each direction (a bare title bar has none).
bool Usable(const CChildFrame* frame, const QSize& area, double share) {
  // The plot view is measured, not the frame, so the title bar and borders don't count towards the
  // share.
  const QSize view = frame->view()->size();
  return view.width() >= share * area.width() && view.height() >= share * area.height();
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets its own settings store
// and application. A test calls Start() first, then works through the main window it returns.
class MdiWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettingsStore> store_;
  // The messages are dropped; a question whether to save is answered Discard.
  AnsweringInteraction interaction_;
  // Declared last so that it is destroyed first: the options it is built from carry the store's
  // root and a raw pointer to interaction_.
  std::unique_ptr<CTessaraApp> app_;

  // Returns null if the window is never exposed. QVERIFY returns without a value and so can't be
  // used here, which is why each caller checks the pointer.
  CMainFrame* Start(const QStringList& arguments = {}) {
    CTessaraApp::Options options = ShellTestOptions(store_->Root());
    options.interaction = &interaction_;
    app_ = std::make_unique<CTessaraApp>(options);
    app_->Start(arguments);
    CMainFrame* frame = app_->mainFrame();
    frame->resize(1600, 1000);
    if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
    return frame;
  }
  // Subwindow geometry is relative to the viewport, so this size with origin (0, 0) is the
  // rectangle windows must stay inside.
  QSize Area() const { return app_->mainFrame()->mdiArea()->viewport()->size(); }
  void Trigger(int id) { app_->mainFrame()->action(id)->trigger(); }
  // Every window shown normally, as after the user restores one.
  void Restore() {
    for (CChildFrame* frame : app_->mainFrame()->childFrames()) frame->showNormal();
  }

 private slots:
  void init() {
    store_ = std::make_unique<TempSettingsStore>();
  }
  void cleanup() { app_.reset(); }

  void arrangedWindowsShowTheirPlots_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("windows");
    QTest::addColumn<double>("share");  // of the workspace each plot keeps at least
    QTest::newRow("cascade, one") << int(ID_WINDOW_CASCADE) << 1 << 0.6;
    QTest::newRow("cascade, three") << int(ID_WINDOW_CASCADE) << 3 << 0.6;
    // The share is the same as for one window: a long cascade may neither shrink its windows nor
    // push them past the workspace edge.
    QTest::newRow("cascade, twenty") << int(ID_WINDOW_CASCADE) << 20 << 0.6;
    QTest::newRow("tile vertically, three") << int(ID_WINDOW_TILE_VERT) << 3 << 0.3;
    QTest::newRow("tile horizontally, three") << int(ID_WINDOW_TILE_HORZ) << 3 << 0.3;
    // Four windows must form a two by two grid: four plain columns would leave each about 0.25 of
    // the width, under the 0.45 asked for here.
    QTest::newRow("tile vertically, four") << int(ID_WINDOW_TILE_VERT) << 4 << 0.45;
  }
  void arrangedWindowsShowTheirPlots() {
    QFETCH(int, command);
    QFETCH(int, windows);
    QFETCH(double, share);
    CMainFrame* frame = Start();
    QVERIFY(frame);
    // Counts from 1 because Start() without arguments already leaves one document window.
    for (int i = 1; i < windows; ++i) frame->NewDocument();
    Trigger(command);
    QCOMPARE(frame->childFrames().size(), windows);
    const QRect area(QPoint(0, 0), Area());
    for (CChildFrame* child : frame->childFrames()) {
      QVERIFY2(!child->isMaximized(), qPrintable(child->windowTitle()));
      QVERIFY2(Usable(child, Area(), share), qPrintable(child->windowTitle()));
      QVERIFY2(area.contains(child->geometry()), qPrintable(child->windowTitle()));
    }
    // The active window stays the one on top, with the side bar on its document.
    QCOMPARE(frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), frame->activeChild());
  }

  void windowsMadeWhileNotMaximisedGetADefaultSize_data() {
    QTest::addColumn<int>("how");  // 0 New, 1 Open, 2 New Window
    QTest::newRow("New") << 0;
    QTest::newRow("Open") << 1;
    QTest::newRow("New Window") << 2;
  }
  void windowsMadeWhileNotMaximisedGetADefaultSize() {
    QFETCH(int, how);
    CMainFrame* frame = Start();
    QVERIFY(frame);
    Restore();
    CChildFrame* child = how == 0   ? frame->NewDocument()
                         : how == 1 ? frame->OpenDocumentFile(Example("granite-tunnel.qzl"))
                                    : frame->NewWindow(frame->activeChild());
    QVERIFY(child);
    QVERIFY(!child->isMaximized());
    // About two thirds of the workspace, inside it.
    QVERIFY2(std::abs(child->width() - 2 * Area().width() / 3) <= 2, qPrintable(QString::number(child->width())));
    // Two pixels of slack absorb rounding: for a workspace 800 high, 2 * 800 / 3 is 533, so 531 to
    // 535 pass.
    QVERIFY2(std::abs(child->height() - 2 * Area().height() / 3) <= 2, qPrintable(QString::number(child->height())));
    QVERIFY(QRect(QPoint(0, 0), Area()).contains(child->geometry()));
    // The plot's limit is lower than the frame's two thirds to leave room for the title bar and
    // borders.
    QVERIFY(Usable(child, Area(), 0.55));
  }

  void openingWhileTiledShowsTheWholePlot() {
    CMainFrame* frame = Start();
    QVERIFY(frame);
    frame->NewDocument();
    Trigger(ID_WINDOW_TILE_VERT);
    CChildFrame* opened = frame->OpenDocumentFile(Example("shale-slope.qzl"));
    QVERIFY(opened);
    // Half the workspace would fail this, so the new window can't simply take a tile's place
    // beside the other.
    QVERIFY(Usable(opened, Area(), 0.55));
    Trigger(ID_WINDOW_TILE_VERT);
    for (CChildFrame* child : frame->childFrames()) QVERIFY(Usable(child, Area(), 0.3));
  }

  void captionNamesTheActiveDocument() {
    CMainFrame* frame = Start({Example("granite-tunnel.qzl")});
    QVERIFY(frame);
    QVERIFY(frame->activeChild()->isMaximized());
    // windowTitle() returns the raw text, including Qt's [*] placeholder, which is shown as a
    // modified mark only while the window is flagged modified.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - granite-tunnel.qzl[*]"));
    Restore();
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - granite-tunnel.qzl[*]"));
    CChildFrame* second = frame->NewDocument();
    // The file opened at the start does not use up a number, so the first new document is still
    // Quarzel1.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - Quarzel1[*]"));
    frame->NewWindow(second);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - Quarzel1:2[*]"));
    frame->activeChild()->showMaximized();
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - Quarzel1:2[*]"));
    // The first child is the window Start() opened; its document has a single window, so no ":n"
    // follows the name.
    frame->mdiArea()->setActiveSubWindow(frame->childFrames().first());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - granite-tunnel.qzl[*]"));
    for (CChildFrame* child : frame->childFrames()) child->close();
    // Retries while events are processed, so the caption may settle after the close calls return.
    QTRY_COMPARE(frame->windowTitle(), QStringLiteral("Quarzel"));
  }
};

QTEST_MAIN(MdiWindowsTest)
#include "MdiWindowsTest.moc"
