// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <clocale>
#include <limits>
#include <memory>
#include <string>

#include "widgets/CDoubleSpinButton.h"

namespace {

// An edit with its spin button to the right, as the side bar lays them out.
struct SpinRow {
  // The window is held by value and the two raw pointers point to its children, so Qt deletes the
  // edit and the spin button when the row goes out of scope. Neither may be deleted by hand.
  QWidget window;
  QLineEdit* edit;
  CDoubleSpinButton* spin;

  // Leaves the spin button at its default range of 0 to 100 in steps of 1. Tests that need other
  // values set them afterwards.
  SpinRow() {
    auto* layout = new QHBoxLayout(&window);
    edit = new QLineEdit(&window);
    spin = new CDoubleSpinButton(&window);
    layout->addWidget(edit);
    layout->addWidget(spin);
    spin->SetBuddy(edit);
    window.show();
    window.activateWindow();
    // Key and focus tests depend on an active window, since a widget only gets keyboard focus in
    // one. A timeout only logs a warning, so tests that don't need focus can still pass.
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the test window did not become active");
  }

  // The arrows are stacked, so a quarter of the height lands in the upper half, which steps up,
  // and three quarters in the lower half, which steps down.
  void ClickUp() { QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() / 4)); }
  void ClickDown() {
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() * 3 / 4));
  }
  // Delivers the event straight to the target without moving the real pointer. The angle is in
  // eighths of a degree, so 120 is one usual notch of 15 degrees and a negative angle turns the
  // wheel down.
  void Wheel(QWidget* target, int angle) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
};

// Restores the numeric locale a test switched.
class NumericLocaleGuard {
 public:
  // A null name only queries the locale. The returned C string may be overwritten by the next
  // setlocale call, so it is copied into a std::string.
  NumericLocaleGuard() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
  // Also runs when a failed QCOMPARE or a QSKIP returns early from the test, so the switched
  // locale can't leak into later tests.
  ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  std::string saved_;
};

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the rows for the slot with the same name, which then runs once per row.
class DoubleSpinButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void initialState();
  void buddyText_data();
  void buddyText();
  void positions_data();
  void positions();
  void integerPosition_data();
  void integerPosition();
  void keysAndWheel_data();
  void keysAndWheel();
  void wheelOverAnUnfocusedBuddyIsIgnored();
  void disabledControlDoesNotStep();
  void steppingSignalsAfterTheText();
  void setPosDoesNotSignal();
  void withoutBuddy();
  void invalidFormatFallsBack();
  void commaLocaleStillWritesPoints();
  void paintsInEveryState();
};

void DoubleSpinButtonTest::initialState() {
  CDoubleSpinButton spin;
  QCOMPARE(spin.GetMinimum(), 0.0);
  QCOMPARE(spin.GetMaximum(), 100.0);
  QCOMPARE(spin.GetStep(), 1.0);
  QCOMPARE(spin.GetPositions(), 100);
  QCOMPARE(spin.GetDecimals(), -1);
  QVERIFY(spin.GetFormat().isEmpty());
  QCOMPARE(spin.FormatValue(12.5), QString("12.5"));
}

