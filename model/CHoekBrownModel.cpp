// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CHoekBrownModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "model/AnalysisInputs.h"
#include "model/HoekBrownFormulas.h"
#include "model/UnitFactors.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Guards: a point evaluator treats sig3 at or below a hair on the compressive
// side of sigt as the tensile point; the secant search never steps below 0.9999 sigt.
constexpr double kTensionGuard = 0.999999999;
constexpr double kSearchGuard = 0.9999;
constexpr double kSearchTolerance = 1e-9;
constexpr int kSearchStepCap = 200;

// Per unit system: the defaults of a new analysis and the unit labels.
struct UnitDefaults {
  double sigci, gamma, H;
  const char* stress;
  const char* length;
  const char* unitWeight;
};

constexpr UnitDefaults kUnitDefaults[3] = {
    {30, 0.026, 50, kStressUnitNames[kUnitsMPa], "m", "MN/m3"},
    {600, 0.166, 150, kStressUnitNames[kUnitsKsf], "ft", "kip/ft3"},
    {4, 0.166, 150, kStressUnitNames[kUnitsKsi], "ft", "kip/ft3"},
};

const UnitDefaults& Defaults(int units) { return kUnitDefaults[IsValidUnitSystem(units) ? units : 0]; }

std::string Label(const char* text, bool withParentheses) {
  return withParentheses ? "(" + std::string(text) + ")" : std::string(text);
}

}  // namespace

CHoekBrownModel::CHoekBrownModel() { SetInputs(30, 10, 50, 0); }

CHoekBrownModel::CHoekBrownModel(double sigci, double mi, double GSI, double D) { SetInputs(sigci, mi, GSI, D); }

namespace {

// Equal bits: a NaN equals itself, and no rounding is forgiven.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](double x, double y) { return SameBits(x, y); });
}

}  // namespace

bool CHoekBrownModel::SameAnalysis(const CHoekBrownModel& other) const {
  const double mine[] = {mi_, GSI_, D_, sigci_, mb_, s_, a_, sigt_, Em_, sigc_, sigcm_, sig3max_, gamma_, H_};
  const double theirs[] = {other.mi_,    other.GSI_,  other.D_,     other.sigci_,  other.mb_,
                           other.s_,     other.a_,    other.sigt_,  other.Em_,     other.sigc_,
                           other.sigcm_, other.sig3max_, other.gamma_, other.H_};
  return application_ == other.application_ && units_ == other.units_ &&
         std::equal(std::begin(mine), std::end(mine), std::begin(theirs),
                    [](double x, double y) { return SameBits(x, y); }) &&
         SameBits(labSig3_, other.labSig3_) && SameBits(labSig1_, other.labSig1_) &&
         labLeftOut_ == other.labLeftOut_;
}

void CHoekBrownModel::SetInputs(double sigci, double mi, double GSI, double D) {
  sigci_ = HbUnsigned0(sigci);
  mi_ = HbUnsigned0(mi);
  GSI_ = HbUnsigned0(GSI);
  D_ = HbUnsigned0(D);
  Compute();
}

void CHoekBrownModel::GetInputs(double& sigci, double& mi, double& GSI, double& D) const {
  sigci = sigci_;
  mi = mi_;
  GSI = GSI_;
  D = D_;
}

void CHoekBrownModel::GetHoekBrownConstants(double& sigci, double& mb, double& s, double& a) const {
  sigci = sigci_;
  mb = mb_;
  s = s_;
  a = a_;
}

void CHoekBrownModel::GetRockMassParameters(double& sigc, double& sigt, double& Em, double& sigcm) const {
  sigc = sigc_;
  sigt = sigt_;
  Em = Em_;
  sigcm = sigcm_;
}

// The formulas are those of model/HoekBrownFormulas.h, which the batch kernel
// shares.
void CHoekBrownModel::Compute() {
  mb_ = HbMb(mi_, GSI_, D_);
  s_ = HbS(GSI_, D_);
  a_ = HbA(GSI_);
  sigt_ = HbSigt(sigci_, mb_, s_);
  sigc_ = HbSigc(sigci_, s_, a_);
  Em_ = HbEm(sigci_, GSI_, D_, FactorsOf(units_));
  sigcm_ = HbSigcm(sigci_, mb_, s_, a_);
  // The General rule whatever the application: callers follow with SetApplication.
  sig3max_ = HbSig3maxGeneral(sigci_);
  dirty_ = true;
}

