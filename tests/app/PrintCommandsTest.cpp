// SPDX-License-Identifier: GPL-3.0-or-later
// Page Setup, Print and Print Preview through the main window on the
// application's printer (PDF output here): one page written through the safe
// writer, the preview following a page-setup change made from it, the view on
// the screen never moved, and auto-formats stored at once.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <sys/stat.h>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CPrintCommands.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "pagesetup/CPageSetupDlg.h"
#include "plot/CTessaraView.h"
#include "print/CApplicationPrinter.h"
#include "print/CPrintPreviewFrame.h"
#include "print/CWSPreviewView.h"
#include "widgets/CUserMessages.h"
#include "tests/app/ShellTestBase.h"
#include "tests/print/PdfFacts.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the view is and what its scene is laid out for.
struct ViewPlace {
  QRect geometry;
  QSize sceneSize;
  QRect principal;
  bool operator==(const ViewPlace& other) const {
    return geometry == other.geometry && sceneSize == other.sceneSize && principal == other.principal;
  }
};
ViewPlace PlaceOf(const CTessaraView* view) {
  return {view->geometry(), view->scene().Size(), view->scene().PrincipalChart().Geometry()};
}

}  // namespace

class PrintCommandsTest : public ShellTestBase {
  Q_OBJECT

 private:
  // What the runner does with each kind of dialog; unset kinds are cancelled.
  std::function<int(CPageSetupDlg&)> onPageSetup_;
  std::function<int(QPrintDialog&)> onPrint_;

  CTessaraView* View() const { return Frame()->activeChild()->view(); }
  CPrintPreviewFrame* Preview() const { return Frame()->printCommands()->OpenPreview(); }

  // The print dialog chooses a PDF file.
  void PrintTo(const QString& path) {
    onPrint_ = [path](QPrintDialog& dialog) {
      dialog.printer()->setOutputFileName(path);
      return int(QDialog::Accepted);
    };
  }
  // Page Setup turns the page to `portrait`, then ends with OK or Cancel.
  void TurnPage(bool portrait, bool ok) {
    onPageSetup_ = [portrait, ok](CPageSetupDlg& dialog) {
      dialog.findChild<QRadioButton*>(portrait ? "portraitButton" : "landscapeButton")->click();
      if (ok)
        dialog.accept();
      else
        dialog.reject();
      return dialog.result();
    };
  }

 private slots:
  void init() {
    SetUpShell();
    onPageSetup_ = {};
    onPrint_ = {};
    Start({QStringLiteral(QUARZEL_EXAMPLES_DIR "/granite-tunnel.qzl")});
    Frame()->resize(1200, 800);
    Frame()->activeChild()->showMaximized();
    interaction_.SetDialogRunner([this](QDialog& dialog) {
      if (auto* pageSetup = dynamic_cast<CPageSetupDlg*>(&dialog)) return onPageSetup_ ? onPageSetup_(*pageSetup) : 0;
      if (auto* print = dynamic_cast<QPrintDialog*>(&dialog)) return onPrint_ ? onPrint_(*print) : 0;
      return 0;
    });
    QTRY_VERIFY(View()->scene().Size().width() > 100);
  }
  void cleanup() { TearDownShell(); }

  void printWritesOneLandscapePage() {
    const ViewPlace before = PlaceOf(View());
    const QString path = files_->filePath(QStringLiteral("page.pdf"));
    PrintTo(path);
    Frame()->action(ID_FILE_PRINT)->trigger();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    const QByteArray pdf = ReadAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(PdfPageCount(pdf), 1);
    // The first page of a run has the margins and orientation of "Landscape - Default".
    const QSize points = PdfMediaBox(pdf);
    QVERIFY(points.width() > points.height());
    const PageLayout& layout = app_->printer().Layout();
    QCOMPARE(layout.autoFormat, 0);
    QCOMPARE(layout.left, 1.0);
    QCOMPARE(layout.top, 0.5);
    QVERIFY(PlaceOf(View()) == before);
  }

