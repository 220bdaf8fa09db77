// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CDesktopIntegration.h"

#include "resources/AppResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Writes a desktop entry, a MIME description and two icons from the program's resources into a
// user's data directory. Register() drives this: DesktopEntry() puts the quoted program path into
// the embedded template, WriteIfChanged() compares each result with the file on disk, and the
// outcome decides which cache tools are started. A resource that cannot be read comes back as
// empty bytes, which WriteIfChanged() refuses, so an existing file is not replaced by an empty
// one. RegisteredByInstall() only looks at the file system and changes nothing.
QByteArray ResourceBytes(const QString& name) {
  InitAppResources();
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` to `path` unless it already holds them; true when written.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return false;
  existing.close();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  // QSaveFile writes to a temporary file that commit() renames into place. After a failed write
  // commit() returns false and the old file stays whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

// Runs a cache tool without waiting and without a shell: the program is looked up
// on the path and gets its arguments as a list.
void RunTool(const QString& program, const QStringList& arguments) {
  const QString found = QStandardPaths::findExecutable(program);
  if (!found.isEmpty()) QProcess::startDetached(found, arguments);
}

}  // namespace

QString CDesktopIntegration::QuoteExec(const QString& path) {
  // freedesktop.org desktop entry rules for the Exec key: reserved characters force quoting,
  // and inside quotes " ` $ \ take a backslash; a literal % is written %%. The
  // string-level escaping of the file then doubles every backslash again.
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  QString escaped = path;
  escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
  bool needsQuotes = false;
  for (QChar c : path)
    if (reserved.contains(c)) needsQuotes = true;
  // A percent sign is not among the reserved characters, so /opt/50%/q comes back as /opt/50%%/q
  // without quotes.
  if (!needsQuotes) return escaped;
  QString quoted;
  for (QChar c : escaped) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  // Has to come after the loop, so that the backslashes added there are doubled too: /opt/a $b
  // becomes "/opt/a \\$b", and one backslash in the path ends up as four.
  quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CDesktopIntegration::DesktopEntry(const QString& executablePath) {
  QByteArray entry = ResourceBytes(QStringLiteral(":/desktop/quarzel.desktop"));
  // The %f is added after quoting; inside QuoteExec() its percent sign would be doubled and no
  // longer stand for the file to open.
  const QByteArray exec = "Exec=" + QuoteExec(executablePath).toUtf8() + " %f";
  // Matches the template's line literally, so the two must change together; without a match the
  // entry keeps the template's command.
  entry.replace("Exec=quarzel %f", exec);
  return entry;
}

QByteArray CDesktopIntegration::MimeInfo() { return ResourceBytes(QStringLiteral(":/desktop/quarzel-mime.xml")); }

bool CDesktopIntegration::Register(const QString& executablePath, const QString& dataHome, bool runTools) {
  const QString home =
      dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
  if (home.isEmpty() || executablePath.isEmpty()) return false;
  const QDir root(home);
  // Icon themes name a MIME type's icon with a hyphen for the slash, here
  // application-vnd.quarzel.document.
  const QString mimeIcon = QString::fromLatin1(kMimeType).replace(QLatin1Char('/'), QLatin1Char('-'));

  const bool desktopChanged = WriteIfChanged(
      root.filePath(QStringLiteral("applications/") + QLatin1String(kDesktopFileName)), DesktopEntry(executablePath));
  const bool mimeChanged = WriteIfChanged(root.filePath(QStringLiteral("mime/packages/quarzel.xml")), MimeInfo());
  bool iconsChanged = WriteIfChanged(root.filePath(QStringLiteral("icons/hicolor/scalable/apps/quarzel.svg")),
                                     ResourceBytes(QStringLiteral(":/icons/quarzel.svg")));
  // Unlike ||, the |= runs the second write even when the first icon has changed.
  iconsChanged |=
      WriteIfChanged(root.filePath(QStringLiteral("icons/hicolor/scalable/mimetypes/") + mimeIcon + ".svg"),
                     ResourceBytes(QStringLiteral(":/icons/document.svg")));

  if (runTools) {
    if (mimeChanged) RunTool(QStringLiteral("update-mime-database"), {root.filePath(QStringLiteral("mime"))});
    if (desktopChanged)
      RunTool(QStringLiteral("update-desktop-database"), {root.filePath(QStringLiteral("applications"))});
  }
  return desktopChanged || mimeChanged || iconsChanged;
}

bool CDesktopIntegration::RegisteredByInstall(const QString& executablePath, const QStringList& dataDirs) {
  if (executablePath.isEmpty()) return false;
  // For /usr/bin/quarzel this is /usr/share. The directories below go through the same
  // cleanPath(), so a trailing slash does not spoil the comparison; symbolic links are not
  // resolved.
  const QString share = QDir::cleanPath(QFileInfo(executablePath).absolutePath() + QStringLiteral("/../share"));
  if (!QFileInfo(QDir(share).filePath(QStringLiteral("applications/") + QLatin1String(kDesktopFileName))).isFile())
    return false;
  const QStringList dirs =
      dataDirs.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation) : dataDirs;
  for (const QString& dir : dirs)
    if (QDir::cleanPath(dir) == share) return true;
  return false;
}
