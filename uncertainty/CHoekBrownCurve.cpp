// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/CHoekBrownCurve.h"

#include <cmath>
#include <limits>

#include "model/HoekBrownFormulas.h"

namespace {
// The model's own guard: sig3 within a hair of the tensile strength counts as at it.
constexpr double kTensionGuard = 0.999999999;
constexpr double kStepTolerance = 1e-9;
constexpr int kIterationCap = 100;
}  // namespace

CHoekBrownCurve::CHoekBrownCurve(double sigci, double mb, double s, double a)
    : sigci_(sigci), mb_(mb), s_(s), a_(a), sigt_(-s * sigci / mb), mbOverSigci_(mb / sigci) {}

double CHoekBrownCurve::Sig1(double x) const {
  if (kTensionGuard * sigt_ > x) return 0;
  return x + sigci_ * std::pow(x * mb_ / sigci_ + s_, a_);
}

// With T = mb sig3/sigci + s: sig1 = sig3 + sigci T^a, d = 1 + a mb T^(a-1),
// sigN = sig3 + (sig1 - sig3)/(d + 1) (Balmer's relation), and
// dsigN/dsig3 = 2d/(d + 1) - (sig1 - sig3) d'/(d + 1)^2 with
// d' = a (a - 1) mb^2/sigci T^(a-2).
CHoekBrownCurve::Point CHoekBrownCurve::Evaluate(double x) const {
  const double T = x * mbOverSigci_ + s_;
  if (!(T > 0)) return Point{sigt_, std::numeric_limits<double>::infinity(), x, std::numeric_limits<double>::infinity()};
  const HbSig1Slope p = HbSig1AndSlope(sigci_, mb_, a_, x, T);
  const double S = p.sig1;
  const double d = p.d;
  const double dPrime = a_ * (a_ - 1) * mb_ * mbOverSigci_ * p.TaOverT * p.inverseT;
  const double inverseQ = 1 / (d + 1);
  const double shear = S - x;
  return Point{x + shear * inverseQ, (2 * d - shear * dPrime * inverseQ) * inverseQ, S, d};
}

double CHoekBrownCurve::NormalStress(double x) const { return Evaluate(x).sigN; }

double CHoekBrownCurve::ShearAtNormal(double sigN, double start, double* sig3) const {
  if (!(sigN > sigt_)) {
    if (sig3) *sig3 = sigt_;
    return 0;
  }
  double lo = sigt_, hi = sigN;
  double x = start > lo && start <= hi ? start : 0.5 * (lo + hi);
  Point p = Evaluate(x);
  for (int k = 0; k < kIterationCap; ++k) {
    const double f = p.sigN - sigN;
    if (f == 0) break;
    (f < 0 ? lo : hi) = x;
    double next = x - f / p.slope;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    // Newton's error squares each step: after a step this small the next one
    // would be below rounding, so the point reached is the answer.
    const bool converged = std::fabs(next - x) <= kStepTolerance * (std::fabs(next) + std::fabs(sigt_));
    x = next;
    p = Evaluate(x);
    if (converged) break;
  }
  if (sig3) *sig3 = x;
  if (!std::isfinite(p.d)) return 0;  // at the tensile strength itself
  return (p.sig1 - x) * std::sqrt(p.d) / (p.d + 1);
}
