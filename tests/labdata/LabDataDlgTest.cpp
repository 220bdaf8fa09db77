// SPDX-License-Identifier: GPL-3.0-or-later
// The lab data dialog against a real document: the fit and its results, Apply
// and OK, Cancel, the chart, Mogi's line and the imports with their messages
// and the units question.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "labdata/CLabDataGrid.h"
#include "labdata/CLabFitChart.h"
#include "labdata/CTestCountBox.h"
#include "labdata/CUnitsDlg.h"
#include "model/CNumericLocale.h"
#include "model/UnitConversion.h"
#include "chart/CChart2D.h"
#include "chart/CChartWidget.h"
#include "model/AnalysisInputs.h"
#include "tests/QtTestSupport.h"
#include "tests/labdata/LabDataFixture.h"

using namespace labdata_test;

namespace {

// Reads the number back from the text in the field, so a comparison uses the displayed decimals
// and not the full precision of the fit. The value stays 0 if nothing can be scanned.
double Shown(const QLineEdit* edit) {
  double value = 0;
  ScanC(edit->text().toUtf8().constData(), "%lg", &value);
  return value;
}

using Inputs = AnalysisInputs;

// The file is closed when the QFile goes out of scope, so the bytes are on disk before the dialog
// opens the path.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the rows that the slot of the same name reads with QFETCH and is run once for each. Documents
// are created inside the slots, so no test depends on the pairs another one left behind.
class LabDataDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void openingWithoutData();
  void fivePairFitAndApply();
  void applyRefusals_data();
  void applyRefusals();
  void okClosesOnlyWhenStored();
  void manyDigitsAndCancel();
  void cancelWithoutPairsAtOpeningClearsThem();
  void cancelAfterAnImportThatSwitchedToKsi();
  void unitSwitchWithoutDataConvertsTheTests();
  void cancelAfterAUnitRoundTrip_data();
  void cancelAfterAUnitRoundTrip();
  void corevexConvertedToCurrentUnits();
  void importFailures_data();
  void importFailures();
  void importEachExample_data();
  void importEachExample();
  void importReplaces();
  void rowLimitOnOpeningAndImport();
  void chooseImportFile_data();
  void chooseImportFile();
  void importFileDialog();
  void unitsDialog();
  void fitChart();
  void failedFitDrawsPointsOnly();
  void mogiLine();
  void chartFollowsResize();
};

void LabDataDlgTest::openingWithoutData() {
  CTessaraDoc doc;
  // Plays the user's part: file and choice are the answers the dialog receives, while messages,
  // questions and chooser record what it asked or reported. No real message box has to be closed
  // this way.
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Calculate mi, sigci from Lab Data"));
  QCOMPARE(dialog->TestCount(), 0);
  QCOMPARE(dialog->Table()->Rows(), 0);
  // Zero is the display for no fit, and the refusal message of Apply shows mi = 0 in the same
  // situation.
  QCOMPARE(dialog->MiEdit()->text(), QStringLiteral("0.000"));
  QCOMPARE(dialog->SigciEdit()->text(), QStringLiteral("0.000"));
  QVERIFY(dialog->MiEdit()->isReadOnly());
  QVERIFY(dialog->Chart().Data(ChartLayer::Main).IsEmpty());
  QVERIFY(!dialog->MogiCheck()->isChecked());
  QCOMPARE(dialog->MogiCheck()->text(), QStringLiteral("Plot Mogi's Line"));
  QCOMPARE(dialog->ImportButton()->text(), QStringLiteral("Import..."));
  QVERIFY(dialog->OkButton()->isDefault());
  QCOMPARE(dialog->Chart().Axis(ChartAxisId::X).Title(), QStringLiteral("Minor principal stress (MPa)"));
  QCOMPARE(dialog->Chart().Axis(ChartAxisId::Y).Title(), QStringLiteral("Major principal stress (MPa)"));
}

// Follows the fitted values from the pairs to the fields and on to the model. The fields show
// three decimals, and that rounded value is the one stored, so the user finds in the analysis
// exactly what the dialog displayed.
void LabDataDlgTest::fivePairFitAndApply() {
  CTessaraDoc doc;
  FivePairs(doc);
  const Inputs before = InputsOf(doc.model());
  Asked asked;
  int changes = 0;
  // The counter is raised when the dialog reports a change of the analysis to its owner; opening
  // the dialog and fitting must not raise it.
  auto dialog = MakeDialog(doc, asked, &changes);

  QVERIFY_NEAR(dialog->FittedMi(), 27.29, 0.005);
  QVERIFY_NEAR(dialog->FittedSigci(), 100.41, 0.005);
  QCOMPARE(dialog->MiEdit()->text(), QString::fromStdString(FormatC("%.3f", dialog->FittedMi())));
  QCOMPARE(dialog->MiEdit()->text().size(), 6);  // "27.287"
  // The members hold the values as displayed.
  QCOMPARE(dialog->FittedMi(), Shown(dialog->MiEdit()));
  QCOMPARE(dialog->FittedSigci(), Shown(dialog->SigciEdit()));

  QTest::mouseClick(dialog->ApplyButton(), Qt::LeftButton);
  const Inputs after = InputsOf(doc.model());
  QCOMPARE(after.mi, Shown(dialog->MiEdit()));
  QCOMPARE(after.sigci, Shown(dialog->SigciEdit()));
  // Apply may write mi and sigci only, so the remaining inputs are compared with the copy taken
  // before the dialog was opened.
  QCOMPARE(after.GSI, before.GSI);
  QCOMPARE(after.D, before.D);
  QCOMPARE(after.application, before.application);
  QCOMPARE(after.unitWeight, before.unitWeight);
  QCOMPARE(after.height, before.height);
  QCOMPARE(changes, 1);
  QVERIFY(asked.messages.isEmpty());

  // What Apply stored stays after Cancel; the pairs were there at opening.
  dialog->reject();
  QCOMPARE(InputsOf(doc.model()).mi, after.mi);
  QCOMPARE(doc.model().GetLabCount(), 5);
  QCOMPARE(changes, 1);  // no unit switch: Cancel has nothing to tell
}

