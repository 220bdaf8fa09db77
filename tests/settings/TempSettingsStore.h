// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings store in a temporary directory, with raw access to the INI file
// behind it so tests can plant and inspect values as stored bytes.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <initializer_list>
#include <memory>

#include "settings/CRegistryKey.h"

class TempSettingsStore {
 public:
  // The store the accessor maps "Software\Brenvik\Quarzel 1.0" to.
  CRegistryKey Store() const { return CRegistryKey(dir_.path()); }
  QString Root() const { return dir_.path(); }
  QString FilePath(const QString& organisation, const QString& application) const {
    return dir_.path() + "/" + organisation + "/" + application + ".ini";
  }

  // The "Settings" group of the application's file, read or written directly.
  std::unique_ptr<QSettings> Raw(const QString& group = QStringLiteral("Settings")) const {
    auto raw = std::make_unique<QSettings>(FilePath("Brenvik", "Quarzel 1.0"), QSettings::IniFormat);
    if (!group.isEmpty()) raw->beginGroup(group);
    return raw;
  }
  void Plant(const QString& name, const QVariant& value) const {
    auto raw = Raw();
    raw->setValue(name, value);
    raw->sync();
  }
  QVariant Stored(const QString& name) const { return Raw()->value(name); }
  QStringList StoredNames() const { return Raw()->childKeys(); }

 private:
  QTemporaryDir dir_;
};

inline QByteArray Bytes(std::initializer_list<unsigned char> values) {
  QByteArray bytes;
  for (unsigned char b : values) bytes.append(static_cast<char>(b));
  return bytes;
}
