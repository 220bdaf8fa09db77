// Closing a changed analysis: its last window, File > Close, and the exit ask
// "Save changes to <name>?" first. Save saves as File > Save does (Save As for
// an analysis without a file); a save that fails or is cancelled, and Cancel,
// keep the analysis open (and the program running).

#include <QMdiArea>
#include <QScopedValueRollback>

#include <memory>

#include "app/CChildFrame.h"
#include "app/CDocumentManager.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "document/CTessaraDoc.h"
#include "widgets/CUserMessages.h"

bool CMainFrame::askSaveChanges(CChildFrame& frame) {
  const COpenDocument* document = frame.openDocument();
  if (!document->doc().IsChanged()) return true;
  switch (CUserMessages::AskSaveChanges(this, document->name())) {
    case CUserMessages::Answer::Save:
      return SaveDocument(&frame, false);
    case CUserMessages::Answer::Discard:
      return true;
    case CUserMessages::Answer::Cancel:
      break;
  }
  return false;
}

bool CMainFrame::askSaveAllChanges() {
  for (const std::shared_ptr<COpenDocument>& document : documents_->Documents()) {
    CChildFrame* frame = frameOf(document.get());
    if (!frame || !document->doc().IsChanged()) continue;
    // The analysis asked about is the one in front.
    mdiArea_->setActiveSubWindow(frame);
    if (!askSaveChanges(*frame)) return false;
  }
  return true;
}

bool CMainFrame::mayCloseWindow(CChildFrame& frame) {
  // File > Close and the exit have asked already; another window keeps the analysis open.
  if (closeDecided_ || destroying_) return true;
  for (CChildFrame* other : childFrames())
    if (other != &frame && !other->IsClosing() && other->openDocument() == frame.openDocument()) return true;
  return askSaveChanges(frame);
}

void CMainFrame::CloseDocument(CChildFrame* frame) {
  if (!frame) return;
  const std::shared_ptr<COpenDocument> document = frame->sharedDocument();
  if (!askSaveChanges(*frame)) return;
  const QScopedValueRollback<bool> decided(closeDecided_, true);
  for (CChildFrame* other : childFrames())
    if (other->openDocument() == document.get()) other->close();
}
