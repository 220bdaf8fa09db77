// SPDX-License-Identifier: GPL-3.0-or-later
// The side bar's pick buttons in the running shell, offscreen: each opens its dialog
// over the main window with what the side bar holds, OK writes the chosen value into
// the side bar and both plots follow, Cancel changes nothing, and what the latching
// dialogs remember belongs to the application's run.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "pick/CDisturbanceDlg.h"
#include "pick/CGsiDlg.h"
#include "pick/CGsiPlacer.h"
#include "pick/CIntactStrengthDlg.h"
#include "pick/CMiDlg.h"
#include "pick/CPickField.h"
#include "plot/CTessaraView.h"
#include "sidebar/CDockForm.h"
#include "tests/app/ShellTestBase.h"
#include "widgets/CLatchButton.h"
#include "widgets/CUserMessages.h"

class PickButtonsTest : public ShellTestBase {
  Q_OBJECT

 private:
  int dialogs_ = 0;

  const CPlotScene& Scene() const { return Frame()->activeChild()->view()->scene(); }
  QString Text(CDockForm::Field field) const { return Form()->FieldEdit(field)->text(); }

  // Each dialog the shell runs is shown as the user would see it, handed to `drive`
  // (which clicks OK or Cancel, or leaves it open), and its result returned.
  template <class Dialog>
  void Drive(std::function<void(Dialog&)> drive) {
    interaction_.SetDialogRunner([this, drive](QDialog& dialog) {
      ++dialogs_;
      auto* typed = dynamic_cast<Dialog*>(&dialog);
      if (!typed) return int(QDialog::Rejected);
      dialog.show();
      if (!QTest::qWaitForWindowExposed(&dialog)) return int(QDialog::Rejected);
      drive(*typed);
      const int result = dialog.result();
      dialog.hide();
      return result;
    });
  }

  // The plots show the envelope of the document's model as it is now.
  void VerifyPlotsFollowTheModel() {
    const CHoekBrownModel& model = ActiveDoc().model();
    const CFailureEnvelope envelope(model, Scene().PlotPointCount());
    const CChartData& principal = Scene().PrincipalChart().Data(ChartLayer::Main);
    const CChartData& shear = Scene().ShearChart().Data(ChartLayer::Main);
    QCOMPARE(principal.PointCount(), envelope.Count() + 1);
    QCOMPARE(shear.PointCount(), envelope.Count() + 1);
    for (int i = 0; i < envelope.Count(); ++i) {
      const EnvelopePoint& p = envelope.Points()[static_cast<size_t>(i)];
      QCOMPARE(principal.Y(0, i + 1), p.sig1);
      QCOMPARE(shear.Y(0, i + 1), p.tau);
    }
  }

 private slots:
  void init() {
    SetUpShell();
    dialogs_ = 0;
    Start();
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
  }
  void cleanup() { TearDownShell(); }

