// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/NormalDistribution.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kSqrtHalf = 0.7071067811865475244;
// M. J. Wichura, "Algorithm AS 241: The percentage points of the normal
// distribution", Applied Statistics 37 (1988) 477-484, PPND16: rational
// approximations of degree 7 with a relative error of about 1e-16, one for
// the centre and two for the tails in r = sqrt(-ln p). Coefficients lowest
// order first.
constexpr double kCentreNumerator[8] = {
    3.3871328727963666080e0,  1.3314166789178437745e+2, 1.9715909503065514427e+3, 1.3731693765509461125e+4,
    4.5921953931549871457e+4, 6.7265770927008700853e+4, 3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr double kCentreDenominator[8] = {
    1.0,                      4.2313330701600911252e+1, 6.8718700749205790830e+2, 5.3941960214247511077e+3,
    2.1213794301586595867e+4, 3.9307895800092710610e+4, 2.8729085735721942674e+4, 5.2264952788528545610e+3};
constexpr double kNearNumerator[8] = {
    1.42343711074968357734e0,  4.63033784615654529590e0,  5.76949722146069140550e0,  3.64784832476320460504e0,
    1.27045825245236838258e0,  2.41780725177450611770e-1, 2.27238449892691845833e-2, 7.74545014278341407640e-4};
constexpr double kNearDenominator[8] = {
    1.0,                       2.05319162663775882187e0,  1.67638483018380384940e0,  6.89767334985100004550e-1,
    1.48103976427480074590e-1, 1.51986665636164571966e-2, 5.47593808499534494600e-4, 1.05075007164441684324e-9};
constexpr double kFarNumerator[8] = {
    6.65790464350110377720e0,  5.46378491116411436990e0,  1.78482653991729133580e0,  2.96560571828504891230e-1,
    2.65321895265761230930e-2, 1.24266094738807843860e-3, 2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr double kFarDenominator[8] = {
    1.0,                       5.99832206555887937690e-1, 1.36929880922735805310e-1, 1.48753612908506148525e-2,
    7.86869131145613259100e-4, 1.84631831751005468180e-5, 1.42151175831644588870e-7, 2.04426310338993978564e-15};

double Ratio(const double (&numerator)[8], const double (&denominator)[8], double x) {
  double n = numerator[7], d = denominator[7];
  for (int i = 6; i >= 0; --i) {
    n = n * x + numerator[i];
    d = d * x + denominator[i];
  }
  return n / d;
}

// The lower half, 0 < p <= 0.5, where the result is <= 0.
double LowerHalf(double p) {
  const double q = p - 0.5;
  if (q >= -0.425) {
    const double r = 0.180625 - q * q;
    return q * Ratio(kCentreNumerator, kCentreDenominator, r);
  }
  const double r = std::sqrt(-std::log(p));
  if (r <= 5) return -Ratio(kNearNumerator, kNearDenominator, r - 1.6);
  return -Ratio(kFarNumerator, kFarDenominator, r - 5);
}

}  // namespace

double NormalCdf(double x) { return 0.5 * std::erfc(-x * kSqrtHalf); }

double NormalUpperTail(double x) { return 0.5 * std::erfc(x * kSqrtHalf); }

double InverseNormalCdf(double p) {
  if (!(p >= 0 && p <= 1)) return std::numeric_limits<double>::quiet_NaN();
  if (p == 0) return -std::numeric_limits<double>::infinity();
  if (p == 1) return std::numeric_limits<double>::infinity();
  // 1 - p is exact for p >= 0.5, so the upper half mirrors the lower one.
  return p <= 0.5 ? LowerHalf(p) : -LowerHalf(1 - p);
}
