// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis inputs as one value: the check every front end shares (its order
// and its words) and the apply that owns the order the model takes them in.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"

namespace {


TEST(AnalysisInputs, CheckRefusesTheFirstFieldInTheSideBarsOrder) {
  struct Case {
    const char* name;
    void (*change)(AnalysisInputs&);
    InputScope scope;
    const char* refusal;  // "" when every field is in range
  } cases[] = {
      {"defaults", [](AnalysisInputs&) {}, InputScope::kAll, ""},
      {"GSI before D", [](AnalysisInputs& in) { in.GSI = 101, in.D = 2; }, InputScope::kShown,
       "GSI: 101 is out of range. Please enter a number from 5 to 100."},
      {"D before sig3max", [](AnalysisInputs& in) { in.application = kCustom, in.D = 2, in.sig3max = 0; },
       InputScope::kShown, "D: 2 is out of range. Please enter a number from 0 to 1."},
      {"a Custom sig3max", [](AnalysisInputs& in) { in.application = kCustom, in.sig3max = 0; },
       InputScope::kShown, "sig3max: 0 is out of range. Please enter a number greater than 0."},
      {"a General sig3max is not shown", [](AnalysisInputs& in) { in.sig3max = 0; }, InputScope::kShown, ""},
      {"but checked when given", [](AnalysisInputs& in) { in.sig3max = 0; }, InputScope::kAll,
       "sig3max: 0 is out of range. Please enter a number greater than 0."},
      {"a slope's height", [](AnalysisInputs& in) { in.application = kSlopes, in.height = -3; },
       InputScope::kShown, "Slope Height: -3 is out of range. Please enter a number of at least 0."},
      {"a general height is not shown", [](AnalysisInputs& in) { in.height = -3; }, InputScope::kShown, ""},
      {"unit weight before height", [](AnalysisInputs& in) { in.unitWeight = -1, in.height = -3; },
       InputScope::kAll, "Unit Weight: -1 is out of range. Please enter a number of at least 0."},
      {"not a number", [](AnalysisInputs& in) { in.mi = std::numeric_limits<double>::quiet_NaN(); },
       InputScope::kShown, "mi: \"nan\" is not a number. Please enter a number from 5 to 40."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalysisInputs in;
    c.change(in);
    const auto refusal = CheckInputs(in, c.scope);
    EXPECT_EQ(refusal ? refusal->Text() : std::string(), c.refusal);
  }
  // The user's own text where a front end has it.
  AnalysisInputs in;
  in.GSI = 101;
  const auto refusal = CheckInputs(in, InputScope::kShown, [](InputField, double) { return "1.01e2"; });
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->field, InputField::kGSI);
  EXPECT_EQ(refusal->Text("\n"), "GSI: 1.01e2 is out of range.\nPlease enter a number from 5 to 100.");
}

TEST(AnalysisInputs, ApplyTakesTheUnitsThenTheInputsThenTheApplication) {
  AnalysisInputs in;
  in.units = kUnitsKsi;
  in.sigci = 12.5;  // not the ksi default, which a change of units brings
  in.GSI = 65;
  in.mi = 17;
  in.D = 0.3;
  in.application = kCustom;
  in.sig3max = 2.25;  // not sigci/4, which the inputs alone would leave
  in.unitWeight = 0.16;
  in.height = 900;
  CHoekBrownModel model;
  Apply(in, model);
  EXPECT_TRUE(InputsOf(model) == in);

  // Without a sig3max a Custom analysis keeps the General rule's.
  in.sig3max.reset();
  Apply(in, model);
  EXPECT_EQ(model.GetSig3max(), 12.5 / 4);

  // Tunnels compute theirs whatever is given.
  in.application = kTunnels;
  in.sig3max = 1e6;
  Apply(in, model);
  EXPECT_NE(model.GetSig3max(), 1e6);
}

}  // namespace
