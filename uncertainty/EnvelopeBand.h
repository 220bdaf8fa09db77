// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spread of the failure envelope over the samples of a run: the 5, 50 and
// 95 % fractiles of sig1 at fixed sig3, and of tau at fixed sigN.
//
// The grids come from the deterministic analysis, so that the band lies over
// the envelope the plots draw: sig3 runs in equal steps from the analysis's
// tensile strength sigt to its sig3max, sigN in equal steps from sigt to the
// normal stress at sig3max. Samples weaker in tension than a grid point count
// there as sig1 = 0 and tau = 0, as the model's evaluators give them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "uncertainty/CSampleAnalysis.h"

class CBlockRunner;
class CRunControl;

struct BandCurve {
  std::vector<double> x;              // sig3, or sigN
  std::vector<double> deterministic;  // the analysis's own sig1, or tau
  std::vector<double> p5, p50, p95;
};

struct EnvelopeBand {
  BandCurve principal;  // sig1 over sig3
  BandCurve shear;      // tau over sigN
};

// Per-sample columns a band is computed from.
struct BandSamples {
  const double* sigci;  // null when sigci is fixed: every sample has fixedSigci
  double fixedSigci;
  const double* mb;
  const double* s;
  const double* a;
  std::size_t count;
};

// Work units the band reports to a run control, per grid point of each curve.
std::int64_t BandWorkUnits(std::size_t samples, int points);

// Builds both curves on `points` (>= 2) grid points, one column of values per
// thread. False when cancelled.
bool ComputeEnvelopeBand(double sigci, const OutputValues& analysis, const BandSamples& samples, int points,
                         const CBlockRunner& runner, CRunControl* control, EnvelopeBand& band);
