// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartDevice.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointsPerInch = 72.0;

bool UsableDpi(double dpi) { return std::isfinite(dpi) && dpi >= 1.0 && dpi <= 100000.0; }

// A 72-dpi device: on it a font's point size equals its pixel size, so metrics
// come out in pixels for any pixel size, fractional ones included.
const QPaintDevice* ReferenceDevice() {
  static const QImage image = [] {
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(2835);  // 72.0 dpi after Qt's rounding
    img.setDotsPerMeterY(2835);
    return img;
  }();
  return &image;
}

}  // namespace

double CChartDevice::DevicePixelsPerUnit(const QPainter& painter) {
  const QTransform t = painter.combinedTransform();
  return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

double CChartDevice::EffectiveDpi(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  double dpi = device ? device->logicalDpiY() : kDefaultDpi;
  if (!UsableDpi(dpi)) dpi = kDefaultDpi;
  // The painter's combined transform holds the device pixel ratio as well as the
  // caller's own scaling. The ratio is no scale of the drawing: a screen of ratio 2
  // shows the same logical picture with more pixels, and its logical resolution
  // already stands for that. Only the caller's scaling changes the resolution of
  // the coordinates drawn in.
  double scale = DevicePixelsPerUnit(painter);
  const double ratio = device ? device->devicePixelRatioF() : 1.0;
  if (std::isfinite(ratio) && ratio > 0.0) scale /= ratio;
  if (std::isfinite(scale) && scale > 1e-6) dpi /= scale;
  return UsableDpi(dpi) ? dpi : kDefaultDpi;
}

double CChartDevice::PixelScale(double dpi) { return UsableDpi(dpi) ? dpi / kDefaultDpi : 1.0; }

double CChartDevice::FontPixels(const ChartFont& font, double dpi) {
  const double points = std::isfinite(font.points) && font.points > 0.0 ? std::min(font.points, 500.0) : 10.0;
  return points * (UsableDpi(dpi) ? dpi : kDefaultDpi) / kPointsPerInch;
}

QFont CChartDevice::ToQFont(const ChartFont& font, double pixels, double deviceDpi) {
  QFont f;
  // The face first; Liberation Sans is metric-compatible with Arial and always installed.
  f.setFamilies(QStringList{font.face, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setBold(font.bold);
  f.setItalic(font.italic);
  // Unhinted outlines scale linearly, so metrics taken at one resolution hold at another.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  const double dpi = UsableDpi(deviceDpi) ? deviceDpi : kDefaultDpi;
  f.setPointSizeF(std::max(0.5, pixels * kPointsPerInch / dpi));
  return f;
}

QFont CChartDevice::PaintFont(const ChartFont& font, double dpi, const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  const double deviceDpi = device ? device->logicalDpiY() : kDefaultDpi;
  return ToQFont(font, FontPixels(font, dpi), deviceDpi);
}

QFontMetricsF CChartDevice::Metrics(const ChartFont& font, double dpi) {
  return QFontMetricsF(ToQFont(font, FontPixels(font, dpi), kPointsPerInch), ReferenceDevice());
}
