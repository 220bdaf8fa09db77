// SPDX-License-Identifier: GPL-3.0-or-later
// The Rock Mass Modulus and Quantified GSI dialogs on real models: what they
// show for each choice, the side bar's words for refused input, the unit
// system, the clipboard and the OK rules of the GSI.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "estimatedialogs/CQuantifiedGsiDlg.h"
#include "estimatedialogs/CRockMassModulusDlg.h"
#include "estimates/EstimatesText.h"
#include "model/CHoekBrownModel.h"
#include "tests/AnsweringInteraction.h"
#include "tests/QtTestSupport.h"
#include "widgets/RunMemory.h"

namespace {

CHoekBrownModel Model(int units, double sigci, double GSI, double D) {
  CHoekBrownModel m;
  m.SetUnits(units);
  m.SetInputs(sigci, 10, GSI, D);
  return m;
}

void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

int RowOf(const char* rock) {
  int count = 0;
  const ModulusRatioEntry* table = ModulusRatioTable(count);
  for (int i = 0; i < count; ++i)
    if (QString::fromLatin1(table[i].name) == QLatin1String(rock)) return i;
  return -1;
}

void ChooseRow(CRockMassModulusDlg& dialog, const char* rock) {
  QTableView* table = dialog.RatioTable();
  table->selectionModel()->setCurrentIndex(table->model()->index(RowOf(rock), 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

class EstimateDialogsTest : public QObject {
  Q_OBJECT

 private:
  AnsweringInteraction interaction_;
  QStringList& messages_ = interaction_.messages;
  // What the dialogs remember, for one test.
  RunMemory memory_;

 private slots:
  void init() {
    messages_.clear();
    memory_ = RunMemory();
  }

  void modulusForEachSourceOfEi() {
    // GSI 60, D 0: the generalised factor is exactly 0.02 + 1/2.
    const CHoekBrownModel m = Model(kUnitsMPa, 100, 60, 0);
    CRockMassModulusDlg dialog(m, QStringLiteral("Test"), -1);
    // Without Ei: the program's Em (10^(50/40) GPa) and the simplified estimate only.
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kProgramRow)->text(), QStringLiteral("17782.79 MPa"));
    QVERIFY(dialog.ValueLabel(CRockMassModulusDlg::kSimplifiedRow)->text().endsWith(QLatin1String(" MPa")));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("\u2014"));
    QVERIFY(dialog.HasEstimates());

    // A rock of the table: its middle MR, Ei = MR x sigci.
    ChooseRow(dialog, "Granite");
    QVERIFY(dialog.SourceButton(CRockMassModulusDlg::kRatio)->isChecked());
    QCOMPARE(dialog.RatioEdit()->text(), QStringLiteral("425"));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kIntactRow)->text(), QStringLiteral("42500.00 MPa"));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("22100.00 MPa"));
    QCOMPARE(dialog.Estimates().intact.rockName, std::string("Granite"));

    // A typed MR is no longer the rock's.
    Type(dialog.RatioEdit(), QStringLiteral("300"));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("15600.00 MPa"));
    QVERIFY(dialog.Estimates().intact.rockName.empty());
    QVERIFY(!dialog.RatioTable()->selectionModel()->hasSelection());

    // A typed Ei.
    Type(dialog.EiEdit(), QStringLiteral("20000"));
    QVERIFY(dialog.SourceButton(CRockMassModulusDlg::kTypedEi)->isChecked());
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("10400.00 MPa"));
    QVERIFY(dialog.Message().isEmpty());

    // Ei has no upper bound: a huge one is shown in exponent form, and the dialog
    // keeps its width (in fixed form 1e300 is 304 digits wide).
    dialog.show();
    const int width = dialog.minimumSizeHint().width();
    Type(dialog.EiEdit(), QStringLiteral("1e300"));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kIntactRow)->text(), QStringLiteral("1e300 MPa"));
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("5.2e299 MPa"));
    QCOMPARE(dialog.minimumSizeHint().width(), width);
    Type(dialog.EiEdit(), QStringLiteral("20000"));

    // Copy gives the estimates as text, tab-separated with CRLF.
    dialog.CopyButton()->click();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(ModulusEstimatesText(dialog.Estimates(), "\r\n")));
    QVERIFY(QApplication::clipboard()->text().contains(QLatin1String("\tErm (generalised)\t10400\tMPa\t")));
  }

  void modulusRefusesWhatTheSideBarWould() {
    const CHoekBrownModel m = Model(kUnitsMPa, 100, 60, 0);
    CRockMassModulusDlg dialog(m, QStringLiteral("Test"), -1);
    struct Case {
      QLineEdit* edit;
      const char* typed;
      const char* message;
    } cases[] = {
        {dialog.EiEdit(), "abc", "Ei: \"abc\" is not a number.\nPlease enter a number greater than 0."},
        {dialog.EiEdit(), "0", "Ei: 0 is out of range.\nPlease enter a number greater than 0."},
        {dialog.RatioEdit(), "-5", "MR: -5 is out of range.\nPlease enter a number greater than 0."},
    };
    for (const Case& c : cases) {
      Type(c.edit, QString::fromLatin1(c.typed));
      QCOMPARE(dialog.Message(), QString::fromLatin1(c.message));
      QVERIFY(!dialog.HasEstimates());
      QVERIFY(!dialog.CopyButton()->isEnabled());
      // What needs no Ei stays shown.
      QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kProgramRow)->text(), QStringLiteral("17782.79 MPa"));
      QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kGeneralisedRow)->text(), QStringLiteral("\u2014"));
    }
    // Nothing typed yet is no refusal.
    Type(dialog.RatioEdit(), QString());
    QVERIFY(dialog.Message().isEmpty());
    QVERIFY(dialog.HasEstimates());

    // A file's GSI outside the side bar's range: no estimate at all.
    const CHoekBrownModel fromFile = Model(kUnitsMPa, 100, 120, 0);
    CRockMassModulusDlg refused(fromFile, QStringLiteral("Test"), -1);
    QCOMPARE(refused.Message(), QStringLiteral("GSI: 120 is out of range. Please enter a number from 5 to 100."));
    QCOMPARE(refused.ValueLabel(CRockMassModulusDlg::kProgramRow)->text(), QStringLiteral("\u2014"));
    QVERIFY(!refused.CopyButton()->isEnabled());
  }

  void modulusInTheDocumentsUnitSystem() {
    // GSI 75, D 0: the simplified estimate is exactly 50000 MPa, shown in ksf
    // with the model's factor; Ei = MR x sigci stays in ksf.
    const CHoekBrownModel m = Model(kUnitsKsf, 2000, 75, 0);
    CRockMassModulusDlg dialog(m, QStringLiteral("Test"), 1);
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kSimplifiedRow)->text(), QStringLiteral("1044271.7 ksf"));
    ChooseRow(dialog, "Greywackes");
    QCOMPARE(dialog.ValueLabel(CRockMassModulusDlg::kIntactRow)->text(), QStringLiteral("700000.0 ksf"));
  }

  void quantifiedGsiFromRatingsAndTyped() {
    CQuantifiedGsiDlg dialog(memory_);
    // The middle classes: 2 + 4 + 3 + 2 + 3 = 14; with RQD 50, 21 + 25.
    QVERIFY(dialog.FromRatingsButton()->isChecked());
    QCOMPARE(dialog.Gsi(), 46.0);
    const int better[kJointParameterCount] = {1, 2, 1, 1, 2};  // 4 + 4 + 5 + 4 + 3 = 20
    for (int p = 0; p < kJointParameterCount; ++p) {
      QComboBox* list = dialog.RatingList(static_cast<JointParameter>(p));
      list->setCurrentIndex(better[p]);
      emit list->activated(better[p]);
    }
    Type(dialog.RqdEdit(), QStringLiteral("65"));
    QCOMPARE(dialog.Gsi(), 62.5);
    QCOMPARE(dialog.GsiLabel()->text(), QStringLiteral("GSI = 1.5 \u00d7 JCond89 + RQD/2 = 1.5 \u00d7 20 + 65/2 = 62.5"));

    Type(dialog.JCond89Edit(), QStringLiteral("17"));
    QVERIFY(dialog.TypedButton()->isChecked());
    QCOMPARE(dialog.Gsi(), 58.0);  // 25.5 + 32.5
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(messages_.isEmpty());

    // The next dialog starts from these inputs.
    CQuantifiedGsiDlg again(memory_);
    QVERIFY(again.TypedButton()->isChecked());
    QCOMPARE(again.JCond89Edit()->text(), QStringLiteral("17"));
    QCOMPARE(again.Gsi(), 58.0);
  }

  void quantifiedGsiOkRules() {
    struct Case {
      const char* jcond89;
      const char* rqd;
      const char* message;
    } cases[] = {
        {"abc", "50", "JCond89: \"abc\" is not a number.\nPlease enter a number from 0 to 30."},
        {"31", "50", "JCond89: 31 is out of range.\nPlease enter a number from 0 to 30."},
        {"20", "101", "RQD: 101 is out of range.\nPlease enter a number from 0 to 100."},
        // Computed, but outside what the side bar takes: its own message.
        {"1", "3", "GSI: 3 is out of range.\nPlease enter a number from 5 to 100."},
        {"0", "9.5", "GSI: 4.75 is out of range.\nPlease enter a number from 5 to 100."},
    };
    for (const Case& c : cases) {
      messages_.clear();
      CQuantifiedGsiDlg dialog(memory_);
      Type(dialog.JCond89Edit(), QString::fromLatin1(c.jcond89));
      Type(dialog.RqdEdit(), QString::fromLatin1(c.rqd));
      dialog.accept();
      QCOMPARE(messages_, QStringList{QString::fromLatin1(c.message)});
      QVERIFY(dialog.result() != QDialog::Accepted);
    }
    // The lowest GSI the side bar takes.
    CQuantifiedGsiDlg dialog(memory_);
    Type(dialog.JCond89Edit(), QStringLiteral("0"));
    Type(dialog.RqdEdit(), QStringLiteral("10"));
    messages_.clear();
    dialog.accept();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Gsi(), 5.0);
  }
};

QTEST_MAIN(EstimateDialogsTest)
#include "EstimateDialogsTest.moc"
