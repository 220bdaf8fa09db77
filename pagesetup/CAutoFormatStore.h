// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's margin auto-formats, kept in the maker's shared settings: one key
// per format under "MarginsAutoFormats", holding "portrait" (4 bytes) and "top",
// "bottom", "left" and "right" (8-byte IEEE doubles, inches). A value of any other
// size counts as missing.
//
// A name is its key as it stands when it can be one. A name that cannot (a slash
// or backslash would open sub-keys, leading or trailing blanks and control
// characters do not survive every store) is kept as "%%" followed by its UTF-8
// bytes percent-encoded, and listed as typed; a plain name starting with "%%" is
// encoded too, so every name has exactly one key.

#include <QList>
#include <QString>

#include <optional>

#include "settings/CRegistryKey.h"
#include "pagesetup/AutoFormats.h"
#include "pagesetup/PageLayout.h"

class CAutoFormatStore {
 public:
  static const char kAutoFormatsPath[];

  struct Entry {
    QString name;  // as listed
    QString key;   // as stored
  };

  // `store` selects the settings store (the user's own, or a folder of INI files
  // for tests); it need not be open.
  explicit CAutoFormatStore(const CRegistryKey& store = CRegistryKey());

  // The formats in the order the store enumerates them.
  QList<Entry> List() const;
  // The values of the format stored under `key`; nothing when the key cannot be opened.
  std::optional<UserAutoFormat> Read(const QString& key) const;
  // Writes the orientation and margins of `layout` under `name`, replacing a format
  // of the same name (compared without regard to case, as the names of registry
  // keys are). The key written, or nothing when the store refused a value.
  std::optional<QString> Save(const QString& name, const PageLayout& layout) const;

  enum class DeleteResult { Deleted, CannotOpen, Failed };
  DeleteResult Delete(const QString& key) const;

  static QString KeyForName(const QString& name);
  static QString NameForKey(const QString& key);

 private:
  QString FormatPath(const QString& key) const;

  CRegistryKey store_;
};
