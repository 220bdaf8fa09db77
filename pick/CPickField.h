// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog's number field: an edit with spin arrows beside it, and the check of
// what was typed against the field's range when the dialog reads it.

#include <QString>
#include <QWidget>

#include "model/InputRanges.h"

class CDoubleSpinButton;
class QLineEdit;

class CPickField : public QWidget {
  Q_OBJECT

 public:
  // name is how messages call the field; range is what it accepts.
  CPickField(const QString& name, const InputRange& range, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return edit_; }
  // The arrows' range and step (the arrows may stop short of what the field accepts).
  void SetSpinRangeAndStep(double minimum, double maximum, double step);
  // Writes the value as the arrows write it (the general format).
  void SetPos(double value);
  // Reads the typed value. A text that is no number or lies outside the range shows a
  // message naming the field and its range, puts the focus on the edit and returns false.
  bool Read(double& value);

 signals:
  // An arrow click (or arrow key, or wheel turn) has written a new text.
  void Stepped();

 private:
  QString name_;
  InputRange range_;
  QLineEdit* edit_;
  CDoubleSpinButton* spin_;
};
