// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSet>
#include <QTest>

#include "pagesetup/CPageSetup.h"
#include "pagesetup/CPrinterSettings.h"
#include "pagesetup/PageSetupLocale.h"
#include "pagesetup/PaperSizes.h"
#include "pagesetup/PrintPageMapping.h"
#include "tests/settings/TempSettingsStore.h"

// Runs the printer adapter, the paper-size lists and the window-to-viewport mapping against real
// Qt objects, with PDF output standing in for a device. Most slots set up a QPrinter, wrap a
// pointer to it in CPrinterSettings, change paper or orientation through the wrapper, then check
// both the printer and the inches that ReadMetrics reports. The class has no members, so nothing
// carries over from one slot to the next. Slots ending in _data fill the table that Qt Test feeds,
// row by row, to the slot of the same name.
class PrinterSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void LocaleDecidesUnitsAndPaper_data();
  void LocaleDecidesUnitsAndPaper();
  void ReadsPaperAndUnprintableOffsets();
  void TurnsThePrinter();
  void NoPrinterChangesNothing();
  void FirstPrepareTurnsAPdfPrinterToLandscape();
  void MappingPutsTheWindowOnTheViewport();
  void PaperListPutsLetterAndA4First();
  void PdfOutputOffersEveryPaper();
  void PaperNamesAndTheRememberedChoice_data();
  void PaperNamesAndTheRememberedChoice();
};

// The expected width is in inches whatever the locale's units: A4 is 210 / 25.4, about 8.268. The
// C locale counts as an inch locale with Letter paper.
void PrinterSettingsTest::LocaleDecidesUnitsAndPaper_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<bool>("inches");
  QTest::addColumn<double>("paperWidth");
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true << 8.5;
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false << 210 / 25.4;
  QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false << 210 / 25.4;
  QTest::newRow("C") << QLocale::c() << true << 8.5;
}

void PrinterSettingsTest::LocaleDecidesUnitsAndPaper() {
  QFETCH(QLocale, locale);
  QFETCH(bool, inches);
  QFETCH(double, paperWidth);
  QCOMPARE(LocaleUsesInches(locale), inches);
  // The layout stores its unit flag as an int, hence 1 and 0 instead of a bool.
  QCOMPARE(DefaultPageLayout(locale).inches, inches ? 1 : 0);

  QPrinter printer;
  CPrinterSettings::UsePdfOutput(printer, locale);
  PrinterMetrics metrics;
  QVERIFY(CPrinterSettings(&printer).ReadMetrics(metrics));
  // The tolerance is tight enough to notice A4 rounded to whole points: 595 / 72 is 8.2639, almost
  // 0.004 short of 210 / 25.4.
  QVERIFY(qAbs(metrics.width - paperWidth) < 1e-3);
  QCOMPARE(metrics.offsetX, 0.0);
  QCOMPARE(metrics.offsetY, 0.0);
}

// Offsets are the left and top margins of the printer's page layout, in inches whatever unit the
// margins were set in.
void PrinterSettingsTest::ReadsPaperAndUnprintableOffsets() {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Four different margins, so that an offset taken from the wrong side shows. QVERIFY matters
  // here because setPageMargins returns false when it rejects the values, and the old margins
  // would then be read.
  QVERIFY(printer.setPageMargins(QMarginsF(0.25, 0.17, 0.5, 0.3), QPageLayout::Inch));

  PrinterMetrics metrics;
  QVERIFY(CPrinterSettings(&printer).ReadMetrics(metrics));
  QVERIFY(metrics.portrait);
  QCOMPARE(metrics.width, 8.5);
  QCOMPARE(metrics.height, 11.0);
  QCOMPARE(metrics.offsetX, 0.25);
  QCOMPARE(metrics.offsetY, 0.17);

  // The same border given in points.
  QVERIFY(printer.setPageMargins(QMarginsF(18, 9, 18, 9), QPageLayout::Point));
  QVERIFY(CPrinterSettings(&printer).ReadMetrics(metrics));
  // 18 / 72 is 0.25 and 9 / 72 is 0.125. The width must stay 8.5 although the layout's unit is now
  // the point.
  QCOMPARE(metrics.offsetX, 0.25);
  QCOMPARE(metrics.offsetY, 0.125);
  QCOMPARE(metrics.width, 8.5);
}