// Each row: a range and step, a display format, the buddy's text, what the user
// does (clicks "+" or "-" in order, or "=" for SetPos of `value`) and the text after.
void DoubleSpinButtonTest::buddyText_data() {
  QTest::addColumn<double>("minimum");
  QTest::addColumn<double>("maximum");
  QTest::addColumn<double>("step");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("actions");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("expected");

  // Stands for a range with no practical upper end.
  const double big = std::numeric_limits<double>::max();
  // clang-format off
  QTest::newRow("up to the maximum")          << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0.9" << "+"  << 0.0 << "1";
  // The second click starts from 1 and would give 1.1, so it is held at the maximum.
  QTest::newRow("up at the maximum stays")    << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0.9" << "++" << 0.0 << "1";
  QTest::newRow("down at the minimum stays")  << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0"   << "-"  << 0.0 << "0";
  // Each click reads the text the previous one wrote. Adding 0.1 repeatedly in binary gives values
  // like 0.30000000000000004, and the rounded text hides that error.
  QTest::newRow("five tenths from the text")  << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0" << "+++++" << 0.0 << "0.5";
  QTest::newRow("back down to zero")          << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0.5" << "-----" << 0.0 << "0";
  // Stepping up checks only the maximum: "abc" counts as 0 and 0 + 1 = 1 is kept, although it lies
  // below the minimum of 5.
  QTest::newRow("letters up reads 0")         << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "abc" << "+" << 0.0 << "1";
  // Stepping down checks the minimum: 0 - 1 = -1 is raised to 5.
  QTest::newRow("letters down clamps")        << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "abc" << "-" << 0.0 << "5";
  QTest::newRow("below the range, up")        << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "2"   << "+" << 0.0 << "3";
  QTest::newRow("below the range, down")      << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "2"   << "-" << 0.0 << "5";
  // The mirror case: 150 - 1 = 149 is still above 100, but a step down doesn't test the maximum. A
  // step up from 150 does, and lands on 100.
  QTest::newRow("above the range, down")      << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "150" << "-" << 0.0 << "149";
  QTest::newRow("above the range, up")        << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "150" << "+" << 0.0 << "100";
  // The step is added to whatever was typed, without snapping to multiples of the step: 0.35 + 0.1
  // = 0.45.
  QTest::newRow("typed value is the base")    << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0.35" << "+" << 0.0 << "0.45";
  QTest::newRow("number prefix is read")      << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "12abc" << "+" << 0.0 << "13";
  QTest::newRow("leading blanks are skipped") << 5.0 << 100.0 << 1.0 << -1 << QByteArray() << "  7" << "+" << 0.0 << "8";
  // Reading stops at the comma, so the base is 0 and the result 0.1, not 0.6.
  QTest::newRow("comma is no decimal point")  << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "0,5" << "+" << 0.0 << "0.1";
  QTest::newRow("exponent text is read")      << 0.0 << big << 1.0 << -1 << QByteArray() << "1e3" << "+" << 0.0 << "1001";
  // The sum 1234568 is written with six significant digits, so the text now means 1234570. The
  // next step starts from that rounded number.
  QTest::newRow("general form rounds to 6")   << 1.0 << big << 1.0 << -1 << QByteArray() << "1234567" << "+" << 0.0 << "1.23457e+06";
  QTest::newRow("ksi step")                   << 0.1 << big << 0.2 << -1 << QByteArray() << "0.1" << "+++" << 0.0 << "0.7";
  // 1.75 + 0.25 is formatted as 2.00, then the trailing zeros and the bare point are dropped.
  QTest::newRow("two decimals step")          << 0.0 << 10.0 << 0.25 << 2 << QByteArray() << "1.75" << "+" << 0.0 << "2";
  QTest::newRow("two decimals quarter")       << 0.0 << 10.0 << 0.25 << 2 << QByteArray() << "1" << "+" << 0.0 << "1.25";
  QTest::newRow("two decimals keep 12.5")     << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 12.5 << "12.5";
  QTest::newRow("two decimals 3.0 is 3")      << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 3.0 << "3";
  // Only zeros after the point may be trimmed: 100.00 becomes 100, never 1.
  QTest::newRow("integer zeros stay")         << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 100.0 << "100";
  QTest::newRow("two decimals rounds")        << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 2.345678 << "2.35";
  QTest::newRow("small value to zero")        << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 0.001 << "0";
  // With no decimals the text has no point at all, so the trimming must leave the zero of 20
  // alone.
  QTest::newRow("no decimals, no point")      << 0.0 << 100.0 << 1.0 << 0 << QByteArray() << "" << "=" << 20.0 << "20";
  // Fixed notation with two decimals would show 0, so a value this small switches to exponent
  // form. The 0.001 above still stays fixed and becomes 0.
  QTest::newRow("exponent with two decimals") << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 1.25e-7 << "1.25e-07";
  // Trimming applies to the mantissa, 1.00e+06 to 1e+06, and must not touch the zero in the
  // exponent. The row also shows that SetPos writes a value beyond the maximum of 100 unclamped.
  QTest::newRow("exponent mantissa trimmed")  << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 1e6 << "1e+06";
  QTest::newRow("exponent mantissa rounded")  << 0.0 << 100.0 << 1.0 << 2 << QByteArray() << "" << "=" << 1234567.0 << "1.23e+06";
  QTest::newRow("negative fixed trimmed")     << -9.0 << 9.0 << 1.0 << 3 << QByteArray() << "" << "=" << -2.5 << "-2.5";
  QTest::newRow("decimals while stepping")    << 0.0 << 10.0 << 0.1 << 3 << QByteArray() << "0.2" << "+" << 0.0 << "0.3";
  // An explicit format wins over the decimals setting and keeps its trailing zeros.
  QTest::newRow("explicit format untrimmed")  << 0.0 << 100.0 << 1.0 << 2 << QByteArray("%.3f") << "" << "=" << 2.5 << "2.500";
  // The unit written by the format must not stop the next step: the number prefix 1.00 is read,
  // 0.5 is added and the unit is written again.
  QTest::newRow("explicit format stepping")   << 0.0 << 100.0 << 0.5 << -1 << QByteArray("%.2f cm") << "1.00 cm" << "+" << 0.0 << "1.50 cm";
  QTest::newRow("general form by default")    << 0.0 << 1.0 << 0.1 << -1 << QByteArray() << "" << "=" << 0.1 + 0.2 << "0.3";
  // clang-format on
}

