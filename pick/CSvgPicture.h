// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed-size picture drawn from an SVG resource each time it paints, so it stays
// sharp at any device pixel ratio.

#include <QSvgRenderer>
#include <QWidget>

class CSvgPicture : public QWidget {
  Q_OBJECT

 public:
  CSvgPicture(const QString& resource, const QSize& size, QWidget* parent = nullptr);

  bool IsLoaded() const { return renderer_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};
