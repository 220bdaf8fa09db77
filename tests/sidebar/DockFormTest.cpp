// SPDX-License-Identifier: GPL-3.0-or-later
// The side bar form against a real document: formatted results, validation that
// leaves the model alone, the application rows, unit labels, decimal places,
// the dirty flag and the update hints handed to the views.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <string>
#include <vector>

#include "settings/BuildSettings.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "document/IDocumentObserver.h"
#include "report/ReportValues.h"
#include "sidebar/CDockForm.h"
#include "widgets/CDoubleSpinButton.h"
#include "model/AnalysisInputs.h"
#include "tests/AnsweringInteraction.h"

// Drives the side bar form with simulated keys, clicks and spin steps, then compares its texts,
// the document's model, the change notices and the messages. A test normally attaches the
// document, which computes once and sends a notice, then clears the recorded hints so that the
// next check sees just its own action. Typing marks the model dirty, and a successful computation
// clears that mark and sends one notice. The metatype declaration lets field identifiers be
// columns of the data tables, and it has to come before the first use of such a column.
Q_DECLARE_METATYPE(CDockForm::Field)

namespace {


// Gives a copy of the inputs, so a test can hold the state from before an action and compare it
// with the state after.
AnalysisInputs ModelInputs(const CTessaraDoc& doc) { return InputsOf(doc.model()); }

// Records the hint of every change notice, as its number.
struct HintRecorder : IDocumentObserver {
  // Stored as int so that the list compares directly with the plain numbers in the data tables.
  void OnDocumentChanged(CTessaraDoc&, UpdateHint hint) override { hints.push_back(static_cast<int>(hint)); }
  std::vector<int> hints;
};

}  // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which run around each test
// and each data row, and the slots ending in _data, which fill the table for the slot of the same
// name. Helpers therefore belong in the plain private section, or they would be run as tests.
class DockFormTest : public QObject {
  Q_OBJECT

 private:
  // The form gets a pointer to this object, so it must outlive the form, and a change made here
  // shows at the form's next ShowResults.
  DisplaySettings settings_;
  std::unique_ptr<CTessaraDoc> doc_;
  std::unique_ptr<CDockForm> form_;
  HintRecorder recorder_;
  std::vector<int>& hints_ = recorder_.hints;  // the hint of each change notice
  // Collects the messages and the opened addresses for the tests to read. It lives as long as the
  // test object, so its lists carry over from test to test unless they are cleared.
  AnsweringInteraction interaction_;
  QStringList& messages_ = interaction_.messages;

