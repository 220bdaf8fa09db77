// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one input of an analysis scatters, with the parameters as an engineer
// states them. Whatever the distribution, a run samples it only inside the
// input's valid range (truncation, see CTruncatedDistribution).

#include <string>

#include "uncertainty/UncertainQuantities.h"

enum class DistributionKind : int {
  kFixed,            // the analysis value itself
  kNormal,           // mean, sd
  kTruncatedNormal,  // mean, sd, further cut to minimum..maximum
  kLognormal,        // mean, sd of the value itself (not of its logarithm)
  kUniform,          // minimum, maximum
  kTriangular,       // minimum, mode (most likely), maximum
};

struct InputDistribution {
  DistributionKind kind = DistributionKind::kFixed;
  double mean = 0;
  double sd = 0;
  double minimum = 0;
  double mode = 0;
  double maximum = 0;

  static InputDistribution Fixed();
  static InputDistribution Normal(double mean, double sd);
  static InputDistribution TruncatedNormal(double mean, double sd, double minimum, double maximum);
  static InputDistribution Lognormal(double mean, double sd);
  static InputDistribution Uniform(double minimum, double maximum);
  static InputDistribution Triangular(double minimum, double mode, double maximum);
};

// Checks the parameters for the given input, whose analysis value a fixed
// distribution takes. False with a message naming the input, e.g.
// "GSI: the standard deviation must be greater than 0 (not -5)."
bool ValidateDistribution(UncertainInput input, const InputDistribution& distribution, double analysisValue,
                          std::string& error);

// The part of the input's valid range a distribution is sampled on: the valid
// range, cut further to MIN..MAX for the bounded kinds.
InputInterval SamplingInterval(UncertainInput input, const InputDistribution& distribution);

// The mean mu and standard deviation sigma of ln(X) for a lognormal X with the
// given mean and standard deviation: sigma^2 = ln(1 + (sd/mean)^2),
// mu = ln(mean) - sigma^2/2.
void LognormalParameters(double mean, double sd, double& mu, double& sigma);
