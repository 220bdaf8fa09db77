// SPDX-License-Identifier: GPL-3.0-or-later
// "Disturbance Factor D": the application shown, the cases latching and releasing,
// the radios, the typed value's check, and the case remembered for the run.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "tests/pick/PickTestSupport.h"
#include "pick/CDisturbanceDlg.h"
#include "pick/CPickField.h"
#include "widgets/CLatchButton.h"


class DisturbanceDlgTest : public QObject {
  Q_OBJECT

 private:
  RunMemory memory_;
  std::unique_ptr<CDisturbanceDlg> dlg_;
  std::unique_ptr<AnsweringInteraction> catcher_;

  // Opens the dialog as the side bar does: its D and its application (0 General,
  // 1 Tunnels, 2 Slopes, 3 Custom).
  void Open(double d, int sideBarApplication) {
    dlg_ = std::make_unique<CDisturbanceDlg>(memory_);
    dlg_->SetD(d);
    dlg_->PresetApplication(static_cast<Application>(sideBarApplication));
    dlg_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
  }
  QString Text() const { return dlg_->Field()->Edit()->text(); }
  CLatchButton* Case(Application application, int c) const { return dlg_->CaseButton(application, c); }
  void Press(Application application, int c) { QTest::mouseClick(Case(application, c), Qt::LeftButton); }
  QList<int> Pressed(Application application) const {
    QList<int> pressed;
    for (int c = 1; c <= 4; ++c)
      if (Case(application, c)->IsPressed()) pressed << c;
    return pressed;
  }
  bool SlopesShown() const { return Case(kSlopes, 1)->isVisible() && !Case(kTunnels, 1)->isVisible(); }
  bool TunnelsShown() const { return Case(kTunnels, 1)->isVisible() && !Case(kSlopes, 1)->isVisible(); }

 private slots:
  void init() {
    memory_ = RunMemory();
    catcher_ = std::make_unique<AnsweringInteraction>();
  }
  void cleanup() {
    dlg_.reset();
    catcher_.reset();
  }

  void captionsAndValues() {
    Open(0, 1);
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Disturbance Factor D"));
    // The label as written, with no added mnemonic.
    QCOMPARE(BuddyLabelText(*dlg_, dlg_->Field()->Edit()), QStringLiteral("Disturbance Factor:"));
    const char* const captions[2][4] = {
        {"D=0", "D=0", "D=0.5\nNo Invert", "D=0.8"},
        {"D=0.7\nGood Blasting", "D=1.0\nPoor Blasting", "D=1.0\nProduction\nBlasting", "D=0.7\nMechanical\nExcavation"}};
    const double values[2][4] = {{0, 0, 0.5, 0.8}, {0.7, 1.0, 1.0, 0.7}};
    const Application applications[2] = {kTunnels, kSlopes};
    for (int a = 0; a < 2; ++a)
      for (int c = 1; c <= 4; ++c) {
        QCOMPARE(Case(applications[a], c)->text(), QString::fromLatin1(captions[a][c - 1]));
        QCOMPARE(CDisturbanceDlg::CaseValue(applications[a], c), values[a][c - 1]);
      }
  }

  void firstUseFollowsTheSideBarsApplication() {
    Open(0, 2);  // Slopes
    QVERIFY(SlopesShown());
    QVERIFY(dlg_->ApplicationRadio(kSlopes)->isChecked());
    QVERIFY(Pressed(kSlopes).isEmpty());
    QCOMPARE(Text(), QStringLiteral("0"));
    // General and Custom show Tunnels.
    for (int application : {0, 3}) {
      Open(0, application);
      QVERIFY(TunnelsShown());
    }
  }

  void casesLatchOneAtATime() {
    Open(0, 2);
    Press(kSlopes, 3);  // production blasting
    QCOMPARE(Text(), QStringLiteral("1"));
    QCOMPARE(Pressed(kSlopes), QList<int>{3});
    Press(kSlopes, 1);  // good blasting
    QCOMPARE(Text(), QStringLiteral("0.7"));
    QCOMPARE(Pressed(kSlopes), QList<int>{1});
    Press(kSlopes, 1);  // again: it pops out
    QCOMPARE(Text(), QStringLiteral("0"));
    QVERIFY(Pressed(kSlopes).isEmpty());
    // A typed value leaves the pressed case alone.
    Press(kSlopes, 4);
    TypeInto(dlg_->Field()->Edit(), QStringLiteral("0.4"));
    QCOMPARE(Pressed(kSlopes), QList<int>{4});
  }

