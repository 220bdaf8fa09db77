// SPDX-License-Identifier: GPL-3.0-or-later
// Distributions of the inputs: the command-line syntax, the checks and their
// messages, and truncation to each input's valid range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/TestSupport.h"
#include "uncertainty/CTruncatedDistribution.h"
#include "uncertainty/CounterRandom.h"
#include "uncertainty/DistributionText.h"

namespace {

// One accepted text and the exact contents it must leave in the distribution. Fields that the kind
// does not use are expected to be 0, and for the normal kinds the mean is the analysis value:
// "normal:5" with 65 must give mean 65 and sd 5.
struct ParseCase {
  UncertainInput input;
  const char* text;
  double analysisValue;
  DistributionKind kind;
  // Initialisers follow this order, with the mode between the two limits: truncnormal:3:20:30
  // around 25 reads 25, 3, 20, 0, 30.
  double mean, sd, minimum, mode, maximum;
};

TEST(DistributionText, ReadsEveryForm) {
  const ParseCase cases[] = {
      {kInputGSI, "fixed", 65, DistributionKind::kFixed, 0, 0, 0, 0, 0},
      {kInputGSI, "normal:5", 65, DistributionKind::kNormal, 65, 5, 0, 0, 0},
      {kInputSigci, "lognormal:22.5", 150, DistributionKind::kLognormal, 150, 22.5, 0, 0, 0},
      {kInputMi, "truncnormal:3:20:30", 25, DistributionKind::kTruncatedNormal, 25, 3, 20, 0, 30},
      {kInputD, "uniform:0:0.5", 0, DistributionKind::kUniform, 0, 0, 0, 0, 0.5},
      {kInputMi, "triangular:20:32:35", 32, DistributionKind::kTriangular, 0, 0, 20, 32, 35},
      {kInputGSI, "normal:1e1", 50, DistributionKind::kNormal, 50, 10, 0, 0, 0},
      {kInputGSI, "normal:.5", 50, DistributionKind::kNormal, 50, 0.5, 0, 0, 0},
      {kInputGSI, "normal:+2.5E+1", 50, DistributionKind::kNormal, 50, 25, 0, 0, 0},
      {kInputD, "uniform:0.:5e-1", 0, DistributionKind::kUniform, 0, 0, 0, 0, 0.5},
  };
  for (const ParseCase& c : cases) {
    InputDistribution d;
    std::string error;
    ASSERT_TRUE(ParseDistribution(c.input, c.text, c.analysisValue, d, error)) << c.text << ": " << error;
    EXPECT_EQ(d.kind, c.kind) << c.text;
    EXPECT_EQ(d.mean, c.mean) << c.text;
    EXPECT_EQ(d.sd, c.sd) << c.text;
    EXPECT_EQ(d.minimum, c.minimum) << c.text;
    EXPECT_EQ(d.mode, c.mode) << c.text;
    EXPECT_EQ(d.maximum, c.maximum) << c.text;
  }
}

// The text is a std::string because one row has a NUL inside it: the eight characters of
// "normal:5", the NUL and a 9 make the length of 10 given there, and a plain C string would end at
// the 5.
struct RefusedCase {
  UncertainInput input;
  std::string text;
  double analysisValue;
  const char* message;
};

TEST(DistributionText, RefusesWithMessagesThatSayWhy) {
  const RefusedCase cases[] = {
      {kInputGSI, "gauss:5", 50,
       "GSI: \"gauss:5\": unknown distribution; use fixed, normal:SD, lognormal:SD, truncnormal:SD:MIN:MAX, "
       "uniform:MIN:MAX or triangular:MIN:MODE:MAX."},
      {kInputGSI, "", 50, "GSI: \"\": unknown distribution; use fixed,"},
      {kInputGSI, "Normal:5", 50, "unknown distribution"},
      {kInputGSI, "normal", 50, "GSI: \"normal\": write it as normal:SD."},
      {kInputGSI, "normal:5:6", 50, "write it as normal:SD."},
      {kInputGSI, "fixed:3", 50, "write it as fixed."},
      {kInputMi, "uniform:5", 10, "mi: \"uniform:5\": write it as uniform:MIN:MAX."},
      {kInputGSI, "normal:abc", 50, "GSI: \"normal:abc\": \"abc\" is not a finite number."},
      {kInputGSI, "normal:nan", 50, "\"nan\" is not a finite number. Write numbers in decimal, such as 12.5"},
      {kInputGSI, "normal:-Inf", 50, "\"-Inf\" is not a finite number. Write numbers in decimal, such as 12.5"},
      {kInputGSI, "normal:", 50, "\"\" is not a finite number."},
      {kInputGSI, "normal: 5", 50, "\" 5\" is not a finite number."},
      {kInputGSI, "normal:5x", 50, "\"5x\" is not a finite number."},
      {kInputGSI, "normal:nan", 50, "\"nan\" is not a finite number."},
      {kInputGSI, "normal:inf", 50, "\"inf\" is not a finite number."},
      {kInputGSI, "normal:1e999", 50, "\"1e999\" is not a finite number."},
      {kInputGSI, "normal:5,5", 50, "\"5,5\" is not a finite number."},
      // Decimal only, as the side bar reads its fields: no hexadecimal, inf or nan in any spelling.
      {kInputMi, "normal:0x10", 25,
       "mi: \"normal:0x10\": \"0x10\" is not a finite number. Write numbers in decimal, such as 12.5 or 1.5e3."},
      {kInputMi, "uniform:0X1p3:30", 25, "\"0X1p3\" is not a finite number."},
      {kInputMi, "uniform:8:0x1E", 25, "\"0x1E\" is not a finite number."},
      {kInputGSI, "normal:Infinity", 50, "\"Infinity\" is not a finite number."},
      {kInputGSI, "normal:-NAN", 50, "\"-NAN\" is not a finite number."},
      {kInputGSI, "normal:nan(1)", 50, "\"nan(1)\" is not a finite number."},
      {kInputGSI, "normal:5e", 50, "\"5e\" is not a finite number."},
      {kInputGSI, "normal:.", 50, "\".\" is not a finite number."},
      {kInputGSI, "normal:-", 50, "\"-\" is not a finite number."},
      {kInputGSI, "normal:5 ", 50, "\"5 \" is not a finite number."},
      {kInputGSI, std::string("normal:5\0" "9", 10), 50, "GSI: the distribution contains a NUL character."},
      {kInputGSI, "normal:0", 50, "GSI: the standard deviation must be greater than 0 (not 0)."},
      {kInputGSI, "normal:-5", 50, "GSI: the standard deviation must be greater than 0 (not -5)."},
      {kInputGSI, "normal:5", 120, "GSI: the mean 120 is outside its valid range (5 to 100)."},
      {kInputSigci, "normal:5", -3, "sigci: the mean -3 is outside its valid range (at least 1e-07)."},
      {kInputGSI, "fixed", 101, "GSI: the analysis value 101 is outside its valid range (5 to 100)."},
      {kInputD, "lognormal:0.1", 0, "D: a lognormal distribution needs a mean greater than 0 (not 0)."},
      {kInputSigci, "lognormal:1e300", 1e-7, "sigci: the standard deviation 1e+300 is too large"},
      {kInputMi, "uniform:30:20", 25, "mi: MIN must be less than MAX (not 30 and 20)."},
      {kInputMi, "uniform:20:20", 25, "mi: MIN must be less than MAX (not 20 and 20)."},
      {kInputMi, "uniform:0:4", 10, "mi: the range 0 to 4 lies outside its valid range (5 to 40)."},
      {kInputMi, "uniform:40:50", 10, "mi: the range 40 to 50 lies outside its valid range (5 to 40)."},
      {kInputMi, "triangular:20:10:30", 25,
       "mi: a triangular distribution needs MIN <= MODE <= MAX with MIN less than MAX (not 20, 10, 30)."},
      {kInputMi, "triangular:20:20:20", 25, "needs MIN <= MODE <= MAX with MIN less than MAX"},
      {kInputSigci, "triangular:-1e308:0:1e308", 25, "sigci: the range -1e+308 to 1e+308 is too wide."},
      {kInputMi, "truncnormal:3:30:35", 25,
       "mi: the mean 25 is outside the range it is cut to (30 to 35)."},
      {kInputD, "truncnormal:0.1:0.5:2", 0.2, "D: the mean 0.2 is outside the range it is cut to (0.5 to 1)."},
  };
  for (const RefusedCase& c : cases) {
    // Starts as a known kind, so that a refused uniform, triangular or lognormal text that had
    // already written its own kind would show in the last check.
    InputDistribution d = InputDistribution::Normal(1, 2);
    std::string error;
    EXPECT_FALSE(ParseDistribution(c.input, c.text, c.analysisValue, d, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(d.kind, DistributionKind::kNormal) << "a refused text leaves the distribution as it was";
  }
}

// Density-weighted analytic means of the truncated normal and lognormal, with
// phi and Phi written out here rather than taken from the code under test.
double Pdf(double z) { return std::exp(-z * z / 2) / std::sqrt(2 * M_PI); }
// Phi through erfc of the negated argument, not as 1 minus an upper tail, so a far lower tail
// keeps its relative precision; at z = 0 it gives 0.5.
double Cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The mean moves from mu by sigma times the difference of the densities at the cuts over the
// probability between them. Cut at its own mean, Normal(0, 1e-3) has a = 0 and b = 1000, which
// gives 1e-3 * 0.3989 / 0.5, about 0.0008. The range must span a visible part of sigma: at sigma
// 1e50 both differences round to 0, so such rows state their mean directly.
double TruncatedNormalMean(double mu, double sigma, double lo, double hi) {
  const double a = (lo - mu) / sigma, b = (hi - mu) / sigma;
  return mu + sigma * (Pdf(a) - Pdf(b)) / (Cdf(b) - Cdf(a));
}

// Takes the mean and sd of the variable itself and turns them into mu and s of its logarithm; 30
// and 10 give s2 = ln(1 + 1/9), about 0.105. The lower bound goes through a logarithm, so it must
// be above 0: the row for D passes 1e-300 where the range starts at 0.
double TruncatedLognormalMean(double mean, double sd, double lo, double hi) {
  const double s2 = std::log(1 + sd * sd / (mean * mean));
  const double s = std::sqrt(s2), mu = std::log(mean) - s2 / 2;
  const double a = (std::log(lo) - mu) / s, b = (std::log(hi) - mu) / s;
  // The first factor is the mean without any cut. Weighting a lognormal density by x shifts its
  // logarithm by s2, that is by s in standard units, hence b - s and a - s in the numerator and
  // the unshifted mass in the denominator.
  return std::exp(mu + s2 / 2) * (Cdf(b - s) - Cdf(a - s)) / (Cdf(b) - Cdf(a));
}

// The expected mean belongs to the distribution cut to both its own limits and the input's valid
// range: TruncatedNormal(10, 5, 0, 60) for mi counts from 5 to 40.
struct TruncationCase {
  UncertainInput input;
  InputDistribution distribution;
  double expectedMean;
};

TEST(TruncatedDistribution, SamplesStayInsideTheRangeAndKeepTheTruncatedMean) {
  // Some means follow by hand. Uniform(0, 20) for mi keeps 5 to 20, so 12.5; Triangular(10, 20,
  // 36) is not cut, so 66 / 3 = 22; a flat density over GSI's 5 to 100 has its mean at 52.5.
  const TruncationCase cases[] = {
      {kInputGSI, InputDistribution::Normal(50, 10), TruncatedNormalMean(50, 10, 5, 100)},
      {kInputGSI, InputDistribution::Normal(95, 10), TruncatedNormalMean(95, 10, 5, 100)},
      {kInputGSI, InputDistribution::Normal(100, 50), TruncatedNormalMean(100, 50, 5, 100)},
      {kInputD, InputDistribution::Normal(0.1, 0.3), TruncatedNormalMean(0.1, 0.3, 0, 1)},
      {kInputD, InputDistribution::Normal(0, 1e-3), TruncatedNormalMean(0, 1e-3, 0, 1)},
      {kInputD, InputDistribution::Normal(0.5, 1e6), 0.5},
      // So wide that the range is a sliver of one SD: flat over it, not all at the mean.
      {kInputGSI, InputDistribution::Normal(50, 1e50), 52.5},
      {kInputGSI, InputDistribution::TruncatedNormal(50, 1e17, 40, 80), 60},
      {kInputSigci, InputDistribution::Normal(1, 5), TruncatedNormalMean(1, 5, 1e-7, 1e308)},
      {kInputMi, InputDistribution::TruncatedNormal(10, 5, 7, 30), TruncatedNormalMean(10, 5, 7, 30)},
      {kInputMi, InputDistribution::TruncatedNormal(10, 5, 0, 60), TruncatedNormalMean(10, 5, 5, 40)},
      {kInputSigci, InputDistribution::Lognormal(30, 10), TruncatedLognormalMean(30, 10, 1e-7, 1e308)},
      {kInputD, InputDistribution::Lognormal(0.5, 0.5), TruncatedLognormalMean(0.5, 0.5, 1e-300, 1)},
      {kInputMi, InputDistribution::Uniform(0, 20), 12.5},
      {kInputMi, InputDistribution::Triangular(10, 20, 36), 22},
      {kInputSigci, InputDistribution::Triangular(1e-7, 1e200, 1e300), (1e200 + 1e300) / 3},  // squares would overflow
      // The triangle on 0..20 with its mode at 10, cut at 5: density x/100 up to
      // 10 and (20 - x)/100 above; mass 7/8 and first moment 875/300 + 2000/300.
      {kInputMi, InputDistribution::Triangular(0, 10, 20), (2875.0 / 300) / 0.875},
  };
  constexpr int n = 100000;
  for (const TruncationCase& c : cases) {
    const InputInterval range = ValidRange(c.input);
    std::string error;
    ASSERT_TRUE(ValidateDistribution(c.input, c.distribution, c.distribution.mean, error)) << error;
    const CTruncatedDistribution d(c.input, c.distribution, c.distribution.mean);
    // Sums of x / scale, so that squares of very large values stay finite.
    const double scale = std::max(1.0, std::fabs(c.expectedMean));
    double sum = 0, squares = 0;
    int onBound = 0;
    for (int i = 0; i < n; ++i) {
      // The seed is fixed and the sample number is the counter, so each run of the test draws the
      // same values and the outcome does not vary.
      const double x = d.Quantile(RandomOpenUnit(5, static_cast<std::uint64_t>(i), 0, kStreamSamples));
      ASSERT_GE(x, range.minimum);
      ASSERT_LE(x, range.maximum);
      ASSERT_GE(x, d.Lower());
      ASSERT_LE(x, d.Upper());
      // Adds 1 for a sample exactly on a limit. Pulling outside values back to the limits would
      // pass the four checks above but would show here.
      onBound += x == d.Lower() || x == d.Upper();
      sum += x / scale;
      squares += (x / scale) * (x / scale);
    }
    const double mean = sum / n;
    // Rounding can take the difference slightly below 0 when the samples barely scatter relative
    // to their mean, and the square root would then be NaN.
    const double sd = std::sqrt(std::max(0.0, squares / n - mean * mean));
    EXPECT_EQ(onBound, 0) << "samples put onto a bound";
    // Both means are in units of scale, and the tolerance is five standard errors. For the uniform
    // on 5 to 20 the sd is 4.33, or 0.346 after scaling by 12.5, which allows 0.0055, or 0.068 in
    // mi.
    EXPECT_NEAR(mean, c.expectedMean / scale, 5 * sd / std::sqrt(n)) << kInputNames[c.input];
  }
}

TEST(DistributionText, AKindOutsideTheListIsRefused) {
  InputDistribution d = InputDistribution::Normal(50, 5);
  // Everything else about the distribution is valid, so the kind alone must cause the refusal.
  d.kind = static_cast<DistributionKind>(42);
  std::string error;
  EXPECT_FALSE(ValidateDistribution(kInputGSI, d, 50, error));
  EXPECT_EQ(error, "GSI: unknown kind of distribution.");
}

TEST(TruncatedDistribution, QuantilesOfTheBoundedKinds) {
  // The range 0 to 20 starts below mi's valid minimum of 5, so the sampler has to report and use 5
  // to 20.
  const CTruncatedDistribution uniform(kInputMi, InputDistribution::Uniform(0, 20), 10);
  EXPECT_EQ(uniform.Lower(), 5);
  EXPECT_EQ(uniform.Upper(), 20);
  EXPECT_REL_NEAR(uniform.Quantile(0.5), 12.5, 1e-15);
  // Triangle 10..40 with its mode at 20: F(20) = 1/3, F^-1(0.5) = 40 - sqrt(0.5 * 30 * 20).
  const CTruncatedDistribution triangle(kInputMi, InputDistribution::Triangular(10, 20, 40), 20);
  EXPECT_REL_NEAR(triangle.Quantile(1.0 / 3), 20, 1e-14);
  EXPECT_REL_NEAR(triangle.Quantile(0.5), 40 - std::sqrt(300.0), 1e-15);
  // A normal far from its bounds keeps the plain normal quantiles.
  const CTruncatedDistribution normal(kInputGSI, InputDistribution::Normal(50, 5), 50);
  // 5 and 100 lie 9 and 10 standard deviations from the mean, too far for the cuts to change these
  // quantiles within the tolerance.
  EXPECT_REL_NEAR(normal.Quantile(0.05), 50 - 5 * 1.6448536269514722, 1e-14);
  EXPECT_REL_NEAR(normal.Quantile(0.975), 50 + 5 * 1.959963984540054, 1e-14);
  // A fixed input takes its value from the third argument, and its quantile is that value whatever
  // the probability.
  const CTruncatedDistribution fixed(kInputGSI, InputDistribution::Fixed(), 65);
  EXPECT_TRUE(fixed.IsFixed());
  EXPECT_EQ(fixed.Quantile(0.3), 65);
}

}  // namespace
