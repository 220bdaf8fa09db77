// SPDX-License-Identifier: GPL-3.0-or-later
// Sampled runs over an analysis: agreement with the deterministic analysis,
// independence from the thread count, large-sample agreement with values
// computed independently, the band, the sensitivity measures, and the ways a
// run refuses or stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "document/CTessaraDoc.h"
#include "model/CHoekBrownModel.h"
#include "tests/TestSupport.h"
#include "uncertainty/CRunControl.h"
#include "uncertainty/ResultsCsv.h"
#include "uncertainty/Tornado.h"
#include "uncertainty/UncertaintyRun.h"

namespace {

// The granite tunnel example: sigci 150, GSI 65, mi 32, D 0, Tunnels, gamma 0.027, H 400.
CHoekBrownModel GraniteTunnel() {
  CTessaraDoc document;
  std::string error;
  // EXPECT rather than ASSERT, because an ASSERT returns without a value and will not compile in a
  // function that returns a model. The same holds for RunDone below.
  EXPECT_TRUE(document.Load(std::string(QUARZEL_EXAMPLES_DIR) + "/granite-tunnel.qzl", error)) << error;
  return document.model();
}

// The analysis as the side bar's Apply computes it.
OutputValues SideBarResults(CHoekBrownModel m) {
  double sigci, mi, GSI, D;
  m.GetInputs(sigci, mi, GSI, D);
  int application;
  double sig3max, gamma, H;
  m.GetApplication(application, sig3max, gamma, H);
  m.SetInputs(sigci, mi, GSI, D);
  m.SetApplication(application, sig3max, gamma, H);
  OutputValues out;
  m.GetHoekBrownConstants(sigci, out[kOutputMb], out[kOutputS], out[kOutputA]);
  m.GetRockMassParameters(out[kOutputSigc], out[kOutputSigt], out[kOutputEm], out[kOutputSigcm]);
  out[kOutputC] = m.FitMohrCoulomb().cohesion;
  out[kOutputPhi] = m.FitMohrCoulomb().phiDegrees;
  // Read again after the setters, so that sig3max is the one the model now holds and not the
  // argument; the other three are simply overwritten.
  m.GetApplication(application, out[kOutputSig3max], gamma, H);
  return out;
}

// Stands for a run that must succeed: any other status is recorded as a failure with the run's own
// message, and the test then goes on with whatever the result holds.
UncertaintyResult RunDone(const CHoekBrownModel& model, const UncertaintySettings& settings) {
  UncertaintyResult result;
  std::string error;
  EXPECT_EQ(RunUncertainty(model, settings, result, error), RunStatus::kDone) << error;
  return result;
}

// Every application, and the ksi unit system with its own weight factor.
TEST(UncertaintyRun, AllInputsFixedReproduceTheAnalysisExactly) {
  std::vector<CHoekBrownModel> analyses;
  for (int application : {kGeneral, kTunnels, kSlopes, kCustom}) {
    CHoekBrownModel m(80, 12, 45, 0.3);
    m.SetApplication(application, 6.5, 0.025, 120);
    analyses.push_back(m);
  }
  CHoekBrownModel ksi;
  ksi.SetUnits(kUnitsKsi);
  ksi.SetApplication(kTunnels, 1, 0.166, 300);
  analyses.push_back(ksi);

  for (const CHoekBrownModel& m : analyses) {
    UncertaintySettings settings;
    settings.samples = 37;
    settings.bandPoints = 9;
    const OutputValues expected = SideBarResults(m);
    for (SamplingMethod method : {SamplingMethod::kMonteCarlo, SamplingMethod::kLatinHypercube}) {
      settings.method = method;
      const UncertaintyResult r = RunDone(m, settings);
      EXPECT_EQ(r.analysis, expected);
      for (std::size_t o = 0; o < kOutputCount; ++o) {
        for (double v : r.outputSamples[o]) ASSERT_EQ(v, expected[o]) << kOutputNames[o];
        const Summary& s = r.summaries[o];
        // Even the mean must be exact. Adding 37 equal doubles and dividing by 37 can miss the
        // value by rounding, so a plain average may not be enough.
        for (double v : {s.mean, s.minimum, s.p5, s.p50, s.p95, s.maximum}) EXPECT_EQ(v, expected[o]) << kOutputNames[o];
        EXPECT_EQ(s.sd, 0);
        // All samples are equal, the histogram has no width, and the whole count belongs in the
        // first bin.
        EXPECT_EQ(s.histogram.counts[0], 37);
      }
      for (const BandCurve* curve : {&r.band.principal, &r.band.shear}) {
        ASSERT_EQ(curve->x.size(), 9u);
        EXPECT_EQ(curve->p5, curve->deterministic);
        EXPECT_EQ(curve->p50, curve->deterministic);
        EXPECT_EQ(curve->p95, curve->deterministic);
      }
    }
  }
}

// Shared settings that vary all four inputs around the granite example, each with a different kind
// of distribution; tests override the sample count or band as they need. With 3001 samples the 5,
// 50 and 95 % fractiles fall on positions 150, 1500 and 2850 of the sorted column.
UncertaintySettings EveryInputVaried() {
  UncertaintySettings settings;
  settings.inputs[kInputSigci] = InputDistribution::Lognormal(150, 30);
  settings.inputs[kInputGSI] = InputDistribution::Normal(65, 8);
  settings.inputs[kInputMi] = InputDistribution::Triangular(20, 32, 35);
  settings.inputs[kInputD] = InputDistribution::Uniform(0, 0.5);
  settings.samples = 3001;
  settings.seed = 0x5eed5eed5eedULL;
  settings.bandPoints = 25;
  return settings;
}

// Asks for equal values, not values within a tolerance: the input and output columns, the seven
// summary figures, the bin counts and the band's fractiles. Samples must therefore depend on their
// number and the seed, and sums may not depend on how the work was shared out.
void ExpectSameResults(const UncertaintyResult& a, const UncertaintyResult& b) {
  EXPECT_EQ(a.inputSamples, b.inputSamples);
  EXPECT_EQ(a.outputSamples, b.outputSamples);
  for (std::size_t o = 0; o < kOutputCount; ++o) {
    const Summary& x = a.summaries[o];
    const Summary& y = b.summaries[o];
    EXPECT_EQ(std::vector<double>({x.mean, x.sd, x.minimum, x.p5, x.p50, x.p95, x.maximum}),
              std::vector<double>({y.mean, y.sd, y.minimum, y.p5, y.p50, y.p95, y.maximum}));
    EXPECT_EQ(x.histogram.counts, y.histogram.counts);
  }
  for (auto curve : {&EnvelopeBand::principal, &EnvelopeBand::shear}) {
    EXPECT_EQ((a.band.*curve).p5, (b.band.*curve).p5);
    EXPECT_EQ((a.band.*curve).p50, (b.band.*curve).p50);
    EXPECT_EQ((a.band.*curve).p95, (b.band.*curve).p95);
  }
}

TEST(UncertaintyRun, ASeedGivesTheSameResultsOnAnyNumberOfThreads) {
  for (SamplingMethod method : {SamplingMethod::kMonteCarlo, SamplingMethod::kLatinHypercube}) {
    UncertaintySettings settings = EveryInputVaried();
    settings.method = method;
    settings.threads = 1;
    // The single-threaded run is the reference. 3001 samples divide evenly by neither 2 nor 8, so
    // the shares cannot all be equal; 0 is a valid setting too and must not change a digit.
    const UncertaintyResult one = RunDone(GraniteTunnel(), settings);
    for (int threads : {2, 8, 0}) {
      settings.threads = threads;
      ExpectSameResults(RunDone(GraniteTunnel(), settings), one);
    }
    // The seed matters.
    settings.seed += 1;
    EXPECT_NE(RunDone(GraniteTunnel(), settings).outputSamples, one.outputSamples);
  }
}

// The summaries against the stored columns, with blocks of several stages
// and an odd count: extremes and fractiles exactly as a full sort gives them,
// mean and SD to rounding.
TEST(UncertaintyRun, SummariesAreThoseOfTheStoredColumns) {
  UncertaintySettings settings = EveryInputVaried();
  settings.samples = 50001;
  // 0 turns the band off; a single point, by contrast, is refused.
  settings.bandPoints = 0;
  const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
  for (std::size_t o = 0; o < kOutputCount; ++o) {
    std::vector<double> v(r.outputSamples[o].begin(), r.outputSamples[o].end());
    ASSERT_EQ(v.size(), 50001u);
    long double sum = 0;
    for (double x : v) sum += x;
    const double mean = static_cast<double>(sum / v.size());
    long double squares = 0;
    for (double x : v) squares += (x - mean) * (x - mean);
    const double sd = std::sqrt(static_cast<double>(squares / (v.size() - 1)));
    std::sort(v.begin(), v.end());
    // Position h = (n - 1) p counts from 0, and a fraction interpolates to the next value: 50000 *
    // 0.05 = 2500 takes v[2500]. At p = 1 there is no next value, hence the test on j + 1. The
    // lambda refers to v, so v must be sorted before the calls.
    const auto type7 = [&v](double p) {
      const double h = (v.size() - 1) * p;
      const std::size_t j = static_cast<std::size_t>(h);
      return j + 1 < v.size() ? v[j] + (h - j) * (v[j + 1] - v[j]) : v[j];
    };
    const Summary& s = r.summaries[o];
    EXPECT_EQ(s.minimum, v.front()) << kOutputNames[o];
    EXPECT_EQ(s.maximum, v.back()) << kOutputNames[o];
    EXPECT_EQ(s.p5, type7(0.05)) << kOutputNames[o];
    EXPECT_EQ(s.p50, type7(0.5)) << kOutputNames[o];
    EXPECT_EQ(s.p95, type7(0.95)) << kOutputNames[o];
    EXPECT_REL_NEAR(s.mean, mean, 1e-13) << kOutputNames[o];
    EXPECT_REL_NEAR(s.sd, sd, 1e-11) << kOutputNames[o];
  }
}

// A sigci scattered over 1e306: every sample is finite, but sigc's sum and
// c's squares are not; the summaries are still those of the columns, and the
// same on any number of threads.
TEST(UncertaintyRun, SamplesNearTheLargestDoubleHaveFiniteSummaries) {
  UncertaintySettings settings;
  // Cut off at sigci's minimum, this is nearly half a normal distribution with a mean near
  // 0.8e306. 2000 such values add up to about 1.6e309, past the largest double of about 1.8e308.
  settings.inputs[kInputSigci] = InputDistribution::Normal(150, 1e306);
  settings.samples = 2000;
  settings.threads = 1;
  const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
  for (std::size_t o = 0; o < kOutputCount; ++o) {
    const SampleColumn& v = r.outputSamples[o];
    // The reference sums need the wider exponent of long double, since squares of values near
    // 1e305 reach 1e610.
    long double sum = 0, squares = 0;
    for (double x : v) sum += x;
    const long double mean = sum / v.size();
    for (double x : v) squares += (x - mean) * (x - mean);
    const Summary& s = r.summaries[o];
    EXPECT_REL_NEAR(s.mean, static_cast<double>(mean), 1e-13) << kOutputNames[o];
    EXPECT_REL_NEAR(s.sd, static_cast<double>(std::sqrt(squares / (v.size() - 1))), 1e-11) << kOutputNames[o];
  }
  // Confirms that the samples really were this large, so the checks above did not pass on ordinary
  // numbers.
  EXPECT_GT(r.summaries[kOutputSigc].mean, 1e304);
  settings.threads = 0;
  ExpectSameResults(RunDone(GraniteTunnel(), settings), r);
}

TEST(UncertaintyRun, LatinHypercubePutsOneSampleInEachStratum) {
  UncertaintySettings settings;
  // Both uniforms cover the input's whole valid range, so nothing is cut and equal steps in the
  // value are equal steps in probability.
  settings.inputs[kInputMi] = InputDistribution::Uniform(5, 40);
  settings.inputs[kInputD] = InputDistribution::Uniform(0, 1);
  settings.method = SamplingMethod::kLatinHypercube;
  settings.samples = 1000;
  const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
  for (auto [input, lo, width] : {std::tuple{kInputMi, 5.0, 35.0}, std::tuple{kInputD, 0.0, 1.0}}) {
    std::vector<int> perStratum(1000, 0);
    // Turns a value back into its stratum: mi = 22.51 gives 17.51 / 35 * 1000 = 500.3, so stratum
    // 500. The index must stay below 1000, so a value at the upper limit would have no stratum.
    for (double v : r.inputSamples[input]) ++perStratum[static_cast<std::size_t>((v - lo) / width * 1000)];
    EXPECT_EQ(std::count(perStratum.begin(), perStratum.end(), 1), 1000) << kInputNames[input];
  }
}

// GSI normal only: the mean of c and phi from Simpson's rule over the
// truncated normal density, and their fractiles as c and phi at GSI's own
// fractiles (both rise with GSI, which the test checks first). The sample must
// agree to within its sampling error.
TEST(UncertaintyRun, LargeSampleAgreesWithQuadratureForANormalGsi) {
  const double mu = 65, sigma = 5;
  const CHoekBrownModel analysis = GraniteTunnel();
  CHoekBrownModel m = analysis;
  const auto resultsAt = [&m](double gsi) {
    // The other inputs and the tunnel data repeat the granite example, so GSI is the one thing
    // that changes. The calls alter the scratch model m and leave analysis as the run needs it.
    m.SetInputs(150, 32, gsi, 0);
    m.SetApplication(kTunnels, 0, 0.027, 400);
    const MohrCoulombLine line = m.FitMohrCoulomb();
    return std::pair<double, double>(line.cohesion, line.phiDegrees);
  };
  // Left without its constant factor, as is the h / 3 of Simpson's rule: both cancel when the
  // moments are divided by mass.
  const auto density = [&](double g) { return std::exp(-0.5 * (g - mu) * (g - mu) / (sigma * sigma)); };
  // GSI's truncated distribution function by Simpson's rule on [5, 100], and
  // its inverse by bisection.
  const int intervals = 20000;
  // The step is 95 / 20000 = 0.00475. Simpson's rule needs an even number of intervals.
  const double lo = 5, hi = 100, h = (hi - lo) / intervals;
  double mass = 0, cMoment = 0, phiMoment = 0, cSquare = 0, phiSquare = 0;
  std::pair<double, double> previous = resultsAt(lo);
  for (int i = 0; i <= intervals; ++i) {
    const double g = lo + i * h;
    const double w = (i == 0 || i == intervals ? 1 : (i % 2 ? 4 : 2)) * density(g);
    const auto [c, phi] = resultsAt(g);
    // c and phi must not fall as GSI rises; otherwise the fractile of c would not be c at the
    // fractile of GSI, and the checks further down would have no basis.
    ASSERT_GE(c, previous.first);
    ASSERT_GE(phi, previous.second);
    previous = {c, phi};
    mass += w;
    cMoment += w * c;
    phiMoment += w * phi;
    cSquare += w * c * c;
    phiSquare += w * phi * phi;
  }
  const double cMean = cMoment / mass, phiMean = phiMoment / mass;
  const double cSd = std::sqrt(cSquare / mass - cMean * cMean), phiSd = std::sqrt(phiSquare / mass - phiMean * phiMean);
  const auto gsiQuantile = [&](double p) {
    // Each erfc is twice a lower-tail probability, and the 2 cancels in F. Subtracting the part
    // below lo and dividing by total makes F run from 0 at GSI 5 to 1 at GSI 100.
    const double total = std::erfc(-(hi - mu) / sigma / std::sqrt(2.0)) - std::erfc(-(lo - mu) / sigma / std::sqrt(2.0));
    double a = lo, b = hi;
    // The bisection keeps the wanted GSI between a and b, moving a up when F is too small and b
    // down otherwise. 200 halvings of 95 go beyond the spacing of doubles, so the answer is as
    // close as F allows.
    for (int k = 0; k < 200; ++k) {
      const double g = 0.5 * (a + b);
      const double F = (std::erfc(-(g - mu) / sigma / std::sqrt(2.0)) - std::erfc(-(lo - mu) / sigma / std::sqrt(2.0))) / total;
      (F < p ? a : b) = g;
    }
    return 0.5 * (a + b);
  };

  UncertaintySettings settings;
  settings.inputs[kInputGSI] = InputDistribution::Normal(mu, sigma);
  settings.samples = 100000;
  settings.seed = 20240611;
  for (SamplingMethod method : {SamplingMethod::kMonteCarlo, SamplingMethod::kLatinHypercube}) {
    settings.method = method;
    const UncertaintyResult r = RunDone(analysis, settings);
    const double n = settings.samples;
    const Summary& c = r.summaries[kOutputC];
    const Summary& phi = r.summaries[kOutputPhi];
    // Allows 4.5 standard errors of plain random sampling. Latin hypercube sampling of a single
    // input scatters less, so the same limit serves both methods.
    EXPECT_NEAR(c.mean, cMean, 4.5 * cSd / std::sqrt(n));
    EXPECT_NEAR(phi.mean, phiMean, 4.5 * phiSd / std::sqrt(n));
    EXPECT_REL_NEAR(c.sd, cSd, 0.02);
    EXPECT_REL_NEAR(phi.sd, phiSd, 0.02);
    // A sample p-fractile lies between the true fractiles at p -/+ 4.5 standard
    // errors of the empirical distribution function.
    for (auto [p, cF, phiF] : {std::tuple{0.05, c.p5, phi.p5}, std::tuple{0.5, c.p50, phi.p50},
                               std::tuple{0.95, c.p95, phi.p95}}) {
      // At p = 0.05 this is 4.5 * sqrt(0.0475 / 100000) = 0.0031, so c's 5 % fractile must lie
      // between c at GSI's 4.69 % and 5.31 % fractiles.
      const double e = 4.5 * std::sqrt(p * (1 - p) / n);
      const auto low = resultsAt(gsiQuantile(p - e)), high = resultsAt(gsiQuantile(p + e));
      EXPECT_GE(cF, low.first) << "c, p = " << p;
      EXPECT_LE(cF, high.first) << "c, p = " << p;
      EXPECT_GE(phiF, low.second) << "phi, p = " << p;
      EXPECT_LE(phiF, high.second) << "phi, p = " << p;
    }
    // Only GSI varies, and c rises with it: their ranks agree exactly.
    const auto rho = RankCorrelations(r, kOutputC);
    EXPECT_EQ(rho[kInputGSI], 1);
    // A fixed input has nothing to rank and counts as uncorrelated, not as NaN.
    EXPECT_EQ(rho[kInputSigci], 0);
  }
}

// The dialog's default band (10,000 samples on 100 grid points) as the search
// from the analysis's own sig3 at each grid point gave it: walking each sample
// up the grid moves the shear curves only within the search's tolerance, and
// leaves the grids and the principal curves as they were.
TEST(UncertaintyRun, EnvelopeBandKeepsItsValuesWhenSamplesWalkTheGrid) {
  // The stored table holds a "run" line with the number of varied inputs, then 100 rows for the
  // principal curve and 100 for the shear curve. Blank lines and # lines may stand before a run
  // line but not among its rows.
  std::istringstream in(quarzel_test::Slurp(quarzel_test::DataPath("band-granite-tunnel.txt")));
  std::string line;
  int runs = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    int varied = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "run %d", &varied), 1) << line;
    UncertaintySettings settings;
    settings.inputs[kInputSigci] = InputDistribution::Normal(150, 22.5);
    settings.inputs[kInputGSI] = InputDistribution::Normal(65, 5);
    if (varied == 4) {
      settings.inputs[kInputMi] = InputDistribution::Triangular(25, 32, 35);
      settings.inputs[kInputD] = InputDistribution::Uniform(0, 0.3);
    }
    settings.samples = 10000;
    settings.seed = 7;
    settings.bandPoints = 100;
    const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
    for (const BandCurve* curve : {&r.band.principal, &r.band.shear}) {
      const bool shear = curve == &r.band.shear;
      ASSERT_EQ(curve->x.size(), 100u);
      for (std::size_t k = 0; k < 100; ++k) {
        SCOPED_TRACE(std::to_string(varied) + (shear ? " shear " : " principal ") + std::to_string(k));
        // Rows come from the same stream as the run lines, so the loops must go through curves and
        // points in the order of the table; a missing row ends the test.
        ASSERT_TRUE(std::getline(in, line));
        std::istringstream row(line);
        std::string hex[5];
        // Read as words and converted by strtod, which takes hexadecimal floating-point notation
        // and so can restore a stored double exactly; extraction straight into a double is not
        // dependable for that notation.
        row >> hex[0] >> hex[1] >> hex[2] >> hex[3] >> hex[4];
        double old[5];
        for (int j = 0; j < 5; ++j) old[j] = std::strtod(hex[j].c_str(), nullptr);
        const double now[5] = {curve->x[k], curve->deterministic[k], curve->p5[k], curve->p50[k], curve->p95[k]};
        EXPECT_EQ(now[0], old[0]);
        for (int j = 1; j < 5; ++j) {
          if (shear)
            EXPECT_REL_NEAR(now[j], old[j], 1e-9) << j;
          else
            EXPECT_EQ(now[j], old[j]) << j;
        }
      }
    }
    ++runs;
  }
  // Without this count an empty table would pass without a single comparison.
  EXPECT_EQ(runs, 2);
}