  QString Text(CDockForm::Field field) const { return form_->FieldEdit(field)->text(); }
  // Replaces the text by key events, as a user would, so the form sees an edit and marks the model
  // dirty. Setting the text from code would not emit the line edit's textEdited signal. With an
  // empty text the Delete key alone does the work and the field stays empty.
  void Type(CDockForm::Field field, const QString& text) {
    QLineEdit* edit = form_->FieldEdit(field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

 private slots:
  // Builds a new form and document for each data row but attaches neither to the other, so that
  // tests can also examine the form without a document. The settings are put back to their
  // defaults before the form is built on them.
  void init() {
    settings_ = DisplaySettings();
    doc_ = std::make_unique<CTessaraDoc>();
    form_ = std::make_unique<CDockForm>(&settings_);
    hints_.clear();
    messages_.clear();
    doc_->AddObserver(&recorder_);
    form_->show();
    // The window must really be on screen, since later checks ask for visibility, keyboard focus
    // and text geometry.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  // The form goes first because it may still point to the document. The document goes next, while
  // the recorder registered with it still exists.
  void cleanup() {
    form_.reset();
    doc_.reset();
  }

  // These are starting texts, not results: mb reads 1.7 here, but 1.677 once a document has been
  // computed.
  void showsInitialValuesBeforeAnyDocument_data() {
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("sigci") << CDockForm::kSigci << "30";
    QTest::newRow("GSI") << CDockForm::kGSI << "50";
    QTest::newRow("mi") << CDockForm::kMi << "10";
    QTest::newRow("D") << CDockForm::kD << "0";
    QTest::newRow("mb") << CDockForm::kMb << "1.7";
    QTest::newRow("s") << CDockForm::kS << "0.004";
    QTest::newRow("a") << CDockForm::kA << "0.5";
    QTest::newRow("sig3max") << CDockForm::kSig3max << "7.5";
    QTest::newRow("Em") << CDockForm::kEm << "0";
  }
  void showsInitialValuesBeforeAnyDocument() {
    QFETCH(CDockForm::Field, field);
    QFETCH(QString, text);
    QCOMPARE(Text(field), text);
    QCOMPARE(form_->UnitLabel(CDockForm::kSigci)->text(), QStringLiteral("MPa"));
    QCOMPARE(form_->UnitLabel(CDockForm::kGamma)->text(), QStringLiteral("MN/m3"));
    QCOMPARE(form_->UnitLabel(CDockForm::kH)->text(), QStringLiteral("m"));
    QVERIFY(!form_->ComputeButton()->isEnabled());
  }

  // The same letters bring up a message when a document is attached. Without one, the text stays,
  // nothing is read and nobody is notified.
  void operationsDoNothingWithoutDocument() {
    Type(CDockForm::kGSI, QStringLiteral("abc"));
    form_->Apply(UpdateHint::KeepAxes);
    form_->ComputeButton()->click();
    QVERIFY(messages_.isEmpty());
    QVERIFY(hints_.empty());
    QCOMPARE(Text(CDockForm::kGSI), QStringLiteral("abc"));
  }

  // The default inputs are sigci 30, GSI 50, mi 10 and D 0. By the Hoek-Brown formulas mb = 10 *
  // exp((50 - 100) / 28) = 1.677, s = exp((50 - 100) / 9) = 0.0039, and Em = sqrt(30 / 100) *
  // 10^((50 - 10) / 40) = 5.47723 GPa, shown in MPa. Inputs keep their short form, while results
  // get a number of decimals that depends on the field.
  void showsDefaultAnalysisResults_data() {
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("mb") << CDockForm::kMb << "1.677";
    QTest::newRow("s") << CDockForm::kS << "0.0039";
    QTest::newRow("a") << CDockForm::kA << "0.506";
    QTest::newRow("sig3max") << CDockForm::kSig3max << "7.5000";
    QTest::newRow("c") << CDockForm::kC << "1.494";
    QTest::newRow("phi") << CDockForm::kPhi << "30.52";
    QTest::newRow("sigt") << CDockForm::kSigt << "-0.069";
    QTest::newRow("sigc") << CDockForm::kSigc << "1.807";
    QTest::newRow("sigcm") << CDockForm::kSigcm << "5.230";
    QTest::newRow("Em") << CDockForm::kEm << "5477.23";
    QTest::newRow("sigci input") << CDockForm::kSigci << "30";
    QTest::newRow("gamma input") << CDockForm::kGamma << "0.026";
    QTest::newRow("H input") << CDockForm::kH << "50";
  }
  void showsDefaultAnalysisResults() {
    QFETCH(CDockForm::Field, field);
    QFETCH(QString, text);
    form_->Attach(doc_.get(), true);
    QCOMPARE(Text(field), text);
  }

  // Attaching computes the document at once and sends exactly one notice. With nothing edited
  // since, there is nothing to compute and the button stays disabled.
  void refreshResetsAxesAndClearsDirty() {
    form_->Attach(doc_.get(), true);
    QCOMPARE(hints_, std::vector<int>{int(UpdateHint::ResetAxes)});
    QVERIFY(!doc_->model().IsDirty());
    QVERIFY(!form_->ComputeButton()->isEnabled());
  }

  // Each row has one bad text and the full message expected for it. The application number is the
  // index in the list: 0 General, 1 Tunnels, 2 Slopes, 3 Custom. It matters because unit weight
  // and height are read only when their rows are shown, and a sig3max can be typed only under
  // Custom.
  void rejectsInvalidInputAndLeavesModelUntouched_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("GSI letters") << 0 << CDockForm::kGSI << "abc"
                                 << "GSI: \"abc\" is not a number.\nPlease enter a number from 5 to 100.";
    QTest::newRow("mi above range") << 0 << CDockForm::kMi << "45"
                                    << "mi: 45 is out of range.\nPlease enter a number from 5 to 40.";
    QTest::newRow("GSI below range") << 0 << CDockForm::kGSI << "4.9"
                                     << "GSI: 4.9 is out of range.\nPlease enter a number from 5 to 100.";
    QTest::newRow("D above 1") << 0 << CDockForm::kD << "1.01"
                               << "D: 1.01 is out of range.\nPlease enter a number from 0 to 1.";
    // The limit for typed text is far below the smallest value the spin button offers, which is 1
    // in MPa.
    QTest::newRow("sigci zero") << 0 << CDockForm::kSigci << "0"
                                << "sigci: 0 is out of range.\nPlease enter a number of at least 1e-7.";
    QTest::newRow("sigci empty") << 0 << CDockForm::kSigci << ""
                                 << "sigci: \"\" is not a number.\nPlease enter a number of at least 1e-7.";
    QTest::newRow("sigci trailing junk") << 0 << CDockForm::kSigci << "30MPa"
                                         << "sigci: \"30MPa\" is not a number.\nPlease enter a number of at least 1e-7.";
    QTest::newRow("unit weight negative, Tunnels")
        << 1 << CDockForm::kGamma << "-0.1" << "Unit Weight: -0.1 is out of range.\nPlease enter a number of at least 0.";
    QTest::newRow("slope height letters") << 2 << CDockForm::kH << "high"
                                          << "Slope Height: \"high\" is not a number.\nPlease enter a number of at least 0.";
    QTest::newRow("custom sig3max letters") << 3 << CDockForm::kSig3max << "x"
                                            << "sig3max: \"x\" is not a number.\nPlease enter a number greater than 0.";
    QTest::newRow("custom sig3max zero") << 3 << CDockForm::kSig3max << "0"
                                         << "sig3max: 0 is out of range.\nPlease enter a number greater than 0.";
    QTest::newRow("custom sig3max negative") << 3 << CDockForm::kSig3max << "-2.5"
                                             << "sig3max: -2.5 is out of range.\nPlease enter a number greater than 0.";
    // "nan" and "inf" parse as numbers, so they are refused by the range check and get its
    // wording, not the one for letters.
    QTest::newRow("custom sig3max nan") << 3 << CDockForm::kSig3max << "nan"
                                        << "sig3max: nan is out of range.\nPlease enter a number greater than 0.";
    QTest::newRow("custom sig3max infinite") << 3 << CDockForm::kSig3max << "inf"
                                             << "sig3max: inf is out of range.\nPlease enter a number greater than 0.";
  }
  void rejectsInvalidInputAndLeavesModelUntouched() {
    QFETCH(int, application);
    QFETCH(CDockForm::Field, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    form_->Attach(doc_.get(), true);
    // The application is chosen before the bad text is typed, because choosing one computes the
    // form and would already report that text. The empty message list confirms that the switch
    // itself was accepted.
    form_->ApplicationList()->setCurrentIndex(application);
    QVERIFY(messages_.isEmpty());
    // Taken after the switch, which changes the model too, so that any later difference comes from
    // the refused text.
    const AnalysisInputs before = ModelInputs(*doc_);
    hints_.clear();

    Type(field, text);
    QVERIFY(form_->ComputeButton()->isEnabled());
    form_->ComputeButton()->click();

    QCOMPARE(messages_, QStringList{message});
    QVERIFY(ModelInputs(*doc_) == before);
    QVERIFY(hints_.empty());
    // A refusal keeps the typed text for correction, leaves the model dirty because nothing was
    // computed, and puts the focus on the field to correct.
    QCOMPARE(Text(field), text);
    QVERIFY(doc_->model().IsDirty());
    QCOMPARE(QApplication::focusWidget(), form_->FieldEdit(field));
  }

  void acceptsWhatIsHiddenOrBlankPadded() {
    form_->Attach(doc_.get(), true);
    // Unit weight and depth are not read while General hides them.
    Type(CDockForm::kGamma, QStringLiteral("junk"));
    // The blanks are skipped in reading, and the computation then rewrites the field as plain
    // "60".
    Type(CDockForm::kGSI, QStringLiteral(" 60 "));
    form_->Apply(UpdateHint::KeepAxes);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(ModelInputs(*doc_).GSI, 60.0);
    QCOMPARE(Text(CDockForm::kGSI), QStringLiteral("60"));
  }

  // With sigcm 5.230 and unit weight times depth 0.026 * 50 = 1.3, the ratio is 4.023. Tunnels
  // give 0.47 * 4.023^-0.94 * 5.230 = 0.6642 and Slopes 0.72 * 4.023^-0.91 * 5.230 = 1.0609.
  // General takes a quarter of sigci, 30 / 4 = 7.5, and Custom starts from the value shown before
  // the switch.
  void applicationRows_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("rowsShown");
    QTest::addColumn<bool>("sig3maxEditable");
    QTest::addColumn<QString>("heightLabel");
    QTest::addColumn<QString>("sig3max");
    QTest::newRow("General") << 0 << false << false << "Tunnel Depth" << "7.5000";
    QTest::newRow("Tunnels") << 1 << true << false << "Tunnel Depth" << "0.6642";
    QTest::newRow("Slopes") << 2 << true << false << "Slope Height" << "1.0609";
    QTest::newRow("Custom") << 3 << false << true << "Tunnel Depth" << "7.5000";
  }
  void applicationRows() {
    QFETCH(int, application);
    QFETCH(bool, rowsShown);
    QFETCH(bool, sig3maxEditable);
    QFETCH(QString, heightLabel);
    QFETCH(QString, sig3max);
    form_->Attach(doc_.get(), true);
    hints_.clear();
    form_->ApplicationList()->setCurrentIndex(application);
    // General is already selected after attaching, so choosing it again changes no index and sends
    // no notice.
    if (application != 0) QCOMPARE(hints_, std::vector<int>{int(UpdateHint::ResetAxes)});
    for (CDockForm::Field f : {CDockForm::kGamma, CDockForm::kH}) {
      QCOMPARE(form_->FieldEdit(f)->isVisible(), rowsShown);
      QCOMPARE(form_->FieldLabel(f)->isVisible(), rowsShown);
      QCOMPARE(form_->UnitLabel(f)->isVisible(), rowsShown);
    }
    QCOMPARE(form_->FieldLabel(CDockForm::kH)->text(), heightLabel);
    // The box is made read-only rather than disabled, so the result can still be selected, while
    // its spin button is disabled.
    QCOMPARE(form_->FieldEdit(CDockForm::kSig3max)->isReadOnly(), !sig3maxEditable);
    QCOMPARE(form_->Spin(CDockForm::kSig3max)->isEnabled(), sig3maxEditable);
    QCOMPARE(Text(CDockForm::kSig3max), sig3max);
    QCOMPARE(int(ModelInputs(*doc_).application), application);
  }

  // A typed sig3max is both an input and a result: the model receives 12, and the field is
  // rewritten with the four decimals of a result.
  void customUsesTypedSig3max() {
    form_->Attach(doc_.get(), true);
    form_->ApplicationList()->setCurrentIndex(3);
    Type(CDockForm::kSig3max, QStringLiteral("12"));
    form_->ComputeButton()->click();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(*ModelInputs(*doc_).sig3max, 12.0);
    QCOMPARE(Text(CDockForm::kSig3max), QStringLiteral("12.0000"));
  }

  // The three rows cover a typed value that is rewritten as a result, an input that keeps its 21
  // digits, and a pure result, which grows with sigci.
  void longNumbersShowTheirStart_data() {
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<QString>("sigci");
    QTest::newRow("sig3max, a result of Custom") << CDockForm::kSig3max << "30";
    QTest::newRow("sigci, an input") << CDockForm::kSigci << "123456789012345678901";
    QTest::newRow("sigc, a result") << CDockForm::kSigc << "1e14";
  }
  void longNumbersShowTheirStart() {
    QFETCH(CDockForm::Field, field);
    QFETCH(QString, sigci);
    form_->Attach(doc_.get(), true);
    form_->ApplicationList()->setCurrentIndex(3);
    Type(CDockForm::kSigci, sigci);
    // Below 1e15, where results are still shown in fixed form.
    Type(CDockForm::kSig3max, QStringLiteral("1e14"));
    form_->ComputeButton()->click();
    QVERIFY(messages_.isEmpty());
    QLineEdit* edit = form_->FieldEdit(field);
    // A text that fits its box would pass the checks below without proving anything, so the test
    // first makes sure that it overflows.
    QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width(), qPrintable(edit->text()));
    // The text is shown from its first character: the cursor sits at the start and
    // the left edge of the box.
    QCOMPARE(edit->cursorPosition(), 0);
    // A cursor position of 0 does not tell how far the text is scrolled. The cursor's rectangle
    // does, as it is measured in the coordinates of the box.
    const int cursorX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QVERIFY2(cursorX < edit->width() / 4, qPrintable(QString::number(cursorX)));
  }

  // A step computes at once and carries a hint that depends on the field: 1 for GSI, mi and D, 2
  // for sigci and sig3max. In MPa the two stresses move by 1, so sig3max goes from 7.5 to 8.5,
  // while D moves by 0.1.
  void spinsApplyWithTheirHints_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("text");
    QTest::newRow("GSI") << 0 << CDockForm::kGSI << 1 << "51";
    QTest::newRow("mi") << 0 << CDockForm::kMi << 1 << "11";
    QTest::newRow("D") << 0 << CDockForm::kD << 1 << "0.1";
    QTest::newRow("sigci") << 0 << CDockForm::kSigci << 2 << "31";
    QTest::newRow("sig3max, Custom") << 3 << CDockForm::kSig3max << 2 << "8.5000";
  }
  void spinsApplyWithTheirHints() {
    QFETCH(int, application);
    QFETCH(CDockForm::Field, field);
    QFETCH(int, hint);
    QFETCH(QString, text);
    form_->Attach(doc_.get(), true);
    form_->ApplicationList()->setCurrentIndex(application);
    // Attaching and choosing Custom have sent notices of their own, which must not count towards
    // the single one expected from the step.
    hints_.clear();
    form_->Spin(field)->Step(+1);
    QCOMPARE(hints_, std::vector<int>{hint});
    QCOMPARE(Text(field), text);
    QVERIFY(!doc_->model().IsDirty());
    QVERIFY(!form_->ComputeButton()->isEnabled());
  }

