// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open analysis: the model and the project title. The document holds no
// widgets; the desktop shell wraps it with its views and commands. Whoever
// changes the model tells the document's observers (its views) with
// UpdateAllViews(hint), and each observer is handed the hint.

#include <string>
#include <vector>

#include "document/AnalysisState.h"
#include "document/UpdateHint.h"
#include "model/CHoekBrownModel.h"

class IDocumentObserver;
class IUnitsStore;

class CTessaraDoc {
 public:
  // A new analysis; the remembered unit system is applied when a store is given.
  explicit CTessaraDoc(IUnitsStore* unitsStore = nullptr);
  // Remembers the model's unit system in the store.
  ~CTessaraDoc();
  CTessaraDoc(const CTessaraDoc&) = delete;
  CTessaraDoc& operator=(const CTessaraDoc&) = delete;

  CHoekBrownModel& model() { return analysis_.model; }
  const CHoekBrownModel& model() const { return analysis_.model; }
  const std::string& title() const { return analysis_.title; }
  void setTitle(const std::string& title) { analysis_.title = title; }
  // The model and the title as one value, and one put back whole (the file it
  // compares with stays; the observers are not told).
  const AnalysisState& analysis() const { return analysis_; }
  void Restore(const AnalysisState& state) { analysis_ = state; }
  // Tells every observer, in the order they were added, that the document
  // changed with `hint`.
  void UpdateAllViews(UpdateHint hint);
  // An observer must remove itself before it goes; adding one twice adds it once.
  void AddObserver(IDocumentObserver* observer);
  void RemoveObserver(IDocumentObserver* observer);

  // Both keep the file text as the document writer makes it, for IsChanged().
  bool Save(const std::string& path, std::string& error);
  bool Load(const std::string& path, std::string& error);
  // The same, leaving the laboratory lines unread when the file states more
  // than maxLabLines tests (labLinesSkipped() then tells, statedLabCount() how many).
  bool Load(const std::string& path, std::string& error, long long maxLabLines);
  bool labLinesSkipped() const { return labLinesSkipped_; }
  long long statedLabCount() const { return statedLabCount_; }
  // What the last Load found that the side bar would refuse, in the words of
  // DocumentProblems (DocumentCheck.h); empty for a sound analysis and for a
  // document that was never loaded. Load itself keeps what it read.
  const std::vector<std::string>& loadProblems() const { return loadProblems_; }
  // Whether Save would now write other bytes than the file the document was last
  // loaded from or saved to (for a new analysis: than it would have written when
  // it was made). Only what the file holds counts, so a view's plot mode or zoom
  // is no change, and a value changed and changed back is none either.
  bool IsChanged() const;

 private:
  AnalysisState analysis_;
  IUnitsStore* unitsStore_;
  std::vector<IDocumentObserver*> observers_;
  // The document text at creation, or at the last load or save.
  std::string savedText_;
  std::vector<std::string> loadProblems_;
  bool labLinesSkipped_ = false;
  long long statedLabCount_ = 0;
};
