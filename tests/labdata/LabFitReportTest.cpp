// SPDX-License-Identifier: GPL-3.0-or-later
// The lab data dialog's fit as an engineer reports it: the statistics block
// and the band for known sets of tests, a test left out of the fit and taken
// back, and mi fitted alone with sigci known.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cmath>

#include "chart/CChart2D.h"
#include "labdata/CLabDataGrid.h"
#include "labdata/CLabFitChart.h"
#include "model/AnalysisInputs.h"
#include "model/LabFitStatistics.h"
#include "model/UnitSystem.h"
#include "tests/QtTestSupport.h"
#include "tests/labdata/LabDataFixture.h"

using namespace labdata_test;

Q_DECLARE_METATYPE(LabPairs)

namespace {

// Ten tests close to mi 20, sigci 100, the sixth (10, 208.2) far above the
// others: its standardised residual is 2.654.
const LabPairs kTenTests = {{0, 101.0},  {2, 118.3},  {4, 139.7},  {6, 153.3},  {8, 169.7},
                            {10, 208.2}, {12, 198.4}, {14, 208.4}, {16, 221.9}, {18, 231.5}};
constexpr int kOutlier = 5;

const QString kFiveTestsStatistics = QStringLiteral("n: 5   r²: 0.9978   RMS deviation: 2.965 (MPa)");

// The band's edges on the dialog's chart, after the tests and the envelope.
constexpr int kBandLow = 2;
constexpr int kBandHigh = 3;

bool HasBand(const CChartData& data) {
  return data.SetCount() > kBandHigh && data.Style(kBandLow).fillTo == kBandHigh;
}

CHoekBrownModel WithPairs(const LabPairs& pairs) {
  CHoekBrownModel model;
  model.SetLabData(pairs);
  return model;
}

}  // namespace

class LabFitReportTest : public QObject {
  Q_OBJECT

 private slots:
  void statisticsAndBand_data();
  void statisticsAndBand();
  void leavingATestOut();
  void sigciKnown();
  void sigciKnownRefusals_data();
  void sigciKnownRefusals();
};

// The values are those the statistics' reference computation gives for these
// tests (the five are the fit's published example).
void LabFitReportTest::statisticsAndBand_data() {
  QTest::addColumn<LabPairs>("tests");
  QTest::addColumn<QString>("known");  // "sigci known", empty for a fit of both
  QTest::addColumn<QString>("mi");
  QTest::addColumn<QString>("sigci");
  QTest::addColumn<QString>("statistics");
  QTest::addColumn<QString>("ranges");
  QTest::addColumn<bool>("band");
  const LabPairs five = {{0, 95}, {2, 130}, {5, 160}, {10, 205}, {15, 240}};
  QTest::newRow("five tests") << five << "" << "27.287" << "100.409" << kFiveTestsStatistics
                              << "95 % ranges: mi 22.563 to 32.010, sigci 90.530 to 110.289 (MPa)" << true;
  QTest::newRow("five tests, sigci known") << five << "100" << "27.472" << "100.000"
                                           << "n: 5   r²: 0.9978   RMS deviation: 2.898 (MPa)"
                                           << "95 % range: mi 26.312 to 28.632 (sigci known)" << true;
  QTest::newRow("two tests: no ranges, no band")
      << LabPairs{{0, 95}, {5, 160}} << "" << "31.579" << "95.000"
      << "n: 2   r²: 1.0000   RMS deviation: 0.000 (MPa)" << "95 % ranges: none, fewer than 3 tests" << false;
  QTest::newRow("one test: no fit") << LabPairs{{0, 95}} << "" << "0.000" << "0.000"
                                    << "n: 1   no fit: fewer than 2 test pairs" << "" << false;
}

void LabFitReportTest::statisticsAndBand() {
  QFETCH(LabPairs, tests);
  QFETCH(QString, known);
  QFETCH(QString, mi);
  QFETCH(QString, sigci);
  QFETCH(QString, statistics);
  QFETCH(QString, ranges);
  QFETCH(bool, band);
  CTessaraDoc doc;
  doc.model().SetLabData(tests);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  if (!known.isEmpty()) {
    dialog->KnownSigciEdit()->setText(known);
    dialog->SigciKnownCheck()->setChecked(true);
  }
  QCOMPARE(dialog->MiEdit()->text(), mi);
  QCOMPARE(dialog->SigciEdit()->text(), sigci);
  QCOMPARE(dialog->StatisticsLabel()->text(), statistics);
  QCOMPARE(dialog->RangesLabel()->text(), ranges);

  const CChartData& data = dialog->Chart().Data(ChartLayer::Main);
  QCOMPARE(HasBand(data), band);
  if (band) {
    // Shaded behind the envelope, about it: below it and above it at the
    // envelope's last point.
    QCOMPARE(data.Style(kBandLow).fillColor, CLabFitChart::kBandColor);
    QCOMPARE(data.Style(kBandLow).pattern, LinePattern::None);
    const int last = CLabFitChart::kEnvelopePoints - 1;
    QCOMPARE(data.X(kBandLow, last), data.X(1, last));
    QVERIFY(data.Y(kBandLow, last) < data.Y(1, last));
    QVERIFY(data.Y(kBandHigh, last) > data.Y(1, last));
    // None at the tensile intercept, where the envelope's range reaches 0.
    QVERIFY(!data.IsSet(kBandLow, 0));
  } else {
    QCOMPARE(data.SetCount(), tests.size() > 1 ? 2 : 1);
  }
  QVERIFY(asked.messages.isEmpty());
}