// The band's fractiles at each grid point, checked against the samples' own
// envelopes evaluated by the model.
TEST(UncertaintyRun, EnvelopeBandFollowsTheSamplesOwnEnvelopes) {
  UncertaintySettings settings = EveryInputVaried();
  // With 401 samples (n - 1) p is 20, 200 and 380, so each fractile is one sorted value with no
  // interpolation; the indices below follow from it.
  settings.samples = 401;
  settings.bandPoints = 7;
  const CHoekBrownModel analysis = GraniteTunnel();
  const UncertaintyResult r = RunDone(analysis, settings);
  const OutputValues& det = r.analysis;
  const BandCurve& principal = r.band.principal;
  const BandCurve& shear = r.band.shear;
  // The grids belong to the analysis, not to the samples: sig3 runs from its sigt to its sig3max,
  // and the shear grid covers the normal stresses of the same stretch.
  EXPECT_EQ(principal.x.front(), det[kOutputSigt]);
  EXPECT_REL_NEAR(principal.x.back(), det[kOutputSig3max], 1e-15);
  EXPECT_EQ(shear.x.front(), det[kOutputSigt]);
  CHoekBrownModel m = analysis;
  EXPECT_REL_NEAR(shear.x.back(), m.NormalStress(det[kOutputSig3max]), 1e-14);

  // Sample 200 of 401 is the median: compare with sorted model evaluations.
  std::vector<CHoekBrownModel> models;
  for (int i = 0; i < settings.samples; ++i) {
    const auto at = [&](UncertainInput j) { return r.inputSamples[j][static_cast<std::size_t>(i)]; };
    // Rebuilds the model of each sample from its stored inputs. The constructor takes mi before
    // GSI, unlike the order of the input enumeration.
    models.emplace_back(at(kInputSigci), at(kInputMi), at(kInputGSI), at(kInputD));
  }
  // tau at sigN: the sig3 whose plane carries sigN by bisection on the model's
  // NormalStress, then the model's ShearStress there.
  const auto tauAt = [](const CHoekBrownModel& sample, double sigN) {
    // sig3 on the failure envelope does not exceed the normal stress on its plane, so sigN bounds
    // the search from above and the sample's sigt from below.
    double lo = sample.GetSigt(), hi = sigN;
    // A sample with less tensile strength than the analysis has no envelope at the lowest grid
    // points. With its sigt at -0.5 and sigN at -1 the interval is empty and the shear strength
    // counts as 0. Written with !, the test also takes a NaN.
    if (!(hi > lo)) return 0.0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (sample.NormalStress(mid) < sigN ? lo : hi) = mid;
    }
    return sample.ShearStress(0.5 * (lo + hi));
  };
  for (std::size_t k = 0; k < 7; ++k) {
    std::vector<double> sig1, tau;
    for (CHoekBrownModel& sample : models) {
      sig1.push_back(sample.Sig1(principal.x[k]));
      tau.push_back(tauAt(sample, shear.x[k]));
    }
    std::sort(sig1.begin(), sig1.end());
    std::sort(tau.begin(), tau.end());
    EXPECT_EQ(principal.p5[k], sig1[20]);
    EXPECT_EQ(principal.p50[k], sig1[200]);
    EXPECT_EQ(principal.p95[k], sig1[380]);
    EXPECT_EQ(principal.deterministic[k], m.Sig1(principal.x[k]));
    // Principal stresses come straight from Sig1 and must match exactly. The shear stress here is
    // found by a search, so it is compared to an absolute 1e-12, which also suits points where tau
    // is 0.
    EXPECT_NEAR(shear.p5[k], tau[20], 1e-12);
    EXPECT_NEAR(shear.p50[k], tau[200], 1e-12);
    EXPECT_NEAR(shear.p95[k], tau[380], 1e-12);
    EXPECT_NEAR(shear.deterministic[k], tauAt(m, shear.x[k]), 1e-12);
    EXPECT_LE(principal.p5[k], principal.p50[k]);
    EXPECT_LE(principal.p50[k], principal.p95[k]);
  }
}