void DoubleSpinButtonTest::buddyText() {
  QFETCH(double, minimum);
  QFETCH(double, maximum);
  QFETCH(double, step);
  QFETCH(int, decimals);
  QFETCH(QByteArray, format);
  QFETCH(QString, text);
  QFETCH(QString, actions);
  QFETCH(double, value);
  QFETCH(QString, expected);

  SpinRow row;
  row.spin->SetRangeAndStep(minimum, maximum, step);
  row.spin->SetDecimals(decimals);
  // The column can't hold a null pointer, so an empty array stands for "no format".
  row.spin->SetFormat(format.isEmpty() ? nullptr : format.constData());
  row.edit->setText(text);
  for (const QChar action : actions) {
    if (action == '+') row.ClickUp();
    if (action == '-') row.ClickDown();
    // The value column matters only for this action; click rows fill it with 0.
    if (action == '=') row.spin->SetPos(value);
  }
  QCOMPARE(row.edit->text(), expected);
}

void DoubleSpinButtonTest::positions_data() {
  QTest::addColumn<double>("minimum");
  QTest::addColumn<double>("maximum");
  QTest::addColumn<double>("step");
  QTest::addColumn<int>("positions");

  QTest::newRow("GSI") << 5.0 << 100.0 << 1.0 << 95;
  QTest::newRow("D") << 0.0 << 1.0 << 0.1 << 10;
  // 1 / 0.3 is 3.33, and the partial step at the end doesn't count.
  QTest::newRow("fraction truncated") << 0.0 << 1.0 << 0.3 << 3;
  // The count uses magnitudes, |0 - 10| / 2 = 5, so neither a reversed range nor a negative step
  // yields a negative count.
  QTest::newRow("reversed range") << 10.0 << 0.0 << 2.0 << 5;
  QTest::newRow("negative step") << 0.0 << 10.0 << -2.0 << 5;
  // The quotient is far too large for an int, so the count is capped at 32767.
  QTest::newRow("largest double") << 1.0 << std::numeric_limits<double>::max() << 1.0 << 32767;
  QTest::newRow("just above the cap") << 0.0 << 32768.0 << 1.0 << 32767;
  QTest::newRow("at the cap") << 0.0 << 32767.0 << 1.0 << 32767;
  // Dividing by a zero step is avoided, and the count stays at the default of 100.
  QTest::newRow("zero step keeps the count") << 0.0 << 1.0 << 0.0 << 100;
}

void DoubleSpinButtonTest::positions() {
  QFETCH(double, minimum);
  QFETCH(double, maximum);
  QFETCH(double, step);
  QFETCH(int, positions);
  CDoubleSpinButton spin;
  spin.SetRangeAndStep(minimum, maximum, step);
  QCOMPARE(spin.GetPositions(), positions);
  // The getters return the arguments as given: a reversed range isn't swapped and a negative step
  // keeps its sign.
  QCOMPARE(spin.GetMinimum(), minimum);
  QCOMPARE(spin.GetMaximum(), maximum);
  QCOMPARE(spin.GetStep(), step);
}

void DoubleSpinButtonTest::integerPosition_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("position");
  // Range 0 to 10 in steps of 0.5: 20 positions.
  QTest::newRow("minimum") << 0.0 << 0;
  QTest::newRow("below") << -3.0 << 0;
  // The integer position is clamped to the 20 available, even though SetPos doesn't clamp the
  // text.
  QTest::newRow("above") << 12.0 << 20;
  QTest::newRow("maximum") << 10.0 << 20;
  QTest::newRow("rounds down") << 1.2 << 2;
  // 1.25 / 0.5 = 2.5 rounds to 3, while 1.2 / 0.5 = 2.4 rounds to 2.
  QTest::newRow("rounds half up") << 1.25 << 3;
}

