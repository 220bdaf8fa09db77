// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed-form formulas of an analysis, each written once: CHoekBrownModel
// computes with them, and the batch kernel, which analyses many units without
// a model, calls the same ones, so both give the same bits (every library that
// calls them compiles with quarzel_exact_math: no contraction, no reassociation).
//
// Hoek, Carranza-Torres and Corkum, "Hoek-Brown failure criterion - 2002
// edition"; the modulus after Hoek and Diederichs in its 2002 form with the
// square-root reduction below 100 MPa.

#include <cmath>

#include "model/MohrCoulombLine.h"
#include "model/UnitFactors.h"

// A zero typed or read as -0 is kept as +0: it computes alike, and every text
// would otherwise show it as "-0".
inline double HbUnsigned0(double value) { return value == 0 ? 0.0 : value; }

inline double HbMb(double mi, double GSI, double D) { return mi * std::exp((GSI - 100) / (28 - 14 * D)); }
inline double HbS(double GSI, double D) { return std::exp((GSI - 100) / (9 - 3 * D)); }
inline double HbA(double GSI) {
  return 0.5 + 0.16666666666666666 * (std::exp(-0.06666666666666667 * GSI) - std::exp(-6.666666666666667));
}
// Tensile strength (negative).
inline double HbSigt(double sigci, double mb, double s) { return -s * sigci / mb; }
// Uniaxial compressive strength of the rock mass.
inline double HbSigc(double sigci, double s, double a) { return sigci * std::pow(s, a); }

// sig1 and its slope d = dsig1/dsig3 at sig3 = x, where T = mb x/sigci + s > 0
// is the caller's (each caller forms T its own way). One power a point:
// T^(a-1) is T^a times 1/T, which the slope's own derivative reuses.
struct HbSig1Slope {
  double sig1, d;
  double TaOverT;   // T^(a-1)
  double inverseT;  // 1/T
};
inline HbSig1Slope HbSig1AndSlope(double sigci, double mb, double a, double x, double T) {
  const double Ta = std::pow(T, a);
  const double inverseT = 1 / T;
  const double TaOverT = Ta * inverseT;
  return HbSig1Slope{x + sigci * Ta, 1 + a * mb * TaOverT, TaOverT, inverseT};
}

// Deformation modulus in the stress unit of `u`.
inline double HbEm(double sigci, double GSI, double D, const UnitFactors& u) {
  const double x = sigci * u.toMPa;
  // Written !(x >= 100) so that a NaN strength (a file's) gives a NaN modulus
  // rather than the 10^((GSI - 10)/40) GPa of the strong-rock branch.
  double E = !(x >= 100) ? std::sqrt(x * 0.01) * std::pow(10.0, (GSI - 10) * 0.025)
                         : std::pow(10.0, (GSI - 10) * 0.025);
  E = E * (1 - D * 0.5) * 1000;
  return E * u.fromMPa;
}

// Global strength of the rock mass.
inline double HbSigcm(double sigci, double mb, double s, double a) {
  return sigci * ((mb + 4 * s) - a * (mb - 8 * s)) * std::pow(mb * 0.25 + s, a - 1) / (2 * (a + 1) * (a + 2));
}

// sig3max of the General rule.
inline double HbSig3maxGeneral(double sigci) { return sigci * 0.25; }
// sig3max for tunnels and slopes; `weightTimesLength` is the unit system's factor.
inline double HbSig3maxTunnels(double sigcm, double gamma, double H, double weightTimesLength) {
  const double r = sigcm / (gamma * H * weightTimesLength);
  return 0.47 * sigcm * std::pow(r, -0.94);
}
inline double HbSig3maxSlopes(double sigcm, double gamma, double H, double weightTimesLength) {
  const double r = sigcm / (gamma * H * weightTimesLength);
  return 0.72 * sigcm * std::pow(r, -0.91);
}

// The equivalent Mohr-Coulomb line over sigt < sig3 < sig3max (equations 13 and 14).
inline MohrCoulombLine HbEquivalentMohrCoulomb(double sigci, double mb, double s, double a, double sig3max) {
  constexpr double kHalfTurn = 3.141592653589793;  // pi
  const double x = sig3max / sigci;
  const double P = std::pow(x * mb + s, a - 1);
  const double k = (1 + a) * (2 + a);
  const double cohesion = sigci * ((1 + 2 * a) * s + (1 - a) * mb * x) * P / (k * std::sqrt(1 + 6 * a * mb * P / k));
  const double phi = std::asin(6 * a * mb * P / (2 * k + 6 * a * mb * P));
  MohrCoulombLine line;
  line.cohesion = cohesion;
  line.phiDegrees = phi * (180 / kHalfTurn);
  // The line's own angle is the reported one in radians, so that the plots,
  // their axes and the readouts draw the line the reports describe.
  line.phi = line.phiDegrees * (kHalfTurn / 180);
  return line;
}
