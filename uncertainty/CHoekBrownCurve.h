// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failure envelope of one sample, from its Hoek-Brown constants alone:
// sig1 over sig3, and the shear strength at a given normal stress. Light
// enough to make one per sample and grid point.

class CHoekBrownCurve {
 public:
  CHoekBrownCurve(double sigci, double mb, double s, double a);

  double Sigt() const { return sigt_; }
  // sig1 at sig3; 0 at and below the tensile strength, as the model gives it.
  double Sig1(double sig3) const;
  // Normal stress on the failure plane at sig3 (sigt at and below the tensile strength).
  double NormalStress(double sig3) const;
  // Shear strength on the plane that carries sigN: 0 at or below the tensile
  // strength; otherwise the sig3 with NormalStress(sig3) = sigN is found by
  // Newton's method from `start`, kept inside the bracket (sigt, sigN], which
  // always holds it because the normal stress rises with sig3 and is never
  // below it. The sig3 found goes to *sig3 when given.
  double ShearAtNormal(double sigN, double start, double* sig3 = nullptr) const;

 private:
  struct Point {
    double sigN, slope, sig1, d;  // normal stress, its derivative, sig1, dsig1/dsig3
  };
  Point Evaluate(double sig3) const;

  double sigci_, mb_, s_, a_, sigt_, mbOverSigci_;
};