void DoubleSpinButtonTest::integerPosition() {
  QFETCH(double, value);
  QFETCH(int, position);
  SpinRow row;
  row.spin->SetRangeAndStep(0, 10, 0.5);
  row.spin->SetPos(value);
  QCOMPARE(row.spin->GetIntegerPos(), position);
  // Re-applying the range reads the position back from the text.
  row.spin->SetPos(0);
  // The position was just set back to 0, so one left over from the first half can't satisfy the
  // second check.
  row.edit->setText(QString::number(value));
  row.spin->SetRangeAndStep(0, 10, 0.5);
  QCOMPARE(row.spin->GetIntegerPos(), position);
}

void DoubleSpinButtonTest::keysAndWheel_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  QTest::newRow("Up key") << "up key" << "11";
  QTest::newRow("Down key") << "down key" << "9";
  QTest::newRow("wheel up on the edit") << "edit wheel up" << "11";
  QTest::newRow("wheel down on the edit") << "edit wheel down" << "9";
  QTest::newRow("wheel up on the arrows") << "spin wheel up" << "11";
  QTest::newRow("two notches") << "spin wheel up twice" << "12";
  QTest::newRow("half notches add up") << "spin half notches" << "11";
}

void DoubleSpinButtonTest::keysAndWheel() {
  QFETCH(QString, input);
  QFETCH(QString, expected);
  SpinRow row;
  row.edit->setText("10");
  // The edit takes wheel steps only while it has the focus.
  row.edit->setFocus();
  QSignalSpy stepped(row.spin, &CDoubleSpinButton::Stepped);
  if (input == "up key") QTest::keyClick(row.edit, Qt::Key_Up);
  if (input == "down key") QTest::keyClick(row.edit, Qt::Key_Down);
  if (input == "edit wheel up") row.Wheel(row.edit, 120);
  if (input == "edit wheel down") row.Wheel(row.edit, -120);
  if (input == "spin wheel up") row.Wheel(row.spin, 120);
  // One event of 240 must produce two steps, each with its own signal.
  if (input == "spin wheel up twice") row.Wheel(row.spin, 240);
  if (input == "spin half notches") {
    row.Wheel(row.spin, 60);
    // The first 60 is stored without stepping; the second completes the 120 of a full notch.
    QCOMPARE(row.edit->text(), QString("10"));
    row.Wheel(row.spin, 60);
  }
  QCOMPARE(row.edit->text(), expected);
  QCOMPARE(stepped.count(), expected == "12" ? 2 : 1);
}

void DoubleSpinButtonTest::wheelOverAnUnfocusedBuddyIsIgnored() {
  SpinRow row;
  row.edit->setText("10");
  row.edit->clearFocus();
  // Checks the precondition, because a focused edit would step and the test would then fail for
  // the wrong reason.
  QVERIFY(!row.edit->hasFocus());
  row.Wheel(row.edit, 120);
  QCOMPARE(row.edit->text(), QString("10"));
}

void DoubleSpinButtonTest::disabledControlDoesNotStep() {
  SpinRow row;
  row.edit->setText("10");
  row.edit->setFocus();
  // Only the spin button is disabled. The edit still receives the Up key, which must not step
  // either.
  row.spin->setEnabled(false);
  row.ClickUp();
  QTest::keyClick(row.edit, Qt::Key_Up);
  row.Wheel(row.spin, 120);
  QCOMPARE(row.edit->text(), QString("10"));
}

void DoubleSpinButtonTest::steppingSignalsAfterTheText() {
  SpinRow row;
  row.spin->SetRangeAndStep(5, 100, 1);
  row.edit->setText("99");
  QStringList seen;
  QList<int> deltas;
  // The handler reads the edit at the moment of the signal, so it would record the old text if the
  // signal came first.
  connect(row.spin, &CDoubleSpinButton::Stepped, row.spin, [&](int delta) {
    seen << row.edit->text();
    deltas << delta;
  });
  row.ClickUp();
  row.ClickUp();  // clamped: the text stays, the reaction still follows
  row.ClickDown();
  QCOMPARE(seen, QStringList({"100", "100", "99"}));
  // The delta is the direction asked for, not the change made: the clamped second click still
  // reports 1.
  QCOMPARE(deltas, QList<int>({1, 1, -1}));
}

