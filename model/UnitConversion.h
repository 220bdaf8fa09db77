// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Converting an analysis from one unit system to another, for a change of the
// stress units that keeps the user's values (the side bar's Project Settings,
// and any front end that offers the same). Changing the units with
// CHoekBrownModel::SetUnits instead takes the new system's defaults.
//
// The factors are those of UnitFactors.h, the ones the model turns sigci into
// MPa with and the laboratory import converts Corevex stresses with; lengths
// are metres in the MPa system and feet in ksf and ksi, unit weights MN/m3 and
// kip/ft3 to match.

#include "model/UnitSystem.h"

class CHoekBrownModel;

// The factor taking a stress from one unit system to another: one factor of
// the table (ksi and ksf by the 144 square inches of a square foot), so that a
// value converted there and back comes back to the value it was; 1 for the
// same system or one outside 0..2.
double StressConversionFactor(int fromUnits, int toUnits);
// The same for a length (tunnel depth, slope height) and for a unit weight.
double LengthConversionFactor(int fromUnits, int toUnits);
double UnitWeightConversionFactor(int fromUnits, int toUnits);

// Puts the analysis into `units` with every value converted: sigci, the unit
// weight, the depth or height, a Custom sig3max and the laboratory pairs. mi,
// GSI, D and the application stay; the results follow from the converted
// inputs (the rules of General, Tunnels and Slopes give sig3max afresh). Does
// nothing for the current system or a value outside 0..2.
void ConvertToUnitSystem(CHoekBrownModel& model, int units);