TEST(Tornado, TheInputThatDominatesComesFirst) {
  struct Case {
    UncertainOutput output;
    // In the order of the input enumeration: sigci, GSI, mi, D.
    std::array<InputDistribution, kInputCount> inputs;
    // The leading bars that are checked; a shorter list leaves the rest open, as for c, where GSI
    // need only come first.
    std::vector<UncertainInput> order;
  };
  const Case cases[] = {
      // c hangs on GSI far more than on a 1 % scatter of sigci and a small one of mi.
      {kOutputC,
       {InputDistribution::Normal(150, 1.5), InputDistribution::Normal(65, 10), InputDistribution::Normal(32, 0.5),
        InputDistribution::Fixed()},
       {kInputGSI}},
      // sigc = sigci s^a does not depend on mi at all.
      {kOutputSigc,
       {InputDistribution::Normal(150, 40), InputDistribution::Normal(65, 0.5), InputDistribution::Uniform(20, 40),
        InputDistribution::Fixed()},
       {kInputSigci, kInputGSI, kInputMi}},
  };
  for (const Case& c : cases) {
    TornadoChart chart;
    std::string error;
    ASSERT_TRUE(ComputeTornado(GraniteTunnel(), c.inputs, c.output, chart, error)) << error;
    EXPECT_EQ(chart.output, c.output);
    EXPECT_EQ(chart.base, SideBarResults(GraniteTunnel())[c.output]);
    ASSERT_EQ(chart.bars.size(), 3u) << "the fixed D has no bar";
    for (std::size_t i = 0; i < c.order.size(); ++i) EXPECT_EQ(chart.bars[i].input, c.order[i]);
  }
  // The bar's ends: GSI at its own fractiles 65 -/+ 5 z(0.95), c computed
  // there. The cut at 100 lies 7 standard deviations away and moves them by
  // about 1e-12.
  TornadoChart chart;
  std::string error;
  std::array<InputDistribution, kInputCount> inputs = cases[0].inputs;
  inputs[kInputGSI] = InputDistribution::Normal(65, 5);
  ASSERT_TRUE(ComputeTornado(GraniteTunnel(), inputs, kOutputC, chart, error));
  const TornadoBar& bar = chart.bars[0];
  ASSERT_EQ(bar.input, kInputGSI);
  const double z95 = 1.6448536269514722;
  EXPECT_REL_NEAR(bar.inputLow, 65 - 5 * z95, 1e-11);
  EXPECT_REL_NEAR(bar.inputHigh, 65 + 5 * z95, 1e-11);
  CHoekBrownModel m = GraniteTunnel();
  m.SetInputs(150, 32, bar.inputLow, 0);
  m.SetApplication(kTunnels, 0, 0.027, 400);
  const double c = m.FitMohrCoulomb().cohesion;
  // Exact, because c was computed at the bar's own inputLow with the other inputs at their
  // analysis values, not at the fractile worked out by hand.
  EXPECT_EQ(bar.outputLow, c);
  EXPECT_LT(bar.outputLow, chart.base);
  EXPECT_GT(bar.outputHigh, chart.base);
}

