// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantified GSI of Hoek, Carter and Diederichs (2013), "Quantification of the
// Geological Strength Index chart": the chart's joint-condition axis scaled by
// the RMR89 joint-condition rating JCond89 and its blockiness axis by RQD,
//   GSI = 1.5 JCond89 + RQD/2,
// so GSI runs from 0 to 95 over JCond89 0..30 and RQD 0..100.

#include <string>

#include "estimates/JointConditionRatings.h"

double QuantifiedGsi(double jcond89, double RQD);

struct QuantifiedGsiResult {
  double jcond89 = 0;
  double RQD = 0;
  double GSI = 0;
  bool fromRatings = false;    // JCond89 built from the five class ratings below
  JointConditionRating rating;  // when fromRatings
  // Whether an analysis takes this GSI (the side bar's 5 to 100); when not,
  // the side bar's message: "GSI: 2.5 is out of range. Please enter a number
  // from 5 to 100." (one line; a dialog shows it as the side bar does).
  bool inProgramRange = false;
  std::string programRangeProblem;
};

// From a typed JCond89. False with a message for a JCond89 outside 0 to 30 or
// an RQD outside 0 to 100 (NaN included), `result` untouched. A GSI outside the
// program's range is a result, not a failure: see inProgramRange.
bool EstimateQuantifiedGsi(double jcond89, double RQD, QuantifiedGsiResult& result, std::string& error);
// From one class per joint parameter (JointConditionRatings.h).
bool EstimateQuantifiedGsi(const JointClassChoice& classes, double RQD, QuantifiedGsiResult& result,
                           std::string& error);
