#include "model/CFailureEnvelope.h"

#include <cmath>

#include "model/CHoekBrownModel.h"

CFailureEnvelope::CFailureEnvelope(const CHoekBrownModel& model, int n) {
  double sigci, mb, s, a;
  model.GetHoekBrownConstants(sigci, mb, s, a);
  int application;
  double sig3max, gamma, H;
  model.GetApplication(application, sig3max, gamma, H);
  Generate(sigci, mb, s, a, sig3max, n);
}

CFailureEnvelope::CFailureEnvelope(double sigci, double mb, double s, double a, double sig3End, int n) {
  Generate(sigci, mb, s, a, sig3End, n);
}

void CFailureEnvelope::Generate(double sigci, double mb, double s, double a, double sig3End, int n) {
  points_.clear();
  if (n < 1) return;
  points_.resize(static_cast<size_t>(n));

  const double start = mb > 0 ? -sigci * s / mb : 0;
  // The tensile point: sig1 is 0 there, not the envelope value at start.
  points_[0] = EnvelopePoint{0, start, start, 0};
  if (n == 1) return;

  const double step = (sig3End - start) / (n - 1);
  for (int i = 1; i < n; ++i) {
    // From i each time, not accumulated, so the last point lands on sig3End.
    const double x = i * step + start;
    const double t = x * mb / sigci + s;
    const double S = x + sigci * std::pow(t, a);
    const double d = 1 + a * mb * std::pow(t, a - 1);
    points_[static_cast<size_t>(i)] =
        EnvelopePoint{S, x, (S + x) / 2 - (S - x) / 2 * (d - 1) / (d + 1), (S - x) * std::sqrt(d) / (d + 1)};
  }
}
