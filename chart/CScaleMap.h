// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Linear map between a data interval and a pixel interval, after Qwt's QwtScaleMap.
// The factor is cached; a y axis is flipped by giving the pixel interval bottom-first.
// Mapping fails cleanly: a value that cannot be mapped gives no result, so no NaN
// or infinity reaches the painter.
#include <optional>

class CScaleMap {
 public:
  CScaleMap() = default;

  // An unusable data interval (zero, NaN, infinite, absurdly large) becomes 0..1.
  // A reversed interval (s1 > s2) is kept: it maps in reverse.
  void SetScaleInterval(double s1, double s2);
  // A non-finite pixel interval becomes 0..0, for which nothing can be inverted.
  void SetPaintInterval(double p1, double p2);

  double S1() const { return s1_; }
  double S2() const { return s2_; }
  double P1() const { return p1_; }
  double P2() const { return p2_; }
  // Pixels per data unit (negative for a flipped axis).
  double Factor() const { return factor_; }

  // Data to pixel; empty for a non-finite value or a result that overflows.
  std::optional<double> Transform(double s) const;
  // Pixel to data; empty for a non-finite pixel or a zero-length pixel interval.
  std::optional<double> InvTransform(double p) const;

 private:
  void UpdateFactor();

  double s1_ = 0.0;
  double s2_ = 1.0;
  double p1_ = 0.0;
  double p2_ = 1.0;
  double factor_ = 1.0;
};