// The clipboard column holds tab-separated rows, with either line feed or CR LF endings, as a
// spreadsheet or an editor would supply them.
void LabDataDlgTest::applyRefusals_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("message");
  QTest::newRow("one pair: no fit") << "0\t95\n" << "mi = 0\nThis is invalid.\n(mi should be in the range 5-40 for rock)";
  QTest::newRow("uniaxial tests only: no fit")
      << "0\t90\r\n0\t100\r\n0\t110\r\n" << "mi = 0\nThis is invalid.\n(mi should be in the range 5-40 for rock)";
  // Exact data for mi 60, sigci 50: the value in the message is the displayed one.
  QTest::newRow("mi above 40") << "0\t50\n5\t137.288\n10\t190.278\n20\t270\n"
                               << "mi = 59.999\nThis is invalid.\n(mi should be in the range 5-40 for rock)";
}

// A refusal gives one message, stores nothing and reports no change. The last row is built from
// sig1 = sig3 + sigci * sqrt(mi * sig3/sigci + 1): for sig3 = 5 that is 5 + 50 * sqrt(7) =
// 137.288. The fit recovers about 60 and is refused for being above 40.
void LabDataDlgTest::applyRefusals() {
  QFETCH(QString, clipboard);
  QFETCH(QString, message);
  CTessaraDoc doc;
  const Inputs before = InputsOf(doc.model());
  Asked asked;
  int changes = 0;
  auto dialog = MakeDialog(doc, asked, &changes);
  PasteClipboard(*dialog, clipboard);
  QVERIFY(!dialog->ApplyFit());
  QCOMPARE(asked.messages, QStringList({message}));
  const Inputs after = InputsOf(doc.model());
  QCOMPARE(after.mi, before.mi);
  QCOMPARE(after.sigci, before.sigci);
  QCOMPARE(changes, 0);
}

// OK stores the fit as Apply does and closes only if that succeeds. A single pair gives no fit, so
// the first click leaves the window open for the user to correct the data.
void LabDataDlgTest::okClosesOnlyWhenStored() {
  CTessaraDoc doc;
  SetPairs(doc, {0}, {95});
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QVERIFY(ShowAndWait(*dialog));
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  QVERIFY(dialog->isVisible());
  QCOMPARE(asked.messages.size(), 1);

  QApplication::clipboard()->setText("0\t95\n2\t130\n5\t160\n10\t205\n15\t240\n");
  // The current cell is set to the top left first so that the five pasted rows replace the
  // existing pair; the count of 5 below shows that it was not kept beside them.
  dialog->Grid()->setCurrentIndex(dialog->Table()->index(0, 0));
  dialog->Paste();
  QCOMPARE(dialog->TestCount(), 5);
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(InputsOf(doc.model()).mi, dialog->FittedMi());
}

// The grid's "%g" keeps six significant digits, so merely opening the dialog rounds 1.23456789 to
// 1.23457 in the document. Cancel must restore the pairs from a copy made before that first
// refresh.
void LabDataDlgTest::manyDigitsAndCancel() {
  CTessaraDoc doc;
  SetPairs(doc, {1.23456789, 2.5}, {100.123456789, 130});
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  // The grid shows "%g", and the first refresh stores what the grid shows.
  QCOMPARE(Rows(*dialog->Table()), QStringList({"1.23457|100.123", "2.5|130"}));
  QCOMPARE(doc.model().LabSig3()[0], 1.23457);
  QCOMPARE(doc.model().LabSig1()[0], 100.123);
  dialog->reject();
  QCOMPARE(doc.model().LabSig3()[0], 1.23456789);
  QCOMPARE(doc.model().LabSig1()[0], 100.123456789);
}

