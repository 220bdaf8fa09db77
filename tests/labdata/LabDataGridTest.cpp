// SPDX-License-Identifier: GPL-3.0-or-later
// The lab data grid inside its dialog: the headers and cell values, the paste
// rules (Paste button and Ctrl+V), the copy format, the grid's keys and the
// row limit of a very large paste.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "labdata/CLabDataGrid.h"
#include "labdata/CTestCountBox.h"
#include "tests/labdata/LabDataFixture.h"

using namespace labdata_test;

// Drives the dialog through its widgets and checks what each action leaves in the grid, in the
// count box and in the pairs stored in the document's model. The tests build a document first,
// then the recorder of messages and questions, then the dialog on that document, so the dialog is
// destroyed before the document it was built on. Tests that type into the grid wait for the window
// to be exposed first, because their keys need keyboard focus. The clipboard belongs to the whole
// process, so tests set or clear it themselves before they depend on its content.
class LabDataGridTest : public QObject {
  Q_OBJECT

 private slots:
  void headersAndCells();
  // Qt Test does not run a slot ending in _data as a test: it calls it to fill the table, then
  // runs the slot of the same name once for each row.
  void cellValues_data();
  void cellValues();
  void pasteRules_data();
  void pasteRules();
  void countClipboardLines();
  void copyButton();
  void gridKeys();
  void editCommitRefits();
  void closingWhileEditing();
  void numberOfTestsArrows();
  void pasteAboveTheRowLimit();
};

namespace {

// Types `key` over the sig1 cell of row 5 of a shown dialog; returns the editor.
QWidget* StartEditingRow5(CLabDataDlg& dialog, Qt::Key key) {
  CLabDataGrid* grid = dialog.Grid();
  // Model indexes start at 0, so row 4, column 1 is the sig1 cell of the row headed 5.
  grid->setCurrentIndex(dialog.Table()->index(4, 1));
  grid->setFocus();
  // The key both opens the editor and becomes its first character. A caller that passes Key_2 and
  // then types "50" ends up with "250".
  QTest::keyClick(grid, key);
  QWidget* editor = QApplication::focusWidget();
  // Focus still on the grid means that no editor opened. The null result makes the caller's
  // QVERIFY fail before it types anywhere.
  return editor != grid ? editor : nullptr;
}

}  // namespace