  void anApplicationStartsAfresh() {
    Open(0, 1);
    Press(kTunnels, 4);
    QCOMPARE(Text(), QStringLiteral("0.8"));
    QTest::mouseClick(dlg_->ApplicationRadio(kSlopes), Qt::LeftButton);
    QVERIFY(SlopesShown());
    QVERIFY(Pressed(kTunnels).isEmpty() && Pressed(kSlopes).isEmpty());
    QCOMPARE(Text(), QStringLiteral("0"));
    // Clicking the application already shown does the same.
    Press(kSlopes, 2);
    QTest::mouseClick(dlg_->ApplicationRadio(kSlopes), Qt::LeftButton);
    QVERIFY(Pressed(kSlopes).isEmpty());
    QCOMPARE(Text(), QStringLiteral("0"));
  }

  void theCaseIsRememberedWhileTheValueMatches() {
    Open(0, 1);
    Press(kTunnels, 3);  // D=0.5, no invert
    dlg_->accept();
    QCOMPARE(dlg_->result(), int(QDialog::Accepted));
    QCOMPARE(dlg_->D(), 0.5);
    QCOMPARE(memory_.lastApplication, int(kTunnels));
    QCOMPARE(memory_.lastCase, 3);
    // From a Slopes document whose D is still 0.5: Tunnels, the case pressed.
    Open(0.5, 2);
    QVERIFY(TunnelsShown());
    QCOMPARE(Pressed(kTunnels), QList<int>{3});
    QCOMPARE(Text(), QStringLiteral("0.5"));
    dlg_->reject();
    // D has become 0.6 meanwhile: Tunnels, nothing pressed.
    Open(0.6, 2);
    QVERIFY(TunnelsShown());
    QVERIFY(Pressed(kTunnels).isEmpty());
    QCOMPARE(Text(), QStringLiteral("0.6"));
    // Cancel kept the memory; an OK without a pressed case forgets it.
    QCOMPARE(memory_.lastCase, 3);
    TypeInto(dlg_->Field()->Edit(), QStringLiteral("0.35"));
    dlg_->accept();
    QCOMPARE(dlg_->D(), 0.35);
    QCOMPARE(memory_.lastApplication, -1);
    QCOMPARE(memory_.lastCase, -1);
    Open(0.5, 2);
    QVERIFY(SlopesShown());
  }

  void equalValuesPressOnlyTheRememberedCase() {
    // Cases 1 and 2 of tunnels both carry 0: only the one chosen comes back.
    Open(0, 1);
    Press(kTunnels, 2);
    dlg_->accept();
    Open(0, 1);
    QCOMPARE(Pressed(kTunnels), QList<int>{2});
  }

  void theTypedValueIsChecked() {
    Open(0, 1);
    struct Case {
      const char* text;
      const char* message;
    };
    const Case cases[] = {
        {"1.5", "Disturbance Factor: 1.5 is out of range.\nPlease enter a number from 0 to 1."},
        {"-0.2", "Disturbance Factor: -0.2 is out of range.\nPlease enter a number from 0 to 1."},
        {"x", "Disturbance Factor: \"x\" is not a number.\nPlease enter a number from 0 to 1."},
    };
    for (const Case& c : cases) {
      catcher_->messages.clear();
      TypeInto(dlg_->Field()->Edit(), QString::fromLatin1(c.text));
      dlg_->accept();
      QCOMPARE(catcher_->messages, QStringList{QString::fromLatin1(c.message)});
      QVERIFY(dlg_->isVisible());
      QVERIFY(dlg_->result() != QDialog::Accepted);
    }
  }

  void theArrowsStepByATenth() {
    Open(0.95, 1);
    QLineEdit* edit = dlg_->Field()->Edit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    TypeInto(edit, QStringLiteral("0.05"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    for (int i = 0; i < 5; ++i) QTest::keyClick(edit, Qt::Key_Up);
    dlg_->accept();
    QCOMPARE(dlg_->D(), 0.5);
  }
};

QTEST_MAIN(DisturbanceDlgTest)
#include "DisturbanceDlgTest.moc"