  // Typing 0.9 without computing leaves 0.5 in the model. The next step gives 1, so it starts from
  // the text; from the model it would have given 0.6. A further step stays at 1, the upper limit
  // of D.
  void steppingDStartsFromTheText() {
    form_->Attach(doc_.get(), true);
    for (int i = 0; i < 5; ++i) form_->Spin(CDockForm::kD)->Step(+1);
    QCOMPARE(Text(CDockForm::kD), QStringLiteral("0.5"));
    QCOMPARE(ModelInputs(*doc_).D, 0.5);
    Type(CDockForm::kD, QStringLiteral("0.9"));
    form_->Spin(CDockForm::kD)->Step(+1);
    QCOMPARE(Text(CDockForm::kD), QStringLiteral("1"));
    form_->Spin(CDockForm::kD)->Step(+1);
    QCOMPARE(Text(CDockForm::kD), QStringLiteral("1"));
    QCOMPARE(ModelInputs(*doc_).D, 1.0);
  }

  // ShowResults writes texts into the fields, and that must neither count as typing nor pass for a
  // computation. The typed 12 also has to survive it, since the later click puts it into the
  // model.
  void typingMarksDirtyAndShowResultsKeepsTheFlag() {
    form_->Attach(doc_.get(), true);
    form_->ShowResults();
    QVERIFY(!doc_->model().IsDirty());
    Type(CDockForm::kMi, QStringLiteral("12"));
    QVERIFY(doc_->model().IsDirty());
    QVERIFY(form_->ComputeButton()->isEnabled());
    form_->ShowResults();
    QVERIFY(doc_->model().IsDirty());
    form_->ComputeButton()->click();
    QVERIFY(!doc_->model().IsDirty());
    QCOMPARE(ModelInputs(*doc_).mi, 12.0);
  }

