// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print tests read back from a PDF: its page count and page size.
#include <QByteArray>
#include <QRegularExpression>
#include <QSize>
#include <QString>

// The first page's width and height in whole points, from its media box.
inline QSize PdfMediaBox(const QByteArray& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
  return m.hasMatch() ? QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())) : QSize();
}

inline int PdfPageCount(const QByteArray& pdf) {
  return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}
