// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportui/LogoImage.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QObject>

#include <string>

#include "document/CInputFile.h"
#include "settings/ReportSettingsRecord.h"

namespace {

QString tr(const char* text) { return QObject::tr(text); }

QString Shown(const QString& name) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(name)); }

}  // namespace

bool CheckLogoBytes(const QByteArray& bytes, const QString& name, QString& error) {
  if (bytes.size() > ReportSettingsRecord::kMaxLogoBytes) {
    error = tr("%1 is too large for a logo: at most %2 KB.")
                .arg(Shown(name))
                .arg(ReportSettingsRecord::kMaxLogoBytes / 1024);
    return false;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.canRead() ? reader.size() : QSize();
  if (!reader.canRead() || !size.isValid()) {
    error = tr("%1 is not an image Quarzel can read (PNG, JPEG, BMP, GIF or SVG).").arg(Shown(name));
    return false;
  }
  // The size in the header, before any pixel is decoded.
  if (size.width() > kMaxLogoSide || size.height() > kMaxLogoSide) {
    error = tr("%1 is too large for a logo: %2 by %3 pixels; at most %4 by %4.")
                .arg(Shown(name))
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxLogoSide);
    return false;
  }
  if (reader.read().isNull()) {
    error = tr("%1 is not an image Quarzel can read (PNG, JPEG, BMP, GIF or SVG).").arg(Shown(name));
    return false;
  }
  return true;
}

bool ReadLogoFile(const QString& path, QByteArray& bytes, QString& error) {
  CInputFile file;
  std::string reason;
  if (!file.Open(QFile::encodeName(path).toStdString(), reason)) {
    error = tr("Cannot read %1.\n%2").arg(Shown(path), QString::fromStdString(reason));
    return false;
  }
  // One byte over the limit is enough to refuse the file.
  QByteArray read(ReportSettingsRecord::kMaxLogoBytes + 1, '\0');
  file.Stream().read(read.data(), read.size());
  read.resize(static_cast<int>(file.Stream().gcount()));
  if (!file.ReadSucceeded(reason)) {
    error = tr("Cannot read %1.\n%2").arg(Shown(path), QString::fromStdString(reason));
    return false;
  }
  if (!CheckLogoBytes(read, path, error)) return false;
  bytes = read;
  return true;
}

QImage LogoPicture(const QByteArray& bytes) {
  QString error;
  if (bytes.isEmpty() || !CheckLogoBytes(bytes, QString(), error)) return QImage();
  return QImage::fromData(bytes);
}
