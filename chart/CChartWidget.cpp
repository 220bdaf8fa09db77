// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartWidget.h"

#include <QPainter>

CChartWidget::CChartWidget(QWidget* parent) : QWidget(parent) {
  // The chart paints every pixel of its area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// rect() follows resize() at once, while resize events of a hidden widget wait
// until it is shown: syncing on access keeps mapping queries right in between.
void CChartWidget::SyncGeometry() const { chart_.SetGeometry(rect(), logicalDpiY()); }

CChart2D& CChartWidget::Chart() {
  SyncGeometry();
  return chart_;
}

const CChart2D& CChartWidget::Chart() const {
  SyncGeometry();
  return chart_;
}

void CChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  chart_.Draw(painter, rect());
}
