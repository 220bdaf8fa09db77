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

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Alignment alignment_ = Qt::AlignCenter;
};
