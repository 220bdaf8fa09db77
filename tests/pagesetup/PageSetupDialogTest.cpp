// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

#include "pagesetup/CAutoFormatNameDlg.h"
#include "pagesetup/CPageSetupDlg.h"
#include "pagesetup/PaperSizes.h"
#include "widgets/CDoubleSpinButton.h"
#include "tests/AnsweringInteraction.h"
#include "tests/pagesetup/FakePrinter.h"
#include "tests/pagesetup/TempSharedSettings.h"

// Drives the Page Setup dialog and its naming dialog through their real controls, with a fake
// printer, temporary settings and scripted prompts around them. Apart from the first and the last,
// the tests make a PageSetupRun, adjust its printer or settings, call Open, then work the controls
// and compare the shown texts, the working layout, the printer and the notices sent. Adjustments
// that the dialog should start from must come before Open, which prepares the layout and builds
// the dialog. Names for the prompt must be queued before the click that asks for them.
Q_DECLARE_METATYPE(PageLayout)

namespace {

// The dialog's messages, and the names typed into "New Auto-Format Name"
// (first first; none, or nothing, is Cancel).
struct FakePrompts {
  AnsweringInteraction interaction;
  // An alias into interaction, which must therefore be declared first.
  QStringList& messages = interaction.messages;
  QList<std::optional<QString>> names;

  FakePrompts() {
    // Stands in for showing a dialog: the runner fills in the next queued name and returns the
    // result the user's click would have given. It captures this, so a FakePrompts must stay where
    // it was built.
    interaction.SetDialogRunner([this](QDialog& dialog) {
      const std::optional<QString> name = names.isEmpty() ? std::nullopt : names.takeFirst();
      // The int casts give all returns one type, which a lambda without a declared return type
      // needs.
      if (!name) return int(QDialog::Rejected);
      dialog.findChild<QLineEdit*>()->setText(*name);
      return int(QDialog::Accepted);
    });
  }
};

// The size must be that of the dialog's icon, because images of different sizes never compare
// equal.
QImage PageIconImage(const QString& name) {
  return QIcon(":/pagesetup/icons/page-" + name + ".svg").pixmap(QSize(48, 48)).toImage();
}

// One run of the Page Setup command: a fresh page setup on a Letter printer,
// prepared, then the dialog on the application's record.
struct PageSetupRun {
  // The setup points to the printer and the dialog works on the setup, so they are declared in
  // this order and destroyed in the reverse one.
  FakePrinter printer;
  TempSharedSettings settings;
  CPageSetup setup{&printer};
  FakePrompts prompts;
  std::unique_ptr<CPageSetupDlg> dialog;
  // A copy of the layout from each PageLayoutChanged, oldest first. The size tells how often the
  // application was told, the last entry what it now holds.
  QList<PageLayout> notices;

  // 1 shows inches and 0 centimetres. It is set here, before Open, so the dialog starts in that
  // unit.
  explicit PageSetupRun(int inches = 1) { setup.Layout().inches = inches; }

  // Preparing comes first: it applies format 0 and turns the printer, so each dialog starts in
  // landscape with margins 1, 0.5, 0.5, 0.5. The connection is made after construction, so only
  // later changes are counted.
  void Open() {
    setup.PreparePageLayout();
    dialog = std::make_unique<CPageSetupDlg>(setup, settings.Store(), nullptr);
    QObject::connect(dialog.get(), &CPageSetupDlg::PageLayoutChanged,
                     [this](const PageLayout& layout) { notices << layout; });
    dialog->show();
  }