// Edits in the grid reach the document at once, before Apply or OK, which is why Cancel has work
// to do even when nothing was applied. Here the state to restore is an empty list.
void LabDataDlgTest::cancelWithoutPairsAtOpeningClearsThem() {
  CTessaraDoc doc;
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  PasteClipboard(*dialog, "0\t95\n2\t130\n");
  QCOMPARE(doc.model().GetLabCount(), 2);
  QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
  QCOMPARE(doc.model().GetLabCount(), 0);
  QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void LabDataDlgTest::cancelAfterAnImportThatSwitchedToKsi() {
  CTessaraDoc doc;
  FivePairs(doc);
  // These inputs are set on purpose so that a value restored by Cancel can be told from one that a
  // unit switch filled in.
  doc.model().SetInputs(77, 12, 60, 0.3);
  doc.model().SetApplication(kTunnels, 0, 0.027, 400);
  // Taken before the dialog exists, because the import below changes the document's unit system
  // and values.
  const Inputs opening = InputsOf(doc.model());
  Asked asked;
  asked.file = DataFile("lab-psi.cvx");
  int changes = 0;
  auto dialog = MakeDialog(doc, asked, &changes);
  // asked.choice is left alone, and its preset answer changes the unit system to that of the data.
  // For psi data the document goes to ksi and the numbers are divided by 1000.
  dialog->Import();

  // The question is compared word for word, so any change to its wording has to be made here as
  // well.
  QCOMPARE(asked.questions,
           QStringList({"The units of the Corevex traixial stress data are in psi while the current unit system is "
                        "mpa. How would like to proceed?"}));
  QCOMPARE(doc.model().GetUnits(), int(kUnitsKsi));
  QCOMPARE(dialog->CurrentUnits(), int(kUnitsKsi));
  QCOMPARE(Rows(*dialog->Table()), QStringList({"0|14.5", "1|22", "2|27"}));
  QCOMPARE(dialog->Table()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("sig3 (ksi)"));
  QCOMPARE(dialog->Table()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("sig1 (ksi)"));
  QCOMPARE(dialog->UnitLabel()->text(), QStringLiteral("(ksi)"));
  QCOMPARE(dialog->Chart().Axis(ChartAxisId::X).Title(), QStringLiteral("Minor principal stress (ksi)"));
  QCOMPARE(dialog->Chart().Axis(ChartAxisId::Y).Title(), QStringLiteral("Major principal stress (ksi)"));
  QVERIFY(asked.messages.isEmpty());

  // While the dialog is in ksi, the analysis is there converted, not reset to
  // that system's defaults.
  CHoekBrownModel ksi;
  ksi.SetInputs(77, 12, 60, 0.3);
  ksi.SetApplication(kTunnels, 0, 0.027, 400);
  // A second model with the same inputs goes through the model's own conversion and serves as the
  // reference. Both sides use the same factors, so the values can be compared exactly.
  ConvertToUnitSystem(ksi, kUnitsKsi);
  QCOMPARE(InputsOf(doc.model()).sigci, InputsOf(ksi).sigci);
  QCOMPARE(InputsOf(doc.model()).unitWeight, InputsOf(ksi).unitWeight);
  QCOMPARE(InputsOf(doc.model()).height, InputsOf(ksi).height);

  QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
  // The unit system at opening, and with it the sigci, gamma and H typed for
  // it: switching back does not leave that system's defaults in their place.
  const Inputs after = InputsOf(doc.model());
  QCOMPARE(doc.model().GetUnits(), int(kUnitsMPa));
  QCOMPARE(after.sigci, opening.sigci);
  QCOMPARE(after.unitWeight, opening.unitWeight);
  QCOMPARE(after.height, opening.height);
  QCOMPARE(after.application, opening.application);
  QCOMPARE(*after.sig3max, *opening.sig3max);
  QCOMPARE(after.mi, 12.0);
  QCOMPARE(after.GSI, 60.0);
  // The pairs are those of the opening, neither the imported ones nor opening values converted to
  // ksi and back, which could differ in their last digits.
  QCOMPARE(Pairs(doc), QStringList({"0|95", "2|130", "5|160", "10|205", "15|240"}));
  // The side bar and the views showed the analysis before the switch.
  QCOMPARE(changes, 1);
}

// The switch stands when the file has no data line: the tests already in the
// grid are those of the analysis, now in ksi, not the same numbers under ksi.
void LabDataDlgTest::unitSwitchWithoutDataConvertsTheTests() {
  CTessaraDoc doc;
  SetPairs(doc, {0, 5}, {95, 160});
  // With the custom application sig3max is a typed stress of 20 MPa, so it has to be converted
  // with the tests.
  doc.model().SetApplication(kCustom, 20, 0.026, 50);
  Asked asked;
  asked.file = DataFile("lab-no-data.cvx");
  auto dialog = MakeDialog(doc, asked);
  dialog->Import();
  QCOMPARE(asked.messages, QStringList({QString::fromUtf8(kCorevexNoDataMessage)}));
  QCOMPARE(doc.model().GetUnits(), int(kUnitsKsi));
  // 95 MPa * 0.14503773773 = 13.7786 ksi and 5 MPa becomes 0.725189. The grid and the document are
  // both checked, since each holds its own copy of the pairs.
  QCOMPARE(Rows(*dialog->Table()), QStringList({"0|13.7786", "0.725189|23.206"}));
  QCOMPARE(Pairs(doc), QStringList({"0|13.7786", "0.725189|23.206"}));
  QCOMPARE(*InputsOf(doc.model()).sig3max, 20 * 0.14503773773);
}

void LabDataDlgTest::cancelAfterAUnitRoundTrip_data() {
  QTest::addColumn<bool>("applyInKsi");
  QTest::newRow("nothing applied: the analysis at opening") << false;
  QTest::newRow("applied in ksi: the analysis as applied") << true;
}

// psi tests switch the example to ksi, granite tests in MPa switch it back:
// the unit system at Cancel is the one at opening, yet the two switches have
// reset sigci, gamma and H on the way.
void LabDataDlgTest::cancelAfterAUnitRoundTrip() {
  QFETCH(bool, applyInKsi);
  CTessaraDoc doc;
  std::string error;
  QVERIFY(doc.Load(QUARZEL_EXAMPLES_DIR "/sandstone-lab.qzl", error));
  doc.model().SetApplication(kTunnels, 0, 0.027, 400);
  // Copies the whole model, lab pairs included, so that every input can be compared after Cancel.
  const CHoekBrownModel opening = doc.model();
  Asked asked;
  int changes = 0;
  auto dialog = MakeDialog(doc, asked, &changes);
  asked.file = DataFile("lab-psi.cvx");
  dialog->Import();
  QCOMPARE(doc.model().GetUnits(), int(kUnitsKsi));
  // A successful Apply moves the point that Cancel returns to: from here on it is the applied ksi
  // analysis with the psi file's pairs, no longer the state at opening.
  if (applyInKsi) QVERIFY(dialog->ApplyFit());
  // In the applied case the expected unit system is ksi, although the dialog was opened in MPa and
  // is in MPa again when Cancel is clicked.
  const CHoekBrownModel expected = applyInKsi ? doc.model() : opening;
  const int changesBefore = changes;
  asked.file = QStringLiteral(QUARZEL_EXAMPLES_DIR "/granite-triaxial.cvx");
  dialog->Import();
  // Both files disagreed with the unit system in force at their import, so each one raised the
  // question.
  QCOMPARE(asked.questions.size(), 2);
  QCOMPARE(doc.model().GetUnits(), int(kUnitsMPa));
  QCOMPARE(Pairs(doc).size(), 7);

  QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
  // Comparing the unit system at opening with the one at Cancel would find no difference in the
  // first case and restore nothing, so the inputs and pairs are checked as well.
  QCOMPARE(doc.model().GetUnits(), expected.GetUnits());
  QVERIFY(InputsOf(doc.model()) == InputsOf(expected));
  QCOMPARE(doc.model().LabSig3(), expected.LabSig3());
  QCOMPARE(doc.model().LabSig1(), expected.LabSig1());
  // The side bar and the views are told what came back.
  QCOMPARE(changes, changesBefore + 1);
}

// The other answer keeps the document in MPa and converts the data: 14500 psi becomes 99.974 MPa
// and 1000 psi becomes 6.89476 MPa.
void LabDataDlgTest::corevexConvertedToCurrentUnits() {
  CTessaraDoc doc;
  Asked asked;
  asked.file = DataFile("lab-psi.cvx");
  asked.choice = kChoiceConvertData;
  int changes = 0;
  auto dialog = MakeDialog(doc, asked, &changes);
  dialog->Import();
  QCOMPARE(asked.questions.size(), 1);
  QCOMPARE(doc.model().GetUnits(), int(kUnitsMPa));
  QCOMPARE(Rows(*dialog->Table()), QStringList({"0|99.974", "6.89476|151.685", "13.7895|186.158"}));
  dialog->reject();
  // The unit system never changed, so there was nothing to report on the import or on Cancel.
  QCOMPARE(changes, 0);

  // A ksi document takes psi data without a question, divided by 1000.
  CTessaraDoc ksi;
  // psi and ksi differ only by a factor of 1000 and belong to the same system here, so the dialog
  // has nothing to ask.
  ksi.model().SetUnits(kUnitsKsi);
  Asked none;
  none.file = DataFile("lab-psi.cvx");
  auto other = MakeDialog(ksi, none);
  other->Import();
  QVERIFY(none.questions.isEmpty());
  QCOMPARE(Rows(*other->Table()), QStringList({"0|14.5", "1|22", "2|27"}));
}

void LabDataDlgTest::importFailures_data() {
  QTest::addColumn<QString>("name");      // in a temporary folder, or a fixture when it has a slash
  QTest::addColumn<QByteArray>("bytes");  // the file's contents; empty: leave it as it is
  QTest::addColumn<QStringList>("texts"); // what the message holds

  // Empty contents tell the test to write no file, which leaves the missing file missing and the
  // fixtures as they are.
  const QByteArray keep;
  QTest::newRow("missing comma file") << "missing.csv" << keep
                                      << QStringList({"cannot be opened", "No such file or directory", "missing.csv"});
  QTest::newRow("folder named like a tab file") << "folder.txt" << keep << QStringList({"Is a directory", "folder.txt"});
  // No line holds two numbers separated by a comma: the first two are words, and the third uses a
  // semicolon.
  QTest::newRow("comma file without a pair")
      << "notes.csv" << QByteArray("sig3,sig1\nnone yet\n0;95\n") << QStringList({"No test data were found", "notes.csv"});
  QTest::newRow("tab file without a pair")
      << "notes.txt" << QByteArray("sig3\tsig1\n95\n") << QStringList({"No test data were found", "notes.txt"});
  // A readable document that declares zero tests. The import must treat this as a failure with a
  // message and not as a request to empty the grid.
  QTest::newRow("document without tests")
      << "tunnel.qzl" << QByteArray("Version: 1\nProject Title: t\nUnits: 0\nsigci: 30\nGSI: 50\nmi: 10\nD: 0\n"
                                    "Fit Type: 0\nsig3max: 7.5\ngamma: 0.026\nH: 50\nNum Lab Data: 0\n")
      << QStringList({"No test data were found", "tunnel.qzl"});
  QTest::newRow("Corevex uniaxial data") << "/lab-uniaxial.cvx" << keep
                                         << QStringList({QString::fromUtf8(kCorevexNotIntactTriaxialMessage)});
  QTest::newRow("Corevex without a data line") << "/lab-no-data.cvx" << keep
                                               << QStringList({QString::fromUtf8(kCorevexNoDataMessage)});
  QTest::newRow("Corevex header of four fields")
      << "/lab-four-fields.cvx" << keep << QStringList({"No test data were found", "lab-four-fields.cvx", "header"});
}

void LabDataDlgTest::importFailures() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, texts);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QString path;
  // The leading slash is only a marker for a fixture name and is removed; it does not make the
  // name an absolute path.
  if (name.startsWith('/')) {
    path = DataFile(qPrintable(name.mid(1)));
  } else {
    path = folder.filePath(name);
    // A folder whose name ends in .txt passes the check of the ending, so the error has to come
    // from opening or reading it.
    if (name == QStringLiteral("folder.txt")) QVERIFY(QDir(folder.path()).mkdir(name));
    if (!bytes.isEmpty()) WriteFile(path, bytes);
  }

  CTessaraDoc doc;
  // Two pairs are present beforehand so that the checks at the end can show that a failed import
  // leaves both the grid and the document alone.
  SetPairs(doc, {0, 5}, {95, 160});
  Asked asked;
  asked.file = path;
  // With the other answer the fixture without data lines would switch the document to ksi before
  // failing, and the check for MPa at the end would not hold.
  asked.choice = kChoiceConvertData;
  auto dialog = MakeDialog(doc, asked);
  dialog->Import();

  // Every failed import says so, once.
  QCOMPARE(asked.messages.size(), 1);
  for (const QString& text : texts) QVERIFY2(asked.messages[0].contains(text), qPrintable(asked.messages[0]));
  QCOMPARE(Rows(*dialog->Table()), QStringList({"0|95", "5|160"}));
  QCOMPARE(Pairs(doc), QStringList({"0|95", "5|160"}));
  QCOMPARE(doc.model().GetUnits(), int(kUnitsMPa));
}

