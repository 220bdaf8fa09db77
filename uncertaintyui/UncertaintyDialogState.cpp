// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/UncertaintyDialogState.h"

#include <cmath>

#include "model/CHoekBrownModel.h"

namespace {

// Starting standard deviations: a share of the value for sigci and mi, points for GSI and D.
constexpr double kSigciShare = 0.15;
constexpr double kGsiPoints = 5;
constexpr double kMiShare = 0.10;
constexpr double kDPoints = 0.1;

// GetInputs hands out mi before GSI, while the list in StartingInputs has GSI first; indexing by
// enumerator puts each value in its own slot.
InputValues AnalysisInputsOf(const CHoekBrownModel& analysis) {
  InputValues v{};
  analysis.GetInputs(v[kInputSigci], v[kInputMi], v[kInputGSI], v[kInputD]);
  return v;
}

// Exact comparison of doubles works here because an untouched distribution was computed from the
// same values by the same formula as the one it is compared with.
bool SameDistribution(const InputDistribution& a, const InputDistribution& b) {
  return a.kind == b.kind && a.mean == b.mean && a.sd == b.sd && a.minimum == b.minimum && a.mode == b.mode &&
         a.maximum == b.maximum;
}

// The kinds whose mean RestoredState may move along with the analysis; other kinds keep their
// figures.
bool HasMean(DistributionKind kind) {
  return kind == DistributionKind::kNormal || kind == DistributionKind::kTruncatedNormal ||
         kind == DistributionKind::kLognormal;
}

std::array<InputDistribution, kInputCount> StartingInputs(const InputValues& v) {
  const auto normal = [&v](UncertainInput j) { return InputDistribution::Normal(v[j], StartingSpread(j, v[j])); };
  // The positions must match UncertainInput, since the result is indexed by input. D is fixed, so
  // its spread from StartingSpread is not used here.
  return {normal(kInputSigci), normal(kInputGSI), normal(kInputMi), InputDistribution::Fixed()};
}

}  // namespace

double StartingSpread(UncertainInput input, double value) {
  switch (input) {
    case kInputSigci:
      // The magnitude keeps the spread from going negative; a value of 50 gives 7.5, and 0 gives
      // no spread at all.
      return kSigciShare * std::fabs(value);
    case kInputGSI:
      return kGsiPoints;
    case kInputMi:
      return kMiShare * std::fabs(value);
    default:
      return kDPoints;
  }
}

UncertaintyDialogState StartingState(const CHoekBrownModel& analysis) {
  UncertaintyDialogState state;
  state.analysisInputs = AnalysisInputsOf(analysis);
  state.inputs = StartingInputs(state.analysisInputs);
  return state;
}

UncertaintyDialogState RestoredState(const UncertaintyDialogState& remembered, const CHoekBrownModel& analysis) {
  UncertaintyDialogState state = remembered;
  state.analysisInputs = AnalysisInputsOf(analysis);
  // Rebuilt from the old analysis values, which shows whether an input was edited without storing
  // a flag for it.
  const std::array<InputDistribution, kInputCount> oldStart = StartingInputs(remembered.analysisInputs);
  const std::array<InputDistribution, kInputCount> newStart = StartingInputs(state.analysisInputs);
  for (std::size_t j = 0; j < kInputCount; ++j) {
    InputDistribution& d = state.inputs[j];
    // This test comes first because an untouched input must take the new spread too, not just the
    // new mean. With sigci going from 50 to 80, an untouched normal goes from SD 7.5 to 12; with
    // the SD edited to 10, only the mean moves to 80; with the mean edited to 60, nothing changes.
    if (SameDistribution(d, oldStart[j]))
      d = newStart[j];
    else if (HasMean(d.kind) && d.mean == remembered.analysisInputs[j])
      d.mean = state.analysisInputs[j];
  }
  return state;
}

const char* StartingSpreadNote(UncertainInput input) {
  switch (input) {
    case kInputSigci:
      return "Starts normal with a standard deviation of 15 % of the analysis value: laboratory strengths of one "
             "rock commonly scatter by 10 to 30 % of their mean.";
    case kInputGSI:
      return "Starts normal with a standard deviation of 5: GSI is read from the chart as a range rather than a "
             "number, commonly about 10 points wide (Marinos and Hoek, 2000).";
    case kInputMi:
      return "Starts normal with a standard deviation of 10 % of the analysis value, as the \u00b1 ranges of the "
             "published mi table (Hoek, 2007; granite 32 \u00b1 3).";
    case kInputD:
      return "Starts fixed: D is a judgement of blast damage and stress relief chosen from the cases of the "
             "guidelines (Hoek, Carranza-Torres and Corkum, 2002), not a measured scatter. Give it a uniform range "
             "to see how much it matters.";
    default:
      return "";
  }
}
