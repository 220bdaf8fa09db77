// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the program and its ".qzl" document type with the desktop for the
// current user (desktop entry, MIME type and icons under the XDG data directory),
// so that a double-click on an analysis opens it here. Files are rewritten only
// when they differ; failures are ignored.

#include <QByteArray>
#include <QString>
#include <QStringList>

class CDesktopIntegration {
 public:
  static constexpr const char* kMimeType = "application/vnd.quarzel.document";
  static constexpr const char* kDesktopFileName = "quarzel.desktop";

  // The desktop entry that starts `executablePath` with a file.
  static QByteArray DesktopEntry(const QString& executablePath);
  static QByteArray MimeInfo();
  // `path` quoted as the desktop entry's Exec key wants it.
  static QString QuoteExec(const QString& path);

  // Brings the user's registration under `dataHome` up to date (the XDG data
  // home when empty). With `runTools`, the desktop's caches are refreshed by the
  // update tools when they are installed. Returns whether any file changed.
  static bool Register(const QString& executablePath, const QString& dataHome = QString(), bool runTools = true);

  // Whether the program at `executablePath` came with a registration the
  // desktop already reads: the package or `cmake --install` put the desktop
  // entry in share/applications beside its bin folder, and that share folder
  // is one of `dataDirs` (the XDG data directories when empty). A copy for the
  // user would then shadow it, and stay behind when the package is removed.
  static bool RegisteredByInstall(const QString& executablePath, const QStringList& dataDirs = QStringList());
};