  void aGsiPickOnTheChartReachesTheSideBarAndThePlots_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("gsi");
    QTest::newRow("on the line of 55") << QPoint(352, 269) << "55";
    QTest::newRow("between 80 and 75") << QPoint(300, 200) << "75";
  }
  void aGsiPickOnTheChartReachesTheSideBarAndThePlots() {
    QFETCH(QPoint, point);
    QFETCH(QString, gsi);
    const double sig1Before = Scene().PrincipalChart().Data(ChartLayer::Main).Y(0, 10);
    Drive<CGsiDlg>([&](CGsiDlg& dialog) {
      QCOMPARE(dialog.Placer()->Edit()->text(), QStringLiteral("50"));
      QCOMPARE(dialog.Placer()->CurrentChart(), int(kGeneralChart));
      QTest::mouseClick(dialog.Placer(), Qt::LeftButton, {}, point);
      QCOMPARE(dialog.Placer()->Edit()->text(), gsi);
      QTest::mouseClick(dialog.Placer()->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kGSI), Qt::LeftButton);
    QCOMPARE(dialogs_, 1);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(Text(CDockForm::kGSI), gsi);
    double sigci = 0, mi = 0, GSI = 0, D = 0;
    ActiveDoc().model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(GSI, gsi.toDouble());
    QVERIFY(Scene().PrincipalChart().Data(ChartLayer::Main).Y(0, 10) != sig1Before);
    VerifyPlotsFollowTheModel();
    QVERIFY(!ActiveDoc().model().IsDirty());
  }

  void cancelChangesNothing() {
    const double sig1Before = Scene().PrincipalChart().Data(ChartLayer::Main).Y(0, 10);
    Drive<CGsiDlg>([](CGsiDlg& dialog) {
      QTest::mouseClick(dialog.Placer(), Qt::LeftButton, {}, QPoint(352, 269));
      dialog.reject();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kGSI), Qt::LeftButton);
    QCOMPARE(dialogs_, 1);
    QCOMPARE(Text(CDockForm::kGSI), QStringLiteral("50"));
    double sigci = 0, mi = 0, GSI = 0, D = 0;
    ActiveDoc().model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(GSI, 50.0);
    QCOMPARE(Scene().PrincipalChart().Data(ChartLayer::Main).Y(0, 10), sig1Before);
    QVERIFY(!ActiveDoc().model().IsDirty());
  }

  void eachDialogOpensWithWhatTheSideBarHolds() {
    // mi, typed but not computed: the list dialog shows it truncated; a row picks.
    Type(CDockForm::kMi, QStringLiteral("12.7"));
    Drive<CMiDlg>([](CMiDlg& dialog) {
      QCOMPARE(dialog.Edit()->text(), QStringLiteral("12"));
      dialog.accept();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kMi), Qt::LeftButton);
    QCOMPARE(Text(CDockForm::kMi), QStringLiteral("12"));

    // D from a Slopes analysis: the slopes cases.
    Form()->ApplicationList()->setCurrentIndex(2);
    Drive<CDisturbanceDlg>([](CDisturbanceDlg& dialog) {
      QCOMPARE(dialog.CurrentApplication(), kSlopes);
      QTest::mouseClick(dialog.CaseButton(kSlopes, 1), Qt::LeftButton);
      dialog.accept();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kD), Qt::LeftButton);
    QCOMPARE(Text(CDockForm::kD), QStringLiteral("0.7"));

    // sigci in a ksi analysis: the ksi grades.
    ActiveDoc().model().SetUnits(2);
    Frame()->DocumentChanged(ActiveDoc());
    Drive<CIntactStrengthDlg>([](CIntactStrengthDlg& dialog) {
      QCOMPARE(dialog.Units(), 2);
      QCOMPARE(dialog.GradeButton(7)->text(), QStringLiteral("0.03-0.15"));
      QTest::mouseClick(dialog.GradeButton(7), Qt::LeftButton);
      dialog.accept();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kSigci), Qt::LeftButton);
    QCOMPARE(Text(CDockForm::kSigci), QStringLiteral("0.08"));
    double sigci = 0, mi = 0, GSI = 0, D = 0;
    ActiveDoc().model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(sigci, 0.08);
    QCOMPARE(mi, 12.0);
    QCOMPARE(D, 0.7);
    VerifyPlotsFollowTheModel();
    QVERIFY(messages_.isEmpty());
  }

  void theRunsMemoryIsTheApplications() {
    Drive<CDisturbanceDlg>([](CDisturbanceDlg& dialog) {
      QTest::mouseClick(dialog.CaseButton(kTunnels, 4), Qt::LeftButton);
      dialog.accept();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kD), Qt::LeftButton);
    QCOMPARE(app_->runMemory().lastApplication, int(kTunnels));
    QCOMPARE(app_->runMemory().lastCase, 4);
    // The next opening of the run comes up with the case pressed.
    bool pressed = false;
    Drive<CDisturbanceDlg>([&pressed](CDisturbanceDlg& dialog) {
      pressed = dialog.CaseButton(kTunnels, 4)->IsPressed();
      dialog.reject();
    });
    QTest::mouseClick(Form()->PickButton(CDockForm::kD), Qt::LeftButton);
    QVERIFY(pressed);
    // A new run starts fresh.
    app_.reset();
    Start();
    QCOMPARE(app_->runMemory().lastCase, -1);
    QCOMPARE(app_->runMemory().lastGrade, -1);
  }
};

QTEST_MAIN(PickButtonsTest)
#include "PickButtonsTest.moc"
