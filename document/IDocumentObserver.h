// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Told by a document that it changed, with the update hint of the change: the
// plot views of the document observe it and replot with that hint.

#include "document/UpdateHint.h"

class CTessaraDoc;

class IDocumentObserver {
 public:
  virtual ~IDocumentObserver() = default;
  virtual void OnDocumentChanged(CTessaraDoc& document, UpdateHint hint) = 0;
};
