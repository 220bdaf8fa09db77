// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartAxis.h"

#include "chart/CTickEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// Resolves an axis's settings into one scale, in a fixed order: data range, ends, step, rounded
// ends, decimals. The step is chosen from the ends before rounding, and automatic ends are then
// rounded outward to that step, so these stages cannot be swapped. An explicit end that is not
// finite or is too large counts as automatic. Resolving changes no setting.
bool UsableValue(const std::optional<double>& v) {
  return v && std::isfinite(*v) && std::fabs(*v) <= CTickEngine::kMaxMagnitude;
}

}  // namespace

void CChartAxis::ResetScale() {
  min_.reset();
  max_.reset();
  step_.reset();
  decimals_.reset();
}

ChartScale CChartAxis::Resolve(double dataLo, double dataHi, bool hasData, double pixelLength) const {
  const int maxSteps = CTickEngine::MaxStepsForLength(pixelLength);

  // Data range. A single value is widened to reach 0 (every range here starts there);
  // a range that still cannot be scaled becomes 0..1.
  bool dataFallback = false;
  if (!hasData) {
    dataLo = 0.0;
    dataHi = 1.0;
  }
  if (dataLo > dataHi) std::swap(dataLo, dataHi);
  // A flat range at 5 becomes 0..5, one at -3 becomes -3..0, and one at 0 becomes 0..1.
  if (!CTickEngine::IsUsableSpan(dataLo, dataHi)) {
    if (dataLo > 0.0) dataLo = 0.0;
    else if (dataHi < 0.0) dataHi = 0.0;
    else if (dataLo == 0.0 && dataHi == 0.0) dataHi = 1.0;
    if (!CTickEngine::IsUsableSpan(dataLo, dataHi)) {
      dataLo = 0.0;
      dataHi = 1.0;
      dataFallback = true;
    }
  }

  const bool minSet = UsableValue(min_);
  const bool maxSet = UsableValue(max_);
  double lo = minSet ? *min_ : dataLo;
  double hi = maxSet ? *max_ : dataHi;
  // One explicit end beyond the data: the automatic end moves past it.
  if (minSet && !maxSet && hi <= lo) hi = lo + std::max(std::fabs(lo), 1.0);
  // With an explicit max of 10 and data starting at 20, lo becomes 10 - 10 = 0.
  if (maxSet && !minSet && lo >= hi) lo = hi - std::max(std::fabs(hi), 1.0);

  ChartScale fallback = CTickEngine::Scale(0.0, 1.0, maxSteps);
  fallback.fallback = true;
  // Two explicit ends in the wrong order, such as 10 and 5, arrive here unchanged, because the
  // adjustments above need one automatic end.
  if (!CTickEngine::IsUsableSpan(lo, hi) || lo >= hi) return fallback;

  ChartScale scale;
  const bool stepSet = step_ && std::isfinite(*step_) && *step_ > 0.0;
  scale.step = stepSet ? *step_ : CTickEngine::StepFor(lo, hi, maxSteps);
  scale.min = minSet ? lo : CTickEngine::SnapZero(CTickEngine::FloorToStep(lo, scale.step), scale.step);
  scale.max = maxSet ? hi : CTickEngine::SnapZero(CTickEngine::CeilToStep(hi, scale.step), scale.step);
  // Rounding may have moved the ends, so the span is checked again.
  if (!CTickEngine::IsUsableSpan(scale.min, scale.max) || scale.max <= scale.min) return fallback;
  scale.decimals = decimals_ ? std::clamp(*decimals_, 0, CTickEngine::kMaxDecimals)
                              : CTickEngine::DecimalsForStep(scale.step);
  // With both ends explicit the substituted data range has no influence, so the flag stays off.
  scale.fallback = dataFallback && !(minSet && maxSet);
  return scale;
}