  template <typename T>
  T* Find(const char* name) const {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    // QVERIFY cannot be used here, as it returns without a value on failure. qFatal stops the run
    // before a null control is used and names the one that was not found.
    if (child == nullptr) qFatal("no control %s", name);
    return child;
  }
  QComboBox* List() const { return Find<QComboBox>("autoFormatList"); }
  QString Text(const char* edit) const { return Find<QLineEdit>(edit)->text(); }
  QStringList MarginTexts() const {
    return {Text("leftEdit"), Text("topEdit"), Text("rightEdit"), Text("bottomEdit")};
  }
  const PageLayout& Working() const { return dialog->WorkingLayout(); }
  void Select(int index) const { List()->setCurrentIndex(index); }
  // Sends real key presses, so the edit passes through each partial text, as "0" and "0." on the
  // way to "0.1". Selecting everything first makes the first key replace the old text.
  void Type(const char* edit, const QString& text) const {
    QLineEdit* line = Find<QLineEdit>(edit);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
  }
  // The upper half of the button steps up and the lower half down. The click lands a quarter or
  // three quarters of the way down: at 5 or 15 for a height of 20.
  void ClickSpin(const char* spin, bool up) const {
    auto* button = Find<CDoubleSpinButton>(spin);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() * (up ? 1 : 3) / 4));
  }
  // Qt's click() does nothing on a disabled button, so a test that clicks one sees no effect and
  // gets no error.
  void Click(const char* button) const { Find<QAbstractButton>(button)->click(); }
  QPushButton* DialogButton(QDialogButtonBox::StandardButton which) const {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
  }
};

// The values go in the order left, top, right, bottom. QCOMPARE on doubles tolerates tiny rounding
// differences. A failure leaves only this helper; the test is marked as failed but runs on.
void ExpectMargins(const PageLayout& layout, double left, double top, double right, double bottom) {
  QCOMPARE(layout.left, left);
  QCOMPARE(layout.top, top);
  QCOMPARE(layout.right, right);
  QCOMPARE(layout.bottom, bottom);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself but fills
// the table of rows for the slot it is named after.
class PageSetupDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void FirstRunShowsLandscapeDefault();
  void CentimetresShowTheSameMargins();
  void UnitsChangeOnlyWhatIsShown();
  void LargeBindingOnLeft();
  void FullPageFormatsTakeThePrintersOffsets();
  void TypedMarginIsRaisedAfterAPause();
  void SpinStepAppliesAtOnce();
  void OrientationDropsTheSelection();
  void PaperChoiceSetsThePage_data();
  void PaperChoiceSetsThePage();
  void WithoutAChoiceThePrintersPaperShows();
  void SaveListAndDeleteAUserFormat();
  void SaveSelectsTheFormatJustWritten();
  void BuiltInFormatsCannotBeDeleted();
  void FailedRemovalIsReported();
  void CancelAfterSeveralChangesRestoresTheStart();
  void NameDialogNeedsAName();
};

void PageSetupDialogTest::FirstRunShowsLandscapeDefault() {
  FakePrinter printer;
  TempSharedSettings settings;
  CPageSetup setup(&printer);
  setup.Layout().inches = 1;
  // These start out different from what is expected later, so the checks also fail if the runner
  // is never called.
  QString selected;
  QStringList margins;
  bool landscapeChecked = false;
  QImage icon;
  bool saveEnabled = true;
  bool deleteEnabled = true;
  int repaints = 0;
  AnsweringInteraction interaction;
  // Run does not return until the dialog is done, so its state is gathered from inside the runner
  // and compared afterwards. QVERIFY and QCOMPARE could not stand in this lambda, since it returns
  // a value.
  interaction.SetDialogRunner([&](QDialog& shown) {
    auto* dialog = qobject_cast<CPageSetupDlg*>(&shown);
    if (dialog == nullptr) return int(QDialog::Rejected);
    selected = dialog->findChild<QComboBox*>("autoFormatList")->currentText();
    for (const char* name : {"leftEdit", "topEdit", "rightEdit", "bottomEdit"})
      margins << dialog->findChild<QLineEdit*>(name)->text();
    landscapeChecked = dialog->findChild<QRadioButton*>("landscapeButton")->isChecked();
    icon = dialog->findChild<QLabel*>("pageIcon")->pixmap().toImage();
    saveEnabled = dialog->findChild<QPushButton*>("saveButton")->isEnabled();
    deleteEnabled = dialog->findChild<QPushButton*>("deleteButton")->isEnabled();
    // Picked after the first state has been recorded; it moves from a landscape format to a
    // portrait one, so both margins and printer must change.
    dialog->findChild<QComboBox*>("autoFormatList")->setCurrentIndex(4);
    dialog->accept();
    return dialog->result();
  });
  QCOMPARE(CPageSetupDlg::Run(setup, settings.Store(), nullptr, [&repaints] { ++repaints; }), int(QDialog::Accepted));

  QCOMPARE(selected, QStringLiteral("Landscape - Default"));
  QCOMPARE(margins, (QStringList{"1", "0.5", "0.5", "0.5"}));
  QVERIFY(landscapeChecked);
  QCOMPARE(icon, PageIconImage("landscape"));
  QVERIFY(!saveEnabled);
  QVERIFY(!deleteEnabled);
  // The application's record followed each notice: Portrait - Binding on Left.
  QCOMPARE(repaints, 2);
  ExpectMargins(setup.Layout(), 1.5, 0.5, 0.5, 0.5);
  QCOMPARE(setup.Layout().portrait, 1);
  QVERIFY(!printer.landscape);
}

