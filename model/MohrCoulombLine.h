// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight Mohr-Coulomb strength line: tau = c + sigN tan(phi), or in principal
// stresses sig1 = 2 c cos(phi) / (1 - sin(phi)) + sig3 (1 + sin(phi)) / (1 - sin(phi)).
// The equivalent line of an analysis comes from CHoekBrownModel::FitMohrCoulomb;
// the plots, their axes, the samplers' readouts and the reports all read it here.

#include <cmath>

struct MohrCoulombLine {
  double cohesion = 0;    // in the stress unit of the analysis
  double phi = 0;         // friction angle, radians
  double phiDegrees = 0;  // the same angle in degrees, as the reports show it

  // Major principal stress on the line at the minor principal stress sig3.
  double Sig1AtSig3(double sig3) const {
    return 2 * cohesion * std::cos(phi) / (1 - std::sin(phi)) + (1 + std::sin(phi)) / (1 - std::sin(phi)) * sig3;
  }
  // Shear strength on the line at the normal stress sigN.
  double TauAtSigN(double sigN) const { return cohesion + sigN * std::tan(phi); }
};
