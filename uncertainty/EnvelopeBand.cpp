#include "uncertainty/EnvelopeBand.h"

#include <algorithm>

#include "uncertainty/CBlockRunner.h"
#include "uncertainty/CHoekBrownCurve.h"
#include "uncertainty/CRunControl.h"
#include "uncertainty/SampleStatistics.h"

namespace quarzel {

namespace {

// A shear point costs a few Newton steps where a principal point costs one power.
constexpr std::int64_t kPrincipalUnits = 1;
constexpr std::int64_t kShearUnits = 4;

// Equal steps from start to end, each point from its index as the envelope's are.
std::vector<double> Grid(double start, double end, int points) {
  std::vector<double> x(static_cast<std::size_t>(points));
  const double step = (end - start) / (points - 1);
  for (int i = 0; i < points; ++i) x[static_cast<std::size_t>(i)] = i * step + start;
  return x;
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
  // The analysis's own sig3 at each sigN starts every sample's search there,
  // and the deterministic tau comes from the same call a sample makes.
  std::vector<double> start(g);
  for (std::size_t k = 0; k < g; ++k) {
    const double sigN = band.shear.x[k];
    base.ShearAtNormal(sigN, 0.5 * (sigt + sigN), &start[k]);
    band.principal.deterministic[k] = base.Sig1(band.principal.x[k]);
    band.shear.deterministic[k] = base.ShearAtNormal(sigN, start[k]);
  }

  const std::size_t n = samples.count;
  // Per thread: the samples' values at one grid point.
  const std::size_t slots = static_cast<std::size_t>(std::min(runner.Threads(), 2 * points));
  std::vector<std::vector<double>> values(slots, std::vector<double>(n));
  const double probabilities[3] = {0.05, 0.5, 0.95};
  const auto work = [&](int block, int slot) {
    const bool shear = block >= points;
    const std::size_t k = static_cast<std::size_t>(shear ? block - points : block);
    BandCurve& curve = shear ? band.shear : band.principal;
    double* v = values[static_cast<std::size_t>(slot)].data();
    const double x = curve.x[k];
    for (std::size_t i = 0; i < n; ++i) {
      const CHoekBrownCurve c(samples.sigci ? samples.sigci[i] : samples.fixedSigci, samples.mb[i], samples.s[i],
                              samples.a[i]);
      v[i] = shear ? c.ShearAtNormal(x, start[k]) : c.Sig1(x);
    }
    double f[3];
    Fractiles(v, n, probabilities, 3, f);
    curve.p5[k] = f[0];
    curve.p50[k] = f[1];
    curve.p95[k] = f[2];
    if (control) control->Advance(static_cast<std::int64_t>(n) * (shear ? kShearUnits : kPrincipalUnits));
  };
  return runner.Run(2 * points, work, control ? control->CancelFlag() : nullptr);
}

}  // namespace quarzel