  void printRefusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder.pdf" << "Is a directory";
    QTest::newRow("FIFO") << "fifo.pdf" << "not a regular file";
  }
  void printRefusesWhatIsNoFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const QString path = files_->filePath(target);
    QVERIFY(QDir().mkpath(files_->filePath(QStringLiteral("folder.pdf"))));
    QCOMPARE(mkfifo(QFile::encodeName(files_->filePath(QStringLiteral("fifo.pdf"))).constData(), 0600), 0);
    PrintTo(path);
    // A FIFO would block a writer that opened it; the command must come back.
    QVERIFY(!Frame()->printCommands()->Print(Frame()->activeChild()));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().contains(reason) && messages_.front().startsWith("Cannot print to"),
             qPrintable(messages_.front()));
  }

  void cancelledPrintDialogPrintsNothing() {
    const QString path = files_->filePath(QStringLiteral("never.pdf"));
    onPrint_ = [path](QPrintDialog& dialog) {
      dialog.printer()->setOutputFileName(path);
      return int(QDialog::Rejected);
    };
    QVERIFY(!Frame()->printCommands()->Print(Frame()->activeChild()));
    QVERIFY(!QFile::exists(path));
    QVERIFY(messages_.isEmpty());
  }

  void previewFollowsPageSetupFromIt() {
    const ViewPlace before = PlaceOf(View());
    Frame()->action(ID_FILE_PRINT_PREVIEW)->trigger();
    QPointer<CPrintPreviewFrame> preview = Preview();
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    CWSPreviewView* pages = preview->previewView();
    QTRY_COMPARE(pages->pageCount(), 1);
    QCOMPARE(pages->orientation(), QPageLayout::Landscape);
    QSignalSpy renewed(pages, &QPrintPreviewWidget::previewChanged);

    TurnPage(true, true);
    preview->findChild<QPushButton*>(QStringLiteral("pageSetupButton"))->click();
    QCOMPARE(pages->orientation(), QPageLayout::Portrait);
    QVERIFY(renewed.count() >= 1);
    QCOMPARE(app_->printer().Layout().portrait, 1);
    QCOMPARE(app_->printer().Layout().autoFormat, -1);

    // Cancel puts back the page the dialog started with, and the preview follows.
    renewed.clear();
    TurnPage(false, false);
    preview->findChild<QPushButton*>(QStringLiteral("pageSetupButton"))->click();
    QCOMPARE(pages->orientation(), QPageLayout::Portrait);
    QCOMPARE(app_->printer().Printer().pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(renewed.count() >= 1);
    QVERIFY(PlaceOf(View()) == before);

    // Print from the preview closes it and prints the page as previewed.
    const QString path = files_->filePath(QStringLiteral("previewed.pdf"));
    PrintTo(path);
    preview->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    QTRY_VERIFY(!preview);
    const QSize points = PdfMediaBox(ReadAll(path));
    QVERIFY(points.width() < points.height());
    QVERIFY(PlaceOf(View()) == before);
  }

  void previewGoesWithItsWindow() {
    Frame()->action(ID_FILE_PRINT_PREVIEW)->trigger();
    QPointer<CPrintPreviewFrame> preview = Preview();
    QVERIFY(preview);
    Frame()->activeChild()->close();
    QTRY_VERIFY(!preview);
    Frame()->UpdateCommandStates();
    QVERIFY(!Frame()->action(ID_FILE_PRINT)->isEnabled());
    QVERIFY(!Frame()->action(ID_FILE_PRINT_PREVIEW)->isEnabled());
    QVERIFY(Frame()->action(ID_FILE_PAGE_SETUP)->isEnabled());
  }

  // Formats reach the store as they are saved or deleted, even while the
  // settings' own writes are held (as they are while the program closes).
  void autoFormatsAreStoredAtOnce() {
    CRegistryKey settings = app_->store();
    settings.HoldWrites();
    const QString file = store_->FilePath(QStringLiteral("Brenvik"), QStringLiteral("SharedSettings"));
    const CAutoFormatStore& formats = app_->printer().AutoFormats();
    PageLayout layout;
    layout.left = 1.75;
    QVERIFY(formats.Save(QStringLiteral("Binder"), layout));
    QVERIFY(ReadAll(file).contains("Binder"));
    QCOMPARE(formats.Delete(QStringLiteral("Binder")), CAutoFormatStore::DeleteResult::Deleted);
    QVERIFY(!ReadAll(file).contains("Binder"));
    QVERIFY(settings.Commit());
  }
};

QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