void PageSetupDialogTest::CentimetresShowTheSameMargins() {
  PageSetupRun run(0);
  run.Open();
  QVERIFY(run.Find<QRadioButton>("centimetresButton")->isChecked());
  // The format's 1 and 0.5 inches times 2.54.
  QCOMPARE(run.MarginTexts(), (QStringList{"2.54", "1.27", "1.27", "1.27"}));
  // Landscape Letter is 8.5 inches high and 11 wide, which makes 21.59 and 27.94 cm.
  QCOMPARE(run.Text("heightEdit"), QStringLiteral("21.59"));
  QCOMPARE(run.Text("widthEdit"), QStringLiteral("27.94"));
  auto* top = run.Find<CDoubleSpinButton>("topSpin");
  QCOMPARE(top->GetStep(), 0.5);
  QCOMPARE(top->GetDecimals(), 2);
  // The step is taken in the shown unit: 1.27 + 0.5 = 1.77 cm. The working layout stays in inches,
  // so it then holds 1.77 / 2.54, about 0.697.
  run.ClickSpin("topSpin", true);
  QCOMPARE(run.Text("topEdit"), QStringLiteral("1.77"));
  QVERIFY(qAbs(run.Working().top - 1.77 / 2.54) < 1e-12);
}

void PageSetupDialogTest::UnitsChangeOnlyWhatIsShown() {
  PageSetupRun run;
  run.Open();
  QCOMPARE(run.Find<CDoubleSpinButton>("leftSpin")->GetStep(), 0.25);
  // Taken after Open, which has already turned the printer once.
  const int calls = run.printer.orientationCalls;
  run.Click("centimetresButton");
  QCOMPARE(run.MarginTexts(), (QStringList{"2.54", "1.27", "1.27", "1.27"}));
  QCOMPARE(run.Find<CDoubleSpinButton>("leftSpin")->GetStep(), 0.5);
  QCOMPARE(run.Working().inches, 0);
  run.Click("inchesButton");
  QCOMPARE(run.MarginTexts(), (QStringList{"1", "0.5", "0.5", "0.5"}));
  QCOMPARE(run.printer.orientationCalls, calls);
  // A change of unit is no change of the page: the application gets no notice and the format stays
  // selected.
  QVERIFY(run.notices.isEmpty());
  QCOMPARE(run.List()->currentIndex(), 0);
}

