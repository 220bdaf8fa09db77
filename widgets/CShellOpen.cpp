#include "widgets/CShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

#include "widgets/CUserMessages.h"

namespace {
CShellOpen::Handler& CurrentHandler() {
  static CShellOpen::Handler handler;
  return handler;
}

CShellOpen::ProgramQuery& CurrentQuery() {
  static CShellOpen::ProgramQuery query;
  return query;
}

// xdg-mime reads a few small files; one that takes longer is not waited for.
constexpr int kQueryMilliseconds = 5000;

bool DesktopNamesProgramFor(const QString& mimeType) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  // In a sandbox the portal chooses the program, and says nothing beforehand.
  if (QFile::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP")) return true;
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.setStandardInputFile(QProcess::nullDevice());
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!query.waitForFinished(kQueryMilliseconds)) {
    query.kill();
    query.waitForFinished();
    return true;
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return true;
  // The program's desktop file, or nothing when no program takes the type.
  return !query.readAllStandardOutput().trimmed().isEmpty();
#else
  Q_UNUSED(mimeType);
  return true;
#endif
}
}  // namespace

QString CShellOpen::TypeOf(const QUrl& url) {
  if (url.isLocalFile()) return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
  return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
}

bool CShellOpen::HasProgramFor(const QString& mimeType) {
  if (const ProgramQuery& query = CurrentQuery()) return query(mimeType);
  return DesktopNamesProgramFor(mimeType);
}

bool CShellOpen::Open(const QUrl& url) {
  if (const Handler& handler = CurrentHandler()) return handler(url);
  if (!url.isValid() || !HasProgramFor(TypeOf(url))) return false;
  return QDesktopServices::openUrl(url);
}

bool CShellOpen::OpenOrTell(QWidget* parent, const QUrl& url, const QString& subject) {
  if (Open(url)) return true;
  const QString where = url.isLocalFile()
                            ? QStringLiteral("It is the file \"%1\".").arg(QDir::toNativeSeparators(url.toLocalFile()))
                            : QStringLiteral("Its address is %1").arg(url.toString(QUrl::FullyEncoded));
  CUserMessages::Show(parent, CUserMessages::Kind::Information,
                      QStringLiteral("%1 could not be opened: no program on this computer could be started to "
                                     "open it.\n%2")
                          .arg(subject, where));
  return false;
}

CShellOpen::Handler CShellOpen::SetHandler(Handler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

CShellOpen::ProgramQuery CShellOpen::SetProgramQuery(ProgramQuery query) {
  return std::exchange(CurrentQuery(), std::move(query));
}
