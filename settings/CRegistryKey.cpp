// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CRegistryKey.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

#include <cstring>

const char CRegistryKey::kSettingsPath[] = "Software\\Brenvik\\Quarzel 1.0\\Settings";
const char CRegistryKey::kAppKeyPath[] = "Software\\Brenvik\\Quarzel 1.0";

CRegistryKey::CRegistryKey() = default;

CRegistryKey::CRegistryKey(const QString& rootDirectory) : root_(rootDirectory) {}

// Accepts either slash and ignores empty parts. "Software\Org\App\Settings\Recent" gives
// organisation "Org", application "App" and group "Settings/Recent"; parts the path lacks stay
// empty.
CRegistryKey::Location CRegistryKey::Split(const QString& path) {
  QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // Every per-user key lives under "Software"; the store itself stands for that level.
  if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  Location where;
  if (!parts.isEmpty()) where.organisation = parts.takeFirst();
  if (!parts.isEmpty()) where.application = parts.takeFirst();
  where.group = parts.join(QLatin1Char('/'));
  return where;
}

std::unique_ptr<QSettings> CRegistryKey::OpenStore(const Location& where) const {
  if (where.organisation.isEmpty()) return nullptr;
  std::unique_ptr<QSettings> store;
  if (root_.isEmpty()) {
    store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, where.organisation,
                                        where.application);
  } else {
    // Organisation "Org" alone maps to root/Org.ini, and with application "App" to
    // root/Org/App.ini.
    const QString file = where.application.isEmpty()
                             ? root_ + QLatin1Char('/') + where.organisation + QLatin1String(".ini")
                             : root_ + QLatin1Char('/') + where.organisation + QLatin1Char('/') +
                                   where.application + QLatin1String(".ini");
    store = std::make_unique<QSettings>(file, QSettings::IniFormat);
  }
  // A key holds only its own values: no organisation-wide or system-wide look-ups.
  store->setFallbacksEnabled(false);
  // From here on value names are relative to the group, so callers pass bare names.
  if (!where.group.isEmpty()) store->beginGroup(where.group);
  return store;
}

// Gives up only this object's share: a store in the held_ list lives on there with its pending
// values.
void CRegistryKey::Forget() {
  path_.clear();
  key_.reset();
}

bool CRegistryKey::Open(const QString& path, bool create) {
  // The old key goes first, so a failed Open leaves this object closed rather than on its former
  // key.
  Forget();
  const Location where = Split(path);
  lastOpenError_ = OpenError::None;
  // Succeeds without a store: reads then give their fallbacks and writes return false.
  if (where.organisation.isEmpty()) return true;
  // During a hold the same location gets the store already waiting, instead of a second one for
  // the same key.
  std::shared_ptr<QSettings> store = HeldStore(where);
  if (!store) store = OpenStore(where);
  if (store->status() == QSettings::FormatError) {
    lastOpenError_ = OpenError::FormatError;
    return false;
  }
  // Creating stores nothing by itself. Until a first value is written, opening the same empty key
  // without create still ends in NotFound.
  if (create) {
    if (!store->isWritable() || store->status() == QSettings::AccessError) {
      lastOpenError_ = OpenError::AccessDenied;
      return false;
    }
  } else if (store->childKeys().isEmpty() && store->childGroups().isEmpty()) {
    // A key without values or sub-keys leaves no trace in the store: it does not exist.
    lastOpenError_ = OpenError::NotFound;
    return false;
  }
  path_ = path;
  key_ = std::move(store);
  if (held_->depth > 0) Hold(where);
  return true;
}

std::shared_ptr<QSettings> CRegistryKey::HeldStore(const Location& where) const {
  if (held_->depth == 0) return nullptr;
  // All four parts must match exactly, letter case included.
  for (const HeldKey& held : held_->keys)
    if (held.root == root_ && held.where.organisation == where.organisation &&
        held.where.application == where.application && held.where.group == where.group)
      return held.store;
  return nullptr;
}

void CRegistryKey::Hold(const Location& where) {
  // Compares the store itself, so repeated writes to one key add a single entry.
  for (const HeldKey& held : held_->keys)
    if (held.store == key_) return;
  held_->keys.push_back(HeldKey{root_, where, key_});
}

