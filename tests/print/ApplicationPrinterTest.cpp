// SPDX-License-Identifier: GPL-3.0-or-later
// The paper chosen in Page Setup on the application's printer: it reaches the
// printer's page layout, the page setup's record and the printed page's
// geometry, is remembered when kept with OK (not with Cancel), and the next
// run's printer takes it. Without a printer installed the PDF output offers
// every paper.
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>

#include <optional>

#include "pagesetup/CPageSetupDlg.h"
#include "pagesetup/PaperSizes.h"
#include "pagesetup/PrintPageGeometry.h"
#include "print/CApplicationPrinter.h"
#include "tests/AnsweringInteraction.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

// Page Setup answered by choosing `paper` and closing with `result`.
AnsweringInteraction::DialogRunner ChoosePaper(const QString& paper, int result, int* offered = nullptr) {
  return [paper, result, offered](QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("paperList"));
    if (list == nullptr) return int(QDialog::Rejected);
    if (offered) *offered = list->isEnabled() ? list->count() : 0;
    list->setCurrentIndex(list->findData(paper));
    if (result == QDialog::Accepted) dialog.accept(); else dialog.reject();
    return dialog.result();
  };
}

QPageSize::PageSizeId PaperOf(CApplicationPrinter& printer) {
  return printer.Printer().pageLayout().pageSize().id();
}

}  // namespace

class ApplicationPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (CApplicationPrinter().Printer().outputFormat() != QPrinter::PdfFormat)
      QSKIP("a printer is installed: the PDF output is not the application's printer");
  }

  void chosenPaperReachesThePageAndIsRemembered() {
    TempSettingsStore store;
    AnsweringInteraction interaction;
    CApplicationPrinter printer(store.Store(), kUnitedStates);
    QCOMPARE(PaperOf(printer), QPageSize::Letter);

    // Cancel: the printer keeps its paper, and nothing is remembered.
    int offered = 0;
    interaction.SetDialogRunner(ChoosePaper(QStringLiteral("A3"), QDialog::Rejected, &offered));
    QCOMPARE(printer.RunPageSetup(nullptr), int(QDialog::Rejected));
    QCOMPARE(offered, int(KnownPaperSizes().size()));  // the PDF output offers every paper
    QCOMPARE(PaperOf(printer), QPageSize::Letter);
    QCOMPARE(printer.Layout().width, 11.0);
    QVERIFY(!store.Stored(QLatin1String(kPaperSizeValue)).isValid());

    // OK: the printer, the record (landscape, as the first Page Setup leaves
    // it) and the printed page's geometry take A3.
    int repaints = 0;
    interaction.SetDialogRunner(ChoosePaper(QStringLiteral("A3"), QDialog::Accepted));
    QCOMPARE(printer.RunPageSetup(nullptr, [&repaints] { ++repaints; }), int(QDialog::Accepted));
    QVERIFY(repaints > 0);
    QCOMPARE(PaperOf(printer), QPageSize::A3);
    QCOMPARE(printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.Layout().width, 420 / 25.4);
    QCOMPARE(printer.Layout().height, 297 / 25.4);
    const PrintPageGeometry page = ComputePrintPageGeometry(printer.Layout(), {600, 600, 96, 96}, 100, true, true);
    QCOMPARE(page.windowWidth, static_cast<int>((420 / 25.4 - 1.0 - 0.5) * 96));
    QCOMPARE(page.windowHeight, static_cast<int>((297 / 25.4 - 0.5 - 0.5) * 96));
    QCOMPARE(store.Stored(QLatin1String(kPaperSizeValue)).toString(), QStringLiteral("A3"));

    // The next run's printer starts on it.
    CApplicationPrinter next(store.Store(), kUnitedStates);
    QCOMPARE(PaperOf(next), QPageSize::A3);
    next.PageSetup().PreparePageLayout();
    QCOMPARE(next.Layout().width, 420 / 25.4);
  }

  void withNothingChosenTheLocalesPaperStays() {
    TempSettingsStore store;
    QCOMPARE(PaperOf(*std::make_unique<CApplicationPrinter>(store.Store(), kUnitedStates)), QPageSize::Letter);
    QCOMPARE(PaperOf(*std::make_unique<CApplicationPrinter>(store.Store(), QLocale(QLocale::German, QLocale::Germany))),
             QPageSize::A4);
    // A stored name that is no paper of the list is ignored.
    store.Plant(QLatin1String(kPaperSizeValue), QStringLiteral("Napkin"));
    QCOMPARE(PaperOf(*std::make_unique<CApplicationPrinter>(store.Store(), kUnitedStates)), QPageSize::Letter);
  }
};

QTEST_MAIN(ApplicationPrinterTest)
#include "ApplicationPrinterTest.moc"
