// SPDX-License-Identifier: GPL-3.0-or-later
// File > Batch Analysis in the shell: the table chosen through the installed
// interaction opens into a window of its own, and Open Selected as Analyses
// makes each selected analysed unit a document as File > New would, with the
// unit's inputs, its name as the title and the results the unit was given.
#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/CDocumentManager.h"
#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"
#include "batchui/CBatchWindow.h"
#include "batchui/CUnitsTableModel.h"
#include "commands/CommandIds.h"
#include "model/AnalysisInputs.h"
#include "report/ReportValues.h"
#include "tests/app/ShellTestBase.h"

namespace {

const QString kUnits = QStringLiteral(QUARZEL_TEST_DATA_DIR "/batch-units.csv");

}  // namespace

class BatchCommandTest : public ShellTestBase {
  Q_OBJECT

 private slots:
  void init() { SetUpShell(); }
  void cleanup() { TearDownShell(); }

  void opensTheChosenTableAndItsUnitsAsAnalyses() {
    CMainFrame* frame = Start();
    QAction* action = frame->action(ID_BATCH_ANALYSIS);
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("&Batch Analysis..."));
    QVERIFY(action->isEnabled());

    // Cancel in the file chooser opens nothing.
    Trigger(ID_BATCH_ANALYSIS);
    QVERIFY(frame->batchWindows().isEmpty());

    interaction_.SetOpenFileChooser([](QWidget*, const QString&, const QString&, const QString&) { return kUnits; });
    Trigger(ID_BATCH_ANALYSIS);
    QCOMPARE(frame->batchWindows().size(), 1);
    CBatchWindow* window = frame->batchWindows().first();
    QSignalSpy finished(window, &CBatchWindow::runFinished);
    while (window->IsRunning()) finished.wait(1000);
    QCOMPARE(window->model()->rowCount(), 6);

    const int before = frame->documentManager()->Documents().size();
    QItemSelectionModel* selection = window->view()->selectionModel();
    for (int row : {0, 2, 3, 4})  // the refused GSI row is passed over
      selection->select(window->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->openButton()->click();
    const auto documents = frame->documentManager()->Documents();
    QCOMPARE(documents.size(), before + 3);

    UnitsTable table;
    std::string error;
    QVERIFY(ReadUnitsFile(kUnits.toStdString(), false, table, error));
    const int rows[] = {0, 3, 4};
    for (int i = 0; i < 3; ++i) {
      const UnitRow& unit = table.rows[static_cast<std::size_t>(rows[i])];
      const CTessaraDoc& doc = documents[before + i]->doc();
      QCOMPARE(doc.title(), unit.name);
      AnalysisInputs expected = unit.inputs;
      const AnalysisInputs inputs = InputsOf(doc.model());
      // The model always gives a sig3max; the unit gives one only for Custom.
      if (!expected.sig3max) expected.sig3max = inputs.sig3max;
      QVERIFY2(inputs == expected, unit.name.c_str());
      UnitResults results{};
      QCOMPARE(AnalyseUnit(unit.inputs, results), std::string());
      ReportValues values;
      QVERIFY(GatherReportValues(doc.model(), 100, values));
      for (int r = 0; r < kResultCount; ++r)
        QCOMPARE(ResultValue(values, static_cast<Result>(r)), results[static_cast<std::size_t>(r)]);
    }
    // The new analyses are in front; the window stays the table's.
    QCOMPARE(frame->activeChild()->openDocument(), documents.last().get());
    QCOMPARE(window->model()->rowCount(), 6);
  }
};

QTEST_MAIN(BatchCommandTest)
#include "BatchCommandTest.moc"