void PageSetupDialogTest::LargeBindingOnLeft() {
  PageSetupRun run;
  run.Open();
  run.Select(6);
  QCOMPARE(run.List()->currentText(), QStringLiteral("Portrait - Large Binding on Left"));
  ExpectMargins(run.Working(), 1.3, 0.8, 1.0, 1.9);
  QCOMPARE(run.Working().portrait, 1);
  QVERIFY(!run.printer.landscape);
  QCOMPARE(run.MarginTexts(), (QStringList{"1.3", "0.8", "1", "1.9"}));
  QVERIFY(run.Find<QRadioButton>("portraitButton")->isChecked());
  QCOMPARE(run.Find<QLabel>("pageIcon")->pixmap().toImage(), PageIconImage("portrait"));
  // The sheet's own size follows the orientation, so the height goes from 8.5 to 11.
  QCOMPARE(run.Text("heightEdit"), QStringLiteral("11"));
  QCOMPARE(run.Text("widthEdit"), QStringLiteral("8.5"));
  // With an auto-format selected there is nothing new to save.
  QVERIFY(!run.Find<QPushButton>("saveButton")->isEnabled());
  QCOMPARE(run.notices.size(), 1);
  QCOMPARE(run.notices.last(), run.Working());
}

void PageSetupDialogTest::FullPageFormatsTakeThePrintersOffsets() {
  PageSetupRun run;
  run.printer.offsetLeft = run.printer.offsetTop = 0.25;
  run.Open();
  // One portrait and one landscape format. The two offsets are equal, so turning the sheet does
  // not change the margins expected.
  for (int index : {5, 2}) {
    run.Select(index);
    ExpectMargins(run.Working(), 0.25, 0.25, 0.25, 0.25);
    QCOMPARE(run.MarginTexts(), (QStringList{"0.25", "0.25", "0.25", "0.25"}));
    QCOMPARE(run.List()->currentIndex(), index);
  }
}

void PageSetupDialogTest::TypedMarginIsRaisedAfterAPause() {
  PageSetupRun run;
  run.printer.offsetLeft = run.printer.offsetTop = 0.17;
  run.Open();
  QCOMPARE(run.List()->currentIndex(), 0);
  run.Type("topEdit", "0.1");
  QVERIFY(run.notices.isEmpty());  // still typing
  // QTRY_COMPARE runs the event loop until the value matches or its time is up, which lets the
  // typing pause elapse.
  QTRY_COMPARE(run.notices.size(), 1);
  // The typed 0.1 is below the printer's 0.17 and is raised. Typing has also made the margins the
  // user's own, so no format is selected any more and saving becomes possible.
  QCOMPARE(run.Working().top, 0.17);
  QCOMPARE(run.Working().autoFormat, -1);
  QCOMPARE(run.List()->currentIndex(), -1);
  QVERIFY(run.Find<QPushButton>("saveButton")->isEnabled());
  QVERIFY(!run.Find<QPushButton>("deleteButton")->isEnabled());
  // Waits past one more typing delay, so that a second, late notice would be caught.
  QTest::qWait(CPageSetupDlg::kTypingDelayMs + 100);
  QCOMPARE(run.notices.size(), 1);  // one notice for the whole burst of keys
}

void PageSetupDialogTest::SpinStepAppliesAtOnce() {
  PageSetupRun run;
  run.Open();
  run.ClickSpin("bottomSpin", true);
  // Compared without waiting: a step on the spin button, unlike typing, sends its notice during
  // the click. 0.5 + 0.25 gives 0.75.
  QCOMPARE(run.notices.size(), 1);
  QCOMPARE(run.Working().bottom, 0.75);
  QCOMPARE(run.List()->currentIndex(), -1);
  run.ClickSpin("leftSpin", false);
  QCOMPARE(run.notices.size(), 2);
  QCOMPARE(run.Working().left, 0.75);
}

void PageSetupDialogTest::OrientationDropsTheSelection() {
  PageSetupRun run;
  run.Open();
  run.Click("portraitButton");
  QVERIFY(!run.printer.landscape);
  QCOMPARE(run.List()->currentIndex(), -1);
  QVERIFY(run.Find<QPushButton>("saveButton")->isEnabled());
  QCOMPARE(run.Working().autoFormat, -1);
  QCOMPARE(run.Working().portrait, 1);
  // Only the sheet turns; the margins are those of the landscape format, now without its name.
  ExpectMargins(run.Working(), 1.0, 0.5, 0.5, 0.5);
  QCOMPARE(run.Text("heightEdit"), QStringLiteral("11"));
  QCOMPARE(run.Find<QLabel>("pageIcon")->pixmap().toImage(), PageIconImage("portrait"));
  QCOMPARE(run.notices.size(), 1);
}

