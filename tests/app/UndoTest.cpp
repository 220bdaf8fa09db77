// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo in the running shell, offscreen: every change to an analysis is
// one step, named in the Edit menu; undo gives the analysis back to the last
// bit and redo the change again. The question at closing and the [*] mark of
// the captions follow the document's comparison with its file, not the steps.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CTessaraApp.h"
#include "app/CUnitsChangeDlg.h"
#include "commands/CommandIds.h"
#include "document/AnalysisState.h"
#include "document/CTessaraDoc.h"
#include "estimatedialogs/CQuantifiedGsiDlg.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CLabDataGrid.h"
#include "labdata/CLabDataTable.h"
#include "model/UnitSystem.h"
#include "pick/CMiDlg.h"
#include "sidebar/CDockForm.h"
#include "tests/app/ShellTestBase.h"
#include "widgets/CUserMessages.h"

namespace {

QString Example(const char* name) { return QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + QLatin1String(name); }

// Every number the model gives, as its bytes, and the title: two analyses are
// the same to the last bit when these are equal. Read through the getters, so
// it does not trust the comparison it checks.
QByteArray Bits(const CTessaraDoc& doc) {
  const CHoekBrownModel& m = doc.model();
  std::vector<double> values(16);
  m.GetInputs(values[0], values[1], values[2], values[3]);
  m.GetHoekBrownConstants(values[4], values[5], values[6], values[7]);
  m.GetRockMassParameters(values[8], values[9], values[10], values[11]);
  int application = 0;
  m.GetApplication(application, values[12], values[13], values[14]);
  values[15] = m.GetSigt();
  values.push_back(application);
  values.push_back(m.GetUnits());
  values.insert(values.end(), m.LabSig3().begin(), m.LabSig3().end());
  values.insert(values.end(), m.LabSig1().begin(), m.LabSig1().end());
  for (bool leftOut : m.LabLeftOut()) values.push_back(leftOut ? 1 : 0);
  QByteArray bytes(reinterpret_cast<const char*>(values.data()), int(values.size() * sizeof(double)));
  return bytes.toHex() + '|' + QByteArray::fromStdString(doc.title());
}

// The change a row makes.
enum Change { kSideBarInput, kPick, kLabApply, kLabLeaveOut, kUnitsChange, kQuantifiedGsi, kApplication };

// Three tests the example does not hold, as a spreadsheet copies them.
const char kThreeRows[] = "0\t90\r\n5\t150\r\n10\t200\r\n";

}  // namespace

class UndoTest : public ShellTestBase {
  Q_OBJECT

