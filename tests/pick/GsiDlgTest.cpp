// SPDX-License-Identifier: GPL-3.0-or-later
// "Pick GSI Value": picking on both charts, the mark, the edit and its check, OK,
// Enter and double click, switching charts, the tool tips and the dialog's size.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "tests/pick/PickTestSupport.h"
#include "pick/CGsiDlg.h"
#include "pick/CGsiPlacer.h"

class GsiDlgTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CGsiDlg> dlg_;
  std::unique_ptr<AnsweringInteraction> catcher_;
  CGsiPlacer* placer() const { return dlg_->Placer(); }
  QString editText() const { return placer()->Edit()->text(); }
  void click(int x, int y) { QTest::mouseClick(placer(), Qt::LeftButton, {}, QPoint(x, y)); }

 private slots:
  void init() {
    catcher_ = std::make_unique<AnsweringInteraction>();
    dlg_ = std::make_unique<CGsiDlg>();
    dlg_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
  }
  void cleanup() {
    dlg_.reset();
    catcher_.reset();
  }

  void opensOnTheGeneralChartWithTheGivenValue() {
    dlg_->SetGsi(37);
    QCOMPARE(windowTitleOf(), QStringLiteral("Pick GSI Value"));
    QCOMPARE(placer()->CurrentChart(), 0);
    QCOMPARE(placer()->ChartList()->count(), 2);
    QCOMPARE(placer()->ChartList()->itemText(0), QStringLiteral("General"));
    QCOMPARE(placer()->ChartList()->itemText(1), QStringLiteral("Flysch"));
    QCOMPARE(editText(), QStringLiteral("37"));
    QCOMPARE(placer()->PickPoint(), QPoint(-1, -1));
    // The dialog is the picture's size, and the controls sit at the chart's places.
    QCOMPARE(dlg_->size(), QSize(542, 530));
    QCOMPARE(placer()->geometry(), QRect(0, 0, 542, 530));
    QCOMPARE(placer()->Edit()->geometry(), QRect(112, 35, 56, 24));
    QCOMPARE(placer()->OkButton()->geometry(), QRect(188, 35, 78, 24));
    QCOMPARE(placer()->ChartList()->geometry().topLeft(), QPoint(112, 8));
  }

  void clicksPickTheValueUnderTheCursor() {
    click(352, 269);
    QCOMPARE(editText(), QStringLiteral("55"));
    QCOMPARE(placer()->PickedGsi(), 55);
    QCOMPARE(placer()->PickPoint(), QPoint(352, 269));
    click(300, 200);
    QCOMPARE(editText(), QStringLiteral("75"));
    QCOMPARE(placer()->PickPoint(), QPoint(300, 200));
    // No value: in a cell where GSI does not apply, outside the field, where the value
    // is 0, or with another button.
    for (const QPoint p : {QPoint(500, 120), QPoint(300, 500), QPoint(100, 300), QPoint(539, 527)}) {
      click(p.x(), p.y());
      QCOMPARE(editText(), QStringLiteral("75"));
      QCOMPARE(placer()->PickPoint(), QPoint(300, 200));
    }
    QTest::mouseClick(placer(), Qt::RightButton, {}, QPoint(352, 269));
    QCOMPARE(editText(), QStringLiteral("75"));
  }

  void aScaledScreensPositionPicksThePixelUnderIt() {
    // With a fractional device pixel ratio the cursor lies between whole pixels: the
    // pixel that contains it counts.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(352.7, 269.9), placer()->mapToGlobal(QPointF(352.7, 269.9)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(placer(), &press);
    QCOMPARE(placer()->PickPoint(), QPoint(352, 269));
    QCOMPARE(editText(), QStringLiteral("55"));
  }

  void theMarkShowsThePickedValue() {
    click(352, 269);
    const QImage shot = placer()->grab().toImage();
    // A dark red box centred on the point, white text in it.
    const QColor centreLeft = shot.pixelColor(352 - 8, 269);
    QCOMPARE(centreLeft, QColor(160, 0, 0));
    bool white = false;
    for (int x = 345; x < 360 && !white; ++x)
      for (int y = 263; y < 276 && !white; ++y) white = shot.pixelColor(x, y).lightness() > 200;
    QVERIFY(white);
  }

  void okChecksTheEdit() {
    struct Case {
      const char* text;
      bool accepted;
      int gsi;
    };
    const Case cases[] = {{"0", false, 0},   {"101", false, 0}, {"abc", false, 0}, {"", false, 0},
                          {"-5", false, 0},  {"100", true, 100}, {" 42x", true, 42}, {"1", true, 1}};
    for (const Case& c : cases) {
      dlg_ = std::make_unique<CGsiDlg>();
      dlg_->show();
      catcher_->messages.clear();
      TypeInto(placer()->Edit(), QString::fromLatin1(c.text));
      QTest::mouseClick(placer()->OkButton(), Qt::LeftButton);
      QCOMPARE(dlg_->result() == QDialog::Accepted, c.accepted);
      if (c.accepted) {
        QVERIFY(catcher_->messages.isEmpty());
        QCOMPARE(dlg_->Gsi(), c.gsi);
      } else {
        QCOMPARE(catcher_->messages, QStringList{QStringLiteral("Please pick a GSI value from 1 to 100")});
        QVERIFY(dlg_->isVisible());
      }
    }
  }

  void enterRunsOk() {
    TypeInto(placer()->Edit(), QStringLiteral("62"));
    QTest::keyClick(placer()->Edit(), Qt::Key_Return);
    QCOMPARE(dlg_->result(), int(QDialog::Accepted));
    QCOMPARE(dlg_->Gsi(), 62);
    // Enter with the chart itself in focus does the same.
    dlg_ = std::make_unique<CGsiDlg>();
    dlg_->show();
    click(300, 200);
    placer()->setFocus();
    QTest::keyClick(placer(), Qt::Key_Enter);
    QCOMPARE(dlg_->result(), int(QDialog::Accepted));
    QCOMPARE(dlg_->Gsi(), 75);
  }

  void doubleClickReturnsTheValue() {
    QTest::mouseDClick(placer(), Qt::LeftButton, {}, QPoint(352, 269));
    QCOMPARE(dlg_->result(), int(QDialog::Accepted));
    QCOMPARE(dlg_->Gsi(), 55);
    // A double click where there is no value does nothing.
    dlg_ = std::make_unique<CGsiDlg>();
    dlg_->show();
    QTest::mouseDClick(placer(), Qt::LeftButton, {}, QPoint(500, 120));
    QVERIFY(dlg_->isVisible());
    QCOMPARE(dlg_->result(), int(QDialog::Rejected));
  }

  void dialogOkRefusesAnUnsetValue() {
    // Opened with 0 (nothing picked, nothing typed): the dialog's own OK says so.
    dlg_->accept();
    QCOMPARE(catcher_->messages, QStringList{QStringLiteral("Please pick a GSI value from 1 to 100")});
    QVERIFY(dlg_->isVisible());
  }

  void switchingChartsMovesTheControlsAndDropsTheMark() {
    click(352, 269);
    placer()->ChartList()->setFocus();
    QTest::keyClick(placer()->ChartList(), Qt::Key_Down);
    QCOMPARE(placer()->CurrentChart(), 1);
    QCOMPARE(placer()->PickPoint(), QPoint(-1, -1));
    QCOMPARE(editText(), QStringLiteral("55"));
    QCOMPARE(dlg_->size(), QSize(756, 437));
    QCOMPARE(placer()->Edit()->geometry(), QRect(308, 12, 56, 24));
    QCOMPARE(placer()->OkButton()->geometry(), QRect(390, 12, 78, 24));
    click(478, 65);
    QCOMPARE(editText(), QStringLiteral("75"));
    click(500, 380);  // N/A on this chart
    QCOMPARE(editText(), QStringLiteral("75"));
    placer()->SetCurrentChart(0);
    QCOMPARE(dlg_->size(), QSize(542, 530));
    QCOMPARE(placer()->PickPoint(), QPoint(-1, -1));
    QCOMPARE(editText(), QStringLiteral("75"));
  }

  void toolTips() {
    QCOMPARE(placer()->TipTextAt(QPoint(352, 269)), QStringLiteral("55"));
    QCOMPARE(placer()->TipTextAt(QPoint(300, 40)), QStringLiteral("Very rough, fresh unweathered surfaces"));
    QCOMPARE(placer()->TipTextAt(QPoint(500, 120)), QString());
    QCOMPARE(placer()->TipTextAt(QPoint(50, 300)), QString());
    placer()->SetCurrentChart(1);
    QCOMPARE(placer()->TipTextAt(QPoint(720, 40)),
             QStringLiteral("Very smooth slickensided or highly weathered surfaces\nwith soft clay coatings or fillings"));
    // Hovering shows the value in a tool tip.
    placer()->SetCurrentChart(0);
    QTest::mouseMove(placer(), QPoint(352, 269));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("55"));
  }

 private:
  QString windowTitleOf() const { return dlg_->windowTitle(); }
};

QTEST_MAIN(GsiDlgTest)
#include "GsiDlgTest.moc"