QByteArray CRegistryKey::ReadBinary(const QString& name, int size, const QByteArray& fallback) const {
  if (!key_) return fallback;
  const QVariant value = key_->value(name);
  if (!value.isValid()) return fallback;
  // The stored form does not matter, only the size of its bytes.
  const QByteArray bytes = value.toByteArray();
  // A value of another length counts as absent: 4 stored bytes read with size 8 give the fallback.
  return bytes.size() == size ? bytes : fallback;
}

std::uint32_t CRegistryKey::ReadUInt32(const QString& name, std::uint32_t fallback) const {
  const QByteArray bytes = ReadBinary(name, 4);
  if (bytes.size() != 4) return fallback;
  // The lowest byte comes first on every platform: bytes 01 02 00 00 read as 513.
  return qFromLittleEndian<quint32>(bytes.constData());
}

std::int32_t CRegistryKey::ReadInt32(const QString& name, std::int32_t fallback) const {
  // The sign survives the trip through unsigned: -1 is stored as FF FF FF FF and comes back as -1.
  return static_cast<std::int32_t>(ReadUInt32(name, static_cast<std::uint32_t>(fallback)));
}

double CRegistryKey::ReadDouble(const QString& name, double fallback) const {
  const QByteArray bytes = ReadBinary(name, 8);
  if (bytes.size() != 8) return fallback;
  const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
  double value;
  // Copies the bit pattern, so the value returns exactly as written, infinities and NaN included.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Callers must have checked key_, which is used here without a test. During a hold, true means
// only that no error has shown yet; the result of writing comes from Commit.
bool CRegistryKey::Written() {
  if (held_->depth > 0) {
    // A key opened before the hold began waits with the others.
    Hold(Split(path_));
    return key_->status() == QSettings::NoError;
  }
  // Written through at once, as a registry would, so a failure is seen here.
  key_->sync();
  return key_->status() == QSettings::NoError;
}

// Holds nest: after two calls, the first Commit only lowers the depth and the second one writes.
void CRegistryKey::HoldWrites() { ++held_->depth; }

bool CRegistryKey::Commit() {
  // An inner Commit, or one without a hold, returns true without writing anything.
  if (held_->depth == 0 || --held_->depth > 0) return true;
  // Keys of one store share its pending values: the first sync writes them all and
  // the others find nothing left to write.
  bool ok = true;
  for (const HeldKey& held : held_->keys) {
    held.store->sync();
    // One failure makes the result false for good, yet the loop goes on to sync the remaining
    // stores.
    ok = held.store->status() == QSettings::NoError && ok;
  }
  // Releases the list's shares; a store that no open key still uses is closed here.
  held_->keys.clear();
  return ok;
}

bool CRegistryKey::WriteBinary(const QString& name, const QByteArray& data) {
  // Without an open key, or with a read-only store, nothing is changed.
  if (!key_ || !key_->isWritable()) return false;
  key_->setValue(name, data);
  return Written();
}

bool CRegistryKey::WriteUInt32(const QString& name, std::uint32_t value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<quint32>(value, bytes.data());
  return WriteBinary(name, bytes);
}

bool CRegistryKey::WriteInt32(const QString& name, std::int32_t value) {
  return WriteUInt32(name, static_cast<std::uint32_t>(value));
}

bool CRegistryKey::WriteDouble(const QString& name, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  QByteArray bytes(8, '\0');
  qToLittleEndian<quint64>(bits, bytes.data());
  return WriteBinary(name, bytes);
}

QString CRegistryKey::ReadString(const QString& name, const QString& fallback) const {
  if (!key_) return fallback;
  const QVariant value = key_->value(name);
  // Only a missing value gives the fallback; a stored empty text comes back empty.
  return value.isValid() ? value.toString() : fallback;
}

bool CRegistryKey::WriteString(const QString& name, const QString& value) {
  if (!key_ || !key_->isWritable()) return false;
  key_->setValue(name, value);
  return Written();
}

// Opens a separate store at the same location, owned by the caller and outside the hold list. Null
// when no key with a path is open.
std::unique_ptr<QSettings> CRegistryKey::OpenSettings() const {
  if (path_.isEmpty()) return nullptr;
  return OpenStore(Split(path_));
}
