// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StudentT.h"

#include <cmath>

namespace {

// Inverts the central probability of Student's t by bisection or, for large df, corrects the
// normal quantile. StudentT975 picks the route by df; CentralProbability sums about df/2 terms at
// each bisection step, so the cut at 1000 also bounds the work. No state is kept between calls.
constexpr double kPi = 3.14159265358979323846;
// The normal distribution's 0.975 quantile.
constexpr double kNormal975 = 1.959963984540054;

// P(|T| <= t) for `df` degrees of freedom (Abramowitz and Stegun 26.7.3-4).
double CentralProbability(double t, long long df) {
  const double theta = std::atan(t / std::sqrt(static_cast<double>(df)));
  const double c = std::cos(theta), s = std::sin(theta);
  const double c2 = c * c;
  if (df % 2 == 0) {
    double term = 1, sum = 1;
    for (long long k = 1; k <= df / 2 - 1; ++k) {
      term *= c2 * static_cast<double>(2 * k - 1) / static_cast<double>(2 * k);
      sum += term;
    }
    return s * sum;
  }
  // One degree must leave here: the sum below starts at cos(theta), a term that belongs to df 3
  // and up. For df 3 the loop is empty and that cosine is the whole sum.
  if (df == 1) return 2 * theta / kPi;
  double term = c, sum = c;
  for (long long k = 1; k <= (df - 3) / 2; ++k) {
    term *= c2 * static_cast<double>(2 * k) / static_cast<double>(2 * k + 1);
    sum += term;
  }
  return 2 / kPi * (theta + s * sum);
}

}  // namespace

double StudentT975(long long df) {
  if (df < 1) return 0;
  if (df > 1000) {
    const double x = kNormal975, x2 = x * x;
    const double v = static_cast<double>(df);
    const double g1 = (x2 * x + x) / 4;
    const double g2 = (5 * x2 * x2 * x + 16 * x2 * x + 3 * x) / 96;
    const double g3 = (3 * x2 * x2 * x2 * x + 19 * x2 * x2 * x + 17 * x2 * x - 15 * x) / 384;
    const double g4 =
        (79 * x2 * x2 * x2 * x2 * x + 776 * x2 * x2 * x2 * x + 1482 * x2 * x2 * x - 1920 * x2 * x - 945 * x) / 92160;
    return x + g1 / v + g2 / (v * v) + g3 / (v * v * v) + g4 / (v * v * v * v);
  }
  // P(|T| <= t) rises from 0 at t = 0; t(0.975; 1) is 12.7, so 64 bounds it.
  double low = 0, high = 64;
  for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
    const double mid = 0.5 * (low + high);
    // A central 0.95 leaves 0.025 in each tail, which makes the root the 0.975 quantile.
    if (CentralProbability(mid, df) < 0.95)
      low = mid;
    else
      high = mid;
  }
  return 0.5 * (low + high);
}