// Each column ranked once for every output gives the coefficients of the
// one-output function exactly; a fixed input has no column and no coefficient.
TEST(UncertaintyRun, RankCorrelationTableMatchesTheCorrelationsOfEachOutput) {
  UncertaintySettings settings = EveryInputVaried();
  settings.inputs[kInputD] = InputDistribution::Fixed();
  settings.samples = 2000;
  const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
  EXPECT_TRUE(r.inputSamples[kInputD].empty());
  EXPECT_EQ(r.inputSamples[kInputGSI].size(), 2000u);
  for (int threads : {1, 0}) {
    RankCorrelationTable table;
    ASSERT_TRUE(AllRankCorrelations(r, threads, nullptr, table));
    for (int o = 0; o < kOutputCount; ++o) {
      EXPECT_EQ(table[static_cast<std::size_t>(o)], RankCorrelations(r, static_cast<UncertainOutput>(o)))
          << kOutputNames[o];
      EXPECT_EQ(table[static_cast<std::size_t>(o)][kInputD], 0);
    }
  }
  const std::atomic<bool> cancelled{true};
  RankCorrelationTable untouched{};
  EXPECT_FALSE(AllRankCorrelations(r, 2, &cancelled, untouched));
}

struct RefusedRun {
  const char* what;
  UncertaintySettings settings;
  CHoekBrownModel analysis;
  const char* message;
};

