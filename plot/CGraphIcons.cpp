// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CGraphIcons.h"

#include "resources/AppResources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Draws each SVG into a 48 × 48 image and a 96 × 96 one covering the same 48 units, because the
// painter works in units once the device pixel ratio is set. The constructor loads two artworks,
// derives the grey pair by text replacement and renders all four; artwork that is missing or
// invalid leaves a transparent image, not a null one.
QImage Render(const QByteArray& svg, int ratio = 1) {
  QImage image(CGraphIcons::kSize * ratio, CGraphIcons::kSize * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  if (renderer.isValid()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(0, 0, CGraphIcons::kSize, CGraphIcons::kSize));
  }
  return image;
}

QByteArray Load(const char* path) {
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grey copy: every pure blue in the artwork becomes black, so the copy is the
// same picture with black strokes (and anti-aliased edges stay smooth).
QByteArray BlueToBlack(QByteArray svg) { return svg.replace("#0000ff", "#000000").replace("#0000FF", "#000000"); }

}  // namespace

const CGraphIcons& CGraphIcons::Instance() {
  static const CGraphIcons icons;
  return icons;
}

CGraphIcons::CGraphIcons() {
  InitAppResources();
  const QByteArray principal = Load(":/plot/icons/graph-principal.svg");
  const QByteArray shear = Load(":/plot/icons/graph-shear.svg");
  // The order must follow Index, whose values Icon uses directly as subscripts.
  const QByteArray artwork[kCount] = {principal, shear, BlueToBlack(principal), BlueToBlack(shear)};
  for (int i = 0; i < kCount; ++i) {
    icons_[i] = Render(artwork[i]);
    sharp_[i] = Render(artwork[i], 2);
  }
}

const QImage& CGraphIcons::Icon(int index, double pixelsPerUnit) const {
  static const QImage none;
  if (index < 0 || index >= kCount) return none;
  // Any ratio above 1 takes the 96-pixel copy, 1.25 as well as 2.
  return pixelsPerUnit > 1.0 ? sharp_[index] : icons_[index];
}