void LabFitReportTest::leavingATestOut() {
  CTessaraDoc doc;
  doc.model().SetLabData(kTenTests);
  Asked asked;
  int changes = 0;
  auto dialog = MakeDialog(doc, asked, &changes);
  CLabDataTable& table = *dialog->Table();
  CLabDataGrid& grid = *dialog->Grid();
  QCOMPARE(table.headerData(CLabDataTable::kUse, Qt::Horizontal).toString(), QStringLiteral("Use"));

  // The sixth test is flagged, with its residual; the user decides.
  for (int r = 0; r < table.Rows(); ++r) QCOMPARE(table.IsOutlier(r), r == kOutlier);
  QCOMPARE(table.data(table.index(kOutlier, CLabDataTable::kSig1), Qt::ToolTipRole).toString(),
           QStringLiteral("Possible outlier: standardised residual 2.65"));
  QVERIFY(!table.data(table.index(kOutlier, CLabDataTable::kUse), Qt::DecorationRole).isNull());
  QCOMPARE(table.data(table.index(kOutlier, CLabDataTable::kUse), Qt::CheckStateRole).toInt(), int(Qt::Checked));

  // Left out through the context menu: the fit and the statistics are those of
  // the nine other tests, and the test is still in the data.
  grid.setCurrentIndex(table.index(kOutlier, CLabDataTable::kSig3));
  QMenu* menu = grid.ContextMenu();
  QVERIFY(grid.LeaveOutAction()->isEnabled());
  QVERIFY(!grid.TakeBackAction()->isEnabled());
  QCOMPARE(grid.LeaveOutAction()->text(), QStringLiteral("Leave Out of Fit"));
  QCOMPARE(grid.TakeBackAction()->text(), QStringLiteral("Take Back Into Fit"));
  QVERIFY(menu->actions().contains(grid.LeaveOutAction()));
  grid.LeaveOutAction()->trigger();

  LabPairs nine = kTenTests;
  nine.erase(nine.begin() + kOutlier);
  const LabFitResult expected = FitLabTests(WithPairs(nine), std::nullopt, std::string());
  QVERIFY(expected.fitted);
  QCOMPARE(dialog->MiEdit()->text(), QString::asprintf("%.3f", expected.statistics.mi));
  QCOMPARE(dialog->SigciEdit()->text(), QString::asprintf("%.3f", expected.statistics.sigci));
  QCOMPARE(dialog->StatisticsLabel()->text(),
           QString::asprintf("n: 9   r²: %.4f   RMS deviation: %.3f (MPa)", expected.statistics.r2,
                             expected.statistics.rmse));
  QCOMPARE(doc.model().GetLabCount(), 10);
  QCOMPARE(doc.model().LabLeftOut(), std::vector<bool>({0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  QVERIFY(!table.IsOutlier(kOutlier));

  // Its row greyed and unchecked; its point hollow on the chart, where it was.
  QCOMPARE(table.data(table.index(kOutlier, CLabDataTable::kUse), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
  QVERIFY(table.data(table.index(kOutlier, CLabDataTable::kSig3), Qt::ForegroundRole).isValid());
  QVERIFY(!table.data(table.index(0, CLabDataTable::kSig3), Qt::ForegroundRole).isValid());
  const CChartData& data = dialog->Chart().Data(ChartLayer::Main);
  QVERIFY(!data.IsSet(0, kOutlier));
  const int hollow = data.SetCount() - 1;
  QCOMPARE(data.Style(hollow).point, PointStyle::Square);
  QCOMPARE(data.Style(hollow).pointColor, data.Style(0).pointColor);
  QCOMPARE(data.X(hollow, kOutlier), 10.0);
  QCOMPARE(data.Y(hollow, kOutlier), 208.2);
  QVERIFY(!data.IsSet(hollow, 0));

  // Apply stores the fit of the tests used, and the flags stay with the tests.
  QVERIFY(dialog->ApplyFit());
  QCOMPARE(InputsOf(doc.model()).mi, dialog->FittedMi());
  QCOMPARE(InputsOf(doc.model()).sigci, dialog->FittedSigci());
  QCOMPARE(doc.model().LabLeftOut()[kOutlier], true);
  QCOMPARE(changes, 1);

  // Taken back with the Use check: the fit of all ten again.
  QVERIFY(table.setData(table.index(kOutlier, CLabDataTable::kUse), Qt::Checked, Qt::CheckStateRole));
  const LabFitResult all = FitLabTests(WithPairs(kTenTests), std::nullopt, std::string());
  QCOMPARE(dialog->MiEdit()->text(), QString::asprintf("%.3f", all.statistics.mi));
  QCOMPARE(doc.model().LabLeftOut()[kOutlier], false);
  QCOMPARE(dialog->Chart().Data(ChartLayer::Main).X(0, kOutlier), 10.0);
  QVERIFY(table.IsOutlier(kOutlier));

  // A unit switch by an import keeps the tests left out.
  QVERIFY(table.setData(table.index(0, CLabDataTable::kUse), Qt::Unchecked, Qt::CheckStateRole));
  QCOMPARE(doc.model().LabLeftOut()[0], true);
  asked.file = DataFile("lab-no-data.cvx");
  dialog->Import();
  QCOMPARE(doc.model().GetUnits(), int(kUnitsKsi));
  QVERIFY(!table.Used(0));
  QCOMPARE(doc.model().LabLeftOut()[0], true);

  // Cancel gives back the flags of the last Apply.
  asked.messages.clear();
  dialog->reject();
  QCOMPARE(doc.model().LabLeftOut()[0], false);
  QCOMPARE(doc.model().LabLeftOut()[kOutlier], true);

  // A dialog opened on the document shows the test left out.
  auto again = MakeDialog(doc, asked);
  QVERIFY(!again->Table()->Used(kOutlier));
  QCOMPARE(again->StatisticsLabel()->text().left(5), QStringLiteral("n: 9 "));
}

void LabFitReportTest::sigciKnown() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  // The field starts at the analysis's sigci, and only counts when checked.
  QCOMPARE(dialog->KnownSigciEdit()->text(), QStringLiteral("30"));
  QVERIFY(!dialog->KnownSigciEdit()->isEnabled());
  QCOMPARE(dialog->StatisticsLabel()->text(), kFiveTestsStatistics);

  dialog->KnownSigciEdit()->setText(QStringLiteral("100"));
  dialog->SigciKnownCheck()->setChecked(true);
  QVERIFY(dialog->KnownSigciEdit()->isEnabled());
  double mi = 0;
  QVERIFY(FitMiAlone(WithPairs(doc.model().GetLabData()), 100, mi));
  QCOMPARE(dialog->MiEdit()->text(), QString::asprintf("%.3f", mi));
  QVERIFY(dialog->Fit().statistics.sigciKnown);

  // A new value counts once typed.
  dialog->KnownSigciEdit()->setText(QStringLiteral("90"));
  emit dialog->KnownSigciEdit()->editingFinished();
  QVERIFY(FitMiAlone(WithPairs(doc.model().GetLabData()), 90, mi));
  QCOMPARE(dialog->MiEdit()->text(), QString::asprintf("%.3f", mi));
  QCOMPARE(dialog->SigciEdit()->text(), QStringLiteral("90.000"));

  // Apply stores mi with the known sigci.
  QVERIFY(dialog->ApplyFit());
  QCOMPARE(InputsOf(doc.model()).sigci, 90.0);
  QCOMPARE(InputsOf(doc.model()).mi, dialog->FittedMi());

  // Unchecked: both fitted again.
  dialog->SigciKnownCheck()->setChecked(false);
  QCOMPARE(dialog->MiEdit()->text(), QStringLiteral("27.287"));
  QVERIFY(asked.messages.isEmpty());
}

void LabFitReportTest::sigciKnownRefusals_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("below the range") << "0" << "sigci: 0 is out of range.\nPlease enter a number of at least 1e-7.";
  QTest::newRow("not a number") << "abc" << "sigci: \"abc\" is not a number.\nPlease enter a number of at least 1e-7.";
}

// Out of the side bar's range, in its words: on Apply nothing is stored, and
// the fit keeps the last value in range.
void LabFitReportTest::sigciKnownRefusals() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  CTessaraDoc doc;
  FivePairs(doc);
  const AnalysisInputs before = InputsOf(doc.model());
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  dialog->KnownSigciEdit()->setText(QStringLiteral("100"));
  dialog->SigciKnownCheck()->setChecked(true);
  const QString mi = dialog->MiEdit()->text();
  dialog->KnownSigciEdit()->setText(typed);
  emit dialog->KnownSigciEdit()->editingFinished();
  QCOMPARE(asked.messages, QStringList({message}));
  QCOMPARE(dialog->MiEdit()->text(), mi);
  QVERIFY(!dialog->ApplyFit());
  QCOMPARE(asked.messages, QStringList({message, message}));
  QCOMPARE(InputsOf(doc.model()).mi, before.mi);
}

QTEST_MAIN(LabFitReportTest)
#include "LabFitReportTest.moc"
