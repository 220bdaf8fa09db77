// SPDX-License-Identifier: GPL-3.0-or-later
// The latching button: a click flips it before the click handler runs, a double
// click flips it twice, a program change sends no click, and it draws differently
// pressed and released.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/CLatchButton.h"

class LatchButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void clickFlipsBeforeTheHandlerRuns() {
    CLatchButton button(QStringLiteral("D=0.5\nNo Invert"));
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(!button.IsPressed());
    QList<bool> seen;
    connect(&button, &CLatchButton::clicked, this, [&] { seen.append(button.IsPressed()); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(seen, (QList<bool>{true, false}));
    // The keyboard latches it as well.
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(seen, (QList<bool>{true, false, true}));
    QVERIFY(button.IsPressed());
  }

  void doubleClickFlipsTwice() {
    CLatchButton button(QStringLiteral("D=0"));
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &CLatchButton::clicked);
    // What a window system delivers for a double click: the second press comes as a
    // double-click event.
    const QPointF at(button.rect().center());
    const QPointF global(button.mapToGlobal(at.toPoint()));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(&button, &event);
    }
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!button.IsPressed());
  }

  void programChangeSendsNoClick() {
    CLatchButton button(QStringLiteral(">250"));
    QSignalSpy clicks(&button, &CLatchButton::clicked);
    button.SetPressed(true);
    QVERIFY(button.IsPressed());
    button.SetPressed(false);
    QVERIFY(!button.IsPressed());
    QCOMPARE(clicks.count(), 0);
  }

  void pressedLooksSunken() {
    CLatchButton button(QStringLiteral("25-50"));
    button.resize(80, 30);
    const QImage released = button.grab().toImage();
    button.SetPressed(true);
    const QImage pressed = button.grab().toImage();
    // The top-left edge turns from light to dark when the button sinks in.
    QVERIFY(qGray(released.pixel(0, 0)) > qGray(pressed.pixel(0, 0)));
    QVERIFY(released != pressed);
    // A multi-line caption is laid out on two lines.
    CLatchButton twoLines(QStringLiteral("D=1.0\nPoor Blasting"));
    CLatchButton oneLine(QStringLiteral("D=1.0"));
    QVERIFY(twoLines.sizeHint().height() > oneLine.sizeHint().height());
  }
};

QTEST_MAIN(LatchButtonTest)
#include "LatchButtonTest.moc"
