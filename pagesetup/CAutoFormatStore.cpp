// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/CAutoFormatStore.h"

#include <QByteArray>
#include <QSettings>
#include <QStringList>

#include <memory>

// Keeps named margin sets as sub-keys of one settings path and translates between the names users
// see and the keys that hold them. List yields name and key pairs; Read and Delete take the key,
// while Save takes a name and returns the key it used. Each operation opens its own key object
// copied from the store, so no order of calls is needed.
const char CAutoFormatStore::kAutoFormatsPath[] = "Software\\Brenvik\\SharedSettings\\MarginsAutoFormats";

namespace {

const QLatin1String kEncodedPrefix("%%");

bool CanBeKey(const QString& name) {
  if (name.isEmpty() || name.startsWith(kEncodedPrefix)) return false;
  // The empty name has already returned above; front and back need at least one character.
  if (name.front().isSpace() || name.back().isSpace()) return false;
  for (const QChar ch : name) {
    if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control) return false;
  }
  return true;
}

std::optional<double> ReadMargin(const CRegistryKey& key, const char* name) {
  const QString value = QString::fromLatin1(name);
  // The size is tested first because ReadDouble's fallback of 0 would look the same as a stored
  // margin of 0.
  if (key.ReadBinary(value, 8).size() != 8) return std::nullopt;
  return key.ReadDouble(value, 0);
}

}  // namespace

CAutoFormatStore::CAutoFormatStore(const CRegistryKey& store) : store_(store) {}

QString CAutoFormatStore::KeyForName(const QString& name) {
  // Text that is not valid UTF-16 becomes what its UTF-8 form says, so the name
  // listed later is the name saved.
  const QString text = QString::fromUtf8(name.toUtf8());
  if (CanBeKey(text)) return text;
  // "Wide " with its trailing blank becomes "%%Wide%20", and "a/b" becomes "%%a%2Fb".
  return kEncodedPrefix + QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

// Undoes KeyForName and checks by encoding again: "%%a%2Fb" lists as "a/b", but "%%Wide" decodes
// to "Wide", whose key is plain "Wide", so it lists unchanged.
QString CAutoFormatStore::NameForKey(const QString& key) {
  if (!key.startsWith(kEncodedPrefix)) return key;
  const QByteArray encoded = key.mid(kEncodedPrefix.size()).toLatin1();
  const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
  // A key that we would not have written this way (another program's) is listed as it is.
  return KeyForName(name) == key ? name : key;
}

QString CAutoFormatStore::FormatPath(const QString& key) const {
  return QString::fromLatin1(kAutoFormatsPath) + QLatin1Char('\\') + key;
}

QList<CAutoFormatStore::Entry> CAutoFormatStore::List() const {
  QList<Entry> entries;
  CRegistryKey formats(store_);
  if (!formats.Open(QString::fromLatin1(kAutoFormatsPath), false)) return entries;
  const std::unique_ptr<QSettings> settings = formats.OpenSettings();
  if (!settings) return entries;
  for (const QString& key : settings->childGroups()) entries.append({NameForKey(key), key});
  return entries;
}

std::optional<UserAutoFormat> CAutoFormatStore::Read(const QString& key) const {
  if (key.isEmpty()) return std::nullopt;
  CRegistryKey format(store_);
  if (!format.Open(FormatPath(key), false)) return std::nullopt;
  UserAutoFormat values;
  if (format.ReadBinary(QStringLiteral("portrait"), 4).size() == 4)
    values.portrait = format.ReadInt32(QStringLiteral("portrait"), 1);
  values.top = ReadMargin(format, "top");
  values.bottom = ReadMargin(format, "bottom");
  values.left = ReadMargin(format, "left");
  values.right = ReadMargin(format, "right");
  return values;
}

std::optional<QString> CAutoFormatStore::Save(const QString& name, const PageLayout& layout) const {
  QString key = KeyForName(name);
  const QString listed = NameForKey(key);
  // Names are compared, not keys, because encoding hides case: "é/" and "É/" give %C3%A9 and
  // %C3%89, which differ even without regard to case. On a match the existing key is reused, so
  // its old spelling stays in the list.
  for (const Entry& entry : List()) {
    if (entry.name.compare(listed, Qt::CaseInsensitive) == 0) {
      key = entry.key;
      break;
    }
  }
  CRegistryKey format(store_);
  if (!format.Open(FormatPath(key), true)) return std::nullopt;
  const bool written = format.WriteInt32(QStringLiteral("portrait"), layout.portrait) &&
                       format.WriteDouble(QStringLiteral("top"), layout.top) &&
                       format.WriteDouble(QStringLiteral("bottom"), layout.bottom) &&
                       format.WriteDouble(QStringLiteral("left"), layout.left) &&
                       format.WriteDouble(QStringLiteral("right"), layout.right);
  if (!written) return std::nullopt;
  return key;
}

CAutoFormatStore::DeleteResult CAutoFormatStore::Delete(const QString& key) const {
  CRegistryKey formats(store_);
  // An empty key must stop here: QSettings::remove with an empty string clears the whole current
  // group, which would be every saved format.
  if (key.isEmpty() || !formats.Open(QString::fromLatin1(kAutoFormatsPath), true)) return DeleteResult::CannotOpen;
  const std::unique_ptr<QSettings> settings = formats.OpenSettings();
  if (!settings) return DeleteResult::CannotOpen;
  settings->remove(key);
  // QSettings may delay its writes, so the removal is forced out before the status is read. A key
  // that was already absent also counts as Deleted.
  settings->sync();
  if (settings->status() != QSettings::NoError || settings->childGroups().contains(key)) return DeleteResult::Failed;
  return DeleteResult::Deleted;
}
