// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The most recently used files, newest first, as menu actions. Kept in the
// settings store under "Recent File List" as "File1" ... "File6", like the
// platform list it stands for.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QSettings;

class CRecentFileList : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSize = 6;

  explicit CRecentFileList(QObject* parent = nullptr);

  // One action per entry; hidden while the entry is unused.
  const QList<QAction*>& Actions() const { return actions_; }
  const QStringList& Files() const { return files_; }

  void Add(const QString& path);
  void Remove(const QString& path);

  // Menu texts again, for the working directory of now.
  void Refresh() { UpdateActions(); }

  void Load(QSettings& settings);
  void Save(QSettings& settings) const;

 signals:
  void openRequested(const QString& path);

 private:
  void UpdateActions();

  QStringList files_;
  QList<QAction*> actions_;
};
