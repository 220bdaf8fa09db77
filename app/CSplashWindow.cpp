// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CSplashWindow.h"

#include "resources/AppResources.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimerEvent>

namespace {

QPixmap SplashPicture(qreal devicePixelRatio) {
  InitAppResources();
  QSvgRenderer renderer(QStringLiteral(":/icons/splash.svg"));
  const QSize size = renderer.defaultSize();
  QPixmap picture(size * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return picture;
}

}  // namespace

CSplashWindow* CSplashWindow::ShowSplash(int durationMs) {
  QScreen* screen = QGuiApplication::primaryScreen();
  auto* splash = new CSplashWindow(SplashPicture(screen ? screen->devicePixelRatio() : 1.0));
  if (screen) {
    QRect frame(QPoint(0, 0), splash->size());
    frame.moveCenter(screen->availableGeometry().center());
    splash->move(frame.topLeft());
  }
  splash->Start(durationMs);
  splash->show();
  return splash;
}

CSplashWindow::CSplashWindow(const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), picture_(picture) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(picture_.deviceIndependentSize().toSize());
  // Any key or click in the application dismisses it, as the start-up picture of the
  // platform does, and still reaches the widget it was meant for.
  qApp->installEventFilter(this);
}

CSplashWindow::~CSplashWindow() { qApp->removeEventFilter(this); }

void CSplashWindow::Start(int durationMs) { timer_.start(durationMs, this); }

void CSplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void CSplashWindow::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timer_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  timer_.stop();
  close();
}

bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The splash closes and the event goes on to its target: the first click on a
      // spin arrow during the splash still steps the value.
      if (isVisible() && watched->isWidgetType()) {
        timer_.stop();
        close();
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}
