// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CHelpLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "manualviewer/CManualViewer.h"
#include "settings/BuildSettings.h"
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"
#include "commands/CommandIds.h"

// Turns a help command id into a manual's file name, finds that file on disk or builds its web
// address, and opens the result. Open drives the steps in that order, and the lookup runs afresh
// on each call.
QString CHelpLauncher::ManualFileName(int commandId) {
  switch (commandId) {
    case ID_HELP_HOEK_BROWN_2002:
      return QStringLiteral("Hoek-Brown Failure Criterion-2002 Edition.pdf");
    case ID_HELP_USERS_GUIDE:
      return QStringLiteral("Quarzel Users Guide.pdf");
    case ID_HELP_HISTORY:
      return QStringLiteral("Hoek-Brown History.pdf");
    default:
      return QString();
  }
}

// With an empty executableDir the QCoreApplication must already exist, since Qt derives the folder
// from it.
CHelpLauncher::CHelpLauncher(const QString& executableDir, const QString& onlineBase)
    : executableDir_(executableDir.isEmpty() ? QCoreApplication::applicationDirPath() : executableDir),
      onlineBase_(onlineBase.isEmpty() ? BuildSettings::OnlineManualsUrl() : onlineBase) {}

QString CHelpLauncher::ManualsFolder() const { return QDir(executableDir_).filePath(QStringLiteral("Manuals")); }

QUrl CHelpLauncher::ManualUrl(const QString& fileName) const {
  // An empty folder would make the paths below relative, so a manual could be picked up from the
  // current working directory.
  if (!executableDir_.isEmpty()) {
    // Beside the program, or where an installed program keeps its data.
    const QString beside = QDir(ManualsFolder()).filePath(fileName);
    if (QFileInfo(beside).isFile()) return QUrl::fromLocalFile(beside);
    const QString installed =
        QDir(executableDir_).filePath(QStringLiteral("../share/quarzel/Manuals/") + fileName);
    // cleanPath folds the "..": /usr/bin/../share/quarzel/Manuals becomes
    // /usr/share/quarzel/Manuals.
    if (QFileInfo(installed).isFile()) return QUrl::fromLocalFile(QDir::cleanPath(installed));
  }
  QString base = onlineBase_;
  // Without the closing slash, resolved() would replace the last segment: "/docs/manuals" plus
  // "a.pdf" would give "/docs/a.pdf".
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  // The file name goes in as one path segment, blanks and all, percent-encoded.
  return QUrl(base).resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(fileName))));
}

bool CHelpLauncher::Open(int commandId, QWidget* parent, const CRegistryKey* store) const {
  const QString fileName = ManualFileName(commandId);
  if (fileName.isEmpty()) return false;
  // The warning does not end the command: ManualUrl then skips the disk and returns the on-line
  // address.
  if (executableDir_.isEmpty())
    CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                        QStringLiteral("Unable to find the executable file!\nIt should be in the same directory as "
                                       "the application"));
  const QUrl url = ManualUrl(fileName);
  if (url.isLocalFile() && CManualViewer::Show(url.toLocalFile(), parent, store)) return true;
  return CShellOpen::OpenOrTell(parent, url, QStringLiteral("The manual \"%1\"").arg(fileName));
}
