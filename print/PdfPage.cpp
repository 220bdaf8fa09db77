// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfPage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

// Paints one page through a PDF writer into a memory buffer and returns the bytes, or an empty
// array when the buffer, the page layout or the painter fails.
QByteArray PdfPage(const QPageLayout& layout, int resolution, const QString& title,
                   const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return QByteArray();
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Quarzel"));
    writer.setTitle(title);
    writer.setResolution(resolution);
    if (!writer.setPageLayout(layout)) return QByteArray();
    // Declared after the writer, so an early return destroys the painter first, while its device
    // still exists.
    QPainter painter;
    if (!painter.begin(&writer)) return QByteArray();
    paint(painter);
    if (!painter.end()) return QByteArray();
  }
  return bytes;
}