void CHoekBrownModel::UpdateSig3max() {
  const double f = FactorsOf(units_).weightTimesLength;
  switch (application_) {
    case kGeneral:
      sig3max_ = HbSig3maxGeneral(sigci_);
      break;
    case kTunnels:
      sig3max_ = HbSig3maxTunnels(sigcm_, gamma_, H_, f);
      break;
    case kSlopes:
      sig3max_ = HbSig3maxSlopes(sigcm_, gamma_, H_, f);
      break;
    default:
      break;
  }
}

void CHoekBrownModel::SetUnits(int units) {
  if (!IsValidUnitSystem(units) || units == units_) return;
  units_ = units;
  const UnitDefaults& u = Defaults(units);
  sigci_ = u.sigci;
  gamma_ = u.gamma;
  H_ = u.H;
  Compute();
  UpdateSig3max();
}

void CHoekBrownModel::SetApplication(int application, double sig3max, double gamma, double H) {
  gamma_ = HbUnsigned0(gamma);
  H_ = HbUnsigned0(H);
  application_ = application;
  if (!UsesTypedSig3max(static_cast<Application>(application)))
    UpdateSig3max();
  else
    sig3max_ = HbUnsigned0(sig3max);
}

void CHoekBrownModel::GetApplication(int& application, double& sig3max, double& gamma, double& H) const {
  application = application_;
  sig3max = sig3max_;
  gamma = gamma_;
  H = H_;
}

std::string CHoekBrownModel::StressUnitLabel(bool withParentheses) const {
  return Label(Defaults(units_).stress, withParentheses);
}

std::string CHoekBrownModel::LengthUnitLabel(bool withParentheses) const {
  return Label(Defaults(units_).length, withParentheses);
}

std::string CHoekBrownModel::UnitWeightLabel(bool withParentheses) const {
  return Label(Defaults(units_).unitWeight, withParentheses);
}

void CHoekBrownModel::SetLabData(const LabPairs& pairs) {
  if (pairs.empty()) {
    labSig3_.clear();
    labSig3_.shrink_to_fit();
    labSig1_.clear();
    labSig1_.shrink_to_fit();
    labLeftOut_.clear();
    labLeftOut_.shrink_to_fit();
    return;
  }
  // resize() keeps the capacity when it is large enough, so capacity only grows.
  labSig3_.resize(pairs.size());
  labSig1_.resize(pairs.size());
  labLeftOut_.assign(pairs.size(), false);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    labSig3_[i] = pairs[i].sig3;
    labSig1_[i] = pairs[i].sig1;
  }
}

