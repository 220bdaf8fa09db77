// SPDX-License-Identifier: GPL-3.0-or-later
// "Intact Uniaxial Compressive Strength": captions and values per unit system, the
// grades latching and releasing, the spin's minimum, the typed value's check, and the
// grade remembered for the run whatever the value.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "tests/pick/PickTestSupport.h"
#include "pick/CIntactStrengthDlg.h"
#include "pick/CPickField.h"
#include "widgets/CLatchButton.h"

// Drives a CIntactStrengthDlg with simulated clicks and keys and compares what the user would see.
// init provides an empty RunMemory and a catcher for messages, then Open builds a dialog on that
// memory. A case that calls Open again therefore sees what the earlier dialog left there. Press
// clicks a grade from 1 to 7, while Text and Pressed read the resulting state back from the
// widgets.
class IntactStrengthDlgTest : public QObject {
  Q_OBJECT

 private:
  // The dialog writes the remembered grade here on accept, so this must outlive it: being declared
  // before dlg_, it is destroyed after it.
  RunMemory memory_;
  std::unique_ptr<CIntactStrengthDlg> dlg_;
  std::unique_ptr<AnsweringInteraction> catcher_;

  void Open(double sigci, int units) {
    dlg_ = std::make_unique<CIntactStrengthDlg>(memory_);
    dlg_->SetSigci(sigci);
    dlg_->SetUnits(units);
    dlg_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
  }
  QString Text() const { return dlg_->Field()->Edit()->text(); }
  void Press(int grade) { QTest::mouseClick(dlg_->GradeButton(grade), Qt::LeftButton); }
  // Asks all seven buttons, so a grade that failed to release when another was pressed would show
  // up as a second entry. The result is in ascending grade order.
  QList<int> Pressed() const {
    QList<int> pressed;
    for (int g = 1; g <= 7; ++g)
      if (dlg_->GradeButton(g)->IsPressed()) pressed << g;
    return pressed;
  }

 private slots:
  void init() {
    // QtTest runs every case on the same object, so without this a grade remembered in one case
    // would already be pressed when the next one opens its dialog.
    memory_ = RunMemory();
    catcher_ = std::make_unique<AnsweringInteraction>();
  }
  void cleanup() {
    dlg_.reset();
    catcher_.reset();
  }

