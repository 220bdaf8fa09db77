// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/InputDistribution.h"

#include <algorithm>
#include <cmath>

#include "model/CNumericLocale.h"
#include "model/InputRanges.h"

// Builds, checks and bounds the description of how one input scatters. The factories fill in a
// plain parameter record without checking it, so ValidateDistribution has to accept a record
// before its numbers can be relied on. That check uses SamplingInterval to intersect MIN..MAX with
// the input's valid range, and LognormalParameters to see that the logarithmic form can be
// computed. Nothing is kept between calls.
InputDistribution InputDistribution::Fixed() { return InputDistribution(); }

InputDistribution InputDistribution::Normal(double mean, double sd) {
  // Positional initialisation: the values follow the field order kind, mean, sd, minimum, mode,
  // maximum, so reordering the struct would silently shift them. Parameters a kind does not use
  // stay 0.
  return InputDistribution{DistributionKind::kNormal, mean, sd, 0, 0, 0};
}

InputDistribution InputDistribution::TruncatedNormal(double mean, double sd, double minimum, double maximum) {
  return InputDistribution{DistributionKind::kTruncatedNormal, mean, sd, minimum, 0, maximum};
}

InputDistribution InputDistribution::Lognormal(double mean, double sd) {
  return InputDistribution{DistributionKind::kLognormal, mean, sd, 0, 0, 0};
}

InputDistribution InputDistribution::Uniform(double minimum, double maximum) {
  return InputDistribution{DistributionKind::kUniform, 0, 0, minimum, 0, maximum};
}

InputDistribution InputDistribution::Triangular(double minimum, double mode, double maximum) {
  return InputDistribution{DistributionKind::kTriangular, 0, 0, minimum, mode, maximum};
}

namespace {

std::string Number(double v) { return FormatC("%.15g", v); }

// A maximum at or above kNoUpperBound counts as open, so only the lower limit is printed.
std::string RangeText(const InputInterval& range) {
  if (range.maximum >= kNoUpperBound) return "at least " + Number(range.minimum);
  return Number(range.minimum) + " to " + Number(range.maximum);
}

bool Fail(UncertainInput input, const std::string& text, std::string& error) {
  error = std::string(kInputNames[input]) + ": " + text;
  return false;
}

// Both ends belong to the range. NaN fails the comparisons and so counts as outside.
bool Inside(double v, const InputInterval& r) { return v >= r.minimum && v <= r.maximum; }

}  // namespace

InputInterval ValidRange(UncertainInput input) {
  // Indexed by the input's enumerator, so the entries must stay in the order of UncertainInput.
  static const InputField kFields[kInputCount] = {InputField::kSigci, InputField::kGSI, InputField::kMi,
                                                  InputField::kD};
  const ::InputRange& range = RangeOf(kFields[input]);
  return InputInterval{range.minimum, range.maximum};
}

