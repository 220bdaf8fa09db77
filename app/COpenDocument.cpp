// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/COpenDocument.h"

#include <QFile>
#include <QFileInfo>

#include <string>

// Keeps a document together with its path, caption name and undo history. Load and Save take the
// new path and name only once the document has succeeded, so a failure leaves both as they were
// and returns the reason.
COpenDocument::COpenDocument(IUnitsStore* unitsStore, const QString& name) : doc_(unitsStore), name_(name) {}

void COpenDocument::SetPath(const QString& path) {
  const QFileInfo info(path);
  path_ = info.absoluteFilePath();
  name_ = info.fileName();
}

bool COpenDocument::Load(const QString& path, QString& error) {
  std::string reason;
  if (!doc_.Load(QFile::encodeName(path).toStdString(), reason)) {
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  SetPath(path);
  // Comes after the load, because the history has to start from the model just read.
  history_.Reset();
  return true;
}

bool COpenDocument::Save(const QString& path, QString& error) {
  std::string reason;
  if (!doc_.Save(QFile::encodeName(path).toStdString(), reason)) {
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  SetPath(path);
  savesUnderNewName_ = false;
  return true;
}
