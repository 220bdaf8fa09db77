// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CUncertaintyPlotWidget.h"

#include <QPainter>

CUncertaintyPlotWidget::CUncertaintyPlotWidget(DrawFunction draw, QWidget* parent)
    : QWidget(parent), draw_(std::move(draw)) {
  // Every plot paints every pixel of its area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CUncertaintyPlotWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (draw_) draw_(painter, rect());
}
