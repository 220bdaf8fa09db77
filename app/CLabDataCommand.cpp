// Use Lab Data: the lab data dialog, modal, on the active document.

#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "document/CTessaraDoc.h"
#include "labdata/CLabDataDlg.h"

void CMainFrame::onUseLabData() {
  CChildFrame* child = activeChild();
  if (!child) return;
  // The document stays while the dialog works on it, whatever happens to its window.
  const std::shared_ptr<COpenDocument> open = child->sharedDocument();
  CTessaraDoc& doc = open->doc();
  // Apply, and a Cancel that switched the unit system back, changed what the
  // side bar and the views show.
  CLabDataDlg dialog(doc, [this, &doc] { DocumentChanged(doc); }, this);
  runDialog_(dialog);
}
