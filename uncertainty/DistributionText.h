// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Distributions as the command line states them, one word per input:
//   fixed                      the analysis value
//   normal:SD                  normal, mean the analysis value
//   lognormal:SD               lognormal, mean the analysis value
//   truncnormal:SD:MIN:MAX     normal, mean the analysis value, cut to MIN..MAX
//   uniform:MIN:MAX
//   triangular:MIN:MODE:MAX
// Numbers are decimal (ParseFiniteReal), read in the C locale.

#include <string>

#include "uncertainty/InputDistribution.h"

// Parses and validates (ValidateDistribution) the distribution of one input.
// False with a message naming the input and the text, e.g.
// "GSI: \"normal:abc\": \"abc\" is not a finite number.", with "Write numbers
// in decimal, such as 12.5 or 1.5e3." after a hexadecimal number, inf or nan.
bool ParseDistribution(UncertainInput input, const std::string& text, double analysisValue,
                       InputDistribution& distribution, std::string& error);