  // The last two columns are the limit and step of the sigci spin button, which change with the
  // units so that a click stays a useful amount: 1 MPa is about 20.9 ksf or 0.145 ksi.
  void unitsRelabel_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("stress");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("length");
    QTest::addColumn<double>("sigciMinimum");
    QTest::addColumn<double>("sigciStep");
    QTest::newRow("MPa") << 0 << "MPa" << "MN/m3" << "m" << 1.0 << 1.0;
    QTest::newRow("ksf") << 1 << "ksf" << "kip/ft3" << "ft" << 20.0 << 20.0;
    QTest::newRow("ksi") << 2 << "ksi" << "kip/ft3" << "ft" << 0.1 << 0.2;
  }
  void unitsRelabel() {
    QFETCH(int, units);
    QFETCH(QString, stress);
    QFETCH(QString, weight);
    QFETCH(QString, length);
    QFETCH(double, sigciMinimum);
    QFETCH(double, sigciStep);
    // Set before attaching, because the form takes its labels and steps from the document it is
    // given. The numbers are not converted; this call only says how to read them.
    doc_->model().SetUnits(units);
    form_->Attach(doc_.get(), true);
    for (CDockForm::Field f : {CDockForm::kSigci, CDockForm::kSig3max, CDockForm::kC, CDockForm::kSigt,
                               CDockForm::kSigc, CDockForm::kSigcm, CDockForm::kEm})
      QCOMPARE(form_->UnitLabel(f)->text(), stress);
    QCOMPARE(form_->UnitLabel(CDockForm::kGamma)->text(), weight);
    QCOMPARE(form_->UnitLabel(CDockForm::kH)->text(), length);
    // The friction angle is in degrees in all three systems of units.
    QCOMPARE(form_->UnitLabel(CDockForm::kPhi)->text(), QStringLiteral("deg"));
    QCOMPARE(form_->Spin(CDockForm::kSigci)->GetMinimum(), sigciMinimum);
    QCOMPARE(form_->Spin(CDockForm::kSigci)->GetStep(), sigciStep);
    QCOMPARE(form_->Spin(CDockForm::kSig3max)->GetStep(), sigciStep == 0.2 ? 0.2 : sigciStep);
  }

  // The places count decimals, but s, about 0.003866, would vanish at 0 or 2 of them, so it keeps
  // its leading digits: 0.004 and 0.0039. At 6 places it has the same number of decimals as the
  // others. The value -1 leaves the choice to the form, field by field.
  void decimalPlacesReformatWithoutRecomputing_data() {
    QTest::addColumn<int>("dp");
    QTest::addColumn<QString>("mb");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("Em");
    QTest::addColumn<QString>("sig3max");
    QTest::newRow("automatic") << -1 << "1.677" << "0.0039" << "5477.23" << "7.5000";
    QTest::newRow("0") << 0 << "2" << "0.004" << "5477" << "8";
    QTest::newRow("2") << 2 << "1.68" << "0.0039" << "5477.23" << "7.50";
    QTest::newRow("6") << 6 << "1.676772" << "0.003866" << "5477.225575" << "7.500000";
  }
  void decimalPlacesReformatWithoutRecomputing() {
    QFETCH(int, dp);
    QFETCH(QString, mb);
    QFETCH(QString, s);
    QFETCH(QString, Em);
    QFETCH(QString, sig3max);
    form_->Attach(doc_.get(), true);
    hints_.clear();
    // Changed after the computation, so the new texts must come from results already held. The
    // empty hint list below confirms that nothing was computed again.
    settings_.num_decimal_places = dp;
    form_->ShowResults();
    QCOMPARE(Text(CDockForm::kMb), mb);
    QCOMPARE(Text(CDockForm::kS), s);
    QCOMPARE(Text(CDockForm::kEm), Em);
    QCOMPARE(Text(CDockForm::kSig3max), sig3max);
    QVERIFY(hints_.empty());
    QVERIFY(!doc_->model().IsDirty());
  }

  // The second argument of Attach tells whether a view of that document was activated or
  // deactivated. Activation switches the form to the document, and deactivation lets go of it only
  // if it is the one shown.
  void followsActivationAndKeepsLastValues() {
    CTessaraDoc other;
    other.model().SetInputs(80, 25, 70, 0);
    other.model().SetApplication(0, 0, 0.026, 50);
    form_->Attach(doc_.get(), true);
    form_->Attach(&other, false);  // another document's view: ignored
    QCOMPARE(form_->document(), doc_.get());
    form_->Attach(&other, true);
    QCOMPARE(form_->document(), &other);
    QCOMPARE(Text(CDockForm::kGSI), QStringLiteral("70"));
    // Besides being tested, this detaches the form from a local document that ends with this
    // function, while the form lives until cleanup.
    form_->Attach(&other, false);
    QVERIFY(form_->document() == nullptr);
    // Letting go of a document clears the pointer but not the texts, so the last values remain
    // readable.
    QCOMPARE(Text(CDockForm::kGSI), QStringLiteral("70"));
    hints_.clear();
    form_->Apply(UpdateHint::KeepAxes);
    QVERIFY(hints_.empty());
  }

  void copyDataCopiesTheShownDocument() {
    QClipboard* clipboard = QApplication::clipboard();
    // A known text is put on the clipboard first, so that a click without a document can be seen
    // to leave it alone.
    clipboard->setText(QStringLiteral("before"));
    form_->CopyDataButton()->click();
    QCOMPARE(clipboard->text(), QStringLiteral("before"));  // no document shown

    form_->Attach(doc_.get(), true);
    form_->CopyDataButton()->click();
    // The expected text is built from the same model and point count, so this checks that the
    // button delivers the text unchanged, not what the text says.
    const std::string expected = CopyDataText(doc_->model(), settings_.PointCount());
    QCOMPARE(clipboard->text(), QString::fromStdString(expected));
    QVERIFY(clipboard->text().startsWith(QStringLiteral("Hoek Brown Classification\r\n")));
  }

  // Moving between two views of one document must not compute it again or reset its axes. After a
  // deactivation the same document can be attached anew.
  void anotherViewOfTheShownDocumentChangesNothing() {
    form_->Attach(doc_.get(), true);
    hints_.clear();
    form_->Attach(doc_.get(), true);
    QVERIFY(hints_.empty());  // no Refresh
    form_->Attach(doc_.get(), false);
    QVERIFY(form_->document() == nullptr);
    form_->Attach(doc_.get(), true);
    QCOMPARE(form_->document(), doc_.get());
  }

  void pickButtonsLookAndSay() {
    const struct {
      CDockForm::Field field;
      const char* toolTip;
    } buttons[] = {{CDockForm::kSigci, "Pick from Uniaxial Strength table"},
                   {CDockForm::kGSI, "Pick from GSI table"},
                   {CDockForm::kMi, "Pick from list of Mi values"},
                   {CDockForm::kD, "Pick from D table"}};
    for (const auto& b : buttons) {
      QToolButton* button = form_->PickButton(b.field);
      QVERIFY(button);
      QCOMPARE(button->toolTip(), QString::fromLatin1(b.toolTip));
      // Flat, with the plain icon and the active one while the mouse is over it.
      QVERIFY(button->autoRaise());
      const QIcon icon = button->icon();
      QVERIFY(!icon.pixmap(16, QIcon::Normal).isNull());
      // The images are compared because two pixmaps can be different objects and still show the
      // same picture.
      QVERIFY(icon.pixmap(16, QIcon::Active).toImage() != icon.pixmap(16, QIcon::Normal).toImage());
      // The Tab key must lead from the field straight to its own button.
      QCOMPARE(form_->FieldEdit(b.field)->nextInFocusChain(), static_cast<QWidget*>(button));
      // Like every operation of the form, a pick needs a shown document.
      QVERIFY(!button->isEnabled());
    }
    // Results and sig3max have no table to pick from, and asking for their button gives null.
    for (CDockForm::Field f : {CDockForm::kMb, CDockForm::kSig3max, CDockForm::kEm}) QVERIFY(!form_->PickButton(f));
    form_->Attach(doc_.get(), true);
    for (const auto& b : buttons) QVERIFY(form_->PickButton(b.field)->isEnabled());
  }

  // "shown" is typed first, "given" is what the pick function must receive, and "chosen" is what
  // it returns. Truncation shows in 37.8, which arrives as 37 where rounding would give 38. D is
  // passed on with its fraction.
  void pickButtonsApplyTheChosenValue_data() {
    QTest::addColumn<CDockForm::Field>("field");
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("text");
    // GSI and mi go to their dialogs truncated; the typed text counts before it is computed.
    QTest::newRow("GSI") << CDockForm::kGSI << 0 << 0 << "37.8" << 37.0 << 55.0 << 1 << "55";
    QTest::newRow("mi") << CDockForm::kMi << 3 << 0 << "12.7" << 12.0 << 32.0 << 1 << "32";
    QTest::newRow("D, Tunnels") << CDockForm::kD << 1 << 0 << "0" << 0.0 << 0.8 << 1 << "0.8";
    QTest::newRow("D, Slopes") << CDockForm::kD << 2 << 0 << "0.5" << 0.5 << 0.7 << 1 << "0.7";
    QTest::newRow("sigci, ksi") << CDockForm::kSigci << 0 << 2 << "30" << 30.0 << 0.08 << 2 << "0.08";
    // Every digit of a typed strength reaches the model.
    QTest::newRow("sigci, long") << CDockForm::kSigci << 0 << 0 << "30" << 30.0 << 123456.7 << 2 << "123456.7";
    // A field that holds no number gives the value last applied.
    QTest::newRow("GSI, letters") << CDockForm::kGSI << 0 << 0 << "abc" << 50.0 << 60.0 << 1 << "60";
  }
  void pickButtonsApplyTheChosenValue() {
    QFETCH(CDockForm::Field, field);
    QFETCH(int, application);
    QFETCH(int, units);
    QFETCH(QString, shown);
    QFETCH(double, given);
    QFETCH(double, chosen);
    QFETCH(int, hint);
    QFETCH(QString, text);
    doc_->model().SetUnits(units);
    form_->Attach(doc_.get(), true);
    // Done before typing, since switching computes the form and would refuse a text such as "abc"
    // too early.
    form_->ApplicationList()->setCurrentIndex(application);
    Type(field, shown);
    CDockForm::PickRequest request;
    int calls = 0;
    // Stands in for the dialog. It refers to local variables, so it must not run after this test;
    // the form that holds it is destroyed in cleanup.
    form_->SetPickFunction(field, [&](const CDockForm::PickRequest& r, double& value) {
      ++calls;
      request = r;
      value = chosen;
      return true;
    });
    hints_.clear();
    form_->PickButton(field)->click();
    QCOMPARE(calls, 1);
    QCOMPARE(request.value, given);
    QCOMPARE(int(request.application), application);
    QCOMPARE(request.units, units);
    // Exactly one notice: the typed text is read for the request but not computed on its own
    // before the chosen value is applied.
    QCOMPARE(hints_, std::vector<int>{hint});
    QCOMPARE(Text(field), text);
    const AnalysisInputs in = ModelInputs(*doc_);
    const double stored = field == CDockForm::kGSI ? in.GSI
                          : field == CDockForm::kMi ? in.mi
                          : field == CDockForm::kD  ? in.D
                                                    : in.sigci;
    QCOMPARE(stored, chosen);
    // Typing had marked the model dirty, and the computation after the pick clears that again.
    QVERIFY(!doc_->model().IsDirty());
  }

  void pickCancelAndRefusals() {
    int calls = 0;
    bool accept = false;
    double chosen = 0;
    form_->SetPickFunction(CDockForm::kMi, [&](const CDockForm::PickRequest&, double& value) {
      ++calls;
      value = chosen;
      return accept;
    });
    // Without a document nothing opens.
    form_->Pick(CDockForm::kMi);
    QCOMPARE(calls, 0);

    form_->Attach(doc_.get(), true);
    const AnalysisInputs before = ModelInputs(*doc_);
    hints_.clear();
    // A value within the range, so the refusal by the pick function is the one reason for nothing
    // to change.
    chosen = 30;
    form_->PickButton(CDockForm::kMi)->click();  // Cancel
    QCOMPARE(calls, 1);
    QVERIFY(hints_.empty());
    QVERIFY(ModelInputs(*doc_) == before);
    QCOMPARE(Text(CDockForm::kMi), QStringLiteral("10"));
    QVERIFY(!doc_->model().IsDirty());

    // The dialogs do not check the side bar's range; the side bar does, as for a
    // typed value, and leaves the field, the model and the results as they were
    // ("Claystones 4 \u00B1 2" in the mi list gives 4).
    accept = true;
    // The third row types 12 before the pick, to show that a refusal brings back the text that was
    // there and not the last applied 10.
    const struct {
      double chosen;
      const char* typed;  // the field's text before the pick
      const char* message;
    } refused[] = {
        {55, nullptr, "mi: 55 is out of range.\nPlease enter a number from 5 to 40."},
        {4, nullptr, "mi: 4 is out of range.\nPlease enter a number from 5 to 40."},
        {4, "12", "mi: 4 is out of range.\nPlease enter a number from 5 to 40."},
    };
    // A result is compared as well, because the model could be unchanged while the shown results
    // were not.
    const QString mb = Text(CDockForm::kMb);
    for (const auto& r : refused) {
      messages_.clear();
      if (r.typed) Type(CDockForm::kMi, QString::fromLatin1(r.typed));
      // Read after the optional typing, so it holds "12" in the third row.
      const QString shown = Text(CDockForm::kMi);
      chosen = r.chosen;
      form_->PickButton(CDockForm::kMi)->click();
      QCOMPARE(messages_, QStringList{QString::fromLatin1(r.message)});
      QVERIFY(ModelInputs(*doc_) == before);
      QVERIFY(hints_.empty());
      QCOMPARE(Text(CDockForm::kMi), shown);
      QCOMPARE(Text(CDockForm::kMb), mb);
    }
  }

  void webSiteButtonOpensTheBuildAddress() {
    // init clears the messages but not this list. The click then works without a document
    // attached.
    interaction_.opened.clear();
    form_->WebSiteButton()->click();
    QCOMPARE(interaction_.opened, QList<QUrl>{QUrl(BuildSettings::WebsiteUrl())});
    QCOMPARE(form_->WebSiteButton()->toolTip(), QStringLiteral("Visit the brenvik website"));
  }
};

// Supplies a main function with a QApplication, which widgets, focus and clipboard need. The class
// is declared in a source file, so its generated moc code is included after it.
QTEST_MAIN(DockFormTest)
#include "DockFormTest.moc"
