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

  double S1() const { return m_s1; }
  double S2() const { return m_s2; }
  double P1() const { return m_p1; }
  double P2() const { return m_p2; }
  // Pixels per data unit (negative for a flipped axis).
  double Factor() const { return m_factor; }

  // Data to pixel; empty for a non-finite value or a result that overflows.
  std::optional<double> Transform(double s) const;
  // Pixel to data; empty for a non-finite pixel or a zero-length pixel interval.
  std::optional<double> InvTransform(double p) const;

 private:
  void UpdateFactor();

  double m_s1 = 0.0;
  double m_s2 = 1.0;
  double m_p1 = 0.0;
  double m_p2 = 1.0;
  double m_factor = 1.0;
};
