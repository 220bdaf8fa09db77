// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/CTruncatedDistribution.h"

#include <algorithm>
#include <cmath>

#include "uncertainty/NormalDistribution.h"

namespace {

// Distribution function of the triangular distribution on [a, b] with mode
// c, as products of ratios no greater than 1 so that no square overflows.
double TriangularCdf(double x, double a, double c, double b) {
  if (x <= a) return 0;
  if (x >= b) return 1;
  if (x <= c) return (x - a) / (b - a) * ((x - a) / (c - a));
  return 1 - (b - x) / (b - a) * ((b - x) / (b - c));
}

// Within this many standard deviations of the centre the normal density is flat
// to the last bit (it falls by z^2/2).
constexpr double kFlatZ = 1e-8;

}  // namespace

CTruncatedDistribution::CTruncatedDistribution(UncertainInput input, const InputDistribution& d, double analysisValue)
    : kind_(d.kind), value_(analysisValue) {
  const InputInterval interval = SamplingInterval(input, d);
  lo_ = interval.minimum;
  hi_ = interval.maximum;
  switch (kind_) {
    case DistributionKind::kFixed:
      lo_ = hi_ = analysisValue;
      break;
    case DistributionKind::kNormal:
    case DistributionKind::kTruncatedNormal:
    case DistributionKind::kLognormal: {
      double zLo, zHi;
      if (kind_ == DistributionKind::kLognormal) {
        LognormalParameters(d.mean, d.sd, mu_, sigma_);
        zLo = (std::log(lo_) - mu_) / sigma_;  // ln 0 = -inf: no lower cut
        zHi = (std::log(hi_) - mu_) / sigma_;
      } else {
        mu_ = d.mean;
        sigma_ = d.sd;
        zLo = (lo_ - mu_) / sigma_;
        zHi = (hi_ - mu_) / sigma_;
      }
      // A standard deviation so large that the whole interval lies within a
      // sliver of one: the masses on either side round to one half each, none is
      // left between, and every sample would be the mean. The density is flat
      // there, so the quantile is taken straight on z.
      if (std::fabs(zLo) < kFlatZ && std::fabs(zHi) < kFlatZ) {
        zLo_ = zLo;
        zHi_ = zHi;
        flat_ = true;
      }
      cdfLo_ = NormalCdf(zLo);
      tailHi_ = NormalUpperTail(zHi);
      // The mass between, from the side where both terms are small.
      if (zHi <= 0)
        mass_ = NormalCdf(zHi) - cdfLo_;
      else if (zLo >= 0)
        mass_ = NormalUpperTail(zLo) - tailHi_;
      else
        mass_ = 1 - cdfLo_ - tailHi_;
      break;
    }
    case DistributionKind::kUniform:
      break;
    case DistributionKind::kTriangular:
      a_ = d.minimum;
      c_ = d.mode;
      b_ = d.maximum;
      fLo_ = TriangularCdf(lo_, a_, c_, b_);
      fHi_ = TriangularCdf(hi_, a_, c_, b_);
      break;
  }
}

double CTruncatedDistribution::Quantile(double u) const {
  double x = value_;
  switch (kind_) {
    case DistributionKind::kFixed:
      return value_;
    case DistributionKind::kNormal:
    case DistributionKind::kTruncatedNormal:
    case DistributionKind::kLognormal:
      x = NormalFamilyQuantile(u);
      break;
    case DistributionKind::kUniform:
      x = lo_ + u * (hi_ - lo_);
      break;
    case DistributionKind::kTriangular:
      x = TriangularQuantile(u);
      break;
  }
  // The inverse maps (0, 1) inside the interval; this only takes back a last
  // rounding step past a bound (or a NaN from u outside (0, 1)).
  if (!(x >= lo_)) return lo_;
  return x > hi_ ? hi_ : x;
}

double CTruncatedDistribution::NormalFamilyQuantile(double u) const {
  const double p = cdfLo_ + u * mass_;
  const double z = flat_    ? zLo_ + u * (zHi_ - zLo_)
                   : p <= 0.5 ? InverseNormalCdf(p)
                              : -InverseNormalCdf(tailHi_ + (1 - u) * mass_);
  const double x = mu_ + sigma_ * z;
  return kind_ == DistributionKind::kLognormal ? std::exp(x) : x;
}

double CTruncatedDistribution::TriangularQuantile(double u) const {
  const double p = fLo_ + u * (fHi_ - fLo_);
  const double fMode = (c_ - a_) / (b_ - a_);
  if (p <= fMode) return a_ + std::sqrt(p * (b_ - a_)) * std::sqrt(c_ - a_);
  return b_ - std::sqrt((1 - p) * (b_ - a_)) * std::sqrt(b_ - c_);
}