// One example for each of the four kinds of file, with the number of tests it contains.
void LabDataDlgTest::importEachExample_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("tests");
  QTest::newRow("Corevex") << "granite-triaxial.cvx" << 7;
  QTest::newRow("comma") << "sandstone-triaxial.csv" << 7;
  QTest::newRow("tab") << "marble-triaxial.txt" << 7;
  QTest::newRow("document") << "sandstone-lab.qzl" << 6;
}

void LabDataDlgTest::importEachExample() {
  QFETCH(QString, file);
  QFETCH(int, tests);
  CTessaraDoc doc;
  Asked asked;
  asked.file = QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + file;
  auto dialog = MakeDialog(doc, asked);
  dialog->Import();
  QVERIFY2(asked.messages.isEmpty(), qPrintable(asked.messages.join('\n')));
  QCOMPARE(dialog->TestCount(), tests);
  QCOMPARE(doc.model().GetLabCount(), tests);
  // The fit must lie inside the 5 to 40 range that Apply accepts, or the last check of this test
  // would be refused.
  QVERIFY(dialog->FittedMi() > 5 && dialog->FittedMi() < 40);
  QVERIFY(dialog->FittedSigci() > 10);
  QVERIFY(dialog->ApplyFit());
}

// Starts with more pairs than the file has, so rows left over from the old data would show up in
// the count, the grid or the document.
void LabDataDlgTest::importReplaces() {
  CTessaraDoc doc;
  SetPairs(doc, {0, 1, 2, 3, 4, 5, 6, 7}, {90, 100, 110, 120, 130, 140, 150, 160});
  Asked asked;
  asked.file = DataFile("lab-comma.csv");
  auto dialog = MakeDialog(doc, asked);
  QCOMPARE(dialog->TestCount(), 8);
  dialog->Import();
  QCOMPARE(Rows(*dialog->Table()), QStringList({"0|95", "5|160"}));
  QCOMPARE(dialog->TestCountBox()->Count(), 2);
  QCOMPARE(Pairs(doc), QStringList({"0|95", "5|160"}));
}

