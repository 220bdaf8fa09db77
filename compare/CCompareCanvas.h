// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows a comparison scene: it lays the scene out at its own
// size and logical resolution and paints it. Nothing else.

#include <QWidget>

class CCompareScene;

class CCompareCanvas : public QWidget {
  Q_OBJECT

 public:
  // scene must outlive the canvas.
  explicit CCompareCanvas(CCompareScene* scene, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CCompareScene* scene_;
};
