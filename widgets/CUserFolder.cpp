// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CUserFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// An example is a small text file; anything larger is not copied into the user's folder.
constexpr qint64 kLargestCopied = 16 * 1024 * 1024;
}  // namespace

QString CUserFolder::Path() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) return QString();
  return QDir(documents).filePath(QStringLiteral("Quarzel"));
}

QString CUserFolder::Ensure() {
  const QString folder = Path();
  if (folder.isEmpty()) return QString();
  if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
  return IsWritable(folder) ? folder : QString();
}

bool CUserFolder::IsWritable(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
#ifdef Q_OS_UNIX
  // The permission bits, the user's groups and a read-only mount all count.
  return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#else
  return QFileInfo(folder).isWritable();
#endif
}

bool CUserFolder::CanWriteFile(const QString& path) {
  const QFileInfo file(path);
  if (!IsWritable(file.absolutePath())) return false;
  if (!file.exists() && !file.isSymLink()) return true;
#ifdef Q_OS_UNIX
  return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
#else
  return file.isWritable();
#endif
}

QString CUserFolder::WritableFallback() {
  const QString own = Ensure();
  if (!own.isEmpty()) return own;
  const QString home = QDir::homePath();
  return IsWritable(home) ? home : QString();
}

QString CUserFolder::WritableProposal(const QString& proposed) {
  QString folder;
  QString name;
  if (proposed.isEmpty()) {
    folder = QDir::currentPath();
  } else {
    const QFileInfo info(proposed);
    if (info.isDir()) {
      folder = info.absoluteFilePath();
    } else {
      folder = info.absolutePath();
      name = info.fileName();
    }
  }
  if (IsWritable(folder)) return proposed;
  const QString fallback = WritableFallback();
  if (fallback.isEmpty()) return proposed;
  return name.isEmpty() ? fallback : QDir(fallback).filePath(name);
}

QString CUserFolder::FirstRunFolder(const QString& examples) {
  if (!QFileInfo(examples).isDir()) return QString();
  if (IsWritable(examples)) return examples;
  const QString own = Ensure();
  if (!own.isEmpty()) {
    CopyMissingFiles(examples, own);
    return own;
  }
  const QString home = QDir::homePath();
  return IsWritable(home) ? home : examples;
}

int CUserFolder::CopyMissingFiles(const QString& from, const QString& to) {
  if (!IsWritable(to)) return -1;
  int copied = 0;
  const QFileInfoList files = QDir(from).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    const QString target = QDir(to).filePath(file.fileName());
    const QFileInfo there(target);
    // A link counts as there even when it points nowhere: writing through it
    // would put the file somewhere the user did not choose.
    if (there.exists() || there.isSymLink()) continue;
    if (file.size() > kLargestCopied) continue;
    QFile in(file.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = in.read(kLargestCopied + 1);
    if (bytes.size() > kLargestCopied) continue;
    // Made here, never opened if something appeared meanwhile; the user's
    // umask gives the permissions, so the copy is theirs to change.
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) continue;
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
      out.remove();
      continue;
    }
    ++copied;
  }
  return copied;
}