// Landscape exchanges the reported sides, so 8.5 x 11 becomes 11 x 8.5. Turning back checks that
// the call sets a given orientation and does not merely toggle it.
void PrinterSettingsTest::TurnsThePrinter() {
  QPrinter printer;
  CPrinterSettings::UsePdfOutput(printer, QLocale(QLocale::English, QLocale::UnitedStates));
  CPrinterSettings settings(&printer);
  QVERIFY(settings.SetOrientation(true));
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
  PrinterMetrics metrics;
  QVERIFY(settings.ReadMetrics(metrics));
  QVERIFY(!metrics.portrait);
  QCOMPARE(metrics.width, 11.0);
  QCOMPARE(metrics.height, 8.5);
  QVERIFY(settings.SetOrientation(false));
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

void PrinterSettingsTest::NoPrinterChangesNothing() {
  CPrinterSettings none;
  PrinterMetrics metrics;
  // A marker value: a failed read must return false and leave the caller's struct as it was.
  metrics.width = 3;
  QVERIFY(!none.ReadMetrics(metrics));
  QCOMPARE(metrics.width, 3.0);
  QVERIFY(!none.SetOrientation(true));
}

void PrinterSettingsTest::FirstPrepareTurnsAPdfPrinterToLandscape() {
  QPrinter printer;
  CPrinterSettings::UsePdfOutput(printer, QLocale(QLocale::English, QLocale::UnitedStates));
  CPrinterSettings settings(&printer);
  // The setup works through a pointer to settings, which in turn points to printer. Locals are
  // destroyed in reverse order, so keep these declarations in this order.
  CPageSetup setup(&settings);
  setup.PreparePageLayout();
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
  // The layout must hold the sides as they are after the turn, 11 across and 8.5 down, with
  // margins of 1 in at the left and 0.5 in at the top.
  QCOMPARE(setup.Layout().width, 11.0);
  QCOMPARE(setup.Layout().height, 8.5);
  QCOMPARE(setup.Layout().left, 1.0);
  QCOMPARE(setup.Layout().top, 0.5);
  QCOMPARE(setup.Layout().autoFormat, 0);
}

// Both axes scale by 4 here (400 / 100 and 200 / 50), and the viewport's origin is added. The far
// corner (100, 50) thus lands on 20 + 400 = 420 and 10 + 200 = 210.
void PrinterSettingsTest::MappingPutsTheWindowOnTheViewport() {
  PrintPageGeometry page;
  page.windowWidth = 100;
  page.windowHeight = 50;
  page.viewport = {20, 10, 400, 200};
  QImage image(500, 300, QImage::Format_RGB32);
  QPainter painter(&image);
  QVERIFY(ApplyPrintMapping(painter, page));
  // combinedTransform includes the window and viewport mapping, which the world transform alone
  // would not show.
  QCOMPARE(painter.combinedTransform().map(QPointF(0, 0)), QPointF(20, 10));
  QCOMPARE(painter.combinedTransform().map(QPointF(100, 50)), QPointF(420, 210));

  const QTransform before = painter.combinedTransform();
  // A default page is refused, and the mapping set before it has to survive the refusal.
  QVERIFY(!ApplyPrintMapping(painter, PrintPageGeometry()));
  QCOMPARE(painter.combinedTransform(), before);
}

void PrinterSettingsTest::PaperListPutsLetterAndA4First() {
  const QList<QPageSize::PageSizeId> known = KnownPaperSizes();
  QVERIFY(known.size() > 100);
  QCOMPARE(known.mid(0, 3), (QList<QPageSize::PageSizeId>{QPageSize::Letter, QPageSize::A4, QPageSize::Legal}));
  QVERIFY(!known.contains(QPageSize::Custom));
  // A set drops duplicates, so equal sizes prove that each id is listed once.
  QCOMPARE(QSet<QPageSize::PageSizeId>(known.begin(), known.end()).size(), known.size());
  // A printer's sizes in the same order, each once, and none without a name.
  const QList<QPageSize> offered = {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4),
                                    QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Card")),
                                    QPageSize(QPageSize::Letter), QPageSize(QPageSize::A3)};
  // Five offers shrink to three: the second A3 is a duplicate and the 100 x 150 mm card has no
  // standard id. Legal is not added, since the printer does not offer it.
  QCOMPARE(OrderedPaperSizes(offered),
           (QList<QPageSize::PageSizeId>{QPageSize::Letter, QPageSize::A4, QPageSize::A3}));
}

