// SPDX-License-Identifier: GPL-3.0-or-later
// Fit of the intact-rock constants mi and sigci to triaxial test pairs.
//
// The intact-rock criterion (s = 1, a = 0.5) in its linear-in-data form
//   (sig1 - sig3)^2 = mi*sigci*sig3 + sigci^2
// is fitted by Levenberg-Marquardt least squares on the squared deviator
// stress with unit weights (Press et al., Numerical Recipes, mrqmin/mrqcof).

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/CHoekBrownModel.h"

namespace {

struct Curvature {
  double alpha[2][2] = {{0, 0}, {0, 0}};
  double beta[2] = {0, 0};
  double chisq = 0;
};

// Model y = (x*p0 + p1)*p1 with dy/dp0 = x*p1, dy/dp1 = x*p0 + 2*p1.
Curvature Evaluate(const std::vector<double>& x, const std::vector<double>& y, const double p[2]) {
  Curvature c;
  for (size_t i = 0; i < x.size(); ++i) {
    const double ymod = (x[i] * p[0] + p[1]) * p[1];
    const double dyda[2] = {x[i] * p[1], x[i] * p[0] + 2 * p[1]};
    const double r = y[i] - ymod;
    for (int j = 0; j < 2; ++j) {
      for (int k = 0; k < 2; ++k) c.alpha[j][k] += dyda[j] * dyda[k];
      c.beta[j] += r * dyda[j];
    }
    c.chisq += r * r;
  }
  return c;
}

class CMarquardt {
 public:
  CMarquardt(const std::vector<double>& x, const std::vector<double>& y, double p0, double p1)
      : x_(x), y_(y), p_{p0, p1} {
    current_ = Evaluate(x_, y_, p_);
    ochisq_ = current_.chisq;
    startChisq_ = current_.chisq;
  }

  // One damped step; returns the chisq it reports (unchanged when rejected).
  double Step() {
    double w[2][2] = {{current_.alpha[0][0] * (1 + lambda_), current_.alpha[0][1]},
                      {current_.alpha[1][0], current_.alpha[1][1] * (1 + lambda_)}};
    double da[2] = {current_.beta[0], current_.beta[1]};
    const double det = w[0][0] * w[1][1] - w[0][1] * w[1][0];
    if (det != 0) {
      const double inv[2][2] = {{w[1][1] / det, -w[0][1] / det}, {-w[1][0] / det, w[0][0] / det}};
      da[0] = inv[0][0] * current_.beta[0] + inv[0][1] * current_.beta[1];
      da[1] = inv[1][0] * current_.beta[0] + inv[1][1] * current_.beta[1];
    }
    const double trial[2] = {p_[0] + da[0], p_[1] + da[1]};
    const Curvature t = Evaluate(x_, y_, trial);
    if (t.chisq < ochisq_) {
      lambda_ *= 0.1;
      ochisq_ = t.chisq;
      current_ = t;
      p_[0] = trial[0];
      p_[1] = trial[1];
      moved_ = true;
      return t.chisq;
    }
    lambda_ *= 10;
    return ochisq_;
  }

  double P(int i) const { return p_[i]; }
  // Whether any step was taken since the start.
  bool Moved() const { return moved_; }
  double StartChisq() const { return startChisq_; }
  // At the parameters now.
  double Chisq() const { return ochisq_; }

 private:
  const std::vector<double>& x_;
  const std::vector<double>& y_;
  double p_[2];
  Curvature current_;
  double ochisq_ = 0;
  double lambda_ = 0.001;
  double startChisq_ = 0;
  bool moved_ = false;
};

}  // namespace

int CHoekBrownModel::FirstUnfittableLabPair() const {
  for (int i = 0; i < GetLabCount(); ++i) {
    if (labLeftOut_[static_cast<size_t>(i)]) continue;
    const double sig3 = labSig3_[static_cast<size_t>(i)];
    const double deviator = labSig1_[static_cast<size_t>(i)] - sig3;
    if (!std::isfinite(sig3) || !std::isfinite(deviator * deviator)) return i;
  }
  return -1;
}

bool CHoekBrownModel::LabConfiningStressesVary() const {
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  double largestStress = 0;
  for (size_t i = 0; i < labSig3_.size(); ++i) {
    if (labLeftOut_[i]) continue;
    const double sig3 = labSig3_[i], sig1 = labSig1_[i];
    if (!std::isfinite(sig3) || !std::isfinite(sig1)) continue;
    lowest = std::min(lowest, sig3);
    highest = std::max(highest, sig3);
    largestStress = std::max({largestStress, std::fabs(sig3), std::fabs(sig1)});
  }
  // An overflowing spread is no less a spread.
  return highest - lowest > std::sqrt(std::numeric_limits<double>::epsilon()) * largestStress;
}

bool CHoekBrownModel::FitLabData(double& mi, double& sigci) const {
  const int n = GetUsedLabCount();
  if (n < 2) return false;
  // One confining stress leaves mi undetermined; without this the iteration
  // would stop on its first rejected steps and report its starting values.
  if (!LabConfiningStressesVary()) return false;
  // A NaN or infinite term keeps chisq from ever settling.
  if (FirstUnfittableLabPair() >= 0) return false;

  std::vector<double> x;
  std::vector<double> y;
  x.reserve(static_cast<size_t>(n));
  y.reserve(static_cast<size_t>(n));
  for (size_t i = 0; i < labSig3_.size(); ++i) {
    if (labLeftOut_[i]) continue;
    const double deviator = labSig1_[i] - labSig3_[i];
    x.push_back(labSig3_[i]);
    y.push_back(deviator * deviator);
  }

  // Start near typical values of each unit system.
  const double sigciStart = units_ == kUnitsKsf ? 500 : units_ == kUnitsKsi ? 5 : 50;
  CMarquardt fit(x, y, 10, sigciStart);

  constexpr int kMaxIterations = 10000;
  constexpr int kSmallChangesToStop = 10;
  double chisq = fit.Step();
  int iterations = 1;
  int consecutive = 0;
  double tolerance = 1e-4;
  for (;;) {
    ++iterations;
    const double previous = chisq;
    chisq = fit.Step();
    // The tolerance is fixed for a run of small changes, set when such a run starts.
    if (consecutive == 0) {
      tolerance = std::fabs(chisq * 1e-4);
      if (tolerance < 1e-4) tolerance = 1e-4;
    }
    if (std::fabs(previous - chisq) <= tolerance) {
      if (++consecutive == kSmallChangesToStop) break;
    } else {
      consecutive = 0;
    }
    if (iterations >= kMaxIterations) break;
  }
  if (consecutive != kSmallChangesToStop) return false;
  double squaredData = 0;
  for (const double v : y) squaredData += v * v;
  // Ten refused steps count as ten small changes. Refused from the very start,
  // they say the steps failed (an overflowing or underflowing curvature), not
  // that the starting values, which are only typical of the unit system, fit:
  // that needs residuals at the data's own rounding, or near it.
  constexpr double kStartFits = 1e-18;
  if (!fit.Moved() && !(std::isfinite(fit.StartChisq()) && fit.StartChisq() <= kStartFits * squaredData))
    return false;
  // Residuals no smaller than the squared deviators themselves explain nothing
  // of them (sigci = 0 would do as well): the tolerance's floor of 1e-4 ended
  // the search on data too small for it, such as deviators of 1e-100.
  if (!(fit.Chisq() < squaredData)) return false;

  mi = fit.P(0) < 0 ? 0 : fit.P(0);
  sigci = fit.P(1) < 0 ? 0 : fit.P(1);
  return true;
}
