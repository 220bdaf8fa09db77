// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of stress-unit factors: the model turns sigci into MPa for the
// modulus rule and the modulus back into the stress unit with it, and the lab-data
// readers convert imported stresses with the same numbers.

#include "model/UnitSystem.h"

struct UnitFactors {
  double toMPa;              // one stress unit in MPa
  double fromMPa;            // one MPa in the stress unit
  double weightTimesLength;  // takes unit weight times length to the stress unit
};

// Indexed by UnitSystem. ksi: gamma*H in kip/ft3*ft gives ksf; 0.00694444444
// (not the exact 1/144) makes it ksi.
constexpr UnitFactors kUnitFactors[3] = {
    {1, 1, 1},
    {0.0478802588958568, 20.88543427, 1},
    {6.894757293178307, 0.14503773773, 0.00694444444},
};

// psi, which no unit system uses but triaxial exports may: in MPa, ksf and ksi.
constexpr double kMPaPerPsi = 0.006894757293178307;
constexpr double kKsfPerPsi = 0.144;
constexpr double kKsiPerPsi = 0.001;
// Square inches in a square foot: ksf per ksi.
constexpr double kKsfPerKsi = 144.0;

inline const UnitFactors& FactorsOf(int units) { return kUnitFactors[IsValidUnitSystem(units) ? units : 0]; }
