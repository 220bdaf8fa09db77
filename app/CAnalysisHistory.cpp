// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAnalysisHistory.h"

#include <QScopedValueRollback>
#include <QUndoCommand>

#include <utility>

#include "document/CTessaraDoc.h"

// One change: the analysis before and after it. Pushing runs redo() at once;
// the change is made already, so that first redo does nothing.
class CAnalysisHistory::Step : public QUndoCommand {
 public:
  Step(CAnalysisHistory& history, std::shared_ptr<const AnalysisState> before,
       std::shared_ptr<const AnalysisState> after, const QString& name)
      : QUndoCommand(name), history_(history), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { history_.PutBack(before_); }
  void redo() override {
    if (pushed_) history_.PutBack(after_);
    pushed_ = true;
  }

 private:
  CAnalysisHistory& history_;
  std::shared_ptr<const AnalysisState> before_;
  std::shared_ptr<const AnalysisState> after_;
  bool pushed_ = false;
};

CAnalysisHistory::CAnalysisHistory(CTessaraDoc& document) : document_(document) {
  stack_.setUndoLimit(kUndoLimit);
  Reset();
}

// The steps go before the document they point into.
CAnalysisHistory::~CAnalysisHistory() { stack_.clear(); }

bool CAnalysisHistory::Record(const QString& name) {
  if (puttingBack_ || SameAnalysis(document_.analysis(), *recorded_)) return false;
  auto now = std::make_shared<const AnalysisState>(document_.analysis());
  std::shared_ptr<const AnalysisState> before = std::exchange(recorded_, now);
  stack_.push(new Step(*this, std::move(before), std::move(now), name));
  return true;
}

void CAnalysisHistory::Reset() {
  stack_.clear();
  recorded_ = std::make_shared<const AnalysisState>(document_.analysis());
}

void CAnalysisHistory::PutBack(const std::shared_ptr<const AnalysisState>& state) {
  const QScopedValueRollback<bool> guard(puttingBack_, true);
  document_.Restore(*state);
  recorded_ = state;
  if (restored_) restored_();
}