  void captionsAndValuesPerUnitSystem_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<double>>("values");
    // The values are table entries, not computed midpoints: 100-250 gives 175, but 25-50 gives 35
    // rather than 37.5. The open grade >250 gives its bound, 250.
    QTest::newRow("MPa") << 0 << "MPa" << QStringList{">250", "100-250", "50-100", "25-50", "5-25", "1-5", "0.25-1"}
                         << QList<double>{250, 175, 75, 35, 15, 3, 0.6};
    QTest::newRow("ksf") << 1 << "ksf"
                         << QStringList{">5000", "2000-5000", "1000-2000", "500-1000", "100-500", "20-100", "4-20"}
                         << QList<double>{5000, 3500, 1500, 700, 300, 60, 12};
    QTest::newRow("ksi") << 2 << "ksi" << QStringList{">35", "14-35", "7-14", "3.5-7", "0.7-3.5", "0.15-0.7", "0.03-0.15"}
                         << QList<double>{35, 24, 10, 5, 2, 0.4, 0.08};
    // Any other unit system keeps the MPa texts.
    QTest::newRow("other") << 9 << "MPa"
                           << QStringList{">250", "100-250", "50-100", "25-50", "5-25", "1-5", "0.25-1"}
                           << QList<double>{250, 175, 75, 35, 15, 3, 0.6};
  }

  void captionsAndValuesPerUnitSystem() {
    QFETCH(int, units);
    QFETCH(QString, unit);
    QFETCH(QStringList, captions);
    QFETCH(QList<double>, values);
    Open(30, units);
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Intact Uniaxial Compressive Strength"));
    // The label as written, with no added mnemonic.
    QCOMPARE(BuddyLabelText(*dlg_, dlg_->Field()->Edit()), QStringLiteral("Uniaxial Compressive Strength (sigci):"));
    QCOMPARE(dlg_->StrengthHeading()->text(), QStringLiteral("Strength (%1)").arg(unit));
    QCOMPARE(dlg_->UnitLabel()->text(), unit);
    // Grades count from 1 and the lists from 0. No grade is released between presses, so each
    // round also checks that a new grade replaces the value of the one before.
    for (int g = 1; g <= 7; ++g) {
      QCOMPARE(dlg_->GradeButton(g)->text(), captions[g - 1]);
      Press(g);
      QCOMPARE(dlg_->Field()->Edit()->text().toDouble(), values[g - 1]);
    }
  }

  void gradesLatchOneAtATime() {
    Open(30, 0);
    QCOMPARE(Text(), QStringLiteral("30"));
    Press(4);  // 25-50
    QCOMPARE(Text(), QStringLiteral("35"));
    Press(4);  // released: back to the value at opening
    QCOMPARE(Text(), QStringLiteral("30"));
    QVERIFY(Pressed().isEmpty());
    // Grade 6 takes over directly from grade 1: its 3 replaces the 250, and only 6 stays latched.
    Press(1);
    Press(6);
    QCOMPARE(Text(), QStringLiteral("3"));
    QCOMPARE(Pressed(), QList<int>{6});
    // A typed value does not release it.
    TypeInto(dlg_->Field()->Edit(), QStringLiteral("44"));
    QCOMPARE(Pressed(), QList<int>{6});
  }

  // Uses ksi because its lowest grade, 0.08, lies below the arrows' minimum of 1. Down would lead
  // to -0.92 and lands on 1 instead; Up gives 0.08 + 1 = 1.08, which is already above the minimum.
  // A picked or typed value under 1 stands until an arrow is used.
  void theArrowsStopAtOne() {
    Open(30, 2);
    Press(7);
    QCOMPARE(Text(), QStringLiteral("0.08"));
    QLineEdit* edit = dlg_->Field()->Edit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(Text(), QStringLiteral("1"));
    // Puts the value below the minimum again; from the 1 left by the Down key, Up would not show
    // how a small value is treated.
    TypeInto(edit, QStringLiteral("0.08"));
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(Text(), QStringLiteral("1.08"));
  }

  void theGradeIsRememberedWhateverTheValue() {
    Open(30, 0);
    Press(3);  // 50-100
    dlg_->accept();
    QCOMPARE(dlg_->result(), int(QDialog::Accepted));
    QCOMPARE(dlg_->Sigci(), 75.0);
    QCOMPARE(memory_.lastGrade, 3);
    // 200 lies outside grade 3's range of 50-100. The remembered grade only latches its button and
    // must not replace the value passed in.
    Open(200, 0);
    QCOMPARE(Pressed(), QList<int>{3});
    QCOMPARE(Text(), QStringLiteral("200"));
    Press(3);  // releases it: the value at opening
    QCOMPARE(Text(), QStringLiteral("200"));
    // Cancel leaves the memory; OK with nothing pressed clears it.
    dlg_->reject();
    QCOMPARE(memory_.lastGrade, 3);
    Open(200, 0);
    // The reject above left grade 3 remembered, so it is latched on opening and this click
    // releases it.
    Press(3);
    dlg_->accept();
    // -1 means no grade, which is why the next dialog opens with no button pressed.
    QCOMPARE(memory_.lastGrade, -1);
    QCOMPARE(dlg_->Sigci(), 200.0);
    Open(200, 0);
    QVERIFY(Pressed().isEmpty());
  }

  void theTypedValueIsChecked() {
    Open(30, 0);
    struct Case {
      const char* text;
      const char* message;
    };
    // -5 parses but fails the range. 2e308 is beyond the largest double, about 1.8e308, so it
    // fails as a number before the range is looked at.
    const Case cases[] = {
        {"-5",
         "Uniaxial Compressive Strength (sigci): -5 is out of range.\nPlease enter a number from 0 to 1e308."},
        {"2e308", "Uniaxial Compressive Strength (sigci): \"2e308\" is not a number.\nPlease enter a number from 0 to "
                  "1e308."},
        {"lots",
         "Uniaxial Compressive Strength (sigci): \"lots\" is not a number.\nPlease enter a number from 0 to 1e308."},
    };
    for (const Case& c : cases) {
      // Emptied each round, so the comparison below proves that this accept gave exactly one
      // message.
      catcher_->messages.clear();
      TypeInto(dlg_->Field()->Edit(), QString::fromLatin1(c.text));
      dlg_->accept();
      QCOMPARE(catcher_->messages, QStringList{QString::fromLatin1(c.message)});
      QVERIFY(dlg_->isVisible());
    }
    TypeInto(dlg_->Field()->Edit(), QStringLiteral("123.5"));
    dlg_->accept();
    QCOMPARE(dlg_->Sigci(), 123.5);
  }
};

// Supplies a main with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(IntactStrengthDlgTest)
#include "IntactStrengthDlgTest.moc"