void PrinterSettingsTest::PdfOutputOffersEveryPaper() {
  QPrinter printer;
  CPrinterSettings::UsePdfOutput(printer, QLocale(QLocale::German, QLocale::Germany));
  CPrinterSettings settings(&printer);
  const std::vector<std::string> choices = settings.PaperChoices();
  // The two sizes have different integer types and QCOMPARE wants one type, hence the casts.
  QCOMPARE(int(choices.size()), int(KnownPaperSizes().size()));
  QCOMPARE(choices[0], std::string("Letter"));
  QCOMPARE(choices[1], std::string("A4"));
  // The German locale selects A4 although Letter heads the list: the list's order does not decide
  // the current paper.
  QCOMPARE(settings.CurrentPaper(), std::string("A4"));

  // A new paper keeps the orientation; the page setup reads it as it stands.
  QVERIFY(settings.SetOrientation(true));
  QVERIFY(settings.SetPaper("A3"));
  QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A3);
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
  PrinterMetrics metrics;
  QVERIFY(settings.ReadMetrics(metrics));
  // A3 is 297 x 420 mm upright, so in landscape the 420 mm side becomes the width, about 16.54 in.
  QCOMPARE(metrics.width, 420 / 25.4);
  QCOMPARE(metrics.height, 297 / 25.4);
  QCOMPARE(metrics.offsetX, 0.0);
  // An unknown name is refused and the paper chosen before stays in force.
  QVERIFY(!settings.SetPaper("Napkin"));
  QCOMPARE(settings.CurrentPaper(), std::string("A3"));
  QVERIFY(CPrinterSettings().PaperChoices().empty());
}

// Each row gives the text planted in the store and the id expected back, with -1 for no usable
// choice. "Custom" is turned down like an unknown name because KnownPaperSizes leaves it out.
void PrinterSettingsTest::PaperNamesAndTheRememberedChoice_data() {
  QTest::addColumn<QString>("stored");  // empty: nothing stored
  QTest::addColumn<int>("remembered");  // -1: nothing
  QTest::newRow("nothing chosen") << QString() << -1;
  QTest::newRow("a size of the list") << "Legal" << int(QPageSize::Legal);
  QTest::newRow("in any case") << "a5" << int(QPageSize::A5);
  QTest::newRow("no such size") << "Napkin" << -1;
  QTest::newRow("not a size of the list") << "Custom" << -1;
}

void PrinterSettingsTest::PaperNamesAndTheRememberedChoice() {
  QFETCH(QString, stored);
  QFETCH(int, remembered);
  TempSettingsStore store;
  // The test is for a null string, not an empty one: only the row with QString() skips planting,
  // and an empty text would be stored.
  if (!stored.isNull()) store.Plant(QLatin1String(kPaperSizeValue), stored);
  const std::optional<QPageSize::PageSizeId> paper = RememberedPaper(store.Store());
  QCOMPARE(paper ? int(*paper) : -1, remembered);
  // What is written is read back, under its key.
  QVERIFY(RememberPaper(store.Store(), QPageSize::Tabloid));
  // Reading the raw value pins the stored form to the paper's name, not its number. It also shows
  // that an unusable value planted earlier is overwritten.
  QCOMPARE(store.Stored(QLatin1String(kPaperSizeValue)).toString(), QStringLiteral("Tabloid"));
  QCOMPARE(RememberedPaper(store.Store()), std::optional<QPageSize::PageSizeId>(QPageSize::Tabloid));
}

// The macro creates the application object that QPrinter depends on before it runs the slots. The
// moc include below is needed because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrinterSettingsTest)
#include "PrinterSettingsTest.moc"