void PageSetupDialogTest::PaperChoiceSetsThePage_data() {
  QTest::addColumn<bool>("portrait");
  QTest::addColumn<int>("inches");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<double>("height");  // of the page as it stands, inches
  QTest::addColumn<double>("width");
  QTest::addColumn<QString>("heightText");
  QTest::addColumn<QString>("widthText");
  // In landscape the short side is the height. A4 is 210 by 297 mm, so 8.2677 and 11.6929 inches
  // are shown as 8.27 and 11.69; in centimetres they are 21 and 29.7, with no trailing zeros.
  QTest::newRow("A4 landscape, inches") << false << 1 << "A4" << 210 / 25.4 << 297 / 25.4 << "8.27" << "11.69";
  QTest::newRow("A4 portrait, centimetres") << true << 0 << "A4" << 297 / 25.4 << 210 / 25.4 << "29.7" << "21";
  QTest::newRow("Legal landscape, centimetres") << false << 0 << "Legal" << 8.5 << 14.0 << "21.59" << "35.56";
}

void PageSetupDialogTest::PaperChoiceSetsThePage() {
  QFETCH(bool, portrait);
  QFETCH(int, inches);
  QFETCH(QString, paper);
  QFETCH(double, height);
  QFETCH(double, width);
  QFETCH(QString, heightText);
  QFETCH(QString, widthText);
  PageSetupRun run(inches);
  // The printer's papers must be in place before Open, since the dialog fills its list from them.
  for (const char* key : {"Letter", "A4", "Legal"}) {
    const QSizeF size = PaperInches(QPageSize(*PaperForKey(QLatin1String(key))));
    run.printer.papers.push_back({key, size.width(), size.height()});
  }
  run.Open();
  auto* list = run.Find<QComboBox>("paperList");
  QVERIFY(list->isEnabled());
  QCOMPARE(list->count(), 3);
  // Each entry carries the paper's key as its data and a readable name as its text, so entries are
  // looked up by key.
  QCOMPARE(list->currentData().toString(), QStringLiteral("Letter"));
  QCOMPARE(list->currentText(), QPageSize::name(QPageSize::Letter));
  if (portrait) run.Click("portraitButton");
  // 0 in the landscape rows, but -1 in the portrait row, where the click on the orientation has
  // already dropped the format.
  const int format = run.Working().autoFormat;
  // Removes the notice of that click, so the count below covers the choice of paper alone.
  run.notices.clear();

  list->setCurrentIndex(list->findData(paper));
  QCOMPARE(run.printer.paper, paper.toStdString());
  QCOMPARE(run.Working().height, height);
  QCOMPARE(run.Working().width, width);
  QCOMPARE(run.Working().portrait, portrait ? 1 : 0);
  QCOMPARE(run.Text("heightEdit"), heightText);
  QCOMPARE(run.Text("widthEdit"), widthText);
  // The margins and their auto-format stay; the application's record follows.
  QCOMPARE(run.Working().autoFormat, format);
  QCOMPARE(run.notices.size(), 1);
  QCOMPARE(run.notices.last(), run.Working());

  // Cancel puts the printer's paper back with the record it started with
  // (landscape Letter).
  run.dialog->reject();
  // The paper was set on the printer as soon as it was chosen, so Cancel has to undo it there as
  // well as in the layout.
  QCOMPARE(run.printer.paper, std::string("Letter"));
  QVERIFY(run.printer.landscape);
  QCOMPARE(run.notices.last().height, 8.5);
  QCOMPARE(run.notices.last().width, 11.0);
}

void PageSetupDialogTest::WithoutAChoiceThePrintersPaperShows() {
  PageSetupRun run;
  run.Open();
  auto* list = run.Find<QComboBox>("paperList");
  // The fake printer offers no papers by default. The list then holds just the current one, for
  // display only.
  QVERIFY(!list->isEnabled());
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->currentText(), QPageSize::name(QPageSize::Letter));
  QCOMPARE(run.Text("heightEdit"), QStringLiteral("8.5"));
}