TEST(UncertaintyRun, RefusesBadSettingsAndAnalysesWithAReason) {
  // Builds default settings with one change, so that a row made with it has a single ground for
  // refusal.
  const auto with = [](auto change) {
    UncertaintySettings s;
    change(s);
    return s;
  };
  CHoekBrownModel customNegative;
  // The inputs of this model are left at their defaults; the refusal must name the analysis's own
  // c rather than an input.
  customNegative.SetApplication(kCustom, -1, 0.026, 50);
  const CHoekBrownModel outOfRange(30, 10, 120, 0);
  const RefusedRun cases[] = {
      {"no samples", with([](UncertaintySettings& s) { s.samples = 0; }), CHoekBrownModel(),
       "samples: 0 is out of range; use 1 to 1000000."},
      {"too many samples", with([](UncertaintySettings& s) { s.samples = kMaxSamples + 1; }), CHoekBrownModel(),
       "samples: 1000001 is out of range"},
      {"no bins", with([](UncertaintySettings& s) { s.histogramBins = 0; }), CHoekBrownModel(),
       "histogram bins: 0 is out of range; use 1 to 1000."},
      {"one band point", with([](UncertaintySettings& s) { s.bandPoints = 1; }), CHoekBrownModel(),
       "band points: 1 is out of range; use 2 to 1000."},
      {"negative threads", with([](UncertaintySettings& s) { s.threads = -1; }), CHoekBrownModel(),
       "threads: -1 is out of range"},
      {"bad distribution", with([](UncertaintySettings& s) { s.inputs[kInputD] = InputDistribution::Normal(0, -1); }),
       CHoekBrownModel(), "D: the standard deviation must be greater than 0 (not -1)."},
      {"fixed input out of range", UncertaintySettings(), outOfRange,
       "GSI: the analysis value 120 is outside its valid range (5 to 100)."},
      {"custom sig3max -1", UncertaintySettings(), customNegative, "The analysis itself gives c = "},
  };
  for (const RefusedRun& c : cases) {
    UncertaintyResult result;
    std::string error;
    EXPECT_EQ(RunUncertainty(c.analysis, c.settings, result, error), RunStatus::kInvalid) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << " gave: " << error;
    EXPECT_TRUE(result.outputSamples[0].empty()) << c.what;
  }
}