// Three pairs over the limit: the grid takes the first kMaxTests and tells the user how many there
// were.
void LabDataDlgTest::rowLimitOnOpeningAndImport() {
  const int n = CLabDataDlg::kMaxTests + 3;
  CTessaraDoc doc;
  std::vector<double> sig3(static_cast<size_t>(n), 1.0), sig1(static_cast<size_t>(n), 50.0);
  SetPairs(doc, sig3, sig1);
  Asked asked;
  {
    auto dialog = MakeDialog(doc, asked);
    QCOMPARE(dialog->TestCount(), CLabDataDlg::kMaxTests);
    // A message sent from the constructor would appear before its dialog, so none may be recorded
    // yet. QTRY_COMPARE below keeps the event loop running until the delayed one arrives.
    QVERIFY(asked.messages.isEmpty());  // said once the dialog is on screen
    QVERIFY(ShowAndWait(*dialog));
    QTRY_COMPARE(asked.messages.size(), 1);
    QVERIFY2(asked.messages[0].contains(QString::number(n)), qPrintable(asked.messages[0]));
    dialog->reject();
    // The pairs beyond the limit were never in the grid, so they can only come back from the copy
    // taken at opening.
    QCOMPARE(doc.model().GetLabCount(), n);  // Cancel gives every pair back
  }

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("many.csv"));
  QByteArray bytes;
  for (int i = 0; i < n; ++i) bytes += "2,60\n";
  WriteFile(path, bytes);
  CTessaraDoc other;
  Asked importing;
  importing.file = path;
  auto dialog = MakeDialog(other, importing);
  dialog->Import();
  QCOMPARE(dialog->TestCount(), CLabDataDlg::kMaxTests);
  QCOMPARE(other.model().GetLabCount(), CLabDataDlg::kMaxTests);
  // A single message carries both facts, the number of tests in the file and the file's name.
  QCOMPARE(importing.messages.size(), 1);
  QVERIFY2(importing.messages[0].contains(QString::number(n)) && importing.messages[0].contains("many.csv"),
           qPrintable(importing.messages[0]));
}

