// SPDX-License-Identifier: GPL-3.0-or-later
// The Batch Analysis window on its own: a table read off the interface thread
// shows every row with its results in the side bar's formats and refused rows
// with their reasons; it sorts, exports what the batch writers write, hands
// the selected analysed rows to its opener and compares them; a run cancelled
// or a window closed mid-run ends cleanly.
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitsTable.h"
#include "batchui/CBatchWindow.h"
#include "batchui/CUnitsTableModel.h"
#include "compare/CCompareScene.h"
#include "compare/CCompareWindow.h"
#include "document/CTessaraDoc.h"
#include "settings/DisplaySettings.h"
#include "tests/AnsweringInteraction.h"

namespace {

// Drives a CBatchWindow through its buttons, model and selection, with an AnsweringInteraction
// giving the answers to file choosers and questions and collecting the messages. Open makes the
// window and, unless told otherwise, waits for runFinished, while the tests of exporting wait for
// exportFinished in the same way. Expected cells and files come from AnalyseUnit and the CSV
// writer, so the window is held to the batch code's own output. Tables of 200000 rows give the
// tests of cancelling and closing a run to interrupt.
const QString kUnits = QStringLiteral(QUARZEL_TEST_DATA_DIR "/batch-units.csv");

// The columns of the window: the line, then those of the results.
int Column(Result result) { return CUnitsTableModel::ResultColumn(result); }
// Counted from the line in column 0, then name, sigci and gsi. This fits only tables whose columns
// begin in that order, as those used here do.
constexpr int kNameColumn = 1;
constexpr int kGsiColumn = 3;

// A table of `rows` analysable units, written to `path`.
void WriteLargeTable(const QString& path, int rows) {
  // sigci runs from 10 to 99 and GSI from 20 to 89, inside their ranges for any i, so no row is
  // refused. Unit 100, for instance, gets 10 + 10 = 20 and 20 + 30 = 50. The stream closes on
  // return, before a window opens the file.
  std::ofstream out(QFile::encodeName(path).toStdString());
  out << "name,sigci,gsi,mi,d\n";
  for (int i = 0; i < rows; ++i) out << "unit " << i << ',' << 10 + i % 90 << ',' << 20 + i % 70 << ",10,0\n";
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, so these members are the state
// that one test shares with its helpers. settings_ is declared before window_ and so outlives it,
// which matters because the window is given its address.
class BatchWindowTest : public QObject {
  Q_OBJECT

 private:
  AnsweringInteraction interaction_;
  DisplaySettings settings_;
  std::unique_ptr<CBatchWindow> window_;
  std::unique_ptr<QTemporaryDir> files_;

  // Replaces the window of the test with a new one and starts it on the table. With wait false it
  // returns while the run may still be going, for tests that cancel or close it.
  CBatchWindow* Open(const QString& path, bool wait = true) {
    window_ = std::make_unique<CBatchWindow>(&settings_);
    // The spy is connected before OpenTable, so an early finish is not missed. Waiting on the spy
    // also turns the event loop, which the window needs to take in the rows.
    QSignalSpy finished(window_.get(), &CBatchWindow::runFinished);
    window_->OpenTable(path);
    if (wait) {
      // The run ends by itself; waiting has no time limit of its own.
      while (finished.isEmpty()) finished.wait(1000);
    }
    return window_.get();
  }
  // Reads the text shown at a position, so after sorting, row means the row as displayed and not
  // the one in the file.
  QString Cell(int row, int column) const { return window_->model()->index(row, column).data().toString(); }
  QStringList Names() const {
    QStringList names;
    for (int row = 0; row < window_->model()->rowCount(); ++row) names.append(Cell(row, kNameColumn));
    return names;
  }
  // Clears once and then adds row by row. The flags hold no Clear, so each select keeps the rows
  // chosen before it.
  void SelectRows(const std::vector<int>& rows) {
    QItemSelectionModel* selection = window_->view()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
      selection->select(window_->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

 private slots:
  // Drops the messages and answers left by the test before, and gives this test an empty folder of
  // its own.
  void init() {
    interaction_.Reset();
    files_ = std::make_unique<QTemporaryDir>();
  }
  // The window goes first, before the next init replaces the folder in which its table or export
  // may lie.
  void cleanup() { window_.reset(); }

  void showsEveryRowWithResultsAndReasons() {
    CBatchWindow* window = Open(kUnits);
    CUnitsTableModel* model = window->model();
    // Refused units keep their place among the six; they are not left out.
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(Names(), (QStringList{"Sandstone", "Shale", "Too strong", "Granite", "Mudstone", "Unreadable"}));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Done: 6 units, 2 refused."));
    QVERIFY(interaction_.messages.isEmpty());

    // The headers name the one unit system; the passed-through column and status follow the results.
    const auto header = [model](int column) { return model->headerData(column, Qt::Horizontal).toString(); };
    QCOMPARE(header(2), QStringLiteral("sigci (MPa)"));
    QCOMPARE(header(Column(Result::kPhi)), QStringLiteral("phi (degrees)"));
    // The borehole column is unknown to the analysis and passes through, landing between the last
    // result and the status.
    QCOMPARE(header(model->StatusColumn() - 1), QStringLiteral("borehole"));
    QCOMPARE(header(model->StatusColumn()), QStringLiteral("status"));
    QCOMPARE(Cell(1, model->StatusColumn() - 1), QStringLiteral("BH-2"));

    // Results as the side bar shows them, from the unit's own analysis.
    AnalysisInputs shale;
    // The same values as the row Shale has in batch-units.csv. The two must be changed together,
    // or the cells compared below will differ.
    shale.sigci = 25;
    shale.GSI = 35;
    shale.mi = 6;
    shale.application = kTunnels;
    shale.unitWeight = 0.025;
    shale.height = 120;
    UnitResults results{};
    QCOMPARE(QString::fromStdString(AnalyseUnit(shale, results)), QString());
    for (int r = 0; r < kResultCount; ++r) {
      const auto result = static_cast<Result>(r);
      // Compared as formatted text with the number of decimals from the settings, since the cells
      // show rounded values and not the full doubles.
      QCOMPARE(Cell(1, Column(result)), QString::fromStdString(FormatShownResult(
                                            result, results[static_cast<std::size_t>(r)], settings_.num_decimal_places)));
    }

    // Refused rows: the reason in the status column and as every cell's tool tip, a tint and an icon.
    for (int row : {2, 5}) {
      // The two rows are refused on different grounds: row 2 has a GSI out of range, row 5 a sigci
      // that is no number. Both must look the same in the window.
      const QString status = Cell(row, model->StatusColumn());
      QVERIFY2(status.startsWith(row == 2 ? "GSI: " : "sigci: "), qPrintable(status));
      QCOMPARE(model->index(row, kNameColumn).data(Qt::ToolTipRole).toString(), status);
      QVERIFY(model->index(row, kNameColumn).data(Qt::BackgroundRole).isValid());
      QVERIFY(model->index(row, model->StatusColumn()).data(Qt::DecorationRole).isValid());
      // A refused row shows an empty cell for a result, not "nan" or 0.
      QCOMPARE(Cell(row, Column(Result::kC)), QString());
    }
    // The counterpart for an analysed row: without it, a tint on all rows would pass the checks
    // above.
    QVERIFY(!model->index(0, kNameColumn).data(Qt::BackgroundRole).isValid());
    QCOMPARE(Cell(0, model->StatusColumn()), QString());
  }

  void aTableThatCannotBeReadSaysWhy_data() {
    // named is the column the message has to mention. It is looked for in any case, because the
    // message about a repeated column quotes it as written, here GSI.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("no gsi column") << QByteArray("name,sigci,mi\na,30,10\n") << "gsi";
    QTest::newRow("a column twice") << QByteArray("sigci,gsi,mi,GSI\n30,50,10,50\n") << "gsi";
  }
  void aTableThatCannotBeReadSaysWhy() {
    QFETCH(QByteArray, text);
    QFETCH(QString, named);
    const QString path = files_->filePath("units.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closed so that the text is on disk before the window reads it.
    file.close();
    // Open waits for runFinished without a limit, so this also relies on a failed reading ending
    // with that signal.
    CBatchWindow* window = Open(path);
    QCOMPARE(window->model()->rowCount(), 0);
    QCOMPARE(interaction_.messages.size(), 1);
    QVERIFY2(interaction_.messages[0].contains(named, Qt::CaseInsensitive), qPrintable(interaction_.messages[0]));
    // The reason stays readable in the status label after the message has been dismissed.
    QCOMPARE(window->statusLabel()->text(), interaction_.messages[0]);
    QVERIFY(!window->exportButton()->isEnabled());
  }

  void sortsByAnyColumnWithEmptyCellsLast() {
    Open(kUnits);
    QTableView* view = window_->view();
    QVERIFY(view->isSortingEnabled());
    view->sortByColumn(kGsiColumn, Qt::AscendingOrder);
    // The unreadable row shows its fields as given, as texts, after the numbers.
    QCOMPARE(Names(), (QStringList{"Shale", "Mudstone", "Sandstone", "Granite", "Too strong", "Unreadable"}));
    view->sortByColumn(Column(Result::kC), Qt::DescendingOrder);
    // The two refused units have no c. They come last in both directions, so the descending order
    // is not just the ascending one reversed.
    QCOMPARE(Names().mid(4), (QStringList{"Too strong", "Unreadable"}));
    view->sortByColumn(Column(Result::kC), Qt::AscendingOrder);
    QCOMPARE(Names().mid(4), (QStringList{"Too strong", "Unreadable"}));
    // The selection follows its rows.
    SelectRows({0});
    const QString selected = Cell(0, kNameColumn);
    // Column 0 holds the line number, so descending order puts the last unit of the file on top
    // and moves the selected row elsewhere.
    view->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(Names().first(), QStringLiteral("Unreadable"));
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    // The row number may have changed, so the name is what shows that the same unit is still
    // selected.
    QCOMPARE(Cell(rows[0].row(), kNameColumn), selected);
  }

  void exportWritesTheResultsByTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("csv") << "results.csv" << QByteArray("name,sigci (MPa),gsi,mi,d,application,units,");
    QTest::newRow("json") << "results.json" << QByteArray("{\"units\": [");
    // The extension is in capitals to show that its case does not matter. An xlsx file is a zip
    // archive, which begins with the letters PK.
    QTest::newRow("xlsx") << "results.XLSX" << QByteArray("PK");
  }
  void exportWritesTheResultsByTheExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, begins);
    Open(kUnits);
    // Sorted on purpose before the export: the file must keep the order of the table that was
    // read, not the order shown.
    window_->view()->sortByColumn(kGsiColumn, Qt::AscendingOrder);
    const QString path = files_->filePath(name);
    QString proposed;
    // Stands in for the file dialog: it notes the name the window proposes and answers with the
    // path of this test.
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString& where, const QString&) {
      proposed = where;
      return path;
    });
    // Connected before the click, so the signal is caught however soon the export ends.
    QSignalSpy exported(window_.get(), &CBatchWindow::exportFinished);
    window_->exportButton()->click();
    while (exported.isEmpty()) exported.wait(1000);
    QVERIFY2(interaction_.messages.isEmpty(), qPrintable(interaction_.messages.join('\n')));
    // The proposal is made from the table's own name and ends in .csv, whichever format is then
    // chosen.
    QVERIFY2(proposed.endsWith("batch-units-results.csv"), qPrintable(proposed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY2(written.startsWith(begins), written.left(80).constData());
    // JSON and XLSX are checked by their first bytes only; the comparison below is for CSV.
    if (!name.endsWith(".csv")) return;
    // The rows in the table's order, as the batch writer gives them.
    UnitsTable table;
    std::string error;
    QVERIFY(ReadUnitsFile(QFile::encodeName(kUnits).toStdString(), false, table, error));
    CUnitResultsCsv csv(table.header, kUnitsMPa);
    std::string expected = csv.Header();
    for (UnitRow& row : table.rows) {
      UnitResults results;
      // A row refused while reading is not analysed below, so its results are set here and not
      // left undefined.
      results.fill(std::numeric_limits<double>::quiet_NaN());
      if (row.status.empty()) row.status = AnalyseUnit(row.inputs, results);
      csv.AppendRow(row, results, expected);
    }
    // Byte for byte, so numbers are exported in full and not with the decimals shown in the
    // window.
    QCOMPARE(written, QByteArray::fromStdString(expected));
  }

  void anExportThatFailsSaysSo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // One case fails on the name alone, the other on opening the file, where the message passes on
    // the system's own wording.
    QTest::newRow("unknown extension") << "results.txt" << ".csv, .json or .xlsx";
    QTest::newRow("no folder") << "missing/results.csv" << "No such file or directory";
  }
  void anExportThatFailsSaysSo() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Open(kUnits);
    const QString path = files_->filePath(name);
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    QSignalSpy exported(window_.get(), &CBatchWindow::exportFinished);
    window_->exportButton()->click();
    while (exported.isEmpty()) exported.wait(1000);
    QCOMPARE(interaction_.messages.size(), 1);
    QVERIFY2(interaction_.messages[0].startsWith("Cannot write") && interaction_.messages[0].contains(reason),
             qPrintable(interaction_.messages[0]));
    // Neither failure may leave a file behind, not even an empty one.
    QVERIFY(!QFile::exists(path));
    QVERIFY2(window_->statusLabel()->text().endsWith(" was not written."), qPrintable(window_->statusLabel()->text()));
  }

