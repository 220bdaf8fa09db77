// Compare Open Analyses: one window for every open document, kept up to date
// as documents open, change and close.

#include <QPointer>
#include <QScreen>

#include <vector>

#include "app/CDocumentManager.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "compare/CCompareWindow.h"

void CMainFrame::onCompareAnalyses() {
  if (!compareWindow_) {
    compareWindow_ = new CCompareWindow(settings_, this);
    compareWindow_->setAttribute(Qt::WA_DeleteOnClose);
    // Its own size where the screen has room; within the screen otherwise.
    QSize size = compareWindow_->sizeHint();
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 0.9);
    compareWindow_->resize(size);
  }
  feedCompareWindow();
  compareWindow_->show();
  compareWindow_->raise();
  compareWindow_->activateWindow();
}

void CMainFrame::feedCompareWindow() {
  if (destroying_ || !compareWindow_) return;
  std::vector<ComparedAnalysis> analyses;
  for (const std::shared_ptr<COpenDocument>& open : documents_->Documents())
    // Shares the open document's ownership: the window may hold its document a
    // moment longer than the document manager does.
    analyses.push_back({std::shared_ptr<CTessaraDoc>(open, &open->doc()), open->name()});
  compareWindow_->SetAnalyses(std::move(analyses));
}

CCompareWindow* CMainFrame::compareWindow() const { return compareWindow_; }