// With a Custom sig3max of 1e308, sig3max/sigci overflows for the smallest
// sigci samples, and c becomes NaN: the run says so rather than summarising.
TEST(UncertaintyRun, ASampleWithoutAFiniteResultFailsTheRun) {
  CHoekBrownModel analysis;
  analysis.SetApplication(kCustom, 1e308, 0.026, 50);
  UncertaintySettings settings;
  settings.inputs[kInputSigci] = InputDistribution::Uniform(1e-7, 60);
  // sig3max / sigci exceeds the largest double, 1.8e308, once sigci is below about 0.556. That is
  // 0.93 % of the range up to 60, so some 18 or 19 of the 2000 samples can be expected to fail.
  settings.samples = 2000;
  UncertaintyResult result;
  std::string error;
  ASSERT_EQ(RunUncertainty(analysis, settings, result, error), RunStatus::kFailed);
  EXPECT_EQ(error.rfind("Sample ", 0), 0u) << error;
  EXPECT_NE(error.find("gives c = "), std::string::npos) << error;
  EXPECT_NE(error.find("the run has no results."), std::string::npos) << error;
  EXPECT_TRUE(result.outputSamples[0].empty());
}

TEST(UncertaintyRun, CancelStopsTheRunAndProgressReachesOne) {
  UncertaintySettings settings = EveryInputVaried();
  settings.samples = 500;
  CRunControl done;
  UncertaintyResult result;
  std::string error;
  ASSERT_EQ(RunUncertainty(GraniteTunnel(), settings, result, error, &done), RunStatus::kDone);
  EXPECT_EQ(done.Progress(), 1);

  CRunControl early;
  // Cancelled before the run begins: the request must not be lost or reset when the run takes over
  // the control.
  early.Cancel();
  UncertaintyResult untouched;
  EXPECT_EQ(RunUncertainty(GraniteTunnel(), settings, untouched, error, &early), RunStatus::kCancelled);
  EXPECT_TRUE(untouched.outputSamples[0].empty());

  // A long run cancelled from another thread once it is under way.
  settings.samples = kMaxSamples;
  // A million samples on a thousand band points keep the run busy long enough for the cancel to
  // arrive while it works.
  settings.bandPoints = kMaxBandPoints;
  CRunControl control;
  // Written by the worker and read after join, so it needs no atomic. Starting as kDone, it fails
  // the last check if the worker never sets it.
  RunStatus status = RunStatus::kDone;
  // Polled while the worker runs, hence atomic. It also ends the wait if the run returns before
  // any progress shows, which would otherwise loop for ever.
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    status = RunUncertainty(GraniteTunnel(), settings, untouched, error, &control);
    finished = true;
  });
  while (control.Progress() == 0 && !finished) std::this_thread::yield();
  control.Cancel();
  worker.join();
  EXPECT_EQ(status, RunStatus::kCancelled);
  EXPECT_LT(control.Progress(), 1);
  EXPECT_TRUE(untouched.outputSamples[0].empty());
}

