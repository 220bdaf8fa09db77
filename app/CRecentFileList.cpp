// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CRecentFileList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "commands/CommandIds.h"

namespace {
const QString kGroup = QStringLiteral("Recent File List");

// Paths compare as the file system does on this platform: case-sensitively.
QString Normalised(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The menu shows a short form, as the platform's list does: the name alone for a file
// in the working directory, a long path with its middle left out.
QString MenuName(const QString& file) {
  constexpr int kLongest = 48;
  const QFileInfo info(file);
  if (info.absolutePath() == QDir::current().absolutePath()) return info.fileName();
  const QString path = QDir::toNativeSeparators(file);
  if (path.size() <= kLongest) return path;
  const QString tail = QDir::toNativeSeparators(info.dir().dirName() + QLatin1Char('/') + info.fileName());
  return QDir::toNativeSeparators(QStringLiteral("/.../")) + tail;
}
}  // namespace

CRecentFileList::CRecentFileList(QObject* parent) : QObject(parent) {
  for (int i = 0; i < kSize; ++i) {
    auto* action = new QAction(this);
    action->setData(ID_FILE_MRU_FIRST + i);
    action->setStatusTip(tr("Open this document"));
    action->setVisible(false);
    connect(action, &QAction::triggered, this, [this, i] {
      if (i < files_.size()) emit openRequested(files_.at(i));
    });
    actions_.append(action);
  }
}

void CRecentFileList::Add(const QString& path) {
  const QString file = Normalised(path);
  files_.removeAll(file);
  files_.prepend(file);
  while (files_.size() > kSize) files_.removeLast();
  UpdateActions();
}

void CRecentFileList::Remove(const QString& path) {
  files_.removeAll(Normalised(path));
  UpdateActions();
}

void CRecentFileList::Load(QSettings& settings) {
  files_.clear();
  settings.beginGroup(kGroup);
  for (int i = 1; i <= kSize; ++i) {
    const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
    if (!file.isEmpty() && !files_.contains(file)) files_.append(file);
  }
  settings.endGroup();
  UpdateActions();
}

void CRecentFileList::Save(QSettings& settings) const {
  settings.beginGroup(kGroup);
  settings.remove(QString());
  for (int i = 0; i < files_.size(); ++i) settings.setValue(QStringLiteral("File%1").arg(i + 1), files_.at(i));
  settings.endGroup();
}

void CRecentFileList::UpdateActions() {
  for (int i = 0; i < kSize; ++i) {
    QAction* action = actions_.at(i);
    if (i < files_.size()) {
      // "&1 name" as the platform's list shows it; the full path in the status tip would
      // hide the prompt, so it goes into the tool tip.
      QString shown = MenuName(files_.at(i));
      shown.replace(QLatin1Char('&'), QLatin1String("&&"));
      action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
      action->setToolTip(files_.at(i));
      action->setVisible(true);
    } else {
      action->setVisible(false);
    }
  }
}
