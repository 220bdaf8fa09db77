// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/CCompareCanvas.h"

#include <QPainter>

#include "compare/CCompareScene.h"

CCompareCanvas::CCompareCanvas(CCompareScene* scene, QWidget* parent) : QWidget(parent), scene_(scene) {
  // Qt then skips erasing the background. Draw fills the whole laid-out size with white instead,
  // which covers the widget because resizeEvent lays the scene out again at each new size.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
  scene_->Layout(size(), logicalDpiY());
}

QSize CCompareCanvas::sizeHint() const { return QSize(1000, 640); }

void CCompareCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  scene_->Draw(painter);
}

void CCompareCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scene_->Layout(size(), logicalDpiY());
}
