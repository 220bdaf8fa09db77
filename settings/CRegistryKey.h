// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small accessor for per-user settings stored as raw binary values of a fixed
// size, in the manner of a registry key. Paths are written registry style,
// "Software\Organisation\Application\Group\...": the organisation and the
// application select the QSettings store, the rest is the group inside it.
// Reads never look at how a value was stored, only at its size: a missing
// value, or one of another size, yields the caller's default.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QSettings;

class CRegistryKey {
 public:
  // Why the last Open failed.
  enum class OpenError { None, NotFound, AccessDenied, FormatError };

  // The key of the application's settings (display settings, units, working directory).
  static const char kSettingsPath[];
  // The application's own key: the window state and the recent-file list.
  static const char kAppKeyPath[];

  // The current user's store (QSettings' native user scope).
  CRegistryKey();
  // A store of INI files under rootDirectory ("<root>/<organisation>/<application>.ini"),
  // so that tests and portable installs never touch the user's settings.
  explicit CRegistryKey(const QString& rootDirectory);

  // With create, the key is made if missing; without, it must exist (hold a value or a
  // sub-key). Remembers the path, or forgets it when the open fails; an empty path is
  // accepted and forgets the path.
  bool Open(const QString& path, bool create);
  const QString& Path() const { return path_; }
  OpenError LastOpenError() const { return lastOpenError_; }

  // Raw value of exactly `size` bytes, or `fallback`.
  QByteArray ReadBinary(const QString& name, int size, const QByteArray& fallback = QByteArray()) const;
  // Four bytes, little-endian.
  std::uint32_t ReadUInt32(const QString& name, std::uint32_t fallback) const;
  std::int32_t ReadInt32(const QString& name, std::int32_t fallback) const;
  // Eight bytes, an IEEE double, little-endian.
  double ReadDouble(const QString& name, double fallback) const;

  // Each write reaches the store before it returns, unless writes are held (below);
  // false when the key cannot be opened for writing or the value was not stored.
  bool WriteBinary(const QString& name, const QByteArray& data);
  bool WriteUInt32(const QString& name, std::uint32_t value);
  bool WriteInt32(const QString& name, std::int32_t value);
  bool WriteDouble(const QString& name, double value);

  // Text values (the working directory is the one setting kept as text).
  QString ReadString(const QString& name, const QString& fallback = QString()) const;
  bool WriteString(const QString& name, const QString& value);

  // Every write of the store rewrites all of it, so values written together wait
  // and go in one write. Holding applies to this accessor and to every copy of it
  // (made before or after), whichever key they open; holds nest, and the last
  // Commit writes what waited. Commit is false when that write failed.
  // While held, a key opened again is the one already open. Opening a key not yet
  // open reads the store, which writes out the values waiting in the others: open
  // every key first, then write.
  void HoldWrites();
  bool Commit();

  // The store behind the remembered key, positioned at its group, for values the
  // platform keeps in its own form (recent files, window state); nullptr without a path.
  std::unique_ptr<QSettings> OpenSettings() const;

 private:
  struct Location {
    QString organisation;
    QString application;
    QString group;
  };
  static Location Split(const QString& path);
  std::unique_ptr<QSettings> OpenStore(const Location& where) const;
  void Forget();
  // Syncs the open key at once, or leaves it to the last Commit.
  bool Written();
  // While held: the key already open at `where`, or null.
  std::shared_ptr<QSettings> HeldStore(const Location& where) const;
  // Keeps the open key (at `where`) open until the last Commit.
  void Hold(const Location& where);

  struct HeldKey {
    QString root;
    Location where;
    std::shared_ptr<QSettings> store;
  };
  // Shared by an accessor and its copies: the depth of holding and the keys opened
  // or written while held (kept open, so their values wait in them).
  struct Held {
    int depth = 0;
    std::vector<HeldKey> keys;
  };

  QString root_;  // empty: the user's native store
  QString path_;
  // The open key, like a registry handle; copies of this accessor share it.
  std::shared_ptr<QSettings> key_;
  std::shared_ptr<Held> held_ = std::make_shared<Held>();
  OpenError lastOpenError_ = OpenError::None;
};
