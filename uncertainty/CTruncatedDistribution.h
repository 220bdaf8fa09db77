// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One input's distribution made ready for sampling on its sampling interval
// (the valid range, cut to MIN..MAX where the distribution has bounds).
//
// Samples come from the inverse of the truncated distribution function: u in
// (0, 1) maps to F^-1(F(lo) + u (F(hi) - F(lo))), so every sample lies inside
// the interval and none is moved onto a bound. The normal family works in
// whichever tail keeps the precision (lower tail below the median of the
// truncated mass, upper tail above it).

#include "uncertainty/InputDistribution.h"

class CTruncatedDistribution {
 public:
  // A fixed distribution at 0.
  CTruncatedDistribution() = default;
  // The distribution must have passed ValidateDistribution for this input.
  CTruncatedDistribution(UncertainInput input, const InputDistribution& distribution, double analysisValue);

  bool IsFixed() const { return kind_ == DistributionKind::kFixed; }
  // The value at probability u of the truncated distribution, 0 < u < 1.
  double Quantile(double u) const;
  double Lower() const { return lo_; }
  double Upper() const { return hi_; }

 private:
  double NormalFamilyQuantile(double u) const;
  double TriangularQuantile(double u) const;

  DistributionKind kind_ = DistributionKind::kFixed;
  double value_ = 0;        // fixed
  double lo_ = 0, hi_ = 0;  // sampling interval
  // Normal family: location and scale (of ln X for the lognormal), P(Z <= zLo),
  // P(Z > zHi) and the mass between them.
  double mu_ = 0, sigma_ = 1;
  double cdfLo_ = 0, tailHi_ = 0, mass_ = 1;
  // The interval within a sliver of a standard deviation: uniform in z between these.
  bool flat_ = false;
  double zLo_ = 0, zHi_ = 0;
  // Triangular: the whole distribution's a, c, b and F at lo and hi.
  double a_ = 0, c_ = 0, b_ = 0;
  double fLo_ = 0, fHi_ = 1;
};