TEST(ResultsCsv, SeventeenDigitsInTheCLocale) {
  UncertaintySettings settings = EveryInputVaried();
  settings.samples = 200;
  settings.bandPoints = 0;
  const UncertaintyResult r = RunDone(GraniteTunnel(), settings);
  // A locale with a decimal comma must not reach the file.
  const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::string text = ResultsCsvText(r, "ksf");
  // setlocale returns null if the locale is not installed, and the test then goes on in the locale
  // it had. Going back to "C" has to come before the numbers are read: strtod follows the locale,
  // and with a decimal comma it would stop at the point in 12.5.
  if (previous) std::setlocale(LC_ALL, "C");
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "output,unit,mean,sd,min,p5,p50,p95,max");
  for (int o = 0; o < kOutputCount; ++o) {
    ASSERT_TRUE(std::getline(in, line));
    std::istringstream fields(line);
    std::string field;
    std::getline(fields, field, ',');
    EXPECT_EQ(field, kOutputNames[o]);
    // Each output names its unit: a ksf analysis keeps its units in the file.
    std::getline(fields, field, ',');
    EXPECT_EQ(field, OutputUnit(static_cast<UncertainOutput>(o), "ksf"));
    const Summary& s = r.summaries[static_cast<std::size_t>(o)];
    for (double expected : {s.mean, s.sd, s.minimum, s.p5, s.p50, s.p95, s.maximum}) {
      ASSERT_TRUE(std::getline(fields, field, ','));
      EXPECT_EQ(std::strtod(field.c_str(), nullptr), expected) << line;  // 17 digits read back exactly
    }
    EXPECT_FALSE(std::getline(fields, field, ','));
  }
  EXPECT_FALSE(std::getline(in, line));
  EXPECT_EQ(text.back(), '\n');

  // The tab-separated table: a unit column and six significant digits.
  const char* previousAgain = std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::string table = ResultsTableText(r, "MPa");
  if (previousAgain) std::setlocale(LC_ALL, "C");
  std::istringstream rows(table);
  std::getline(rows, line);
  EXPECT_EQ(line, "output\tunit\tmean\tsd\tmin\tp5\tp50\tp95\tmax");
  // In output order; the first three have no unit and leave an empty column, so the tabs still
  // line up.
  const char* units[kOutputCount] = {"", "", "", "MPa", "degrees", "MPa", "MPa", "MPa", "MPa", "MPa"};
  for (int o = 0; o < kOutputCount; ++o) {
    ASSERT_TRUE(std::getline(rows, line));
    const Summary& s = r.summaries[static_cast<std::size_t>(o)];
    std::string expected = std::string(kOutputNames[o]) + "\t" + units[o];
    for (double v : {s.mean, s.sd, s.minimum, s.p5, s.p50, s.p95, s.maximum}) {
      char number[32];
      // %g gives the six digits, 12.345678 as 12.3457, and like strtod it follows the locale, so
      // it too needs "C" restored. Tab, sign, digits and exponent fit well within 32 characters.
      std::snprintf(number, sizeof number, "\t%g", v);
      expected += number;
    }
    EXPECT_EQ(line, expected);
  }
  EXPECT_FALSE(std::getline(rows, line));
}

}  // namespace
