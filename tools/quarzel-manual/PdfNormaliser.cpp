// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/PdfNormaliser.h"

// Overwrites the first creation date found in the PDF's bytes, and returns them unchanged when
// there is none or its length fits neither form.
QByteArray NormalisePdf(const QByteArray& pdf, const QDateTime& stamp) {
  static const QByteArray key("/CreationDate (");
  QByteArray out = pdf;
  const qsizetype start = out.indexOf(key);
  if (start < 0) return out;
  const qsizetype from = start + key.size();
  const qsizetype end = out.indexOf(')', from);
  if (end < 0) return out;
  const qsizetype length = end - from;
  // "D:YYYYMMDDHHmmSSZ" or with an offset "D:YYYYMMDDHHmmSS+HH'mm'": the same form, in UTC.
  QByteArray date = "D:" + stamp.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
  // "D:" and 14 digits make 16 bytes, so a 17-byte date ends in Z and a 23-byte one in the offset.
  date += length == date.size() + 1 ? QByteArray("Z") : QByteArray("+00'00'");
  if (date.size() == length) out.replace(from, length, date);
  return out;
}
