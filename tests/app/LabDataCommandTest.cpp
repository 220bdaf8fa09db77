// SPDX-License-Identifier: GPL-3.0-or-later
// Use Lab Data through the main window, offscreen: the command's place and
// state, the dialog on the active document, Apply reaching the side bar and
// the views, and Cancel after an import that switched the unit system.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CLabDataGrid.h"
#include "model/CNumericLocale.h"
#include "model/UnitSystem.h"
#include "plot/CTessaraView.h"
#include "sidebar/CDockForm.h"
#include "tests/QtTestSupport.h"
#include "tests/app/ShellTestBase.h"
#include "tests/labdata/LabDataFixture.h"
#include "widgets/CUserMessages.h"

using namespace labdata_test;

namespace {

QString Example(const char* name) { return QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + QLatin1String(name); }

double Shown(const QLineEdit* edit) {
  double value = 0;
  ScanC(edit->text().toUtf8().constData(), "%lg", &value);
  return value;
}

// Six tests as a spreadsheet copies them: tabs between the cells, CR LF after every row.
const char kSixRows[] = "0\t95\r\n2\t130\r\n5\t160\r\n10\t205\r\n15\t240\r\n20\t272\r\n";

}  // namespace

class LabDataCommandTest : public ShellTestBase {
  Q_OBJECT

 private slots:
  void init() { SetUpShell(); }
  void cleanup() { TearDownShell(); }

  void commandPlaceAndState() {
    CMainFrame* frame = Start();
    QAction* action = frame->action(ID_USE_LAB_DATA);
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Use &Lab Data..."));
    QCOMPARE(action->statusTip(), QStringLiteral("Use lab data to define mi and sigci"));
    QCOMPARE(action->toolTip(), QStringLiteral("Use Lab Data"));
    QVERIFY(!action->icon().isNull());
    QVERIFY(frame->toolBar()->actions().contains(action));
    QVERIFY(action->isEnabled());

    // Without a document there is nothing to work on.
    frame->action(ID_FILE_CLOSE)->trigger();
    QTRY_VERIFY(frame->childFrames().isEmpty());
    QTRY_VERIFY(!action->isEnabled());
    bool ran = false;
    interaction_.SetDialogRunner([&ran](QDialog&) {
      ran = true;
      return int(QDialog::Rejected);
    });
    QVERIFY(!frame->ExecuteCommand(ID_USE_LAB_DATA));
    QVERIFY(!ran);
  }

  // The example with six tests: the dialog opens on it, a spreadsheet paste
  // replaces its tests, Apply stores the fit, and the side bar and the view
  // show it while the dialog is still open.
  void pasteAndApplyReachTheSideBar() {
    CMainFrame* frame = Start({Example("sandstone-lab.qzl")});
    CTessaraDoc& doc = ActiveDoc();
    QCOMPARE(Form()->document(), &doc);
    CTessaraView* view = frame->activeChild()->view();
    frame->resize(1400, 900);
    QTRY_VERIFY(view->scene().Size().height() > 100);
    const double topBefore = view->scene().PrincipalChart().AxisMax(ChartAxisId::Y);

    double fittedMi = 0, fittedSigci = 0;
    interaction_.SetDialogRunner([&](QDialog& base) {
      auto& dialog = dynamic_cast<CLabDataDlg&>(base);
      // The document's own six tests, fitted at once.
      if (dialog.TestCount() != 6 || dialog.FittedMi() <= 0) return int(QDialog::Rejected);
      QApplication::clipboard()->setText(QString::fromLatin1(kSixRows));
      dialog.Grid()->setCurrentIndex(dialog.Table()->index(0, 0));
      QTest::mouseClick(dialog.PasteButton(), Qt::LeftButton);
      fittedMi = dialog.FittedMi();
      fittedSigci = dialog.FittedSigci();
      QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
      // Apply has reached the side bar before the dialog closes.
      if (Shown(Form()->FieldEdit(CDockForm::kMi)) != fittedMi) return int(QDialog::Rejected);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      return dialog.result();
    });
    frame->action(ID_USE_LAB_DATA)->trigger();
    QVERIFY(messages_.isEmpty());

    QVERIFY_NEAR(fittedMi, 25.0, 5.0);
    double sigci, mi, GSI, D;
    doc.model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(mi, fittedMi);
    QCOMPARE(sigci, fittedSigci);
    QCOMPARE(GSI, 55.0);
    QCOMPARE(Pairs(doc), QStringList({"0|95", "2|130", "5|160", "10|205", "15|240", "20|272"}));
    QCOMPARE(Shown(Form()->FieldEdit(CDockForm::kMi)), fittedMi);
    QCOMPARE(Shown(Form()->FieldEdit(CDockForm::kSigci)), fittedSigci);
    // sigci went from 95 to about 100: the view was replotted with new axes.
    QVERIFY(view->scene().PrincipalChart().AxisMax(ChartAxisId::Y) != topBefore);
  }

  // An import switched the document to ksi and Apply stored the fit there;
  // another import switched it back to MPa. Cancel gives back the analysis as
  // applied, in ksi, and the side bar must show it again, or its next Apply
  // (Compute, a spin) would write the MPa values into the ksi analysis.
  void cancelAfterAUnitSwitchRefreshesTheSideBar() {
    CMainFrame* frame = Start({Example("sandstone-lab.qzl")});
    CTessaraDoc& doc = ActiveDoc();
    QStringList questions;
    QString file;
    QString unitWhileOpen;
    double appliedMi = 0;
    double appliedSigci = 0;
    LabPairs appliedPairs;
    interaction_.SetOpenFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return file; });
    interaction_.SetDialogRunner([&](QDialog& base) {
      int result = 0;
      if (AnswerUnits(base, kChoiceMatchData, questions, result)) return result;
      auto& dialog = dynamic_cast<CLabDataDlg&>(base);
      file = DataFile("lab-psi.cvx");
      QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
      QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
      appliedMi = dialog.FittedMi();
      appliedSigci = dialog.FittedSigci();
      appliedPairs = doc.model().GetLabData();
      file = Example("granite-triaxial.cvx");
      QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
      unitWhileOpen = Form()->UnitLabel(CDockForm::kSigci)->text();
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
      return dialog.result();
    });
    frame->action(ID_USE_LAB_DATA)->trigger();
    QCOMPARE(questions.size(), 2);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(unitWhileOpen, QStringLiteral("ksi"));
    QCOMPARE(doc.model().GetUnits(), int(kUnitsKsi));
    QCOMPARE(doc.model().GetLabCount(), int(appliedPairs.size()));
    QCOMPARE(doc.model().LabSig1().back(), appliedPairs.back().sig1);
    // What Apply stored, not the sigci at opening nor a default of either system.
    double sigci, mi, GSI, D;
    doc.model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(sigci, appliedSigci);
    QCOMPARE(mi, appliedMi);
    QCOMPARE(Shown(Form()->FieldEdit(CDockForm::kSigci)), sigci);
    QCOMPARE(Shown(Form()->FieldEdit(CDockForm::kMi)), mi);
    QCOMPARE(Form()->UnitLabel(CDockForm::kSigci)->text(), QStringLiteral("ksi"));

    // The side bar's next Apply (Compute, a spin) keeps the model as it is.
    Form()->Apply(UpdateHint::KeepAxes);
    double after;
    doc.model().GetInputs(after, mi, GSI, D);
    QCOMPARE(after, sigci);
  }
};

QTEST_MAIN(LabDataCommandTest)
#include "LabDataCommandTest.moc"