// The kind follows from the ending of the name alone, whatever its case. No file is created at
// these paths, so nothing can depend on the contents.
void LabDataDlgTest::chooseImportFile_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("kind");
  QTest::newRow("Corevex, capitals") << "/data/run.CVX" << int(kLabFileCorevex);
  QTest::newRow("comma") << "/data/run.csv" << int(kLabFileComma);
  QTest::newRow("tab") << "/data/run.Txt" << int(kLabFileTab);
  QTest::newRow("document") << "/data/run.qzl" << int(kLabFileDocument);
  QTest::newRow("another kind") << "/data/run.dat" << int(kLabFileNone);
  QTest::newRow("cancelled") << "" << int(kLabFileNone);
}

void LabDataDlgTest::chooseImportFile() {
  QFETCH(QString, answer);
  QFETCH(int, kind);
  CTessaraDoc doc;
  Asked asked;
  asked.file = answer;
  auto dialog = MakeDialog(doc, asked);
  QString path;
  QCOMPARE(dialog->ChooseImportFile(path), kind);
  // The path is handed back even when the kind is none. For "/data/run.dat" the caller still has
  // the name, while an empty path means the chooser was cancelled.
  QCOMPARE(path, answer);
}

void LabDataDlgTest::importFileDialog() {
  // The open-file chooser: the four kinds of file in their order (Corevex
  // first and selected), starting in the process's working directory.
  CTessaraDoc doc;
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QString path;
  dialog->ChooseImportFile(path);
  QCOMPARE(asked.chooser.size(), 3);
  QCOMPARE(asked.chooser[0], QStringLiteral("Open"));
  // Both sides are made canonical so that a relative path or a symbolic link to the same folder
  // compares equal.
  QCOMPARE(QDir(asked.chooser[1]).canonicalPath(), QDir(QDir::currentPath()).canonicalPath());
  // Qt separates the filters of a file dialog with two semicolons and preselects the first unless
  // told otherwise, so the order matters.
  QCOMPARE(asked.chooser[2].split(QStringLiteral(";;")),
           QStringList({"Corevex (*.cvx)", "CSV (comma delimited) (*.csv)", "Text (tab delimited) (*.txt)",
                        "Quarzel (*.qzl)"}));
}

