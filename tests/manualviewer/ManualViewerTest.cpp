// SPDX-License-Identifier: GPL-3.0-or-later
// The manual viewer on the three manuals the build makes: each opens with its
// bookmarks, a bookmark and a search move to their pages, zoom changes the
// zoom factor, print draws every page, the desktop's viewer is one command
// away and the window keeps its size.

#include <QAction>
#include <QDir>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "manualviewer/CManualViewer.h"
#include "settings/CRegistryKey.h"
#include "tests/AnsweringInteraction.h"

namespace {

// Drives real CManualViewer windows over PDF files found by name in the build's manuals directory,
// and checks them through the document, view and bookmark tree they expose. Qt Test runs each
// private slot as a test, with a new AnsweringInteraction set up before it and dropped after it.
// The viewers live on the stack except where the static Show opens them; those windows have to be
// closed and their deferred deletion delivered before the test ends.
QString Manual(const char* fileName) { return QDir(QStringLiteral(QUARZEL_MANUALS_DIR)).filePath(QLatin1String(fileName)); }

}  // namespace

class ManualViewerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so the opened and messages
  // lists start anew and an exact count of messages holds in any order of tests.
  void init() { answers_ = std::make_unique<AnsweringInteraction>(); }
  void cleanup() { answers_.reset(); }

  // Qt Test pairs this with the test by the _data suffix, and QFETCH looks the columns up by name
  // and type, so a renamed column has to change in both functions.
  void opensEachManualWithItsBookmarks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("firstHeading");
    QTest::addColumn<QString>("secondHeading");
    QTest::addColumn<QString>("word");
    QTest::newRow("user's guide") << Manual("Quarzel Users Guide.pdf") << QStringLiteral("Welcome to Quarzel")
                                  << QStringLiteral("Installing Quarzel") << QStringLiteral("dist-packages");
    QTest::newRow("2002 edition") << Manual("Hoek-Brown Failure Criterion-2002 Edition.pdf")
                                  << QStringLiteral("About this note") << QStringLiteral("The generalised criterion")
                                  << QStringLiteral("worked example");
    QTest::newRow("history") << Manual("Hoek-Brown History.pdf") << QStringLiteral("Introduction")
                             << QStringLiteral("Origins: brittle fracture and the first criterion")
                             << QStringLiteral("Rankine Lecture");
  }

  void opensEachManualWithItsBookmarks() {
    QFETCH(QString, file);
    QFETCH(QString, firstHeading);
    QFETCH(QString, secondHeading);
    QFETCH(QString, word);
    CManualViewer viewer(file);
    QVERIFY2(viewer.IsLoaded(), qPrintable(file));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.Document()->pageCount() > 2);
    QCOMPARE(viewer.CurrentPage(), 0);

    // The outline's first two top-level entries are the manual's first two chapters.
    QTreeView* tree = viewer.BookmarkTree();
    QVERIFY(tree->isVisibleTo(&viewer));
    const QAbstractItemModel* model = tree->model();
    QVERIFY(model->rowCount() >= 2);
    const auto title = [model](int row) {
      return model->index(row, 0).data(int(QPdfBookmarkModel::Role::Title)).toString();
    };
    // Only the end of the title is compared, which leaves room for text before the heading.
    QVERIFY2(title(0).endsWith(firstHeading), qPrintable(title(0)));
    QVERIFY2(title(1).endsWith(secondHeading), qPrintable(title(1)));

    // The second chapter's bookmark shows its page.
    const QModelIndex second = model->index(1, 0);
    const int secondPage = second.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    // Pages count from 0, and toInt() gives 0 for a missing value, so this also fails when the
    // bookmark carries no page.
    QVERIFY(secondPage > 0);
    viewer.GoToBookmark(second);
    QCOMPARE(viewer.CurrentPage(), secondPage);

    // A search from the first page finds a later page holding the words.
    viewer.GoToPage(0);
    QVERIFY(viewer.FindNext(word));
    const int hit = viewer.LastHitPage();
    QVERIFY(hit > 0);
    // The page's own text is read from the document, so the hit is confirmed without relying on
    // the viewer's search.
    QVERIFY(viewer.Document()->getAllText(hit).text().contains(word, Qt::CaseInsensitive));
    QCOMPARE(viewer.CurrentPage(), hit);
    QVERIFY(!viewer.FindNext(QStringLiteral("no such words in any manual")));
  }

  void searchStepsThroughTheHitsBothWays() {
    CManualViewer viewer(Manual("Quarzel Users Guide.pdf"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QString word = QStringLiteral("sigci");
    QVERIFY(viewer.FindNext(word));
    const int first = viewer.LastHitPage();
    // Forward until the search leaves the first hit's page, then back again.
    int later = first;
    // One page can hold several hits, so a single step need not change the page. The cap of 200
    // ends the loop when the hits never leave the first page, and the check after it then fails.
    for (int i = 0; i < 200 && later == first; ++i) {
      QVERIFY(viewer.FindNext(word));
      later = viewer.LastHitPage();
    }
    QVERIFY(later > first);
    // The loop stopped at the first hit beyond the starting page, so one step back has to cross
    // the page boundary again.
    QVERIFY(viewer.FindPrevious(word));
    QCOMPARE(viewer.LastHitPage(), first);
  }

  void zoomChangesTheZoomFactor() {
    CManualViewer viewer(Manual("Hoek-Brown History.pdf"));
    viewer.show();
    // The fitted scale depends on the size of the view, so the window has to be on screen before
    // ShownZoom is read.
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QPdfView* view = viewer.View();
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    // Zoom In steps up from the fitted scale shown, not from the factor kept.
    const double fitted = viewer.ShownZoom();
    QVERIFY(fitted > 0);
    viewer.ZoomIn();
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::Custom);
    // With a fitted scale of 0.8 the factor has to become 1.0; a step from the view's stored
    // factor of 1 would give 1.25.
    QCOMPARE(view->zoomFactor(), fitted * 1.25);
    viewer.ZoomOut();
    // The view stands a step above the fitted scale, so a second step out is made to end below it.
    viewer.ZoomOut();
    QVERIFY(view->zoomFactor() < fitted);
    viewer.FitPage();
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitInView);
    // Fitting the whole page also bounds its height, so the scale can equal the fitted width's but
    // not exceed it.
    QVERIFY(viewer.ShownZoom() <= fitted);
    viewer.FitWidth();
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
  }

  void printDrawsEveryPage() {
    // Declared first and so destroyed last: the printed document lets go of its file before the
    // directory is removed.
    QTemporaryDir dir;
    CManualViewer viewer(Manual("Hoek-Brown History.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(72);
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(out);
    // The file is loaded while the printer still exists, so PrintTo has to finish its painting
    // before it returns.
    QVERIFY(viewer.PrintTo(printer));
    QPdfDocument printed;
    QCOMPARE(printed.load(out), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), viewer.Document()->pageCount());
  }

  void openInExternalViewerGoesThroughTheShell() {
    // Makes the desktop refuse the file, which leads the viewer to its message.
    answers_->opens = false;
    const QString file = Manual("Hoek-Brown History.pdf");
    CManualViewer viewer(file);
    QAction* action = viewer.findChild<QAction*>(QStringLiteral("openExternal"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Open in &External Viewer"));
    action->trigger();
    QCOMPARE(answers_->opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).canonicalFilePath())});
    // Nothing took it: the user is told where the manual is.
    QCOMPARE(answers_->messages.size(), 1);
    QVERIFY2(answers_->messages.front().startsWith(QStringLiteral("The manual \"Hoek-Brown History.pdf\" could not be opened")),
             qPrintable(answers_->messages.front()));
  }

  void showRaisesTheOpenWindowOfAManual() {
    const QString file = Manual("Hoek-Brown History.pdf");
    // QPointer turns null when the window is deleted, which is how the end of this test sees the
    // deletion.
    QPointer<CManualViewer> first = CManualViewer::Show(file, nullptr);
    QVERIFY(first);
    // The same file by another path.
    const QString other = QDir(QStringLiteral(QUARZEL_MANUALS_DIR)).filePath(QStringLiteral("../Manuals/Hoek-Brown History.pdf"));
    QCOMPARE(CManualViewer::Show(other, nullptr), first.data());
    QVERIFY(CManualViewer::Show(Manual("Quarzel Users Guide.pdf"), nullptr) != first.data());
    QVERIFY(CManualViewer::Find(Manual("Quarzel Users Guide.pdf"))->close());
    QVERIFY(first->close());
    // Closing only posts the deletion, and no event loop runs here to deliver it, so the posted
    // events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // A file that is no PDF opens no window.
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    QVERIFY(!CManualViewer::Show(empty, nullptr));
    QVERIFY(!CManualViewer::Find(empty));
  }

  void keepsItsWindowSize() {
    QTemporaryDir dir;
    const CRegistryKey store(dir.path());
    const QString file = Manual("Hoek-Brown History.pdf");
    {
      CManualViewer viewer(file, nullptr, &store);
      viewer.show();
      viewer.resize(700, 520);
      // The inner block destroys this viewer before the next one is built, so the size can only
      // come through the store.
      QVERIFY(viewer.close());
    }
    CManualViewer again(file, nullptr, &store);
    QCOMPARE(again.size(), QSize(700, 520));
  }

 private:
  std::unique_ptr<AnsweringInteraction> answers_;
};

// Creates the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ManualViewerTest)
#include "ManualViewerTest.moc"
