// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCompareCommand.h"

#include <QScreen>

#include <vector>

#include "app/CDocumentManager.h"
#include "app/COpenDocument.h"
#include "compare/CCompareWindow.h"

CCompareCommand::CCompareCommand(DisplaySettings* settings, CDocumentManager& documents, QWidget* owner)
    : settings_(settings), documents_(documents), owner_(owner) {}

// The comparison lets its documents go while they all exist.
CCompareCommand::~CCompareCommand() { delete window_; }

void CCompareCommand::Run() {
  if (!window_) {
    window_ = new CCompareWindow(settings_, owner_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // Its own size where the screen has room; within the screen otherwise.
    QSize size = window_->sizeHint();
    if (const QScreen* screen = owner_->screen()) size = size.boundedTo(screen->availableSize() * 0.9);
    window_->resize(size);
  }
  Feed();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void CCompareCommand::Feed() {
  if (!window_) return;
  std::vector<ComparedAnalysis> analyses;
  for (const std::shared_ptr<COpenDocument>& open : documents_.Documents())
    // Shares the open document's ownership: the window may hold its document a
    // moment longer than the document manager does.
    analyses.push_back({std::shared_ptr<CTessaraDoc>(open, &open->doc()), open->name()});
  window_->SetAnalyses(std::move(analyses));
}

CCompareWindow* CCompareCommand::window() const { return window_; }