void LabDataGridTest::headersAndCells() {
  CTessaraDoc doc;
  SetPairs(doc, {0, 2.5}, {92, 118});
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  const CLabDataTable& table = *dialog->Table();
  QCOMPARE(dialog->Grid()->CornerText(), QStringLiteral(" # "));
  QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("sig3 (MPa)"));
  QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("sig1 (MPa)"));
  QCOMPARE(table.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  QCOMPARE(table.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
  QCOMPARE(table.data(table.index(1, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
  QCOMPARE(Rows(table), QStringList({"0|92", "2.5|118"}));
  QVERIFY(table.flags(table.index(0, 0)) & Qt::ItemIsEditable);
  QCOMPARE(dialog->UnitLabel()->text(), QStringLiteral("(MPa)"));
  QCOMPARE(dialog->TestCountBox()->Count(), 2);
  QCOMPARE(dialog->TestCountBox()->text(), QStringLiteral("2"));

  // ksf documents name their unit in the headers.
  CTessaraDoc ksf;
  // The unit is set before the dialog is built, so this covers the unit found at opening, not a
  // change while the dialog is open.
  ksf.model().SetUnits(kUnitsKsf);
  auto other = MakeDialog(ksf, asked);
  QCOMPARE(other->Table()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("sig3 (ksf)"));
}

void LabDataGridTest::cellValues_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("number");
  QTest::addColumn<double>("value");
  // A cell's value is whatever its text scans to with "%lg".
  QTest::newRow("plain") << "95" << true << 95.0;
  QTest::newRow("exponent") << "1e2" << true << 100.0;
  QTest::newRow("leading blanks") << "  7.5" << true << 7.5;
  // Scanning stops at the first character that cannot continue the number, so the letters are
  // ignored and 5 remains.
  QTest::newRow("number then letters") << "5abc" << true << 5.0;
  QTest::newRow("negative") << "-3" << true << -3.0;
  // When nothing can be scanned, the value column is only a filler that cellValues() does not
  // compare.
  QTest::newRow("letters") << "abc" << false << 0.0;
  QTest::newRow("decimal comma") << ",5" << false << 0.0;
  QTest::newRow("empty") << "" << false << 0.0;
}

void LabDataGridTest::cellValues() {
  QFETCH(QString, text);
  QFETCH(bool, number);
  QFETCH(double, value);
  // The table works without a dialog or a document here, so only the step from text to number is
  // tested.
  CLabDataTable table;
  table.SetRows(1);
  QVERIFY(table.setData(table.index(0, 0), text));
  // None of the expected values is -1, so a call that reports a number without storing it would
  // fail the comparison below.
  double got = -1;
  QCOMPARE(table.Value(0, 0, got), number);
  if (number) QCOMPARE(got, value);
}

void LabDataGridTest::pasteRules_data() {
  QTest::addColumn<QStringList>("before");  // the document's pairs, "sig3|sig1"
  QTest::addColumn<int>("focusRow");        // -1: no focus cell
  QTest::addColumn<int>("focusColumn");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<bool>("ctrlV");          // Ctrl+V in the grid instead of the Paste button
  QTest::addColumn<QStringList>("after");   // the grid's rows
  // This can be lower than the number of rows: a row counts as a pair only when both of its cells
  // hold a number.
  QTest::addColumn<int>("pairs");           // the pairs stored in the document

  const QStringList none;
  const QStringList three = {"1|10", "2|20", "3|30"};
  // An empty grid grows although it has no focus cell, and the final line break does not add a
  // fourth row.
  QTest::newRow("spreadsheet rows into an empty grid")
      << none << -1 << 0 << "0\t95\r\n2\t130\r\n5\t160\r\n" << false << QStringList({"0|95", "2|130", "5|160"}) << 3;
  // The grid's own Copy ends without a line break: its last test lands too.
  QTest::newRow("no final line break")
      << none << -1 << 0 << "0\t95\r\n2\t130\r\n5\t160" << false << QStringList({"0|95", "2|130", "5|160"}) << 3;
  QTest::newRow("last line lands when the grid has its row")
      << three << 0 << 0 << "7\t70\n8\t80\n9\t90" << false << QStringList({"7|70", "8|80", "9|90"}) << 3;
  // The paste starts at row index 2 and brings four lines, so 2 + 4 = 6 rows are needed and three
  // are added.
  QTest::newRow("four lines at row 3 of 3 grow the grid to 6")
      << three << 2 << 0 << "7\t70\n8\t80\n9\t90\n11\t110\n" << false
      << QStringList({"1|10", "2|20", "7|70", "8|80", "9|90", "11|110"}) << 6;
  // The first value of each line goes to column 1 and the second falls outside the grid, so sig3
  // keeps 1 and 2 while sig1 becomes 5 and 6.
  QTest::newRow("focus in the sig1 column takes the first value of each line")
      << three << 0 << 1 << "5\t50\n6\t60\n" << false << QStringList({"1|5", "2|6", "3|30"}) << 3;
  QTest::newRow("commas and tabs")
      << none << -1 << 0 << "1,10\n2\t20\n3, 30\n" << false << QStringList({"1|10", "2|20", "3|30"}) << 3;
  // Separators at the start of a line count as a run too: the tab before the 2 does not leave an
  // empty sig3 cell.
  QTest::newRow("a run of separators is one")
      << none << -1 << 0 << "1,,10\n\t2\t\t20\n3 ,\t, 30\n" << false << QStringList({"1|10", "2|20", "3|30"}) << 3;
  QTest::newRow("blanks and carriage returns are trimmed")
      << none << -1 << 0 << "  5 \t 50 \r\n" << false << QStringList({"5|50"}) << 1;
  // Only the sig3 cell of the first row is emptied. Its sig1 text, 10, stays, but the row is no
  // longer a pair, which leaves 2 of 3.
  QTest::newRow("an empty line empties its first target cell")
      << three << 0 << 0 << "\n5\t50\n" << false << QStringList({"|10", "5|50", "3|30"}) << 2;
  QTest::newRow("an empty CR LF line does the same")
      << three << 1 << 0 << "\r\n" << false << QStringList({"1|10", "|20", "3|30"}) << 2;
  QTest::newRow("cells right of the grid are dropped")
      << three << 0 << 0 << "5\t50\t500\t5000\n" << false << QStringList({"5|50", "2|20", "3|30"}) << 3;
  // Unlike the empty grid above, a grid that has rows does not grow without a focus cell, so the
  // fourth line, 8 and 80, is dropped.
  QTest::newRow("without a focus cell: top left, no rows added")
      << three << -1 << 0 << "5\t50\n6\t60\n7\t70\n8\t80\n" << false << QStringList({"5|50", "6|60", "7|70"}) << 3;
  QTest::newRow("one line without a line feed lands at the focus")
      << three << 0 << 0 << "5\t50" << false << QStringList({"5|50", "2|20", "3|30"}) << 3;
  QTest::newRow("blanks and separators only: nothing happens")
      << three << 0 << 0 << " \t, " << false << three << 3;
  // Three lines from row index 1 would need four rows. The Paste button would add one, but the key
  // drops the line with 7 and 70.
  QTest::newRow("Ctrl+V never adds rows")
      << three << 1 << 0 << "5\t50\n6\t60\n7\t70\n" << true << QStringList({"1|10", "5|50", "6|60"}) << 3;
  QTest::newRow("Ctrl+V lands a last line without a line break")
      << three << 2 << 1 << "44" << true << QStringList({"1|10", "2|20", "3|44"}) << 3;
  // Rows 2 and 3 each have one cell that does not scan, so four rows stay visible and only 0|95
  // and 10|205 reach the document.
  QTest::newRow("letters are kept in the grid but not used")
      << none << -1 << 0 << "0\t95\nx\t130\n5\tabc\n10\t205\n" << false
      << QStringList({"0|95", "x|130", "5|abc", "10|205"}) << 2;
}

void LabDataGridTest::pasteRules() {
  QFETCH(QStringList, before);
  QFETCH(int, focusRow);
  QFETCH(int, focusColumn);
  QFETCH(QString, clipboard);
  QFETCH(bool, ctrlV);
  QFETCH(QStringList, after);
  QFETCH(int, pairs);

  CTessaraDoc doc;
  std::vector<double> sig3, sig1;
  for (const QString& row : before) {
    sig3.push_back(row.section('|', 0, 0).toDouble());
    sig1.push_back(row.section('|', 1, 1).toDouble());
  }
  SetPairs(doc, sig3, sig1);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QVERIFY(ShowAndWait(*dialog));
  CLabDataGrid* grid = dialog->Grid();
  // The current cell is set or cleared explicitly in both branches, so the result does not depend
  // on which cell the dialog has current once it is shown.
  if (focusRow >= 0)
    grid->setCurrentIndex(dialog->Table()->index(focusRow, focusColumn));
  else
    grid->selectionModel()->clearCurrentIndex();

  QApplication::clipboard()->setText(clipboard);
  if (ctrlV) {
    // The key press is handled by the grid itself, so the grid gets the focus first. The button
    // path needs only the grid's current cell.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  } else {
    QTest::mouseClick(dialog->PasteButton(), Qt::LeftButton);
  }

  QCOMPARE(Rows(*dialog->Table()), after);
  QCOMPARE(dialog->TestCount(), after.size());
  QCOMPARE(dialog->TestCountBox()->text(), QString::number(after.size()));
  // Checked apart from the row count, because cells that hold no number stay in the grid but do
  // not become pairs.
  QCOMPARE(doc.model().GetLabCount(), pairs);
  QVERIFY(asked.messages.isEmpty());
}

void LabDataGridTest::countClipboardLines() {
  CTessaraDoc doc;
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QApplication::clipboard()->clear();
  QCOMPARE(dialog->CountClipboardLines(), 0);
  QApplication::clipboard()->setText("1\t2\r\n3\t4\r\n\n5");
  // The empty third line counts because a line feed ends it, and the final "5" counts without one.
  QCOMPARE(dialog->CountClipboardLines(), 4);
  QApplication::clipboard()->setText("1\t2\r\n3\t4\r\n \t\r");
  // The rest after the last line feed holds only blanks, a tab and a carriage return, so it is not
  // a line.
  QCOMPARE(dialog->CountClipboardLines(), 2);
}

void LabDataGridTest::copyButton() {
  CTessaraDoc doc;
  SetPairs(doc, {0, 2, 5}, {95, 130, 160});
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  dialog->Table()->SetText(1, 1, "");  // an empty cell is written as one blank
  QApplication::clipboard()->setText("untouched");
  QTest::mouseClick(dialog->CopyButton(), Qt::LeftButton);
  // Tabs separate cells and CR LF separates rows, with nothing after the last row. That is why a
  // paste must accept a last line without a line break.
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0\t95\r\n2\t \r\n5\t160"));
  QVERIFY(!dialog->Grid()->selectionModel()->hasSelection());
  QCOMPARE(dialog->CopyButton()->toolTip(), QStringLiteral("Copy the contents of the grid to the clipboard"));
  QCOMPARE(dialog->PasteButton()->toolTip(), QStringLiteral("Paste data from clipboard"));

  // With no row there is nothing to copy, and the clipboard keeps its text.
  CTessaraDoc empty;
  auto none = MakeDialog(empty, asked);
  QApplication::clipboard()->setText("untouched");
  none->Copy();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void LabDataGridTest::gridKeys() {
  CTessaraDoc doc;
  SetPairs(doc, {0, 2, 5}, {95, 130, 160});
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QVERIFY(ShowAndWait(*dialog));
  CLabDataGrid* grid = dialog->Grid();
  CLabDataTable* table = dialog->Table();
  grid->setFocus();

  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
  // Three rows of two columns give six cells.
  QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 6);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0\t95\r\n2\t130\r\n5\t160"));

  // Cut: the selected cells go to the clipboard and are emptied; the fit follows.
  grid->selectionModel()->select(QItemSelection(table->index(1, 0), table->index(2, 1)),
                                 QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2\t130\r\n5\t160"));
  QCOMPARE(Rows(*table), QStringList({"0|95", "|", "|"}));
  // Only the first row still has both numbers. The steps in this test build on one another, so the
  // Delete step below starts from this grid.
  QCOMPARE(doc.model().GetLabCount(), 1);

  // Delete empties the selection.
  grid->selectionModel()->select(table->index(0, 1), QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(Rows(*table), QStringList({"0|", "|", "|"}));
  // Without its sig1 value the first row is no pair either, and the fit shows zero instead of
  // keeping its last result.
  QCOMPARE(doc.model().GetLabCount(), 0);
  QCOMPARE(dialog->MiEdit()->text(), QStringLiteral("0.000"));
}

void LabDataGridTest::editCommitRefits() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QVERIFY(ShowAndWait(*dialog));
  const QString before = dialog->MiEdit()->text();

  // Typing over a cell and pressing Enter commits through the in-place editor.
  QWidget* editor = StartEditingRow5(*dialog, Qt::Key_2);
  QVERIFY(editor);
  // The editor already holds the "2" that opened it, so these keys complete "250".
  QTest::keyClicks(editor, "50");
  QTest::keyClick(editor, Qt::Key_Return);
  // The editor commits once the event loop runs.
  QTRY_COMPARE(dialog->Table()->DisplayText(4, 1), QStringLiteral("250"));
  QCOMPARE(doc.model().LabSig1()[4], 250.0);
  QVERIFY(dialog->MiEdit()->text() != before);
  QVERIFY(dialog->isVisible());  // Enter in the grid does not close the dialog
}

void LabDataGridTest::closingWhileEditing() {
  for (const bool ok : {false, true}) {
    CTessaraDoc doc;
    FivePairs(doc);
    Asked asked;
    auto dialog = MakeDialog(doc, asked);
    QVERIFY(ShowAndWait(*dialog));
    QVERIFY(StartEditingRow5(*dialog, Qt::Key_3));
    if (ok) {
      // OK takes what was typed, as Enter would.
      dialog->accept();
      // There is no event loop run before this check, so accept() itself has to commit the open
      // editor. The typed 3 replaces the cell's 240 instead of being added to it.
      QCOMPARE(doc.model().LabSig1()[4], 3.0);
    } else {
      // Cancel drops it, and the pairs at opening stay.
      dialog->reject();
      // Lets pending events run first, so that a late commit from the closed editor would show up
      // in the comparison.
      QApplication::processEvents();
      QCOMPARE(Pairs(doc), QStringList({"0|95", "2|130", "5|160", "10|205", "15|240"}));
    }
  }
}

void LabDataGridTest::numberOfTestsArrows() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  CTestCountBox* box = dialog->TestCountBox();

  // A step down removes row 5 and refits.
  box->stepBy(-1);
  QCOMPARE(dialog->TestCount(), 4);
  QCOMPARE(box->text(), QStringLiteral("4"));
  QCOMPARE(doc.model().GetLabCount(), 4);

  // A step up adds an empty row and does not refit: an unannounced change to a
  // cell stays out of the document.
  dialog->Table()->PutText(0, 1, "99");
  box->stepBy(1);
  QCOMPARE(dialog->TestCount(), 5);
  QCOMPARE(dialog->Table()->DisplayText(4, 0), QString());
  // A refit on the step up would have stored the 99 put into the first row. The document still has
  // the 95 from FivePairs().
  QCOMPARE(doc.model().LabSig1()[0], 95.0);

  // The arrow keys step too.
  QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(dialog->TestCount(), 4);
  QTest::keyClick(box, Qt::Key_Up);
  QCOMPARE(dialog->TestCount(), 5);

  // The arrows stop at 0 and at 10000.
  CTessaraDoc empty;
  auto none = MakeDialog(empty, asked);
  none->TestCountBox()->stepBy(-1);
  QCOMPARE(none->TestCount(), 0);
  // QAbstractSpinBox takes the state of its arrows from these flags, so a missing flag means the
  // arrow is disabled.
  QVERIFY(!(none->TestCountBox()->stepEnabled() & QAbstractSpinBox::StepDownEnabled));
  // Setting the count directly reaches the upper limit without taking thousands of steps.
  none->TestCountBox()->SetCount(CTestCountBox::kArrowMaximum);
  QVERIFY(!(none->TestCountBox()->stepEnabled() & QAbstractSpinBox::StepUpEnabled));
}

void LabDataGridTest::pasteAboveTheRowLimit() {
  CTessaraDoc doc;
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  const int extra = 7;
  QString text;
  text.reserve((CLabDataDlg::kMaxTests + extra) * 7);
  // Every line holds two numbers, sig3 from 0 to 49 and sig1 from 100 to 169, so each row that is
  // kept is also a pair and both counts below must equal the limit.
  for (int i = 0; i < CLabDataDlg::kMaxTests + extra; ++i) text += QStringLiteral("%1\t%2\r\n").arg(i % 50).arg(100 + i % 70);
  PasteClipboard(*dialog, text);
  QCOMPARE(dialog->TestCount(), CLabDataDlg::kMaxTests);
  QCOMPARE(doc.model().GetLabCount(), CLabDataDlg::kMaxTests);
  QCOMPARE(asked.messages.size(), 1);
  // The message must give both numbers, the rows kept and the 7 left out. They are matched as
  // plain digits, since arg() adds no group separators here.
  QVERIFY2(asked.messages[0].contains(QStringLiteral("%1 rows were pasted").arg(CLabDataDlg::kMaxTests)),
           qPrintable(asked.messages[0]));
  QVERIFY2(asked.messages[0].contains(QStringLiteral("other %1 rows").arg(extra)), qPrintable(asked.messages[0]));
}

// The class with Q_OBJECT is defined in this .cpp file, so its moc output is included after it;
// without that the meta-object that lists the test slots would be undefined at link time.
QTEST_MAIN(LabDataGridTest)
#include "LabDataGridTest.moc"
