// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LabFitStatistics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/CHoekBrownModel.h"
#include "model/LabFitReason.h"
#include "model/StudentT.h"

namespace {

// Fits the used laboratory tests and works out how well the line (sig1 - sig3)^2 against sig3
// describes them. FitLabTests checks for a reason not to fit, gets mi and sigci from the model or
// mi alone from FitMiAlone, and hands them to ComputeLabFitStatistics. That function keeps its
// scale factors, line and variances in the result, and LabFitBand later reads them to give the
// band at one sig3 without going back to the tests.
double LargestMagnitude(const std::vector<double>& v) {
  double largest = 0;
  for (const double x : v) largest = std::max(largest, std::fabs(x));
  // When every value is 0 the scale becomes 1, so the divisions by it stay defined.
  return largest > 0 ? largest : 1;
}

bool AllFinite(std::initializer_list<double> values) {
  for (const double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

LabFitStatistics ComputeLabFitStatistics(const CHoekBrownModel& model, double mi, double sigci, bool sigciKnown) {
  LabFitStatistics st;
  st.mi = mi;
  st.sigci = sigci;
  st.sigciKnown = sigciKnown;
  const std::vector<double>& sig3 = model.LabSig3();
  const std::vector<double>& sig1 = model.LabSig1();
  std::vector<double> x, y;
  for (int i = 0; i < model.GetLabCount(); ++i) {
    if (!model.IsLabTestUsed(i)) continue;
    const double s3 = sig3[static_cast<std::size_t>(i)];
    const double deviator = sig1[static_cast<std::size_t>(i)] - s3;
    // Keeps the test's index in the model, since x, y and the residuals are packed and skip unused
    // tests.
    st.used.push_back(i);
    x.push_back(s3);
    y.push_back(deviator * deviator);
  }
  st.n = static_cast<int>(x.size());
  if (st.n == 0) {
    st.noRangeReason = "no tests";
    return st;
  }
  const double n = st.n;

  // Scaled: X = x/kx, Y = y/ky, Y = A X + B.
  st.kx = LargestMagnitude(x);
  st.ky = LargestMagnitude(y);
  const double rootKy = std::sqrt(st.ky);
  std::vector<double> X(x.size()), Y(y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    X[i] = x[i] / st.kx;
    Y[i] = y[i] / st.ky;
  }
  const double scaledSigci = sigci / rootKy;
  // This is slope * kx/ky with the root of ky split over two factors, which keeps the intermediate
  // values moderate. With mi 10, sigci 50, kx 10 and ky 10000: scaledSigci = 0.5, A = 10 * 0.5 *
  // 0.1 = 0.5 and B = 0.25.
  st.A = mi * scaledSigci * (st.kx / rootKy);
  st.B = scaledSigci * scaledSigci;

  double meanX = 0, meanY = 0;
  for (std::size_t i = 0; i < X.size(); ++i) {
    meanX += X[i];
    meanY += Y[i];
  }
  meanX /= n;
  meanY /= n;
  double ssRes = 0, ssTot = 0, sxx = 0, sumX2 = 0;
  std::vector<double> e(X.size());
  for (std::size_t i = 0; i < X.size(); ++i) {
    e[i] = Y[i] - (st.A * X[i] + st.B);
    ssRes += e[i] * e[i];
    ssTot += (Y[i] - meanY) * (Y[i] - meanY);
    sxx += (X[i] - meanX) * (X[i] - meanX);
    sumX2 += X[i] * X[i];
  }
  st.r2 = ssTot > 0 ? 1 - ssRes / ssTot : ssRes == 0 ? 1 : 0;

  // RMS deviation of sig1 from the envelope, scaled by the largest deviation.
  std::vector<double> d(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    // A test with negative sig3 can put the line below 0; the envelope is then sig3 itself instead
    // of the root of a negative number.
    const double envelope = x[i] + std::sqrt(std::max(0.0, st.A * X[i] + st.B)) * rootKy;
    d[i] = sig1[static_cast<std::size_t>(st.used[i])] - envelope;
  }
  const double largestD = LargestMagnitude(d);
  double sumD2 = 0;
  // Each ratio is at most 1 in size, so squaring it cannot overflow even when the deviation's own
  // square would.
  for (const double v : d) sumD2 += (v / largestD) * (v / largestD);
  st.rmse = largestD * std::sqrt(sumD2 / n);
  if (!std::isfinite(st.rmse) || !std::isfinite(st.r2)) {
    st.r2 = std::isfinite(st.r2) ? st.r2 : 0;
    st.rmse = std::isfinite(st.rmse) ? st.rmse : 0;
  }

  const int parameters = sigciKnown ? 1 : 2;
  const int df = st.n - parameters;
  // Returning here still leaves r2 and rmse filled in; only the residuals, outliers and ranges are
  // absent.
  if (df < 1) {
    st.noRangeReason = sigciKnown ? "fewer than 2 tests" : "fewer than 3 tests";
    return st;
  }
  const double s2 = ssRes / df;
  const double s = std::sqrt(s2);
  st.t = StudentT975(df);
  st.residuals.resize(e.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    // e and s are both in scaled units, so the ratio needs no converting back. A perfect fit has s
    // = 0 and gets residuals of 0.
    st.residuals[i] = s > 0 ? e[i] / s : 0;
    if (std::fabs(st.residuals[i]) > kLabFitOutlierLimit) st.outliers.push_back(st.used[i]);
  }

  const char* const kTooLarge = "the tests' values are too large or too small for the ranges";
  if (sigciKnown) {
    st.varA = s2 / sumX2;
    // Back in stress units the slope's error is sqrt(varA) * ky/kx, and dividing by sigci gives
    // that of mi; ky is again split into two roots.
    const double seMi = std::sqrt(st.varA) * (rootKy / st.kx) * (rootKy / sigci);
    st.miRange = {mi - st.t * seMi, mi + st.t * seMi};
    st.sigciRange = {sigci, sigci};
    st.hasRanges = AllFinite({st.miRange.low, st.miRange.high, st.varA});
    if (!st.hasRanges) st.noRangeReason = kTooLarge;
    return st;
  }
  // Equal confining stresses make sxx 0, and these divisions then give infinity or NaN, which the
  // check below catches.
  st.varA = s2 / sxx;
  st.varB = s2 * (1 / n + meanX * meanX / sxx);
  st.covAB = -meanX * s2 / sxx;
  const double seB = std::sqrt(st.varB);
  if (!AllFinite({st.varA, st.varB, st.covAB})) {
    st.noRangeReason = kTooLarge;
    return st;
  }
  // Written as a negation so that a NaN also ends here. Passing it means B is above 0, which the
  // divisions by B below rely on.
  if (!(st.B - st.t * seB > 0)) {
    st.noRangeReason = "the range of sigci^2 reaches 0";
    return st;
  }
  // In scaled units: sigci' = sqrt(B), mi' = A/sqrt(B); sigci = sigci' sqrt(ky),
  // mi = mi' sqrt(ky)/kx.
  const double seSigci = seB / (2 * std::sqrt(st.B)) * rootKy;
  // With a positive mean X covAB is negative, so the last term adds to the variance: a slope too
  // high comes with an intercept too low, and both raise mi.
  const double varMi = st.varA / st.B + st.A * st.A * st.varB / (4 * st.B * st.B * st.B) -
                       st.A * st.covAB / (st.B * st.B);
  // Rounding can leave a variance that should be 0 slightly negative, and its root would be NaN.
  const double seMi = std::sqrt(std::max(0.0, varMi)) * rootKy / st.kx;
  st.sigciRange = {sigci - st.t * seSigci, sigci + st.t * seSigci};
  st.miRange = {mi - st.t * seMi, mi + st.t * seMi};
  st.hasRanges = AllFinite({st.sigciRange.low, st.sigciRange.high, st.miRange.low, st.miRange.high});
  if (!st.hasRanges) st.noRangeReason = kTooLarge;
  return st;
}

bool LabFitBand(const LabFitStatistics& st, double sig3, double& low, double& high) {
  if (!st.hasRanges || !std::isfinite(sig3)) return false;
  const double X = sig3 / st.kx;
  const double Yhat = st.A * X + st.B;
  // The variance of the line at X. For mi alone varB and covAB keep their 0, so only the slope's
  // term counts and the band closes to nothing at sig3 = 0.
  const double varY = st.varA * X * X + st.varB + 2 * X * st.covAB;
  const double seY = std::sqrt(std::max(0.0, varY));
  if (!(Yhat - st.t * seY > 0)) return false;
  const double rootKy = std::sqrt(st.ky);
  const double centre = sig3 + std::sqrt(Yhat) * rootKy;
  // The derivative of a square root turns the error of Y into one of sig1. With Yhat 0.25, t * seY
  // 0.1 and rootKy 100, the centre lies 50 above sig3 and half is 0.1 / (2 * 0.5) * 100 = 10.
  const double half = st.t * seY / (2 * std::sqrt(Yhat)) * rootKy;
  if (!std::isfinite(centre) || !std::isfinite(half)) return false;
  low = centre - half;
  high = centre + half;
  return true;
}

std::string NoMiAloneReason(const CHoekBrownModel& model, double sigci, const std::string& where) {
  if (!(sigci > 0) || !std::isfinite(sigci)) return "sigci must be a number greater than 0";
  if (model.GetUsedLabCount() < 1) return "no test pairs" + where;
  const int unfittable = model.FirstUnfittableLabPair();
  if (unfittable >= 0) return NoLabFitReason(model, where);
  // One used test with a nonzero sig3 is enough: the line is pinned at sigci^2 for sig3 = 0, so
  // tests there say nothing about the slope.
  for (int i = 0; i < model.GetLabCount(); ++i)
    if (model.IsLabTestUsed(i) && model.LabSig3()[static_cast<std::size_t>(i)] != 0) return std::string();
  return "every test" + where + " has a confining stress of 0: mi cannot be fitted";
}

bool FitMiAlone(const CHoekBrownModel& model, double sigci, double& mi) {
  if (!NoMiAloneReason(model, sigci, "").empty()) return false;
  // Scaled as the statistics are, so no sum overflows.
  std::vector<double> x, y;
  for (int i = 0; i < model.GetLabCount(); ++i) {
    if (!model.IsLabTestUsed(i)) continue;
    const double s3 = model.LabSig3()[static_cast<std::size_t>(i)];
    const double deviator = model.LabSig1()[static_cast<std::size_t>(i)] - s3;
    x.push_back(s3);
    y.push_back(deviator * deviator);
  }
  const double kx = LargestMagnitude(x), ky = LargestMagnitude(y);
  const double rootKy = std::sqrt(ky);
  const double scaledSigci = sigci / rootKy;
  const double B = scaledSigci * scaledSigci;
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double X = x[i] / kx;
    // The fixed intercept is taken off first, leaving a line through the origin whose slope is
    // sxy/sxx.
    sxy += X * (y[i] / ky - B);
    sxx += X * X;
  }
  if (!(sxx > 0)) return false;
  // slope = (sxy/sxx) ky/kx; mi = slope/sigci.
  const double fitted = (sxy / sxx) / scaledSigci * (rootKy / kx);
  if (!std::isfinite(fitted)) return false;
  mi = fitted < 0 ? 0 : fitted;
  return true;
}

LabFitResult FitLabTests(const CHoekBrownModel& model, std::optional<double> knownSigci, const std::string& where) {
  LabFitResult result;
  double mi = 0, sigci = 0;
  // A known sigci leaves one constant to find, so a single test can do, where the other branch
  // needs two.
  if (knownSigci) {
    result.reason = NoMiAloneReason(model, *knownSigci, where);
    if (!result.reason.empty()) return result;
    sigci = *knownSigci;
    if (!FitMiAlone(model, sigci, mi)) {
      result.reason = "the fit did not converge";
      return result;
    }
  } else {
    result.reason = NoLabFitReason(model, where);
    if (!result.reason.empty()) return result;
    // The finite check keeps infinite or NaN constants out of the statistics even when the solver
    // reports success.
    if (!model.FitLabData(mi, sigci) || !std::isfinite(mi) || !std::isfinite(sigci)) {
      result.reason = "the fit did not converge";
      return result;
    }
  }
  result.fitted = true;
  result.reason.clear();
  result.statistics = ComputeLabFitStatistics(model, mi, sigci, knownSigci.has_value());
  return result;
}
