// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as one value: a snapshot compares to the last bit, including
// what the document file rounds away, and the document takes one back whole
// while its comparison with the file stays with the file.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "document/AnalysisState.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"

namespace {

struct Case {
  const char* name;
  std::function<void(AnalysisState&)> change;
  bool same;
};

void SetSigci(AnalysisState& state, double sigci) {
  double s, mi, GSI, D;
  state.model.GetInputs(s, mi, GSI, D);
  state.model.SetInputs(sigci, mi, GSI, D);
  int application;
  double sig3max, gamma, H;
  state.model.GetApplication(application, sig3max, gamma, H);
  state.model.SetApplication(application, sig3max, gamma, H);
}

TEST(AnalysisState, ComparesToTheLastBit) {
  const Case cases[] = {
      {"a copy", [](AnalysisState&) {}, true},
      {"the dirty mark", [](AnalysisState& s) { s.model.SetDirty(!s.model.IsDirty()); }, true},
      // The file writes sigci with %g: this change does not show there.
      {"sigci in the last bit", [](AnalysisState& s) { SetSigci(s, std::nextafter(30.0, 31.0)); }, false},
      {"the title", [](AnalysisState& s) { s.title += " "; }, false},
      {"the units", [](AnalysisState& s) { s.model.SetUnits(1); }, false},
      {"a lab pair", [](AnalysisState& s) { s.model.SetLabData({{0, 95}, {5, 160.0000001}}); }, false},
      {"the application", [](AnalysisState& s) { s.model.SetApplication(3, 9, 0.026, 50); }, false},
  };
  AnalysisState base;
  base.model.SetLabData({{0, 95}, {5, 160}});
  base.title = "Granite";
  for (const Case& c : cases) {
    AnalysisState other = base;
    c.change(other);
    EXPECT_EQ(SameAnalysis(base, other), c.same) << c.name;
    EXPECT_EQ(SameAnalysis(other, base), c.same) << c.name;
  }
  // A NaN read from a file is the same analysis as itself.
  AnalysisState nan = base;
  SetSigci(nan, std::numeric_limits<double>::quiet_NaN());
  const AnalysisState copy = nan;
  EXPECT_TRUE(SameAnalysis(nan, copy));
}

TEST(AnalysisState, TheDocumentTakesOneBackWholeAndStillComparesWithItsFile) {
  CTessaraDoc doc;
  const AnalysisState made = doc.analysis();
  doc.setTitle("Changed");
  doc.model().SetLabData({{0, 95}, {5, 160}});
  doc.model().SetUnits(2);
  ASSERT_TRUE(doc.IsChanged());
  const AnalysisState changed = doc.analysis();
  doc.Restore(made);
  EXPECT_TRUE(SameAnalysis(doc.analysis(), made));
  EXPECT_FALSE(doc.IsChanged());
  EXPECT_EQ(WriteDocumentText(doc.model(), doc.title()), WriteDocumentText(made.model, made.title));
  doc.Restore(changed);
  EXPECT_TRUE(doc.IsChanged());
  EXPECT_EQ(doc.title(), "Changed");
  EXPECT_EQ(doc.model().GetLabCount(), 2);
}

}  // namespace
