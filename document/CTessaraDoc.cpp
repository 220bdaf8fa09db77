#include "document/CTessaraDoc.h"

#include "document/DocumentFile.h"
#include "document/IUnitsStore.h"

CTessaraDoc::CTessaraDoc(IUnitsStore* unitsStore) : title_(kDefaultProjectTitle), unitsStore_(unitsStore) {
  if (unitsStore_ != nullptr) model_.SetUnits(unitsStore_->LoadUnits());
}

CTessaraDoc::~CTessaraDoc() {
  if (unitsStore_ != nullptr) unitsStore_->SaveUnits(model_.GetUnits());
}

bool CTessaraDoc::Save(const std::string& path, std::string& error) const {
  return SaveDocumentFile(path, model_, title_, error);
}

bool CTessaraDoc::Load(const std::string& path, std::string& error) {
  return LoadDocumentFile(path, model_, title_, error);
}
