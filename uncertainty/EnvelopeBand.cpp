// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/EnvelopeBand.h"

#include <algorithm>
#include <atomic>

#include "uncertainty/CBlockRunner.h"
#include "uncertainty/CHoekBrownCurve.h"
#include "uncertainty/CRunControl.h"
#include "uncertainty/SampleStatistics.h"

namespace {

// A shear point costs a few Newton steps where a principal point costs one power.
constexpr std::int64_t kPrincipalUnits = 1;
constexpr std::int64_t kShearUnits = 4;
// Samples a block of the shear walk takes, and the most values (grid points
// times samples) one stretch of the walk holds at once: 16 MB.
constexpr std::size_t kWalkSamples = 1024;
constexpr std::size_t kStretchValues = std::size_t(1) << 21;
// Points of the shear grid, from the tensile strength up, whose search starts
// from the analysis's own sig3 rather than from the points below.
constexpr std::size_t kNearTension = 5;

// Equal steps from start to end, each point from its index as the envelope's are.
std::vector<double> Grid(double start, double end, int points) {
  std::vector<double> x(static_cast<std::size_t>(points));
  const double step = (end - start) / (points - 1);
  for (int i = 0; i < points; ++i) x[static_cast<std::size_t>(i)] = i * step + start;
  return x;
}

// tau at the k-th point sigN of the shear grid, in a walk up the grid: h holds
// the sig3 found at the last three points, newest first, and takes the one
// found here. The search starts from the parabola through them, on the grid's
// equal steps; on the first kNearTension points from the analysis's own sig3
// there (`own`), since near the tensile strength the normal stress rises too
// steeply for a guess from the points below to lie close.
double WalkStep(const CHoekBrownCurve& curve, double sigN, std::size_t k, const double* own, double* h) {
  const double guess = k < kNearTension ? own[k] : 3 * h[0] - 3 * h[1] + h[2];
  double x = 0;
  const double tau = curve.ShearAtNormal(sigN, guess, &x);
  h[2] = h[1];
  h[1] = h[0];
  h[0] = x;
  return tau;
}

void Resize(BandCurve& curve, std::size_t points) {
  curve.deterministic.assign(points, 0);
  curve.p5.assign(points, 0);
  curve.p50.assign(points, 0);
  curve.p95.assign(points, 0);
}

}  // namespace

std::int64_t BandWorkUnits(std::size_t samples, int points) {
  return static_cast<std::int64_t>(samples) * points * (kPrincipalUnits + kShearUnits);
}

bool ComputeEnvelopeBand(double sigci, const OutputValues& analysis, const BandSamples& samples, int points,
                         const CBlockRunner& runner, CRunControl* control, EnvelopeBand& band) {
  const CHoekBrownCurve base(sigci, analysis[kOutputMb], analysis[kOutputS], analysis[kOutputA]);
  const double sigt = analysis[kOutputSigt];
  const double sig3max = analysis[kOutputSig3max];
  const std::size_t g = static_cast<std::size_t>(points);

  band.principal.x = Grid(sigt, sig3max, points);
  band.shear.x = Grid(sigt, base.NormalStress(sig3max), points);
  Resize(band.principal, g);
  Resize(band.shear, g);
  // The analysis's own sig3 on the first grid points, where the walks up the
  // shear grid (below) start. The deterministic tau walks up the grid as a
  // sample does, so that a sample equal to the analysis gives its values exactly.
  std::vector<double> own(std::min(g, kNearTension));
  for (std::size_t k = 0; k < own.size(); ++k) {
    const double sigN = band.shear.x[k];
    base.ShearAtNormal(sigN, 0.5 * (sigt + sigN), &own[k]);
  }
  double walked[3] = {0, 0, 0};
  for (std::size_t k = 0; k < g; ++k) {
    band.principal.deterministic[k] = base.Sig1(band.principal.x[k]);
    band.shear.deterministic[k] = WalkStep(base, band.shear.x[k], k, own.data(), walked);
  }

  const std::size_t n = samples.count;
  const std::atomic<bool>* cancel = control ? control->CancelFlag() : nullptr;
  const double probabilities[3] = {0.05, 0.5, 0.95};
  const auto sampleCurve = [&samples](std::size_t i) {
    return CHoekBrownCurve(samples.sigci ? samples.sigci[i] : samples.fixedSigci, samples.mb[i], samples.s[i],
                           samples.a[i]);
  };

  // sig1 at fixed sig3: one power a sample and grid point, a block per grid point.
  {
    const std::size_t slots = static_cast<std::size_t>(std::min(runner.Threads(), points));
    std::vector<std::vector<double>> values(slots, std::vector<double>(n));
    const auto work = [&](int block, int slot) {
      const std::size_t k = static_cast<std::size_t>(block);
      double* v = values[static_cast<std::size_t>(slot)].data();
      const double x = band.principal.x[k];
      for (std::size_t i = 0; i < n; ++i) v[i] = sampleCurve(i).Sig1(x);
      double f[3];
      Fractiles(v, n, probabilities, 3, f);
      band.principal.p5[k] = f[0];
      band.principal.p50[k] = f[1];
      band.principal.p95[k] = f[2];
      if (control) control->Advance(static_cast<std::int64_t>(n) * kPrincipalUnits);
    };
    if (!runner.Run(points, work, cancel)) return false;
  }

  // tau at fixed sigN: each sample walks up the grid (WalkStep), its Newton
  // search at a grid point starting from the sig3 its last three points
  // foretell, which lies closer to the answer than the analysis's own sig3
  // there. A sample's walk is its own, so the values do not depend on how the
  // samples or the grid are split. The grid is walked a stretch at a time, to
  // keep the values of a stretch within kStretchValues.
  std::vector<double> history(3 * n);  // per sample: the sig3 at the last three points, newest first
  const std::size_t stretch = std::max<std::size_t>(1, std::min(g, kStretchValues / std::max<std::size_t>(n, 1)));
  std::vector<double> values(stretch * n);
  const int sampleBlocks = static_cast<int>((n + kWalkSamples - 1) / kWalkSamples);
  for (std::size_t first = 0; first < g; first += stretch) {
    const std::size_t count = std::min(stretch, g - first);
    const auto walk = [&](int block, int) {
      const std::size_t begin = static_cast<std::size_t>(block) * kWalkSamples;
      const std::size_t end = std::min(n, begin + kWalkSamples);
      for (std::size_t i = begin; i < end; ++i) {
        const CHoekBrownCurve c = sampleCurve(i);
        double* h = history.data() + 3 * i;
        for (std::size_t j = 0; j < count; ++j) values[j * n + i] = WalkStep(c, band.shear.x[first + j], first + j, own.data(), h);
      }
      if (control)
        control->Advance(static_cast<std::int64_t>(end - begin) * static_cast<std::int64_t>(count) * kShearUnits);
    };
    if (!runner.Run(sampleBlocks, walk, cancel)) return false;
    const auto fractiles = [&](int block, int) {
      const std::size_t j = static_cast<std::size_t>(block);
      double f[3];
      Fractiles(values.data() + j * n, n, probabilities, 3, f);
      band.shear.p5[first + j] = f[0];
      band.shear.p50[first + j] = f[1];
      band.shear.p95[first + j] = f[2];
    };
    if (!runner.Run(static_cast<int>(count), fractiles, cancel)) return false;
  }
  return true;
}
