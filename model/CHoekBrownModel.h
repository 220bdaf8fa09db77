// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One rock-mass analysis with the generalised Hoek-Brown criterion
// (Hoek, Carranza-Torres and Corkum, "Hoek-Brown failure criterion - 2002 edition").
//
// Holds the four classification inputs, the unit system, the application that
// fixes sig3max, and the laboratory test pairs. Every change of an input
// recomputes the derived constants at once. No range is checked here: callers
// validate what users type; values read from files pass unchecked and give
// whatever IEEE arithmetic gives.

#include <string>
#include <vector>

#include "model/LabPair.h"
#include "model/MohrCoulombLine.h"
#include "model/UnitSystem.h"

class CHoekBrownModel {
 public:
  CHoekBrownModel();
  // A model with the given inputs and otherwise the defaults of a new model.
  CHoekBrownModel(double sigci, double mi, double GSI, double D);

  // Inputs, in the calling order callers rely on: SetInputs leaves sig3max at
  // sigci/4, so it is always followed by SetApplication (front ends write an
  // AnalysisInputs with Apply, which keeps that order). An input of
  // -0 is kept as 0 (here and in SetApplication).
  void SetInputs(double sigci, double mi, double GSI, double D);
  void GetInputs(double& sigci, double& mi, double& GSI, double& D) const;
  void GetHoekBrownConstants(double& sigci, double& mb, double& s, double& a) const;
  void GetRockMassParameters(double& sigc, double& sigt, double& Em, double& sigcm) const;
  // The two values the plots and samplers read most: the tensile strength and
  // the upper limit of the confining-stress range.
  double GetSigt() const { return sigt_; }
  double GetSig3max() const { return sig3max_; }

  // Changes the unit system: resets sigci, gamma and H to its defaults and
  // converts nothing. Ignored for the current system or a value outside 0..2.
  void SetUnits(int units);
  int GetUnits() const { return units_; }

  void SetApplication(int application, double sig3max, double gamma, double H);
  void GetApplication(int& application, double& sig3max, double& gamma, double& H) const;

  std::string StressUnitLabel(bool withParentheses) const;
  std::string LengthUnitLabel(bool withParentheses) const;
  std::string UnitWeightLabel(bool withParentheses) const;

  void SetDirty(bool dirty) { dirty_ = dirty; }
  bool IsDirty() const { return dirty_; }

  // Whether `other` holds this analysis to the last bit: every input, result,
  // setting and laboratory pair (a NaN read from a file equals itself). The
  // dirty mark is no part of the analysis. A member added to the model is compared too.
  bool SameAnalysis(const CHoekBrownModel& other) const;

  // Laboratory triaxial pairs (sig3, sig1), in the order given. The arrays
  // only grow, so a smaller set reuses them; an empty set frees them.
  void SetLabData(const LabPairs& pairs);
  LabPairs GetLabData() const;
  int GetLabCount() const { return static_cast<int>(labSig3_.size()); }
  const std::vector<double>& LabSig3() const { return labSig3_; }
  const std::vector<double>& LabSig1() const { return labSig1_; }
  // Which tests the fit uses: each test may be left out of the fit and taken
  // back, and is kept in the data either way. SetLabData uses every test it is
  // given; SetLabLeftOut then marks the tests left out, one flag per test in
  // the order of the pairs (flags beyond the pairs are ignored, missing ones
  // are false). The fit, its checks below and its statistics see only the
  // tests used.
  void SetLabLeftOut(const std::vector<bool>& leftOut);
  const std::vector<bool>& LabLeftOut() const { return labLeftOut_; }
  bool IsLabTestUsed(int i) const { return !labLeftOut_[static_cast<std::size_t>(i)]; }
  int GetUsedLabCount() const;
  // The pairs the fit uses, in order.
  LabPairs GetUsedLabData() const;

  // The equivalent Mohr-Coulomb line over sigt < sig3 < sig3max.
  MohrCoulombLine FitMohrCoulomb() const;

  // Point evaluators on the envelope.
  double Sig1(double sig3) const;
  double NormalStress(double sig3) const;
  double ShearStress(double sig3) const;

  // Shear strength at a normal stress: closed form when a is exactly 0.5, else a
  // secant search for sig3. False (tau untouched) when the search fails. The
  // closed form also gives the tangent line at that point, into *tangent when
  // given (untouched at and below the tensile cut-off, and by the search).
  bool ShearAtNormal(double sigN, double& tau, MohrCoulombLine* tangent = nullptr) const;
  // The sig3 whose failure plane carries sigN, or kNotComputed when the search fails.
  double Sig3AtNormal(double sigN) const;

  // Tangent to the envelope at sig3: cohesion and friction angle in radians.
  void InstantaneousMohrCoulomb(double sig3, double& c, double& phi) const;

  // Fits mi and sigci to the laboratory pairs (intact rock, s = 1, a = 0.5) by
  // Levenberg-Marquardt, the tests used only. False, out-parameters untouched, for fewer than two
  // pairs, for pairs that all share one confining stress, or no convergence.
  // Changes nothing in the model. A pair the fit cannot use (see below) can
  // never converge, so it gives false at once instead of after every iteration.
  // Ten refused steps end the iteration as ten small changes do; when no step
  // at all was taken, that is a fit only if the starting values already fit
  // the pairs (their squared residuals at most 1e-18 of the squared data). A
  // fit whose squared residuals are no smaller than the squared deviators
  // themselves explains nothing of them, and is none either.
  bool FitLabData(double& mi, double& sigci) const;
  // True when the pairs hold at least two confining stresses the fit can tell
  // apart: at a single sig3 only mi*sigci*sig3 + sigci^2 is determined, not mi
  // and sigci apart (with sig3 = 0 the curvature matrix is singular and no step
  // is ever taken), so the fit has nothing to report. Apart means a spread of
  // the finite sig3 (largest less smallest) above sqrt(DBL_EPSILON), about
  // 1.5e-8, times the largest stress of the finite pairs: the curvature matrix
  // holds products of the sig3 with the stresses, and a smaller spread is lost
  // to rounding there (or to underflow, as with 0, 1e-300 and 2e-300 beside
  // strengths of 100).
  bool LabConfiningStressesVary() const;
  // The index of the first pair whose stresses, or the square of whose
  // deviator stress, are not finite; -1 when the fit can use every pair.
  // Both look at the tests used only.
  int FirstUnfittableLabPair() const;

 private:
  void Compute();
  void UpdateSig3max();
  double T(double x) const { return x * mb_ / sigci_ + s_; }
  double Slope(double x) const;
  bool SecantSearch(double sigN, double& sig3, bool& atTension) const;

  double mi_ = 10;
  double GSI_ = 50;
  double D_ = 0;
  double sigci_ = 30;
  double mb_ = 0;
  double s_ = 0;
  double a_ = 0;
  double sigt_ = 0;
  double Em_ = 0;
  double sigc_ = 0;
  double sigcm_ = 0;
  int application_ = kGeneral;
  double sig3max_ = 0;
  double gamma_ = 0.026;
  double H_ = 50;
  std::vector<double> labSig3_;
  std::vector<double> labSig1_;
  std::vector<bool> labLeftOut_;
  int units_ = kUnitsMPa;
  bool dirty_ = true;
};