  void aCancelledExportLeavesNoFile() {
    const QString table = files_->filePath("large.csv");
    // Large enough that the export is still going when the test cancels it right after the click.
    WriteLargeTable(table, 200000);
    Open(table);
    const QString path = files_->filePath("results.json");
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    QSignalSpy exported(window_.get(), &CBatchWindow::exportFinished);
    window_->exportButton()->click();
    // The click returns while the export is still under way. Its button is disabled meanwhile, so
    // a second export cannot be started on top of it.
    QVERIFY(window_->IsExporting());
    QVERIFY(!window_->exportButton()->isEnabled());
    // CancelRun serves both kinds of work: here it stops an export, in cancelKeepsTheRowsDone a
    // reading.
    window_->CancelRun();
    while (exported.isEmpty()) exported.wait(1000);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window_->statusLabel()->text(), "Export cancelled; " + path + " was not written.");
    // A cancel is the user's own wish, so the status label reports it and no message box appears.
    QVERIFY(interaction_.messages.isEmpty());
    QVERIFY(window_->exportButton()->isEnabled());
  }

  void openAndCompareTakeTheSelectedAnalysedRows() {
    Open(kUnits);
    std::vector<std::pair<std::string, AnalysisInputs>> opened;
    window_->SetAnalysisOpener(
        [&opened](const std::string& name, const AnalysisInputs& inputs) { opened.emplace_back(name, inputs); });
    SelectRows({1, 2, 4});  // Shale, the refused GSI row, Mudstone
    QVERIFY(window_->openButton()->isEnabled());
    window_->openButton()->click();
    // Three rows are selected and two are opened: the refused one is passed over without a message
    // as long as others remain.
    QCOMPARE(opened.size(), std::size_t(2));
    QCOMPARE(opened[0].first, std::string("Shale"));
    QCOMPARE(opened[0].second.application, kTunnels);
    QCOMPARE(opened[0].second.height, 120.0);
    QCOMPARE(opened[1].first, std::string("Mudstone"));
    QCOMPARE(opened[1].second.sig3max, std::optional<double>(2.5));

    // The selection is unchanged, so the comparison gets the same two units, in the same order and
    // with their names as titles.
    window_->compareButton()->click();
    CCompareWindow* compare = window_->compareWindow();
    QVERIFY(compare);
    QCOMPARE(compare->scene().Analyses().size(), std::size_t(2));
    QCOMPARE(compare->scene().Analyses()[1].document->title(), std::string("Mudstone"));

    // Only refused rows: nothing opens, and the user is told why.
    opened.clear();
    SelectRows({2, 5});
    window_->openButton()->click();
    QVERIFY(opened.empty());
    // The list holds exactly this one message, so the earlier opening and comparing gave none.
    QCOMPARE(interaction_.messages, QStringList{"None of the selected units was analysed."});
  }

  void manyRowsAreOpenedOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("opened");
    // Tests both sides of each limit. kAskAbove rows open without a question, so the answer No has
    // no effect, and one more row brings the question. Above kMostAtOnce nothing is asked and
    // nothing opens, even if the answer would be Yes.
    QTest::newRow("few") << CBatchWindow::kAskAbove << int(QMessageBox::No) << 0 << CBatchWindow::kAskAbove;
    QTest::newRow("many, no") << CBatchWindow::kAskAbove + 1 << int(QMessageBox::No) << 1 << 0;
    QTest::newRow("many, yes") << CBatchWindow::kAskAbove + 1 << int(QMessageBox::Yes) << 1
                               << CBatchWindow::kAskAbove + 1;
    QTest::newRow("too many") << CBatchWindow::kMostAtOnce + 1 << int(QMessageBox::Yes) << 0 << 0;
  }
  void manyRowsAreOpenedOnlyWhenTheUserSaysSo() {
    QFETCH(int, selected);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(int, opened);
    const QString path = files_->filePath("many.csv");
    // Ten rows more than the upper limit, so that a selection of kMostAtOnce + 1 still fits in the
    // table.
    WriteLargeTable(path, CBatchWindow::kMostAtOnce + 10);
    Open(path);
    int questions = 0;
    // Takes the place of running the dialog: it counts the question and returns the prepared
    // answer at once.
    interaction_.SetDialogRunner([&](QDialog&) {
      ++questions;
      return answer;
    });
    int count = 0;
    window_->SetAnalysisOpener([&count](const std::string&, const AnalysisInputs&) { ++count; });
    QItemSelectionModel* selection = window_->view()->selectionModel();
    // One range from the first to the last row, widened to whole rows by the Rows flag, in place
    // of a separate select for each row.
    selection->select(QItemSelection(window_->model()->index(0, 0), window_->model()->index(selected - 1, 0)),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    window_->OpenSelected();
    QCOMPARE(questions, asked);
    QCOMPARE(count, opened);
    // Going over the upper limit is explained by one message. Answering No is not followed by
    // another.
    QCOMPARE(interaction_.messages.size(), selected > CBatchWindow::kMostAtOnce ? 1 : 0);
  }

  void cancelKeepsTheRowsDone() {
    const QString path = files_->filePath("large.csv");
    constexpr int kRows = 200000;
    WriteLargeTable(path, kRows);
    CBatchWindow* window = Open(path, false);
    QSignalSpy finished(window, &CBatchWindow::runFinished);
    // Only a run still going can show what a cancel does, which is why Open did not wait.
    QVERIFY(window->IsRunning());
    window->CancelRun();
    while (finished.isEmpty()) finished.wait(1000);
    QVERIFY(!window->IsRunning());
    CUnitsTableModel* model = window->model();
    QVERIFY(model->rowCount() < kRows);
    QVERIFY2(window->statusLabel()->text().startsWith("Cancelled"), qPrintable(window->statusLabel()->text()));
    // The rows kept are the table's first, each whole.
    for (int row = 0; row < model->rowCount(); ++row) {
      QCOMPARE(model->Table().rows[static_cast<std::size_t>(row)].line, row + 2LL);
      // An empty status on all rows kept shows that none was left marked as refused or half done
      // by the cancel.
      QVERIFY(model->Table().rows[static_cast<std::size_t>(row)].status.empty());
    }
    // What was read can be exported; a cancel may come before the header was.
    QCOMPARE(window->exportButton()->isEnabled(), model->HasHeader());
    // A new table opens into the same window.
    window->OpenTable(kUnits);
    while (finished.size() < 2) finished.wait(1000);
    // Exactly the six units of the new table: no row of the cancelled one remains.
    QCOMPARE(model->rowCount(), 6);
  }

  void closingMidRunIsSafe() {
    const QString path = files_->filePath("large.csv");
    WriteLargeTable(path, 200000);
    // Destroys the window at three moments: at once, after about 100 ms and after about 300 ms.
    // The inner loop stops early if the run has already ended.
    for (int polls : {0, 1, 3}) {
      CBatchWindow* window = Open(path, false);
      window->show();
      for (int i = 0; i < polls && window->IsRunning(); ++i) QTest::qWait(100);
      // Destroys the window without closing it or cancelling first, so its destructor has to deal
      // with the run.
      window_.reset();
    }
    // Closed by the user, with the window deleting itself.
    auto* window = new CBatchWindow(&settings_);
    // The window now deletes itself when closed, so it is made with plain new and not kept in
    // window_, which would delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer turns null when its object is destroyed, so it can be asked about a window that
    // may be gone.
    QPointer<CBatchWindow> alive(window);
    window->show();
    window->OpenTable(path);
    window->close();
    // The deletion is put off until the event loop runs, so this turns the loop and checks again
    // until the pointer is null or the time is up.
    QTRY_VERIFY(!alive);
  }
};

// Makes the application object and runs the private slots as tests. As the Q_OBJECT class is
// defined in a .cpp file, its generated code is included below.
QTEST_MAIN(BatchWindowTest)
#include "BatchWindowTest.moc"