 private:
  QUndoStack* Stack() const { return Frame()->undoGroup()->activeStack(); }
  QString ActionText(int id) const { return Frame()->action(id)->text(); }
  QMenu* WindowMenu() const {
    for (QMenu* menu : Frame()->visibleMenus())
      if (menu->title() == QLatin1String("&Window")) return menu;
    return nullptr;
  }
  // The Window menu's list of windows as it shows when opened.
  QStringList WindowEntries() const {
    QMenu* menu = WindowMenu();
    if (!menu) return {};
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(QLatin1Char('&')) && action->isCheckable()) entries.append(action->text());
    return entries;
  }
  // Undo or Redo as the user gives it, once the command states have caught up
  // with the last change (they follow when the event loop is idle).
  void Step(int id) {
    QCoreApplication::processEvents();
    QVERIFY2(Frame()->action(id)->isEnabled(), qPrintable(Frame()->action(id)->text()));
    Trigger(id);
  }
  void TypeAndEnter(CDockForm::Field field, const QString& text) {
    Type(field, text);
    QTest::keyClick(Form()->FieldEdit(field), Qt::Key_Return);
  }
  void Make(Change change) {
    switch (change) {
      case kSideBarInput:
        TypeAndEnter(CDockForm::kGSI, QStringLiteral("62"));
        break;
      case kPick:
        interaction_.SetDialogRunner([](QDialog& dialog) {
          auto& mi = dynamic_cast<CMiDlg&>(dialog);
          mi.Edit()->setText(QStringLiteral("21"));
          mi.accept();
          return mi.result();
        });
        QTest::mouseClick(Form()->PickButton(CDockForm::kMi), Qt::LeftButton);
        break;
      case kLabApply:
        interaction_.SetDialogRunner([](QDialog& base) {
          auto& dialog = dynamic_cast<CLabDataDlg&>(base);
          QApplication::clipboard()->setText(QString::fromLatin1(kThreeRows));
          dialog.Grid()->setCurrentIndex(dialog.Table()->index(0, 0));
          QTest::mouseClick(dialog.PasteButton(), Qt::LeftButton);
          QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
          QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
          return dialog.result();
        });
        Trigger(ID_USE_LAB_DATA);
        break;
      case kLabLeaveOut:
        // Two of the example's tests left out of the fit, then Apply and OK.
        interaction_.SetDialogRunner([](QDialog& base) {
          auto& dialog = dynamic_cast<CLabDataDlg&>(base);
          dialog.Grid()->selectionModel()->select(
              QItemSelection(dialog.Table()->index(1, 0), dialog.Table()->index(2, 1)),
              QItemSelectionModel::ClearAndSelect);
          dialog.Grid()->ContextMenu();
          dialog.Grid()->LeaveOutAction()->trigger();
          QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
          QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
          return dialog.result();
        });
        Trigger(ID_USE_LAB_DATA);
        break;
      case kUnitsChange:
        interaction_.SetDialogRunner([](QDialog& dialog) {
          if (auto* question = dynamic_cast<CUnitsChangeDlg*>(&dialog)) {
            question->ConvertButton()->setChecked(true);
            return int(QDialog::Accepted);
          }
          dynamic_cast<CProjectSettingsDialog&>(dialog).UnitsList()->setCurrentIndex(kUnitsKsi);
          return int(QDialog::Accepted);
        });
        Trigger(ID_PROJECT_SETTINGS);
        break;
      case kQuantifiedGsi:
        interaction_.SetDialogRunner([](QDialog& dialog) {
          auto& gsi = dynamic_cast<CQuantifiedGsiDlg&>(dialog);
          Type(gsi.JCond89Edit(), QStringLiteral("21"));
          Type(gsi.RqdEdit(), QStringLiteral("75"));
          gsi.accept();
          return gsi.result();
        });
        Trigger(ID_QUANTIFIED_GSI);
        break;
      case kApplication:
        Form()->ApplicationList()->setCurrentIndex(kTunnels);
        break;
    }
  }

  // A copy of an example the test may save over.
  QString CopyOfExample() const {
    const QString path = files_->filePath(QStringLiteral("shale.qzl"));
    QFile::copy(Example("shale-slope.qzl"), path);
    return path;
  }

 private slots:
  void init() { SetUpShell(); }
  void cleanup() {
    interaction_.answersToQuestions = false;
    TearDownShell();
  }

  void undoGivesTheAnalysisBackExactly_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("step");
    QTest::newRow("side-bar input") << int(kSideBarInput) << "GSI 62";
    QTest::newRow("pick") << int(kPick) << "mi 21";
    QTest::newRow("lab data Apply") << int(kLabApply) << "Lab Data";
    QTest::newRow("lab tests left out, Apply") << int(kLabLeaveOut) << "Lab Data";
    QTest::newRow("units through Project Settings") << int(kUnitsChange) << "Project Settings";
    QTest::newRow("quantified GSI") << int(kQuantifiedGsi) << "GSI 69";
    QTest::newRow("application") << int(kApplication) << "Application Tunnels";
  }
  void undoGivesTheAnalysisBackExactly() {
    QFETCH(int, change);
    QFETCH(QString, step);
    // An analysis with tests, so the tests and their units must come back too.
    Start({Example("sandstone-lab.qzl")});
    CTessaraDoc& doc = ActiveDoc();
    const QByteArray before = Bits(doc);
    const QString gsiBefore = Form()->FieldEdit(CDockForm::kGSI)->text();
    const QString sigciBefore = Form()->FieldEdit(CDockForm::kSigci)->text();
    QVERIFY(!Frame()->action(ID_EDIT_UNDO)->isEnabled());
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo"));

    Make(Change(change));
    QVERIFY(messages_.isEmpty());
    const QByteArray after = Bits(doc);
    QVERIFY(after != before);
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo ") + step);
    QCOMPARE(Frame()->action(ID_EDIT_UNDO)->toolTip(), QStringLiteral("Undo ") + step);
    QTRY_VERIFY(Frame()->action(ID_EDIT_UNDO)->isEnabled());
    QVERIFY(!Frame()->action(ID_EDIT_REDO)->isEnabled());

    Step(ID_EDIT_UNDO);
    QCOMPARE(Bits(doc), before);
    // Shown again as after any change, and no step of its own.
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), gsiBefore);
    QCOMPARE(Form()->FieldEdit(CDockForm::kSigci)->text(), sigciBefore);
    QVERIFY(!doc.model().IsDirty());
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->index(), 0);
    QCOMPARE(ActionText(ID_EDIT_REDO), QStringLiteral("&Redo ") + step);
    QTRY_VERIFY(Frame()->action(ID_EDIT_REDO)->isEnabled());
    QVERIFY(!Frame()->action(ID_EDIT_UNDO)->isEnabled());

    Step(ID_EDIT_REDO);
    QCOMPARE(Bits(doc), after);
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->index(), 1);
    // The side bar's next Compute writes what it shows: the analysis redone.
    Form()->Apply(UpdateHint::KeepAxes);
    QCOMPARE(Bits(doc), after);
    QCOMPARE(Stack()->count(), 1);
    QVERIFY(messages_.isEmpty());
  }

  // Nothing changed, nothing to undo: a Compute of the same values, a dialog
  // cancelled, Project Settings left as it was.
  void whatChangesNothingIsNoStep() {
    Start();
    TypeAndEnter(CDockForm::kGSI, QStringLiteral("50"));
    interaction_.SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
    Trigger(ID_QUANTIFIED_GSI);
    Trigger(ID_USE_LAB_DATA);
    interaction_.SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    Trigger(ID_PROJECT_SETTINGS);
    QCOMPARE(Stack()->count(), 0);
    QVERIFY(!Frame()->action(ID_EDIT_UNDO)->isEnabled());
  }

  // Each document has its own steps; the menu names the active one's. Several
  // fields computed at once are one step.
  void theMenuNamesTheActiveDocumentsStep() {
    CMainFrame* frame = Start();
    TypeAndEnter(CDockForm::kGSI, QStringLiteral("55"));
    CChildFrame* first = frame->activeChild();
    CChildFrame* second = frame->NewDocument();
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo"));
    Type(CDockForm::kMi, QStringLiteral("12"));
    TypeAndEnter(CDockForm::kD, QStringLiteral("0.5"));
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo Inputs"));
    frame->mdiArea()->setActiveSubWindow(first);
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo GSI 55"));
    QCOMPARE(Frame()->action(ID_EDIT_UNDO)->shortcut(), QKeySequence(QKeySequence::Undo));
    Step(ID_EDIT_UNDO);
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("50"));
    QVERIFY(!Frame()->action(ID_EDIT_UNDO)->isEnabled());
    // The other document kept its change.
    frame->mdiArea()->setActiveSubWindow(second);
    QCOMPARE(ActionText(ID_EDIT_UNDO), QStringLiteral("&Undo Inputs"));
    // A new change after an undo drops what could be redone.
    Step(ID_EDIT_UNDO);
    TypeAndEnter(CDockForm::kGSI, QStringLiteral("70"));
    QCOMPARE(Stack()->count(), 1);
    QVERIFY(!Stack()->canRedo());
  }

  // The changes are GSI 41, then mi 9; Save comes after them.
  void theSaveQuestionComparesWithTheFile_data() {
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::addColumn<bool>("asks");
    QTest::newRow("changed and undone") << 1 << false << 1 << 0 << false;
    QTest::newRow("changed, saved, undone") << 1 << true << 1 << 0 << true;
    QTest::newRow("changed, saved, undone, redone") << 1 << true << 1 << 1 << false;
    QTest::newRow("changed twice, undone once") << 2 << false << 1 << 0 << true;
    QTest::newRow("changed twice, saved, both undone") << 2 << true << 2 << 0 << true;
    QTest::newRow("changed twice, saved, both undone and redone") << 2 << true << 2 << 2 << false;
  }
  void theSaveQuestionComparesWithTheFile() {
    QFETCH(int, changes);
    QFETCH(bool, save);
    QFETCH(int, undos);
    QFETCH(int, redos);
    QFETCH(bool, asks);
    interaction_.answersToQuestions = true;
    Start({CopyOfExample()});
    TypeAndEnter(CDockForm::kGSI, QStringLiteral("41"));
    if (changes > 1) TypeAndEnter(CDockForm::kMi, QStringLiteral("9"));
    QVERIFY(ActiveDoc().IsChanged());
    if (save) Trigger(ID_FILE_SAVE);
    QCOMPARE(ActiveDoc().IsChanged(), !save);
    for (int i = 0; i < undos; ++i) Step(ID_EDIT_UNDO);
    for (int i = 0; i < redos; ++i) Step(ID_EDIT_REDO);
    QCOMPARE(Frame()->activeChild()->isWindowModified(), asks);

    interaction_.answers = {CUserMessages::Answer::Discard};
    Trigger(ID_FILE_CLOSE);
    QCOMPARE(interaction_.questions,
             asks ? QStringList{QStringLiteral("Save changes to shale.qzl?")} : QStringList());
    QTRY_VERIFY(Frame()->childFrames().isEmpty());
  }

  // The mark of a changed analysis in its windows' captions, the main window's
  // and the Window menu, through changes, undo, redo and save.
  void theCaptionMarkFollowsTheFile() {
    CMainFrame* frame = Start();
    QMdiArea* area = frame->mdiArea();
    for (QMdiSubWindow* window : area->subWindowList()) window->showNormal();
    CChildFrame* first = frame->activeChild();
    QCOMPARE(first->windowTitle(), QStringLiteral("Quarzel1[*]"));
    QVERIFY(!first->isWindowModified());
    QVERIFY(!frame->isWindowModified());
    QCOMPARE(WindowEntries(), QStringList{QStringLiteral("&1 Quarzel1")});

    TypeAndEnter(CDockForm::kGSI, QStringLiteral("55"));
    QVERIFY(first->isWindowModified());
    QVERIFY(frame->isWindowModified());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - Quarzel1[*]"));
    QCOMPARE(WindowEntries(), QStringList{QStringLiteral("&1 Quarzel1*")});
    // A maximised window lends the main window its caption; restored, the main
    // window keeps the mark.
    first->showMaximized();
    QVERIFY(frame->isWindowModified());
    first->showNormal();
    QVERIFY(frame->isWindowModified());

    // A second window of the analysis is marked as well, and keeps the mark.
    CChildFrame* second = frame->NewWindow(first);
    QVERIFY(second->isWindowModified());
    QCOMPARE(WindowEntries(), (QStringList{QStringLiteral("&1 Quarzel1:1*"), QStringLiteral("&2 Quarzel1:2*")}));

    Step(ID_EDIT_UNDO);
    QVERIFY(!first->isWindowModified());
    QVERIFY(!second->isWindowModified());
    QVERIFY(!frame->isWindowModified());
    Step(ID_EDIT_REDO);
    QVERIFY(first->isWindowModified() && second->isWindowModified());

    // Saved: unmarked, under its new name.
    const QString path = files_->filePath(QStringLiteral("saved.qzl"));
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    Trigger(ID_FILE_SAVE);
    QVERIFY(!first->isWindowModified());
    QVERIFY(!second->isWindowModified());
    QCOMPARE(first->windowTitle(), QStringLiteral("saved.qzl:1[*]"));
    QCOMPARE(WindowEntries(), (QStringList{QStringLiteral("&1 saved.qzl:1"), QStringLiteral("&2 saved.qzl:2")}));

    // A title changed in Project Settings marks it again, and a plot mode does not.
    interaction_.SetDialogRunner([](QDialog& dialog) {
      dynamic_cast<CProjectSettingsDialog&>(dialog).TitleEdit()->setText(QStringLiteral("Renamed"));
      return int(QDialog::Accepted);
    });
    Trigger(ID_PROJECT_SETTINGS);
    QVERIFY(first->isWindowModified() && second->isWindowModified());
    Step(ID_EDIT_UNDO);
    Trigger(ID_PLOT_PRINCIPAL);
    QVERIFY(!first->isWindowModified());
    QCOMPARE(frame->action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo GSI 55"));
  }

  // A "[*]" of a file's own name is shown as it is, not taken for the mark.
  void aNameWithTheMarksPlaceShowsIt() {
    const QString path = files_->filePath(QStringLiteral("odd[*].qzl"));
    QVERIFY(QFile::copy(Example("shale-slope.qzl"), path));
    CMainFrame* frame = Start({path});
    CChildFrame* window = frame->activeChild();
    QCOMPARE(window->ShownCaption(), QStringLiteral("odd[*].qzl"));
    TypeAndEnter(CDockForm::kGSI, QStringLiteral("41"));
    QCOMPARE(window->ShownCaption(), QStringLiteral("odd[*].qzl*"));
    QCOMPARE(window->windowTitle(), QStringLiteral("odd[*][*].qzl[*]"));
  }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
