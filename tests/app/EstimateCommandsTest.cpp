// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate commands and the comparison window in the running shell:
// Quantified GSI writes into the side bar as a picked GSI does, Rock Mass
// Modulus reads the active analysis, and Compare Open Analyses follows the
// documents as they open, change and close.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "compare/CCompareWindow.h"
#include "document/CTessaraDoc.h"
#include "document/IDocumentObserver.h"
#include "estimatedialogs/CQuantifiedGsiDlg.h"
#include "estimatedialogs/CRockMassModulusDlg.h"
#include "sidebar/CDockForm.h"
#include "tests/app/ShellTestBase.h"
#include "widgets/CUserMessages.h"

namespace {

struct HintRecorder : IDocumentObserver {
  void OnDocumentChanged(CTessaraDoc&, UpdateHint hint) override { hints.push_back(static_cast<int>(hint)); }
  std::vector<int> hints;
};

double ModelGsi(const CTessaraDoc& doc) {
  double sigci, mi, GSI, D;
  doc.model().GetInputs(sigci, mi, GSI, D);
  return GSI;
}

}  // namespace

class EstimateCommandsTest : public ShellTestBase {
  Q_OBJECT

 private:
  void Trigger(int id) {
    QAction* action = Frame()->action(id);
    QVERIFY2(action && action->isEnabled(), qPrintable(QString::number(id)));
    action->trigger();
  }

 private slots:
  void init() { SetUpShell(); }
  void cleanup() { TearDownShell(); }

  void quantifiedGsiGoesToTheSideBar() {
    CMainFrame* frame = Start();
    HintRecorder recorder;
    ActiveDoc().AddObserver(&recorder);
    bool accept = true;
    interaction_.SetDialogRunner([&accept](QDialog& dialog) {
      auto& gsi = dynamic_cast<CQuantifiedGsiDlg&>(dialog);
      Type(gsi.JCond89Edit(), QStringLiteral("21"));
      Type(gsi.RqdEdit(), QStringLiteral("75"));
      if (!accept) return int(QDialog::Rejected);
      gsi.accept();
      return gsi.result();
    });
    Trigger(ID_QUANTIFIED_GSI);
    // 31.5 + 37.5, as a GSI picked from the chart: shown, computed, axes kept.
    QCOMPARE(frame->dockForm()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("69"));
    QCOMPARE(ModelGsi(ActiveDoc()), 69.0);
    QCOMPARE(recorder.hints, std::vector<int>{int(UpdateHint::KeepAxes)});
    QVERIFY(messages_.isEmpty());

    // Cancel changes nothing.
    accept = false;
    Trigger(ID_QUANTIFIED_GSI);
    QCOMPARE(ModelGsi(ActiveDoc()), 69.0);
    QCOMPARE(recorder.hints.size(), std::size_t(1));
    ActiveDoc().RemoveObserver(&recorder);
  }

  void rockMassModulusReadsTheActiveAnalysis() {
    Start();
    double Em = -1;
    interaction_.SetDialogRunner([&Em](QDialog& dialog) {
      auto& modulus = dynamic_cast<CRockMassModulusDlg&>(dialog);
      Em = modulus.Estimates().program.value;
      return int(QDialog::Rejected);
    });
    Trigger(ID_ROCK_MASS_MODULUS);
    double sigc, sigt, modelEm, sigcm;
    ActiveDoc().model().GetRockMassParameters(sigc, sigt, modelEm, sigcm);
    QCOMPARE(Em, modelEm);
  }

  void comparisonFollowsTheDocuments() {
    CMainFrame* frame = Start();
    Trigger(ID_COMPARE_ANALYSES);
    CCompareWindow* window = frame->compareWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(int(window->scene().Rows().size()), 1);
    QCOMPARE(window->scene().Rows()[0].legend, QStringLiteral("Analysis of Rock Strength using Quarzel"));

    // A document opens: it joins. The side bar changes it: the comparison follows.
    frame->NewDocument();
    QCOMPARE(int(window->scene().Rows().size()), 2);
    Type(frame->dockForm()->FieldEdit(CDockForm::kGSI), QStringLiteral("80"));
    frame->dockForm()->Apply(UpdateHint::KeepAxes);
    QTRY_COMPARE(window->scene().Rows()[1].values.GSI, 80.0);

    // Running the command again shows the same window.
    Trigger(ID_COMPARE_ANALYSES);
    QCOMPARE(frame->compareWindow(), window);

    // Documents close: they leave it; with none, the command is off.
    frame->CloseDocument(frame->activeChild());
    QTRY_COMPARE(int(window->scene().Rows().size()), 1);
    frame->CloseDocument(frame->activeChild());
    QTRY_VERIFY(frame->childFrames().isEmpty());
    QCOMPARE(int(window->scene().Rows().size()), 0);
    frame->UpdateCommandStates();
    QVERIFY(!frame->action(ID_COMPARE_ANALYSES)->isEnabled());

    // The main window goes with the comparison open over a document.
    frame->NewDocument();
    QCOMPARE(int(window->scene().Rows().size()), 1);
    app_.reset();
  }
};

QTEST_MAIN(EstimateCommandsTest)
#include "EstimateCommandsTest.moc"
