// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CGsiPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "pick/CFlyschGsiPicture.h"
#include "pick/CGeneralGsiPicture.h"
#include "pick/GsiChart.h"

QSize CGsiPicture::Size(int chart) {
  const GsiChart& record = GsiChartAt(chart);
  return QSize(record.width, record.height);
}

void CGsiPicture::Draw(QPainter& painter, int chart) {
  const GsiChart& record = GsiChartAt(chart);
  if (chart == kFlyschChart)
    CFlyschGsiPicture::Draw(painter, record);
  else
    CGeneralGsiPicture::Draw(painter, record);
}

QImage CGsiPicture::Render(int chart, qreal devicePixelRatio) {
  // Ratios outside a sane range (or not a number) draw at 1, never an enormous image.
  const qreal ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 8.0) : 1.0;
  const QSize size = Size(chart);
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // 96 dots per inch, so any point-sized text would come out at the usual size.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  Draw(painter, chart);
  return image;
}
