// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open documents and the recent-file list. New documents are numbered
// ("Quarzel1", "Quarzel2", ...); a file already open is found rather than read
// again; every document opened or saved goes to the top of the recent files,
// and a file that cannot be read leaves them. The recent files are kept in the
// settings store under the application's key. The windows that show the
// documents are the main window's business.
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/CRegistryKey.h"

class COpenDocument;
class CRecentFileList;
class IUnitsStore;

class CDocumentManager : public QObject {
  Q_OBJECT

 public:
  // `store` is the settings store the recent files are read from and written to.
  CDocumentManager(IUnitsStore* unitsStore, const CRegistryKey& store, QObject* parent = nullptr);
  ~CDocumentManager() override;

  // A new analysis, held open until Close.
  std::shared_ptr<COpenDocument> NewDocument();
  // The open document of the file at `path`; null when it is not open.
  std::shared_ptr<COpenDocument> FindOpen(const QString& path) const;
  // Whether to open a file that was read but holds what an analysis cannot,
  // given the problems CTessaraDoc::loadProblems names.
  using OpenAnyway = std::function<bool(const QString& path, const std::vector<std::string>& problems)>;

  // Reads the file into a new open document; null with a reason when it cannot.
  // With problems, `openAnyway` (when given) decides: false leaves the file
  // unopened and the recent files as they were, and gives null with no error;
  // a file opened with problems saves under a new name (SavesUnderNewName).
  std::shared_ptr<COpenDocument> Open(const QString& path, QString& error, const OpenAnyway& openAnyway = {});
  // Writes the document to `path`; false with a reason when it cannot.
  bool Save(COpenDocument& document, const QString& path, QString& error);
  // The document is no longer open: its last window went. Its windows may still
  // hold it while they are destroyed.
  void Close(const COpenDocument* document);
  // Every open document lets go (the main window is closing).
  void CloseAll();

  QList<std::shared_ptr<COpenDocument>> Documents() const { return documents_; }
  CRecentFileList* recentFiles() const { return recentFiles_; }

 signals:
  // A document was opened, made, saved (its name may have changed) or closed.
  void documentsChanged();

 private:
  void RememberRecent(const QString& path);
  void ForgetRecent(const QString& path);
  void SaveRecentFiles() const;

  IUnitsStore* unitsStore_;
  CRegistryKey store_;
  int untitledCount_ = 0;
  QList<std::shared_ptr<COpenDocument>> documents_;
  CRecentFileList* recentFiles_;
};
