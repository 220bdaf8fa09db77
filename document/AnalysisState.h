// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of an analysis as one value: the model (inputs, results, unit
// system, application, laboratory tests) and the project title. The document
// keeps its analysis in one of these, so a copy is a snapshot of everything a
// change can touch, and a member added later is copied with the rest. Undo
// puts such a snapshot back.

#include <string>

#include "model/CHoekBrownModel.h"

struct AnalysisState {
  CHoekBrownModel model;
  std::string title;
};

// The same analysis to the last bit (the model's dirty mark aside).
inline bool SameAnalysis(const AnalysisState& a, const AnalysisState& b) {
  return a.title == b.title && a.model.SameAnalysis(b.model);
}
