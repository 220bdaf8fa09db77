// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CTickEngine.h"

#include <algorithm>
#include <cmath>

// Tick steps after Heckbert, "Nice numbers for graph labels" (Graphics Gems, 1990),
// with the bound alignment and zero snapping of Qwt's linear scale engine.

namespace {

constexpr double kAlignTolerance = 1e-6;  // fraction of a step
// A span smaller than this fraction of its ends' magnitude has no usable ticks:
// steps would fall below the resolution of a double.
constexpr double kMinRelativeSpan = 1e-12;

// 10^e as the correctly rounded decimal, so steps equal their literals (0.05, not 0.05000000000000001).
double Scaled(double mantissa, int exponent) {
  return exponent >= 0 ? mantissa * std::pow(10.0, exponent) : mantissa / std::pow(10.0, -exponent);
}

}  // namespace

int CTickEngine::MaxStepsForLength(double pixels) {
  if (!(pixels > 0.0)) return 1;  // also catches NaN
  const double steps = std::round(pixels / kPixelsPerStep);
  if (steps < 1.0) return 1;
  if (steps > kMaxSteps) return kMaxSteps;
  return static_cast<int>(steps);
}

double CTickEngine::NiceStep(double raw) {
  if (!(raw > 0.0) || !std::isfinite(raw)) return 0.0;
  // floor, not an int cast: the cast rounds towards zero and is wrong below 1.
  const int p = static_cast<int>(std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    const double step = Scaled(m, p);
    if (step >= raw) return step;
  }
  // log10 rounded down at a power of ten: the next decade's 1 (= 10 * 10^p) is the answer.
  return Scaled(1.0, p + 1) >= raw ? Scaled(1.0, p + 1) : Scaled(2.0, p + 1);
}

int CTickEngine::DecimalsForStep(double step) {
  if (!(step > 0.0) || !std::isfinite(step)) return 0;
  const double d = -std::floor(std::log10(step));
  if (d <= 0.0) return 0;
  return d >= kMaxDecimals ? kMaxDecimals : static_cast<int>(d);
}

bool CTickEngine::IsUsableSpan(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  if (magnitude > kMaxMagnitude) return false;
  const double span = std::fabs(hi - lo);
  return span >= kMinSpan && span >= magnitude * kMinRelativeSpan;
}

double CTickEngine::FloorToStep(double value, double step) {
  return std::floor((value + kAlignTolerance * step) / step) * step;
}

double CTickEngine::CeilToStep(double value, double step) {
  return std::ceil((value - kAlignTolerance * step) / step) * step;
}

double CTickEngine::SnapZero(double value, double step) {
  return std::fabs(value) < kAlignTolerance * std::fabs(step) ? 0.0 : value;
}

double CTickEngine::StepFor(double lo, double hi, int maxSteps) {
  if (!IsUsableSpan(lo, hi)) return 0.0;
  const int steps = std::clamp(maxSteps, 1, kMaxSteps);
  return NiceStep(std::fabs(hi - lo) / steps);
}

ChartScale CTickEngine::Scale(double lo, double hi, int maxSteps) {
  ChartScale scale;
  if (!IsUsableSpan(lo, hi)) {
    lo = 0.0;
    hi = 1.0;
    scale.fallback = true;
  } else if (lo > hi) {
    std::swap(lo, hi);
  }
  scale.step = StepFor(lo, hi, maxSteps);
  scale.min = SnapZero(FloorToStep(lo, scale.step), scale.step);
  scale.max = SnapZero(CeilToStep(hi, scale.step), scale.step);
  // Aligning outward can leave the usable range near kMaxMagnitude.
  if (!IsUsableSpan(scale.min, scale.max)) {
    scale = Scale(0.0, 1.0, maxSteps);
    scale.fallback = true;
    return scale;
  }
  scale.decimals = DecimalsForStep(scale.step);
  return scale;
}

std::vector<double> CTickEngine::Ticks(double min, double max, double step) {
  std::vector<double> ticks;
  if (!IsUsableSpan(min, max) || max < min) return ticks;
  if (!(step > 0.0) || !std::isfinite(step)) return ticks;
  const double span = max - min;
  if (span / step > kMaxTicks) step = NiceStep(span / kMaxTicks);
  if (!(step > 0.0)) return ticks;

  // Whole-number tick indices; the usable-span check keeps them well below 2^53.
  const double first = std::ceil((min - kAlignTolerance * step) / step);
  const double last = std::floor((max + kAlignTolerance * step) / step);
  if (!(last >= first)) return ticks;
  const auto count = static_cast<long>(std::min(last - first, static_cast<double>(kMaxTicks))) + 1;
  ticks.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) ticks.push_back(SnapZero((first + static_cast<double>(i)) * step, step));
  return ticks;
}
