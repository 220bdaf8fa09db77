// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of one open analysis: a QUndoStack whose steps each hold
// the whole analysis (AnalysisState) before and after one change. A change is
// made as it always is, by the side bar or a dialog, and recorded afterwards
// under its name (Record): the history compares the analysis with the state it
// recorded last, and a difference becomes a step. Undo and redo put a state
// back whole and hand it to the shell (SetRestored), which shows it through the
// document's usual update; a Record while a state is being put back records
// nothing, so undo never becomes a step of its own. Consecutive steps share
// the state between them.

#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <utility>

#include "document/AnalysisState.h"

class CTessaraDoc;

class CAnalysisHistory {
 public:
  // At most this many steps are kept; the oldest go first.
  static constexpr int kUndoLimit = 100;

  explicit CAnalysisHistory(CTessaraDoc& document);
  CAnalysisHistory(const CAnalysisHistory&) = delete;
  CAnalysisHistory& operator=(const CAnalysisHistory&) = delete;
  ~CAnalysisHistory();

  QUndoStack& stack() { return stack_; }
  const QUndoStack& stack() const { return stack_; }

  // Told after undo or redo put the analysis back into the document.
  void SetRestored(std::function<void()> restored) { restored_ = std::move(restored); }

  // The change since the last step as a step called `name`; false (and no step)
  // when the analysis is as recorded, and while a state is being put back.
  bool Record(const QString& name);
  // Starts afresh from the analysis as it is (a file was read into the document).
  void Reset();

 private:
  class Step;
  void PutBack(const std::shared_ptr<const AnalysisState>& state);

  CTessaraDoc& document_;
  QUndoStack stack_;
  // The analysis as the current position of the stack leaves it.
  std::shared_ptr<const AnalysisState> recorded_;
  std::function<void()> restored_;
  bool puttingBack_ = false;
};
