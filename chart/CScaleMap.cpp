// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CScaleMap.h"

#include "chart/CTickEngine.h"

#include <cmath>

// Maps linearly between data and pixels: each setter first replaces an interval it cannot use,
// then recomputes the cached factor that both mappings read.
void CScaleMap::SetScaleInterval(double s1, double s2) {
  if (CTickEngine::IsUsableSpan(s1, s2)) {
    s1_ = s1;
    s2_ = s2;
  } else {
    s1_ = 0.0;
    s2_ = 1.0;
  }
  UpdateFactor();
}

void CScaleMap::SetPaintInterval(double p1, double p2) {
  if (std::isfinite(p1) && std::isfinite(p2)) {
    p1_ = p1;
    p2_ = p2;
  } else {
    p1_ = 0.0;
    p2_ = 0.0;
  }
  UpdateFactor();
}

// The divisor is never zero, since SetScaleInterval stores either a usable span or 0..1. Data
// 0..10 on pixels 200..0 gives -20, so 2.5 maps to 150.
void CScaleMap::UpdateFactor() { factor_ = (p2_ - p1_) / (s2_ - s1_); }

std::optional<double> CScaleMap::Transform(double s) const {
  if (!std::isfinite(s)) return std::nullopt;
  const double p = p1_ + (s - s1_) * factor_;
  if (!std::isfinite(p)) return std::nullopt;
  return p;
}

std::optional<double> CScaleMap::InvTransform(double p) const {
  if (!std::isfinite(p) || factor_ == 0.0) return std::nullopt;
  const double s = s1_ + (p - p1_) / factor_;
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}