void PageSetupDialogTest::SaveListAndDeleteAUserFormat() {
  PageSetupRun run;
  run.Open();
  run.Click("portraitButton");
  // Save is clicked with no wait after the last key, so the typed 1.75 must be taken over before
  // the format is written, even though the typing pause has not run out.
  run.Type("topEdit", "1.75");
  run.prompts.names << QString("x");
  run.Click("saveButton");

  // The sub-key with its five values, listed after the built-ins and selected.
  QCOMPARE(run.settings.Stored("x/portrait").toByteArray().size(), 4);
  for (const char* value : {"x/top", "x/bottom", "x/left", "x/right"})
    QCOMPARE(run.settings.Stored(value).toByteArray().size(), 8);
  QCOMPARE(run.settings.Store().Read("x")->top, 1.75);
  // Seven built-in formats plus the new one, which gets index 7.
  QCOMPARE(run.List()->count(), 8);
  QCOMPARE(run.List()->currentIndex(), 7);
  QCOMPARE(run.List()->currentText(), QStringLiteral("x"));
  QVERIFY(run.Find<QPushButton>("deleteButton")->isEnabled());
  QVERIFY(!run.Find<QPushButton>("saveButton")->isEnabled());
  QVERIFY(run.prompts.messages.isEmpty());

  // Another format, then back to the saved one.
  run.Select(1);
  ExpectMargins(run.Working(), 0.5, 1.5, 0.5, 0.5);
  // Format 1 had turned the printer to landscape and changed left and top, so the values seen now
  // must come from the store.
  run.Select(7);
  ExpectMargins(run.Working(), 1.0, 1.75, 0.5, 0.5);
  QCOMPARE(run.Working().portrait, 1);
  QVERIFY(!run.printer.landscape);

  run.Click("deleteButton");
  QVERIFY(!run.settings.Stored("x/top").isValid());
  QCOMPARE(run.List()->count(), 7);
  // The margins stay as they are but belong to no format. The application is told too, so its
  // record does not go on naming an index that has left the list.
  QCOMPARE(run.List()->currentIndex(), -1);
  QVERIFY(!run.Find<QPushButton>("deleteButton")->isEnabled());
  QCOMPARE(run.Working().autoFormat, -1);
  QCOMPARE(run.notices.last().autoFormat, -1);
  QVERIFY(run.prompts.messages.isEmpty());

  // Cancelled naming saves nothing.
  run.prompts.names << std::nullopt;
  // The queued empty name stands for Cancel, so the list keeps its seven entries.
  run.Click("saveButton");
  QCOMPARE(run.List()->count(), 7);
}

void PageSetupDialogTest::SaveSelectsTheFormatJustWritten() {
  PageSetupRun run;
  // "Land" is the beginning of "Landscape", and built-in names begin with "Landscape" as well. A
  // selection by prefix, or by the position before the save, could land on the wrong entry.
  run.settings.Store().Save("Land", PageLayout());
  run.Open();
  run.Click("portraitButton");
  run.prompts.names << QString("Landscape");
  run.Click("saveButton");
  QCOMPARE(run.List()->count(), 9);
  QCOMPARE(run.List()->currentText(), QStringLiteral("Landscape"));
  // The first seven entries are built in, so this shows that a user format was selected.
  QVERIFY(run.List()->currentIndex() >= 7);

  // A name that cannot be a key as it stands is listed as typed.
  run.Click("landscapeButton");
  run.prompts.names << QString(" a/b\\c ");
  run.Click("saveButton");
  QCOMPARE(run.List()->currentText(), QStringLiteral(" a/b\\c "));
  // Goes through a landscape format first, so that the printer has to turn back when the portrait
  // one is picked.
  run.Select(0);
  run.Select(run.List()->findText("Landscape"));  // saved portrait
  QVERIFY(!run.printer.landscape);
  run.Select(run.List()->findText(" a/b\\c "));
  QCOMPARE(run.Working().portrait, 0);
  QVERIFY(run.printer.landscape);
}

