// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics of a laboratory fit of mi and sigci, as an engineer reports
// them beside the fit: how well the criterion fits the tests and how sure the
// constants are. One home for the dialog, quarzel-cli fit, Python and the
// workbook.
//
// The regression they describe. The fit of the model (FitLabData) minimises,
// over the tests used, the squared deviations of y = (sig1 - sig3)^2 from the
// line y = slope*x + intercept in x = sig3, with slope = mi*sigci and
// intercept = sigci^2 (Hoek and Brown 1980). Levenberg-Marquardt in mi and
// sigci minimises the same sum as the ordinary least-squares regression of y
// on x, so its constants give that regression's line to within the fit's
// convergence (for an intercept of at least 0, which sigci^2 always is). The
// statistics take the line from the constants as given (mi and sigci as the
// fit reports them) and use the regression's closed forms, n the tests used:
//   SSres = sum (y - slope*x - intercept)^2, SStot = sum (y - mean y)^2,
//   r2 = 1 - SSres/SStot (1 when SStot is 0 and SSres is 0, else 0 then),
//   s^2 = SSres/(n - 2), Sxx = sum (x - mean x)^2,
//   var(slope) = s^2/Sxx, var(intercept) = s^2 (1/n + (mean x)^2/Sxx),
//   cov(slope, intercept) = -(mean x) s^2/Sxx.
// The ranges carry these to sigci = sqrt(intercept) and mi = slope/sqrt(intercept)
// by first-order propagation (the delta method):
//   var(sigci) = var(intercept)/(4 intercept),
//   var(mi) = var(slope)/intercept + slope^2 var(intercept)/(4 intercept^3)
//             - slope cov/intercept^2,
// and are value -+ t*se with t = t(0.975; n - 2) (StudentT.h).
//
// mi alone (sigci known = X > 0): intercept fixed at X^2, slope =
// sum x (y - X^2) / sum x^2 (least squares of the same form), mi = slope/X;
// s^2 = SSres/(n - 1), var(slope) = s^2/sum x^2, t = t(0.975; n - 1); r2 as
// above (it may be below 0 when X^2 lies far from the tests: the line then fits
// worse than their mean).
//
// Rules for what is given:
//   - RMS deviation: sqrt(mean of (sig1 - envelope(sig3))^2) over the tests
//     used, the envelope sig3 + sqrt(max(0, slope*sig3 + intercept)), in the
//     stress unit.
//   - Ranges: none with fewer than 3 tests (2 for mi alone, one constant),
//     none when the intercept's range reaches 0 (intercept - t*se <= 0: sigci
//     and mi would have no finite range), none when a figure is not a finite
//     number (tests too large or too small); `noRangeReason` says which.
//   - Standardised residuals: (y - line)/s for each test used, given when the
//     ranges' degrees of freedom are at least 1 (0 for every test when s = 0);
//     a test with |residual| > 2.5 is a possible outlier (flagged only).
//   - The band (LabFitBand) is given only with the ranges, and at a sig3 only
//     where the line's range of y stays above 0 (yhat - t*se(yhat) > 0); there
//     its half-width, t*se(yhat)/(2 sqrt(yhat)) in sig1, is below half the
//     envelope's deviator stress, so it never spreads across the chart.
// All sums run on x and y scaled by their largest magnitudes, so no sum
// overflows for tests whose squared deviators are finite.

#include <optional>
#include <string>
#include <vector>

class CHoekBrownModel;

// Possible outliers: standardised residuals beyond this many standard deviations.
constexpr double kLabFitOutlierLimit = 2.5;

struct LabFitRange {
  double low = 0;
  double high = 0;
};

struct LabFitStatistics {
  int n = 0;                // tests used
  bool sigciKnown = false;  // mi alone, sigci fixed
  double mi = 0;
  double sigci = 0;
  double r2 = 0;
  double rmse = 0;  // of sig1, stress unit
  bool hasRanges = false;
  LabFitRange miRange;
  LabFitRange sigciRange;  // with sigciKnown, the known value at both ends
  std::string noRangeReason;  // when !hasRanges, e.g. "fewer than 3 tests"
  double t = 0;               // the t quantile the ranges use
  std::vector<int> used;           // index (0-based, among all tests) of each test used
  std::vector<double> residuals;   // standardised, one per entry of `used`, or empty
  std::vector<int> outliers;       // index (0-based, among all tests) of each possible outlier

  // The regression in scaled units (X = x/kx, Y = y/ky: Y = A X + B), for the band.
  double kx = 1, ky = 1, A = 0, B = 0, varA = 0, varB = 0, covAB = 0;
};

// The statistics of `mi` and `sigci` as fitted to the tests of `model` used;
// `sigciKnown` for a fit of mi alone with sigci fixed. The tests used must be
// the ones the fit used (finite, at least one).
LabFitStatistics ComputeLabFitStatistics(const CHoekBrownModel& model, double mi, double sigci, bool sigciKnown);

// The 95 % band of the fitted envelope's sig1 at `sig3`: false (low and high
// untouched) where none is given (see the rules above).
bool LabFitBand(const LabFitStatistics& statistics, double sig3, double& low, double& high);

struct LabFitResult {
  bool fitted = false;
  std::string reason;  // why there is no fit, when !fitted
  LabFitStatistics statistics;
};

// Fits the tests of `model` used and computes the statistics: mi and sigci by
// FitLabData, or, with `knownSigci`, mi alone (FitMiAlone). `where` names the
// tests in the reasons (" in FILE", or empty), as NoLabFitReason does.
LabFitResult FitLabTests(const CHoekBrownModel& model, std::optional<double> knownSigci, const std::string& where);

// Why mi alone cannot be fitted with sigci = `sigci`; empty when it can:
//   "sigci must be a number greater than 0"
//   "no test pairs in FILE"
//   "every test in FILE has a confining stress of 0: mi cannot be fitted"
//   "the fit did not converge: test pair 1 (nan, 20) is not finite"
std::string NoMiAloneReason(const CHoekBrownModel& model, double sigci, const std::string& where);
// mi alone: least squares of the linearised form with the intercept fixed at
// sigci^2 over the tests used, mi below 0 given as 0 (as FitLabData does).
// False, mi untouched, when NoMiAloneReason is not empty or the result is not finite.
bool FitMiAlone(const CHoekBrownModel& model, double sigci, double& mi);
