// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CFailureEnvelope.h"

#include "model/CHoekBrownModel.h"

// Samples a Hoek-Brown envelope into stored points: both constructors end in Generate, which sizes
// the buffer and has ForEachPoint fill it by index.
CFailureEnvelope::CFailureEnvelope(const CHoekBrownModel& model, int n) {
  const EnvelopeSpan span = SpanOf(model);
  Generate(span.sigci, span.mb, span.s, span.a, span.sig3End, n);
}

CFailureEnvelope::CFailureEnvelope(double sigci, double mb, double s, double a, double sig3End, int n) {
  Generate(sigci, mb, s, a, sig3End, n);
}

// sig3End is the sig3max held at the call, so between SetInputs and SetApplication it is sigci /
// 4.
EnvelopeSpan CFailureEnvelope::SpanOf(const CHoekBrownModel& model) {
  EnvelopeSpan span{};
  model.GetHoekBrownConstants(span.sigci, span.mb, span.s, span.a);
  int application;
  double gamma, H;
  model.GetApplication(application, span.sig3End, gamma, H);
  return span;
}

// Sizing comes before data() is taken, as a later resize could move the buffer under the lambda's
// pointer.
void CFailureEnvelope::Generate(double sigci, double mb, double s, double a, double sig3End, int n) {
  points_.clear();
  if (n < 1) return;
  points_.resize(static_cast<size_t>(n));
  EnvelopePoint* out = points_.data();
  ForEachPoint(EnvelopeSpan{sigci, mb, s, a, sig3End}, n, [out](int i, const EnvelopePoint& p) { out[i] = p; });
}