void PageSetupDialogTest::BuiltInFormatsCannotBeDeleted() {
  PageSetupRun run;
  run.settings.Store().Save("Mine", PageLayout());
  run.Open();
  QCOMPARE(run.List()->count(), 8);
  // Enabling it is needed because a click on a disabled button would never reach the check that
  // the message comes from.
  run.Find<QPushButton>("deleteButton")->setEnabled(true);  // as if the button could be reached
  run.Click("deleteButton");
  QCOMPARE(run.prompts.messages, QStringList{"The built-in Auto-Formats cannot be deleted"});
  QCOMPARE(run.List()->count(), 8);
  // The user format survives as well: the refusal removes nothing else in its place.
  QCOMPARE(run.settings.Store().List().size(), 1);
  QCOMPARE(run.List()->currentIndex(), 0);
}

void PageSetupDialogTest::FailedRemovalIsReported() {
  PageSetupRun run;
  run.settings.Store().Save("Mine", PageLayout());
  run.Open();
  run.Select(7);
  // Done after Open, so the format is still in the list and can be selected, and only the removal
  // fails.
  run.settings.MakeUnwritable();
  run.Click("deleteButton");
  QCOMPARE(run.prompts.messages, QStringList{"Error occured while trying to remove the entry"});
  // The selection is dropped even though the removal failed. That also makes the Save button
  // usable for the next step.
  QCOMPARE(run.List()->currentIndex(), -1);

  run.prompts.names << QString("Other");
  run.Click("saveButton");
  QCOMPARE(run.prompts.messages.size(), 2);
  QCOMPARE(run.prompts.messages.last(), QStringLiteral("The Auto-Format could not be saved"));
}

void PageSetupDialogTest::CancelAfterSeveralChangesRestoresTheStart() {
  PageSetupRun run;
  run.printer.offsetLeft = run.printer.offsetTop = 0.1;
  run.Open();
  // A copy, because the working layout itself changes below.
  const PageLayout start = run.Working();
  QVERIFY(run.printer.landscape);

  run.Select(6);
  run.Type("rightEdit", "2");
  // Waits for the typing pause, so the margin has really been applied before the next clicks.
  QTRY_COMPARE(run.Working().right, 2.0);
  run.Click("centimetresButton");
  // From portrait to landscape and back, so the printer is turned more than once and ends up
  // opposite to where it started.
  run.Click("landscapeButton");
  run.Click("portraitButton");
  QVERIFY(!run.printer.landscape);
  QVERIFY(run.Working() != start);

  run.DialogButton(QDialogButtonBox::Cancel)->click();
  QCOMPARE(run.dialog->result(), int(QDialog::Rejected));
  QVERIFY(run.Working() == start);
  // Cancel also sends the starting layout out as a notice, since the application has followed each
  // change so far. The printer is turned back with it.
  QVERIFY(run.notices.last() == start);
  QVERIFY(run.printer.landscape);
}

void PageSetupDialogTest::NameDialogNeedsAName() {
  CAutoFormatNameDlg dialog;
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QStringLiteral("New Auto-Format Name"));
  auto* edit = dialog.findChild<QLineEdit*>("nameEdit");
  QVERIFY(edit != nullptr);
  auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

  // Calls accept directly, past the disabled OK button, so the dialog itself must refuse an empty
  // name.
  dialog.accept();  // an empty name: nothing happens
  QVERIFY(dialog.isVisible());
  QVERIFY(!ok->isEnabled());

  // 100 keys are sent, but the field stops taking characters at its maximum length.
  QTest::keyClicks(edit, QString(100, QLatin1Char('n')));
  QCOMPARE(dialog.Name().size(), CAutoFormatNameDlg::kMaxNameLength);
  QVERIFY(ok->isEnabled());
  ok->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
}

// Supplies main with a QApplication, which the widgets need before any test creates one.
QTEST_MAIN(PageSetupDialogTest)
#include "PageSetupDialogTest.moc"