void DoubleSpinButtonTest::setPosDoesNotSignal() {
  SpinRow row;
  QSignalSpy stepped(row.spin, &CDoubleSpinButton::Stepped);
  row.spin->SetPos(42);
  QCOMPARE(row.edit->text(), QString("42"));
  QCOMPARE(row.spin->GetPos(), 42.0);
  QCOMPARE(stepped.count(), 0);
}

void DoubleSpinButtonTest::withoutBuddy() {
  CDoubleSpinButton spin;
  QSignalSpy stepped(&spin, &CDoubleSpinButton::Stepped);
  QCOMPARE(spin.GetPos(), 0.0);
  // Without a buddy there is no text to step, so no signal is sent.
  spin.Step(1);
  spin.SetPos(3);
  QCOMPARE(stepped.count(), 0);
  QCOMPARE(spin.GetBuddy(), static_cast<QLineEdit*>(nullptr));

  // A buddy that goes away leaves the control without one.
  auto edit = std::make_unique<QLineEdit>("7");
  spin.SetBuddy(edit.get());
  QCOMPARE(spin.GetPos(), 7.0);
  // Deletes the edit while it is still the buddy. The control must notice this, or GetPos would
  // read a destroyed object.
  edit.reset();
  QCOMPARE(spin.GetPos(), 0.0);
}

void DoubleSpinButtonTest::invalidFormatFallsBack() {
  CDoubleSpinButton spin;
  spin.SetDecimals(2);
  // A format is used only if it takes exactly one double. These ask for another type, a second
  // argument, an extra width or nothing at all, and a mismatch in a printf call is undefined
  // behavior.
  for (const char* format : {"%d", "%s", "%.2f and %.2f", "%*f", "%Lf", "no conversion", "%"}) {
    spin.SetFormat(format);
    QVERIFY2(spin.GetFormat().isEmpty(), format);
    QCOMPARE(spin.FormatValue(3.0), QString("3"));
  }
  // Flags, a width, the l modifier and an escaped percent sign are accepted. Width 8 with zero
  // padding gives +003.000, followed by a literal %.
  spin.SetFormat("%+08.3lf%%");
  QCOMPARE(spin.FormatValue(3.0), QString("+003.000%"));
  spin.SetFormat(nullptr);
  QCOMPARE(spin.FormatValue(3.0), QString("3"));
}

void DoubleSpinButtonTest::commaLocaleStillWritesPoints() {
  NumericLocaleGuard guard;
  const char* comma = nullptr;
  // Locale names differ between systems, so the first installed one is taken.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  }
  if (comma == nullptr) QSKIP("no locale with a decimal comma is installed");
  QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));

  SpinRow row;
  row.spin->SetRangeAndStep(0, 1, 0.1);
  row.edit->setText("0.4");
  // A conversion that followed the locale would stop at the point, read 0.4 as 0 and write a
  // comma.
  row.ClickUp();
  QCOMPARE(row.edit->text(), QString("0.5"));
  QCOMPARE(row.spin->GetPos(), 0.5);
  row.spin->SetDecimals(3);
  // The trimming must look for a point here too: 2.500 becomes 2.5.
  row.spin->SetPos(2.5);
  QCOMPARE(row.edit->text(), QString("2.5"));
}

void DoubleSpinButtonTest::paintsInEveryState() {
  SpinRow row;
  QVERIFY(QTest::qWaitForWindowExposed(&row.window));
  QCOMPARE(row.spin->height(), row.edit->height());
  const QImage idle = row.spin->grab().toImage();
  // Hovers over the upper half so that the next grab shows the highlight.
  QTest::mouseMove(row.spin, QPoint(row.spin->width() / 2, row.spin->height() / 4));
  const QImage hovered = row.spin->grab().toImage();
  row.spin->setEnabled(false);
  const QImage disabled = row.spin->grab().toImage();
  QVERIFY(!idle.isNull());
  QVERIFY(hovered != idle);
  QVERIFY(disabled != idle);
}

QTEST_MAIN(DoubleSpinButtonTest)
#include "DoubleSpinButtonTest.moc"
