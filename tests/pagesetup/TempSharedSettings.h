// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's shared settings in a temporary folder, with raw access to the INI
// file behind them so that tests can plant and inspect stored bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

#include "settings/CRegistryKey.h"
#include "pagesetup/CAutoFormatStore.h"

class TempSharedSettings {
 public:
  CAutoFormatStore Store() const { return CAutoFormatStore(CRegistryKey(dir_.path())); }
  QString FilePath() const { return dir_.path() + "/Brenvik/SharedSettings.ini"; }

  // The "MarginsAutoFormats" group, read or written directly.
  std::unique_ptr<QSettings> Raw() const {
    auto raw = std::make_unique<QSettings>(FilePath(), QSettings::IniFormat);
    raw->beginGroup(QStringLiteral("MarginsAutoFormats"));
    return raw;
  }
  void Plant(const QString& key, const QVariant& value) const {
    auto raw = Raw();
    raw->setValue(key, value);
    raw->sync();
  }
  QVariant Stored(const QString& key) const { return Raw()->value(key); }

  // A folder where the settings file should be: nothing can be written, even by root.
  void MakeUnwritable() const {
    QFile::remove(FilePath());
    QDir().mkpath(FilePath());
  }

 private:
  QTemporaryDir dir_;
};
