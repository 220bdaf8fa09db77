#include "plot/CGraphIcons.h"

#include "plot/PlotResources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage Render(QByteArray svg) {
  QImage image(CGraphIcons::kSize, CGraphIcons::kSize, QImage::Format_ARGB32_Premultiplied);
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
  InitPlotResources();
  const QByteArray principal = Load(":/plot/icons/graph-principal.svg");
  const QByteArray shear = Load(":/plot/icons/graph-shear.svg");
  m_icons[kPrincipal] = Render(principal);
  m_icons[kShear] = Render(shear);
  m_icons[kPrincipalGray] = Render(BlueToBlack(principal));
  m_icons[kShearGray] = Render(BlueToBlack(shear));
}

const QImage& CGraphIcons::Icon(int index) const {
  static const QImage none;
  return index >= 0 && index < kCount ? m_icons[index] : none;
}
