// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CTessaraDoc.h"

#include <algorithm>
#include <climits>

#include "document/DocumentCheck.h"
#include "document/DocumentFile.h"
#include "document/IDocumentObserver.h"
#include "document/IUnitsStore.h"

// Keeps one analysis together with the text the writer last made of it, and tells change by
// comparing texts. The constructor, a successful Save and a successful Load each renew that text,
// while IsChanged writes the analysis afresh and compares. The unit system comes from the store at
// construction and goes back to it at destruction, so a store that is given must outlive the
// document. Observers are held as plain pointers that are not owned.
CTessaraDoc::CTessaraDoc(IUnitsStore* unitsStore)
    : analysis_{CHoekBrownModel(), kDefaultProjectTitle}, unitsStore_(unitsStore) {
  if (unitsStore_ != nullptr) analysis_.model.SetUnits(unitsStore_->LoadUnits());
  savedText_ = WriteDocumentText(analysis_.model, analysis_.title);
}

CTessaraDoc::~CTessaraDoc() {
  if (unitsStore_ != nullptr) unitsStore_->SaveUnits(analysis_.model.GetUnits());
}

bool CTessaraDoc::Save(const std::string& path, std::string& error) {
  if (!SaveDocumentFile(path, analysis_.model, analysis_.title, error)) return false;
  // Renewed only after the file was written, so a failed save leaves IsChanged comparing with the
  // earlier text.
  savedText_ = WriteDocumentText(analysis_.model, analysis_.title);
  return true;
}

bool CTessaraDoc::Load(const std::string& path, std::string& error) { return Load(path, error, LLONG_MAX); }

bool CTessaraDoc::Load(const std::string& path, std::string& error, long long maxLabLines) {
  DocumentReading reading;
  reading.maxLabLines = maxLabLines;
  if (!LoadDocumentFile(path, analysis_.model, analysis_.title, error, &reading)) return false;
  // Needs both arguments: the model ignores a unit system outside 0..2, so only the reading still
  // has the number the file gave.
  loadProblems_ = DocumentProblems(reading, analysis_.model);
  labLinesSkipped_ = reading.labLinesSkipped;
  statedLabCount_ = reading.labCount;
  // What the writer makes of the file, not the file's own bytes: a file written
  // by hand, or with more digits, is no change until its values are.
  savedText_ = WriteDocumentText(analysis_.model, analysis_.title);
  return true;
}

bool CTessaraDoc::IsChanged() const { return WriteDocumentText(analysis_.model, analysis_.title) != savedText_; }

void CTessaraDoc::UpdateAllViews(UpdateHint hint) {
  // A copy: an observer may add or remove observers while it is told.
  const std::vector<IDocumentObserver*> observers = observers_;
  // The search in the live list skips an observer that an earlier one removed during this round;
  // one added meanwhile is first told next time.
  for (IDocumentObserver* observer : observers)
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
      observer->OnDocumentChanged(*this, hint);
}

void CTessaraDoc::AddObserver(IDocumentObserver* observer) {
  if (observer != nullptr && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void CTessaraDoc::RemoveObserver(IDocumentObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}
