// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pure tick engine: span and step budget in, bounds, step and label decimals out.
// No Qt, no painter, so it is tested on its own.
#include "chart/ChartScale.h"

#include <vector>

class CTickEngine {
 public:
  // About one tick interval per this many device-independent pixels.
  static constexpr double kPixelsPerStep = 50.0;
  // Upper limit for a step budget, whatever the pixel length.
  static constexpr int kMaxSteps = 100;
  // Ticks() never returns more intervals than this; a finer step is widened.
  static constexpr int kMaxTicks = 200;
  // Bounds beyond this magnitude, and spans below kMinSpan, are treated as unusable
  // (0..1 is used): their steps would leave the range of a double's powers of ten.
  static constexpr double kMaxMagnitude = 1e100;
  static constexpr double kMinSpan = 1e-100;
  // Label decimals never exceed this, even for an explicit tiny step.
  static constexpr int kMaxDecimals = 20;

  // Step budget for an axis of the given length in device-independent pixels; at least 1.
  static int MaxStepsForLength(double pixels);

  // Smallest of {1, 2, 5, 10} * 10^p that is at least raw; 0 when raw is not a positive finite number.
  static double NiceStep(double raw);

  // max(0, -floor(log10(step))), capped at kMaxDecimals; 0 for an unusable step.
  static int DecimalsForStep(double step);

  // True when lo..hi (either order) can be scaled: finite, within kMaxMagnitude, at
  // least kMinSpan and not vanishing against the magnitude of its ends.
  static bool IsUsableSpan(double lo, double hi);

  // Nice scale that covers lo..hi (swapped when reversed; 0..1 when unusable).
  static ChartScale Scale(double lo, double hi, int maxSteps);

  // Nice step for lo..hi with the bounds kept as they are; 0 for an unusable span.
  static double StepFor(double lo, double hi, int maxSteps);

  // Bounds aligned outward to a multiple of step, tolerating 1e-6*step of overshoot.
  static double FloorToStep(double value, double step);
  static double CeilToStep(double value, double step);

  // Tick values: the multiples of step within min..max, ascending, near-zero ones
  // exactly 0. Empty for an unusable span or step; at most kMaxTicks + 1 values.
  static std::vector<double> Ticks(double min, double max, double step);

  // Snaps a value within 1e-6*step of zero to exactly 0 (never -0).
  static double SnapZero(double value, double step);
};
