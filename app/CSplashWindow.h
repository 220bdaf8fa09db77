// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up picture: a frameless top-most window the size of its picture,
// centred on the screen, closed by its timer or at once by any key press or
// mouse-button press in the application, which then goes on to its target.

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class CSplashWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultDurationMs = 2500;

  // Shows the picture for `durationMs`; the window deletes itself when it closes.
  static CSplashWindow* ShowSplash(int durationMs = kDefaultDurationMs);

  explicit CSplashWindow(const QPixmap& picture, QWidget* parent = nullptr);
  ~CSplashWindow() override;

  void Start(int durationMs);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPixmap picture_;
  QBasicTimer timer_;
};
