// SPDX-License-Identifier: GPL-3.0-or-later
// "Pick Mi Value": the list as each filter leaves it, the radios' enabling, picking a
// row, and OK's text-to-integer rule.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "tests/pick/PickTestSupport.h"
#include "pick/CMiDlg.h"

// Works a CMiDlg through its list, filter controls and edit, and checks the rows shown and the
// value that OK hands back. init opens a fresh dialog on 12 for each case, and the catcher
// collects its messages. Rows reads the list from top to bottom and Names reduces those texts to
// rock names, so comparisons cover order as well as content. The filter case is one long sequence
// in which each step builds on the check boxes and radios left by the steps before.
class MiDlgTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CMiDlg> dlg_;
  std::unique_ptr<AnsweringInteraction> catcher_;

  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < dlg_->List()->count(); ++i) rows << dlg_->List()->item(i)->text();
    return rows;
  }
  QStringList Names() const {
    QStringList names;
    // Four blanks part the name from the value, so "Agglomerate    19 ± 3" gives "Agglomerate",
    // while the single blank in "Micritic Limestones" does not cut the name.
    for (const QString& row : Rows()) names << row.section(QStringLiteral("    "), 0, 0);
    return names;
  }
  // On the indicator: a check box or radio takes clicks only on its box and caption.
  static void Click(QAbstractButton* button) {
    // Without a position mouseClick aims at the widget's centre, which in a wide layout can lie
    // beyond the caption and toggle nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

 private slots:
  void init() {
    catcher_ = std::make_unique<AnsweringInteraction>();
    dlg_ = std::make_unique<CMiDlg>();
    dlg_->SetMi(12);
    dlg_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
  }
  void cleanup() {
    dlg_.reset();
    catcher_.reset();
  }

  void opensWithEveryRowAndNothingSelected() {
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Pick Mi Value"));
    QCOMPARE(dlg_->List()->count(), 42);
    QCOMPARE(Rows().front(), QString::fromUtf8("Agglomerate    19 \u00B1 3"));
    QCOMPARE(Rows().back(), QString::fromUtf8("Tuff    13 \u00B1 5"));
    QVERIFY(Rows().contains(QString::fromUtf8("Granite    32 \u00B1 3")));
    QVERIFY(dlg_->List()->selectedItems().isEmpty());
    QCOMPARE(dlg_->Edit()->text(), QStringLiteral("12"));
    // The focus starts in the edit, so typing replaces the value.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg_->Edit()));
    QCOMPARE(dlg_->Edit()->selectedText(), QStringLiteral("12"));
    // The list taking the focus (and making a row current) does not change the value.
    dlg_->List()->setFocus();
    QCOMPARE(dlg_->Edit()->text(), QStringLiteral("12"));
    // Both filter check boxes start unchecked, and a filter's radios are enabled only while its
    // box is checked.
    for (int i = 0; i < 3; ++i) QVERIFY(!dlg_->ClassRadio(i)->isEnabled());
    for (int i = 0; i < 4; ++i) QVERIFY(!dlg_->TextureRadio(i)->isEnabled());
  }

  void filtersNarrowTheList() {
    Click(dlg_->TextureCheck());
    for (int i = 0; i < 4; ++i) QVERIFY(dlg_->TextureRadio(i)->isEnabled());
    QCOMPARE(dlg_->List()->count(), 12);  // Coarse, with the coarse-medium rows
    QVERIFY(Names().contains(QStringLiteral("Norite")));
    Click(dlg_->TextureRadio(1));
    // Coarse-medium rows appear under Medium as well as Coarse. The four texture counts in this
    // case, 12 + 15 + 10 + 8, therefore add up to 45, three more than the 42 rows.
    QCOMPARE(dlg_->List()->count(), 15);
    QVERIFY(Names().contains(QStringLiteral("Porhyries")));
    Click(dlg_->TextureRadio(2));
    QCOMPARE(Names(), (QStringList{"Anhydrite", "Basalt", "Dacite", "Diabase", "Greywackes", "Micritic Limestones",
                                   "Phyllites", "Quartzites", "Siltstones", "Tuff"}));
    Click(dlg_->TextureRadio(3));
    QCOMPARE(Names(), (QStringList{"Chalk", "Claystones", "Dolomites", "Marls", "Obsidian", "Peridotite", "Shales",
                                   "Slates"}));
    // Both filters now apply together. The class choice starts at Sedimentary, so Obsidian,
    // Peridotite and Slates drop out of the eight very fine rows and five remain.
    Click(dlg_->ClassCheck());
    for (int i = 0; i < 3; ++i) QVERIFY(dlg_->ClassRadio(i)->isEnabled());
    QCOMPARE(Names(), (QStringList{"Chalk", "Claystones", "Dolomites", "Marls", "Shales"}));
    // Unchecking a filter drops it and disables its radios; the choice survives.
    Click(dlg_->TextureCheck());
    for (int i = 0; i < 4; ++i) QVERIFY(!dlg_->TextureRadio(i)->isEnabled());
    QCOMPARE(dlg_->List()->count(), 15);  // Sedimentary
    Click(dlg_->ClassRadio(1));
    QCOMPARE(dlg_->List()->count(), 17);  // Igneous
    Click(dlg_->ClassRadio(2));
    QCOMPARE(dlg_->List()->count(), 10);  // Metamorphic
    // Texture comes back with radio 3 still chosen while the class stands at Metamorphic; Slates
    // is the one row that meets both.
    Click(dlg_->TextureCheck());
    QVERIFY(dlg_->TextureRadio(3)->isChecked());
    QCOMPARE(Names(), (QStringList{"Slates"}));
  }

  void selectingARowShowsItsMi() {
    dlg_->List()->setCurrentRow(0);  // Agglomerate
    QCOMPARE(dlg_->Edit()->text(), QStringLiteral("19"));
    // The trailing blank marks the end of the name, so a longer name that merely begins with
    // "Granite" would not match and the count of 1 stays exact.
    const QList<QListWidgetItem*> granite =
        dlg_->List()->findItems(QStringLiteral("Granite "), Qt::MatchStartsWith);
    QCOMPARE(granite.size(), 1);
    dlg_->List()->setCurrentItem(granite.front());
    QCOMPARE(dlg_->Edit()->text(), QStringLiteral("32"));
    dlg_->accept();
    QCOMPARE(dlg_->Mi(), 32);
  }

  void okTakesTheLeadingWholeNumber() {
    struct Case {
      const char* text;
      bool accepted;
      // Not compared when the text is refused; the 0 in those cases is only a filler.
      int mi;
    };
    // No range here: the side bar checks mi when it applies the value.
    const Case cases[] = {{"12", true, 12}, {"55", true, 55}, {" 7x", true, 7}, {"-3", true, -3},
                          {"12.9", true, 12}, {"abc", false, 0}, {"", false, 0}};
    for (const Case& c : cases) {
      // An accepted dialog closes, so each text gets a new one; this also keeps the result of one
      // round from being read in the next.
      dlg_ = std::make_unique<CMiDlg>();
      dlg_->show();
      // The catcher is shared by all rounds, so messages from a refused text must not reach the
      // next check.
      catcher_->messages.clear();
      TypeInto(dlg_->Edit(), QString::fromLatin1(c.text));
      dlg_->accept();
      QCOMPARE(dlg_->result() == QDialog::Accepted, c.accepted);
      if (c.accepted) {
        QCOMPARE(dlg_->Mi(), c.mi);
        QVERIFY(catcher_->messages.isEmpty());
      } else {
        QCOMPARE(catcher_->messages, QStringList{QStringLiteral("Mi Value: \"%1\" is not a number.\n"
                                                                "Please enter a number from 5 to 40.")
                                                     .arg(QString::fromLatin1(c.text))});
        QVERIFY(dlg_->isVisible());
      }
    }
  }
};

QTEST_MAIN(MiDlgTest)
#include "MiDlgTest.moc"