bool ValidateDistribution(UncertainInput input, const InputDistribution& d, double analysisValue,
                          std::string& error) {
  const InputInterval valid = ValidRange(input);
  // A truncated normal belongs to both groups and must pass the checks of each.
  const bool normalFamily = d.kind == DistributionKind::kNormal || d.kind == DistributionKind::kTruncatedNormal ||
                            d.kind == DistributionKind::kLognormal;
  const bool bounded = d.kind == DistributionKind::kTruncatedNormal || d.kind == DistributionKind::kUniform ||
                       d.kind == DistributionKind::kTriangular;

  // A cast can put any int into the enum. The test relies on kFixed being first and kTriangular
  // last; a kind added after kTriangular would be refused here.
  if (!(d.kind >= DistributionKind::kFixed && d.kind <= DistributionKind::kTriangular))
    return Fail(input, "unknown kind of distribution.", error);
  if (d.kind == DistributionKind::kFixed) {
    if (!Inside(analysisValue, valid))
      return Fail(input, "the analysis value " + Number(analysisValue) + " is outside its valid range (" +
                             RangeText(valid) + ").", error);
    return true;
  }
  // Only the parameters the kind uses are tested. Later comparisons and messages can then count on
  // finite numbers.
  if ((normalFamily && !(std::isfinite(d.mean) && std::isfinite(d.sd))) ||
      (bounded && !(std::isfinite(d.minimum) && std::isfinite(d.maximum))) ||
      (d.kind == DistributionKind::kTriangular && !std::isfinite(d.mode)))
    return Fail(input, "the parameters of a distribution must be finite numbers.", error);

  if (normalFamily && !(d.sd > 0))
    return Fail(input, "the standard deviation must be greater than 0 (not " + Number(d.sd) + ").", error);
  // The mode may lie on either end: 10, 10, 20 passes, 10, 10, 10 does not.
  if (d.kind == DistributionKind::kTriangular && !(d.minimum <= d.mode && d.mode <= d.maximum && d.minimum < d.maximum))
    return Fail(input, "a triangular distribution needs MIN <= MODE <= MAX with MIN less than MAX (not " +
                           Number(d.minimum) + ", " + Number(d.mode) + ", " + Number(d.maximum) + ").", error);
  if (bounded && !(d.minimum < d.maximum))
    return Fail(input, "MIN must be less than MAX (not " + Number(d.minimum) + " and " + Number(d.maximum) + ").",
                error);
  // Finite ends can still be too far apart: -1e308 and 1e308 differ by 2e308, which overflows to
  // infinity.
  if (bounded && !std::isfinite(d.maximum - d.minimum))
    return Fail(input, "the range " + Number(d.minimum) + " to " + Number(d.maximum) + " is too wide.", error);

  // Ranges that do not overlap give an inverted interval: 120 to 150 against a valid range of 0 to
  // 100 becomes 120 to 100. Touching at a single point is refused as well.
  const InputInterval interval = SamplingInterval(input, d);
  if (!(interval.minimum < interval.maximum))
    return Fail(input, "the range " + Number(d.minimum) + " to " + Number(d.maximum) +
                           " lies outside its valid range (" + RangeText(valid) + ").", error);
  if (normalFamily && !Inside(d.mean, interval))
    return Fail(input, "the mean " + Number(d.mean) + " is outside " +
                           (d.kind == DistributionKind::kTruncatedNormal
                                ? "the range it is cut to (" + Number(interval.minimum) + " to " +
                                      Number(interval.maximum) + ")."
                                : "its valid range (" + RangeText(valid) + ")."), error);
  if (d.kind == DistributionKind::kLognormal) {
    // Must precede LognormalParameters, which divides by the mean and takes its logarithm.
    if (!(d.mean > 0))
      return Fail(input, "a lognormal distribution needs a mean greater than 0 (not " + Number(d.mean) + ").", error);
    double mu = 0, sigma = 0;
    LognormalParameters(d.mean, d.sd, mu, sigma);
    // A ratio sd/mean of 1e200 squares to infinity, making sigma infinite and mu minus infinity.
    if (!(std::isfinite(mu) && std::isfinite(sigma) && sigma > 0))
      return Fail(input, "the standard deviation " + Number(d.sd) + " is too large for a lognormal distribution.",
                  error);
  }
  return true;
}

InputInterval SamplingInterval(UncertainInput input, const InputDistribution& d) {
  InputInterval r = ValidRange(input);
  // The other kinds must skip the cut: their unused limits are 0 and would shrink the interval to
  // nothing.
  if (d.kind == DistributionKind::kTruncatedNormal || d.kind == DistributionKind::kUniform ||
      d.kind == DistributionKind::kTriangular) {
    r.minimum = std::max(r.minimum, d.minimum);
    r.maximum = std::min(r.maximum, d.maximum);
  }
  return r;
}

void LognormalParameters(double mean, double sd, double& mu, double& sigma) {
  const double ratio = sd / mean;
  // log1p keeps small ratios: for 1e-9 the square 1e-18 would vanish when added to 1. With mean 10
  // and sd 5 the ratio is 0.5, the variance ln 1.25 = 0.2231, sigma 0.4724 and mu 2.1910.
  const double variance = std::log1p(ratio * ratio);
  sigma = std::sqrt(variance);
  mu = std::log(mean) - variance / 2;
}
