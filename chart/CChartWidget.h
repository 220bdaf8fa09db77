// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget that shows one CChart2D filling its client area, for dialogs that want
// a chart as a child control (the lab data fit chart). The plot view does not use
// it: it draws its charts itself.
#include "chart/CChart2D.h"

#include <QWidget>

class CChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CChartWidget(QWidget* parent = nullptr);

  // The chart, laid out for the widget's current size (also before the first paint).
  CChart2D& Chart();
  const CChart2D& Chart() const;

  QSize sizeHint() const override { return QSize(320, 320); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SyncGeometry() const;

  // Mutable: reading the chart first brings its area up to the widget's size.
  mutable CChart2D chart_;
};
