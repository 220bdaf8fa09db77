// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help commands: a manual in the "Manuals" folder beside the executable,
// shown in the program's own viewer, or the same file at the maker's on-line
// manuals address when it is missing.

#include <QString>
#include <QUrl>

class CRegistryKey;
class QWidget;

class CHelpLauncher {
 public:
  // The manual file of a help command id, or an empty text for other ids.
  static QString ManualFileName(int commandId);

  // `executableDir` empty: the running program's folder. `onlineBase` empty: the
  // build's on-line address.
  explicit CHelpLauncher(const QString& executableDir = QString(), const QString& onlineBase = QString());

  // Where a manual is opened from: the local file when it exists, else on line.
  QUrl ManualUrl(const QString& fileName) const;
  // Opens the manual of a help command: a local file in the manual viewer (the
  // window already showing it is raised), else, or when the viewer cannot read
  // it, with the desktop's program. False when nothing could be opened, and
  // then the user is told so, and where the manual is. `store` keeps the
  // viewer's size.
  bool Open(int commandId, QWidget* parent = nullptr, const CRegistryKey* store = nullptr) const;

  QString ManualsFolder() const;

 private:
  QString executableDir_;
  QString onlineBase_;
};
