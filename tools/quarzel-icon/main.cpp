// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-icon: draws an SVG icon as a square PNG at build time, for the icon
// themes' fixed sizes (a desktop without an SVG loader, or a menu that asks
// for 48 pixels, takes these).
//
//   quarzel-icon INPUT.svg SIZE OUTPUT.png
//
// Runs on Qt's offscreen platform unless another is chosen; exit status 0
// done, 1 a file could not be read or written, 2 a usage error.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/CSafeFileWriter.h"

namespace {

int Fail(int status, const QString& message) {
  std::fprintf(stderr, "quarzel-icon: %s\n", qPrintable(message));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  bool numeric = false;
  const int size = arguments.size() == 4 ? arguments[2].toInt(&numeric) : 0;
  if (!numeric || size < 1 || size > 1024)
    return Fail(2, QStringLiteral("usage: quarzel-icon INPUT.svg SIZE OUTPUT.png (SIZE 1 to 1024)"));

  QSvgRenderer svg(arguments[1]);
  if (!svg.isValid()) return Fail(1, QStringLiteral("cannot read the SVG %1").arg(arguments[1]));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
  }

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return Fail(1, QStringLiteral("cannot encode %1 as PNG").arg(arguments[3]));
  std::string reason;
  if (!WriteFileAtomically(arguments[3].toStdString(), png.toStdString(), reason))
    return Fail(1, QStringLiteral("cannot write %1: %2").arg(arguments[3], QString::fromStdString(reason)));
  return 0;
}
