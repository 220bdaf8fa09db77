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

class QSettings;

class CRegistryKey {
 public:
  // Why the last Open failed.
  enum class OpenError { None, NotFound, AccessDenied, FormatError };

  // The key of the application's settings (display settings, units, working directory).
  static const char kSettingsPath[];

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

  // Each write reaches the store before it returns; false when the key cannot be
  // opened for writing or the value was not stored.
  bool WriteBinary(const QString& name, const QByteArray& data);
  bool WriteUInt32(const QString& name, std::uint32_t value);
  bool WriteInt32(const QString& name, std::int32_t value);
  bool WriteDouble(const QString& name, double value);

  // Text values (the working directory is the one setting kept as text).
  QString ReadString(const QString& name, const QString& fallback = QString()) const;
  bool WriteString(const QString& name, const QString& value);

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

  QString root_;  // empty: the user's native store
  QString path_;
  // The open key, like a registry handle; copies of this accessor share it.
  std::shared_ptr<QSettings> key_;
  OpenError lastOpenError_ = OpenError::None;
};
