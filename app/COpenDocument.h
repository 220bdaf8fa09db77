// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open analysis as the shell sees it: the document with its file path, the
// name shown in window captions and its undo history. Shared by the document's windows, so it
// lives as long as any of its views.

#include <QString>

#include "app/CAnalysisHistory.h"
#include "document/CTessaraDoc.h"

class IUnitsStore;

class COpenDocument {
 public:
  // A new analysis named `name` ("Quarzel1", ...); the remembered unit system is
  // applied from `unitsStore` (may be null), and written back when it closes.
  COpenDocument(IUnitsStore* unitsStore, const QString& name);
  COpenDocument(const COpenDocument&) = delete;
  COpenDocument& operator=(const COpenDocument&) = delete;

  CTessaraDoc& doc() { return doc_; }
  const CTessaraDoc& doc() const { return doc_; }
  CAnalysisHistory& history() { return history_; }

  // Empty until the analysis is opened from or saved to a file.
  const QString& path() const { return path_; }
  // The caption name: the file's name once there is a file.
  const QString& name() const { return name_; }
  void SetPath(const QString& path);

  // False with a reason when the file system fails; the path is taken on success
  // (and the history starts from what was read).
  bool Load(const QString& path, QString& error);
  bool Save(const QString& path, QString& error);

  // A file opened although it held no sound analysis (a table of tests, say):
  // Save asks for a name rather than write an analysis over it. Cleared by a save.
  void SetSavesUnderNewName(bool newName) { savesUnderNewName_ = newName; }
  bool SavesUnderNewName() const { return savesUnderNewName_; }

 private:
  CTessaraDoc doc_;
  CAnalysisHistory history_{doc_};
  QString path_;
  QString name_;
  bool savesUnderNewName_ = false;
};
