#pragma once
// Told by a document that it changed, with the update hint of the change
// (CTessaraDoc::UpdateHint): the plot views of the document observe it.

class CTessaraDoc;

class IDocumentObserver {
 public:
  virtual ~IDocumentObserver() = default;
  virtual void OnDocumentChanged(CTessaraDoc& document, int hint) = 0;
};
