// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hoek-Brown failure envelope sampled from the tensile strength up to a confining
// stress, in both stress spaces (principal stresses and normal/shear on the plane).

#include <cmath>
#include <vector>

#include "model/HoekBrownFormulas.h"

class CHoekBrownModel;

struct EnvelopePoint {
  double sig1;  // major principal stress
  double sig3;  // minor principal stress
  double sigN;  // normal stress on the failure plane
  double tau;   // shear stress on the failure plane
};

// What an envelope is drawn from: the Hoek-Brown constants and its last sig3.
struct EnvelopeSpan {
  double sigci, mb, s, a, sig3End;
};

class CFailureEnvelope {
 public:
  CFailureEnvelope() = default;
  CFailureEnvelope(const CHoekBrownModel& model, int n);
  CFailureEnvelope(double sigci, double mb, double s, double a, double sig3End, int n);

  // The model's constants up to its sig3max.
  static EnvelopeSpan SpanOf(const CHoekBrownModel& model);

  // Replaces the points: point 0 is the tensile point (sig1 0, tau 0), then n-1
  // equal steps up to sig3End. n < 1 gives an empty envelope.
  void Generate(double sigci, double mb, double s, double a, double sig3End, int n);

  // The points Generate makes, handed to put(i, point) in order instead of
  // kept, so that a caller with a buffer of its own (the Python module's
  // array) writes them straight into it.
  template <class Put>
  static void ForEachPoint(const EnvelopeSpan& span, int n, Put&& put);

  const EnvelopePoint* GetPoints(int& count) const {
    count = static_cast<int>(points_.size());
    return points_.data();
  }
  const std::vector<EnvelopePoint>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }

 private:
  std::vector<EnvelopePoint> points_;
};

template <class Put>
void CFailureEnvelope::ForEachPoint(const EnvelopeSpan& span, int n, Put&& put) {
  if (n < 1) return;
  const double sigci = span.sigci, mb = span.mb, s = span.s, a = span.a;
  const double start = mb > 0 ? -sigci * s / mb : 0;
  // The tensile point: sig1 is 0 there, not the envelope value at start.
  put(0, EnvelopePoint{0, start, start, 0});
  if (n == 1) return;

  const double step = (span.sig3End - start) / (n - 1);
  for (int i = 1; i < n; ++i) {
    // From i each time, not accumulated, so the last point lands on sig3End.
    const double x = i * step + start;
    const HbSig1Slope p = HbSig1AndSlope(sigci, mb, a, x, x * mb / sigci + s);
    const double S = p.sig1, d = p.d;
    const double inverseQ = 1 / (d + 1);
    put(i, EnvelopePoint{S, x, (S + x) / 2 - (S - x) / 2 * (d - 1) * inverseQ, (S - x) * std::sqrt(d) * inverseQ});
  }
}
