// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that latches: every click flips it between pressed and released,
// and it draws itself sunken while pressed. The state flips before the clicked
// signal goes out, so a click handler reads the new state.

#include <QAbstractButton>
#include <QString>

class CLatchButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CLatchButton(const QString& caption = QString(), QWidget* parent = nullptr);

  bool IsPressed() const { return isChecked(); }
  // Sets the state without a click: repaints, sends no clicked signal.
  void SetPressed(bool pressed);

  // Where the caption sits inside the edge: one of left, right or centred with one of
  // top, bottom or vertically centred. Captions break into lines at "\n".
  void SetCaptionAlignment(Qt::Alignment alignment);
  Qt::Alignment CaptionAlignment() const { return alignment_; }

  // A row of buttons of which at most one stays pressed: every one but keep (which may
  // be null) is released; and the number (1 for the first) of the first one pressed,
  // or -1 when none is.
  template <class Buttons>
  static void ReleaseAllBut(const Buttons& buttons, const CLatchButton* keep) {
    for (CLatchButton* button : buttons)
      if (button != keep) button->SetPressed(false);
  }
  template <class Buttons>
  static int FirstPressed(const Buttons& buttons) {
    int number = 1;
    for (const CLatchButton* button : buttons) {
      if (button->IsPressed()) return number;
      ++number;
    }
    return -1;
  }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Alignment alignment_ = Qt::AlignCenter;
};
