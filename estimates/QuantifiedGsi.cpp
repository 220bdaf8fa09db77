// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/QuantifiedGsi.h"

#include "estimates/EstimateRanges.h"

// The bare formula, with no range check: 25 and 80 give 37.5 + 40 = 77.5.
double QuantifiedGsi(double jcond89, double RQD) { return 1.5 * jcond89 + RQD / 2; }

bool EstimateQuantifiedGsi(double jcond89, double RQD, QuantifiedGsiResult& result, std::string& error) {
  if (!CheckEstimateInput(EstimateField::kJCond89, jcond89, error) ||
      !CheckEstimateInput(EstimateField::kRQD, RQD, error))
    return false;
  // Filled apart from `result`, which is therefore written only once both inputs have passed.
  QuantifiedGsiResult r;
  r.jcond89 = WithoutNegativeZero(jcond89);
  r.RQD = WithoutNegativeZero(RQD);
  r.GSI = QuantifiedGsi(r.jcond89, r.RQD);
  // The outcome is stored, not returned, so a GSI of 2.5 still counts as success.
  r.inProgramRange = CheckAnalysisInput(InputField::kGSI, r.GSI, r.programRangeProblem);
  result = r;
  return true;
}

bool EstimateQuantifiedGsi(const JointClassChoice& classes, double RQD, QuantifiedGsiResult& result,
                           std::string& error) {
  JointConditionRating rating;
  if (!RateJointCondition(classes, rating, error) || !EstimateQuantifiedGsi(rating.jcond89, RQD, result, error))
    return false;
  // Set after the call above, which assigns the whole struct and would reset both fields to their
  // defaults.
  result.fromRatings = true;
  result.rating = rating;
  return true;
}