void LabDataDlgTest::unitsDialog() {
  const QString question = QStringLiteral("The question");
  CUnitsDlg dialog(question);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Units"));
  QCOMPARE(dialog.QuestionLabel()->text(), question);
  QCOMPARE(dialog.MatchDataButton()->text(), QStringLiteral("Change unit system to match data"));
  QCOMPARE(dialog.ConvertDataButton()->text(), QStringLiteral("Convert data to current unit system"));
  QVERIFY(dialog.MatchDataButton()->isChecked());
  // OK is the only push button, so there is no way to cancel the question; closing the window has
  // a defined answer, checked at the end.
  QCOMPARE(dialog.findChildren<QPushButton*>().size(), 1);
  QCOMPARE(dialog.OkButton()->text(), QStringLiteral("OK"));

  // The choice follows the radio buttons only through accept. After reject it is the preselected
  // one again, even though the other button is still checked.
  dialog.ConvertDataButton()->setChecked(true);
  dialog.accept();
  QCOMPARE(dialog.Choice(), int(kChoiceConvertData));
  // Closed without OK, the preselected choice stands.
  dialog.reject();
  QCOMPARE(dialog.Choice(), int(kChoiceMatchData));
}

void LabDataDlgTest::fitChart() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  // The plot area has its final size in pixels only once the window is laid out, and the scale
  // checks at the end divide by that size.
  QVERIFY(ShowAndWait(*dialog));
  const CChart2D& chart = dialog->Chart();
  const CChartData& data = chart.Data(ChartLayer::Main);
  QCOMPARE(data.SetCount(), 4);  // the tests, the envelope and the band's two edges
  // The envelope is the longest set and determines the point count. The set of tests is shorter,
  // so its positions after the fifth pair are left unset.
  QCOMPARE(data.PointCount(), CLabFitChart::kEnvelopePoints);

  // The tests as blue points, no line.
  QCOMPARE(data.Style(0).pattern, LinePattern::None);
  QCOMPARE(data.Style(0).pointColor, QColor(0, 0, 255));
  QVERIFY(data.Style(0).point != PointStyle::None);
  QCOMPARE(data.X(0, 4), 15.0);
  QCOMPARE(data.Y(0, 4), 240.0);
  QVERIFY(!data.IsSet(0, 5));

  // The envelope in red from the tensile intercept -sigci/mi to the largest sig3.
  QCOMPARE(data.Style(1).pattern, LinePattern::Solid);
  QCOMPARE(data.Style(1).lineColor, QColor(255, 0, 0));
  double mi = 0, sigci = 0;
  // Repeats the fit on the model to get unrounded values. The fields of the dialog hold three
  // decimals, too coarse for the tolerance of 1e-9 used below.
  QVERIFY(doc.model().FitLabData(mi, sigci));
  // With sigci near 100.41 and mi near 27.29 the curve starts at about -3.68 MPa, where the term
  // under the square root becomes zero.
  QVERIFY_NEAR(data.X(1, 0), -sigci / mi, 1e-9 * sigci);
  QCOMPARE(data.Y(1, 0), 0.0);
  QCOMPARE(data.X(1, CLabFitChart::kEnvelopePoints - 1), 15.0);
  const double top = data.Y(1, CLabFitChart::kEnvelopePoints - 1);
  // The criterion at sig3 = 15: 15 + 100.41 * sqrt(27.29 * 15/100.41 + 1) is about 241, slightly
  // above the measured 240.
  QVERIFY_NEAR(top, 15 + sigci * std::sqrt(mi * 15 / sigci + 1), 1e-9 * top);

  // One tick step on both axes, and about one data unit per pixel both ways.
  QCOMPARE(chart.AxisStep(ChartAxisId::X), chart.AxisStep(ChartAxisId::Y));
  QCOMPARE(chart.AxisMin(ChartAxisId::X), -sigci / mi);
  QCOMPARE(chart.AxisMin(ChartAxisId::Y), 0.0);
  const QRect plot = chart.PlotArea();
  // Data units per pixel along each axis. Their ratio may differ from 1 by 5 percent, which leaves
  // room for the plot's whole number of pixels.
  const double xScale = (chart.AxisMax(ChartAxisId::X) - chart.AxisMin(ChartAxisId::X)) / plot.width();
  const double yScale = (chart.AxisMax(ChartAxisId::Y) - chart.AxisMin(ChartAxisId::Y)) / plot.height();
  QVERIFY_NEAR(xScale / yScale, 1.0, 0.05);
  QVERIFY(chart.AxisMax(ChartAxisId::Y) >= 240);
  QVERIFY(chart.AxisMax(ChartAxisId::X) >= 15);
}

