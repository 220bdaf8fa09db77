// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Up/down arrows that step a real number shown in a buddy QLineEdit. The value
// lives in the buddy's text: every step reads the text, adds or subtracts one
// step, clamps in the direction of the step only and writes the text back in
// the chosen number format. Numbers are written and read in the C locale.

#include <QBasicTimer>
#include <QByteArray>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

class CDoubleSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit CDoubleSpinButton(QWidget* parent = nullptr);

  // The edit whose text is stepped (placed before the arrows). Up and Down keys
  // step while it has the focus, as does the mouse wheel over it.
  void SetBuddy(QLineEdit* buddy);
  QLineEdit* GetBuddy() const { return buddy_; }

  // When step is not 0 the integer range becomes |(maximum - minimum) / step|,
  // at most 32767; the integer position then follows the buddy's value.
  void SetRangeAndStep(double minimum, double maximum, double step);
  // Writes the value as the buddy text.
  void SetPos(double value);
  // The buddy text as a number; 0 without a buddy or for text that is not one.
  double GetPos() const;
  // Decimals of the text; -1 (any negative) writes the general ("%g") form.
  void SetDecimals(int decimals);
  // An explicit printf format of one floating-point conversion; nullptr (or a
  // format of any other shape) goes back to the decimals.
  void SetFormat(const char* format);
  // Whether fixed texts lose their trailing zeros and decimal point.
  void SetTrimZeros(bool trim);

  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  double GetStep() const { return step_; }
  int GetPositions() const { return positions_; }
  int GetIntegerPos() const { return position_; }
  int GetDecimals() const { return decimals_; }
  QByteArray GetFormat() const { return format_; }

  // The buddy text for a value in the current format.
  QString FormatValue(double value) const;
  // One arrow click: +1 up, -1 down.
  void Step(int delta);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // A step has written the buddy text (even when clamping left it as it was).
  void Stepped(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Arrow { None, Up, Down };

  Arrow ArrowAt(const QPoint& point) const;
  void SetHovered(Arrow arrow);
  void UpdateIntegerPos(double value);
  // Steps for the wheel's turn; false when the event carried no vertical turn.
  bool TurnWheel(QWheelEvent* event);
  void PaintArrow(QPainter& painter, const QRectF& area, bool up) const;

  double minimum_ = 0;
  double maximum_ = 100;
  double step_ = 1;
  int positions_ = 100;
  int decimals_ = -1;
  QByteArray format_;
  bool trimZeros_ = true;
  // Texts are always in the C locale, whatever the process locale is.
  char decimalPoint_ = '.';

  int position_ = 0;
  QPointer<QLineEdit> buddy_;
  Arrow hovered_ = Arrow::None;
  Arrow pressed_ = Arrow::None;
  QBasicTimer repeatTimer_;
  bool repeating_ = false;
  int wheelTurn_ = 0;
};
