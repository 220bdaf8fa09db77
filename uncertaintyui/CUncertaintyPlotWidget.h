// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget that shows one of the uncertainty plots filling its area. It only
// forwards paint events to a drawing function, the same one a picture file or
// the clipboard would use at another size.

#include <QWidget>

#include <functional>

class CUncertaintyPlotWidget : public QWidget {
  Q_OBJECT

 public:
  using DrawFunction = std::function<void(QPainter& painter, const QRect& area)>;

  explicit CUncertaintyPlotWidget(DrawFunction draw, QWidget* parent = nullptr);

  const DrawFunction& Drawer() const { return draw_; }

  QSize sizeHint() const override { return QSize(560, 380); }
  QSize minimumSizeHint() const override { return QSize(260, 200); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawFunction draw_;
};