LabPairs CHoekBrownModel::GetLabData() const {
  LabPairs pairs(labSig3_.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {labSig3_[i], labSig1_[i]};
  return pairs;
}

void CHoekBrownModel::SetLabLeftOut(const std::vector<bool>& leftOut) {
  for (std::size_t i = 0; i < labLeftOut_.size(); ++i) labLeftOut_[i] = i < leftOut.size() && leftOut[i];
}

int CHoekBrownModel::GetUsedLabCount() const {
  return static_cast<int>(std::count(labLeftOut_.begin(), labLeftOut_.end(), false));
}

LabPairs CHoekBrownModel::GetUsedLabData() const {
  LabPairs pairs;
  pairs.reserve(static_cast<std::size_t>(GetUsedLabCount()));
  for (std::size_t i = 0; i < labSig3_.size(); ++i)
    if (!labLeftOut_[i]) pairs.push_back({labSig3_[i], labSig1_[i]});
  return pairs;
}

MohrCoulombLine CHoekBrownModel::FitMohrCoulomb() const {
  return HbEquivalentMohrCoulomb(sigci_, mb_, s_, a_, sig3max_);
}

double CHoekBrownModel::Slope(double x) const { return 1 + a_ * mb_ * std::pow(T(x), a_ - 1); }

double CHoekBrownModel::Sig1(double x) const {
  if (kTensionGuard * sigt_ > x) return 0;
  return x + sigci_ * std::pow(T(x), a_);
}

double CHoekBrownModel::NormalStress(double x) const {
  if (kTensionGuard * sigt_ > x) return sigt_;
  const double S = Sig1(x);
  const double d = Slope(x);
  return (S + x) / 2 - (S - x) / 2 * (d - 1) / (d + 1);
}

double CHoekBrownModel::ShearStress(double x) const {
  if (kTensionGuard * sigt_ > x) return 0;
  const double S = Sig1(x);
  const double d = Slope(x);
  return (S - x) * std::sqrt(d) / (d + 1);
}

// Finds the sig3 whose failure plane carries sigN; on success leaves it in sig3.
// `atTension` tells the caller that sigN lies at or below the tensile cut-off,
// where the shear strength is 0 by definition.
bool CHoekBrownModel::SecantSearch(double sigN, double& sig3, bool& atTension) const {
  const double tol = sigci_ * kSearchTolerance;
  atTension = !(sigN > kSearchGuard * sigt_);
  if (atTension) {
    sig3 = sigt_;
    return true;
  }
  const double x0 = sigN;
  const double x1 = (sigN > tol || sigN < -tol) ? sigN * 0.5 : sigci_ * 0.01;
  double rPrev = sigN - NormalStress(x0);
  double r = sigN - NormalStress(x1);
  double dx = x1 - x0;
  double x = x1;
  if (!(std::fabs(r) <= tol)) {
    int k = 0;
    for (;;) {
      if (k > kSearchStepCap) return false;
      const double step = -dx * r / (r - rPrev);
      double xNew = x + step;
      if (xNew < kSearchGuard * sigt_) xNew = kSearchGuard * sigt_;
      const double rNew = sigN - NormalStress(xNew);
      dx = step;
      rPrev = r;
      r = rNew;
      x = xNew;
      ++k;
      if (std::fabs(rNew) <= tol) break;
    }
    if (k > kSearchStepCap) return false;
  }
  sig3 = x;
  return true;
}

bool CHoekBrownModel::ShearAtNormal(double sigN, double& tau, MohrCoulombLine* tangent) const {
  if (a_ != 0.5) {
    bool atTension = false;
    double sig3 = 0;
    if (!SecantSearch(sigN, sig3, atTension)) return false;
    // At the cut-off the result is 0 itself, not ShearStress(sigt): with
    // degenerate constants (sigt 0 or positive) ShearStress's guard does not
    // catch sigt and would give NaN or a non-zero value.
    tau = atTension ? 0 : ShearStress(sig3);
    return true;
  }

  // a = 0.5: the shear strength follows directly from the normal stress, by
  // the closed form for the criterion with a = 0.5 that Hoek (1983) published
  // and credited to J. W. Bray.
  double t = kNotComputed;
  if (sigN <= 0) {
    if (s_ == 0)
      t = 0;
    else if (sigN <= kTensionGuard * (sigci_ / 2) * (mb_ - std::sqrt(mb_ * mb_ + 4 * s_)))
      t = 0;
    if (t == 0) {
      tau = 0;
      return true;
    }
  }
  // The squares are formed first, as the formula groups them: 3*mb^2*sigci and
  // 4*h*cos^2(theta).
  const double h = 1 + 16 * (mb_ * sigN + s_ * sigci_) / (3 * (mb_ * mb_) * sigci_);
  const double theta = (kPi / 2 + std::atan(1 / std::sqrt(h * h * h - 1))) * 0.333333333333333;
  const double cosTheta = std::cos(theta);
  const double phiI = std::atan(1 / std::sqrt(4 * h * (cosTheta * cosTheta) - 1));
  t = (1 / std::tan(phiI) - std::cos(phiI)) * sigci_ * mb_ * 0.125;
  if (tangent != nullptr) {
    tangent->phi = phiI;
    tangent->phiDegrees = phiI * (180 / kPi);
    tangent->cohesion = t - sigN * std::tan(phiI);
  }
  tau = t;
  return true;
}

double CHoekBrownModel::Sig3AtNormal(double sigN) const {
  bool atTension = false;
  double sig3 = 0;
  return SecantSearch(sigN, sig3, atTension) ? sig3 : kNotComputed;
}

void CHoekBrownModel::InstantaneousMohrCoulomb(double x, double& c, double& phi) const {
  const double d = Slope(x);
  phi = std::asin((d - 1) / (d + 1));
  c = (Sig1(x) - x * d) / (2 * std::sqrt(d));
}
