// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CDocumentManager.h"

#include <QFileInfo>
#include <QSettings>

#include "app/COpenDocument.h"
#include "app/CRecentFileList.h"

namespace {

// New documents are named after the document type and numbered, as the platform does.
const QString kUntitledBase = QStringLiteral("Quarzel");
const QString kAppKeyPath = QString::fromLatin1(CRegistryKey::kAppKeyPath);

}  // namespace

CDocumentManager::CDocumentManager(IUnitsStore* unitsStore, const CRegistryKey& store, QObject* parent)
    : QObject(parent), unitsStore_(unitsStore), store_(store), recentFiles_(new CRecentFileList(this)) {
  // Works on a copy, so store_ stays the starting point for later saves. Without a settings store
  // the list is simply not loaded.
  CRegistryKey key = store_;
  key.Open(kAppKeyPath, false);
  if (const auto settingsStore = key.OpenSettings()) recentFiles_->Load(*settingsStore);
}

CDocumentManager::~CDocumentManager() = default;

std::shared_ptr<COpenDocument> CDocumentManager::NewDocument() {
  // The counter rises before use and never falls, so a closed document's number is not given out
  // again by this manager.
  auto document = std::make_shared<COpenDocument>(unitsStore_, kUntitledBase + QString::number(++untitledCount_));
  documents_.append(document);
  emit documentsChanged();
  return document;
}

std::shared_ptr<COpenDocument> CDocumentManager::FindOpen(const QString& path) const {
  // A relative path is resolved against the current directory before the comparison. Untitled
  // documents have no path and are skipped.
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const std::shared_ptr<COpenDocument>& document : documents_)
    if (!document->path().isEmpty() && document->path() == wanted) return document;
  return nullptr;
}

// Reads the file without looking for an open copy, so call FindOpen first. The document joins the
// list only after every check has passed; an early return discards it.
std::shared_ptr<COpenDocument> CDocumentManager::Open(const QString& path, QString& error,
                                                      const OpenAnyway& openAnyway) {
  auto document = std::make_shared<COpenDocument>(unitsStore_, QString());
  if (!document->Load(path, error)) {
    ForgetRecent(path);
    return nullptr;
  }
  const std::vector<std::string>& problems = document->doc().loadProblems();
  if (!problems.empty()) {
    if (openAnyway && !openAnyway(document->path(), problems)) {
      // Null with an empty error tells the caller that the user declined, not that reading failed.
      error.clear();
      return nullptr;
    }
    document->SetSavesUnderNewName(true);
  }
  RememberRecent(document->path());
  documents_.append(document);
  emit documentsChanged();
  return document;
}

bool CDocumentManager::Save(COpenDocument& document, const QString& path, QString& error) {
  if (!document.Save(path, error)) return false;
  // Uses the path the document holds after saving, not the argument.
  RememberRecent(document.path());
  emit documentsChanged();
  return true;
}

// Matches by address; an unknown pointer changes nothing and emits nothing. Removal may destroy
// the document, so the pointer may be dangling when documentsChanged is emitted.
void CDocumentManager::Close(const COpenDocument* document) {
  for (int i = 0; i < documents_.size(); ++i)
    if (documents_[i].get() == document) {
      documents_.removeAt(i);
      emit documentsChanged();
      return;
    }
}

void CDocumentManager::CloseAll() {
  // Asks nothing about unsaved changes, and emits one signal for the whole list.
  documents_.clear();
  emit documentsChanged();
}

void CDocumentManager::RememberRecent(const QString& path) {
  recentFiles_->Add(path);
  SaveRecentFiles();
}

void CDocumentManager::ForgetRecent(const QString& path) {
  recentFiles_->Remove(path);
  SaveRecentFiles();
}

void CDocumentManager::SaveRecentFiles() const {
  CRegistryKey key = store_;
  // If the key cannot be opened, the list stays current in memory but is not stored.
  if (!key.Open(kAppKeyPath, true)) return;
  if (const auto settingsStore = key.OpenSettings()) recentFiles_->Save(*settingsStore);
}