void LabDataDlgTest::failedFitDrawsPointsOnly() {
  CTessaraDoc doc;
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  // "inf" scans as a number, and no fit comes out of it.
  PasteClipboard(*dialog, "inf\t100\n1\t20\n2\t30\n");
  // The infinite value is stored as a pair like the others, so the fit and the chart both have to
  // cope with it.
  QCOMPARE(doc.model().GetLabCount(), 3);
  QCOMPARE(dialog->MiEdit()->text(), QStringLiteral("0.000"));
  QCOMPARE(dialog->SigciEdit()->text(), QStringLiteral("0.000"));
  const CChartData& data = dialog->Chart().Data(ChartLayer::Main);
  QCOMPARE(data.SetCount(), 1);
  // Leaving the point unset keeps it out of the drawing and of the axis range, while the finite
  // pairs keep their own positions 1 and 2.
  QVERIFY(!data.IsSet(0, 0));
  QVERIFY(data.IsSet(0, 1));
  // The axes cover the points that can be drawn.
  QVERIFY(dialog->Chart().AxisMax(ChartAxisId::Y) >= 30);
  // An axis scaled to include the infinite sig3 would have no usable range or tick step.
  QVERIFY(std::isfinite(dialog->Chart().AxisMax(ChartAxisId::X)));

  // Uniaxial tests only: mi cannot be told from sigci, so there is no fit and
  // no envelope, only the three points.
  CTessaraDoc uniaxial;
  auto other = MakeDialog(uniaxial, asked);
  PasteClipboard(*other, "0\t90\r\n0\t100\r\n0\t110\r\n");
  QCOMPARE(other->MiEdit()->text(), QStringLiteral("0.000"));
  QCOMPARE(other->Chart().Data(ChartLayer::Main).SetCount(), 1);
  QVERIFY(other->Chart().Data(ChartLayer::Main).IsSet(0, 2));
  QVERIFY(other->Chart().AxisMax(ChartAxisId::Y) >= 110);
  // Both dialogs share this record. A failed fit is shown by zeros and a missing curve; a message
  // comes only when the user tries to apply it.
  QVERIFY(asked.messages.isEmpty());
}

void LabDataDlgTest::mogiLine() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  QVERIFY(!dialog->ShowMogi());
  // Checking the box redraws the chart at once, without any change to the data.
  dialog->MogiCheck()->setChecked(true);
  QVERIFY(dialog->ShowMogi());
  const CChart2D& chart = dialog->Chart();
  const CChartData& data = chart.Data(ChartLayer::Main);
  // After the tests, the envelope and its band.
  const int mogi = 4;
  QCOMPARE(data.SetCount(), mogi + 1);
  const double top = chart.AxisMax(ChartAxisId::Y);
  QCOMPARE(data.X(mogi, 0), 0.0);
  QCOMPARE(data.Y(mogi, 0), 0.0);
  // The line starts at the origin and follows sig3 = kMogiFactor * sig1. Its end is taken from the
  // top of the Y axis, so it spans the full height of the chart whatever the data are.
  QCOMPARE(data.X(mogi, 1), top * CLabFitChart::kMogiFactor);
  QCOMPARE(data.Y(mogi, 1), top);
  QVERIFY(!data.IsSet(mogi, 2));
  QCOMPARE(data.Style(mogi).lineColor, QColor(0, 255, 0));

  dialog->MogiCheck()->setChecked(false);
  // Mogi's line is the last set, so removing it leaves the numbers of the tests, the envelope and
  // the band unchanged.
  QCOMPARE(dialog->Chart().Data(ChartLayer::Main).SetCount(), mogi);

  // With one test and no envelope, Mogi's line takes the second set.
  CTessaraDoc one;
  // The position of Mogi's line is not fixed: a single pair has no envelope or band, so the line
  // is set 1 here and set 4 with a fit.
  SetPairs(one, {0}, {95});
  auto single = MakeDialog(one, asked);
  single->MogiCheck()->setChecked(true);
  QCOMPARE(single->Chart().Data(ChartLayer::Main).SetCount(), 2);
  QCOMPARE(single->Chart().Data(ChartLayer::Main).Style(1).lineColor, QColor(0, 255, 0));
}

// Equal scales on both axes tie the visible ranges to the shape of the window, so they must be
// worked out again on every resize and not only when the data change.
void LabDataDlgTest::chartFollowsResize() {
  CTessaraDoc doc;
  FivePairs(doc);
  Asked asked;
  auto dialog = MakeDialog(doc, asked);
  dialog->resize(700, 900);
  QVERIFY(ShowAndWait(*dialog));
  const double tallX = dialog->Chart().AxisMax(ChartAxisId::X);
  const double tallY = dialog->Chart().AxisMax(ChartAxisId::Y);
  dialog->resize(1600, 700);
  // The resize reaches the chart through the event loop, so the test waits for the new width
  // before it reads the axes.
  QTRY_VERIFY(dialog->ChartWidget()->width() > 1000);
  const double wideX = dialog->Chart().AxisMax(ChartAxisId::X);
  const double wideY = dialog->Chart().AxisMax(ChartAxisId::Y);
  // A wider chart shows more of the X axis for the same data.
  QVERIFY2(wideX / wideY > 1.5 * tallX / tallY, qPrintable(QStringLiteral("%1/%2 %3/%4").arg(wideX).arg(wideY).arg(tallX).arg(tallY)));
}

// Supplies main with a QApplication, which the widgets and the clipboard need. The class is
// declared in a source file, so its generated meta-object code has to be included below it.
QTEST_MAIN(LabDataDlgTest)
#include "LabDataDlgTest.moc"
