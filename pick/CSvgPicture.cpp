// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CSvgPicture.h"

#include <QPainter>

CSvgPicture::CSvgPicture(const QString& resource, const QSize& size, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  setFixedSize(size);
  renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

void CSvgPicture::paintEvent(QPaintEvent*) {
  // A picture that cannot be loaded leaves its place empty.
  if (!renderer_.isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  renderer_.render(&painter, QRectF(rect()));
}
