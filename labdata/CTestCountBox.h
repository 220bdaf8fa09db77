// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Number of Tests": a read-only count with arrows that step it by one between
// 0 and 10000. The box only shows the count and reports the arrows' steps;
// its owner decides the count (a paste may make it larger than the arrows go).

#include <QAbstractSpinBox>

class CTestCountBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  static constexpr int kArrowMaximum = 10000;

  explicit CTestCountBox(QWidget* parent = nullptr);

  // Shows `count` as "%d".
  void SetCount(int count);
  int Count() const { return count_; }

  // One step per call, whatever the number of steps asked for.
  void stepBy(int steps) override;
  // Up below 10000, down above 0.
  StepEnabled stepEnabled() const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // An arrow, an arrow key or the wheel asked for one more (+1) or one fewer (-1) test.
  void stepped(int delta);

 private:
  int count_ = 0;
};
