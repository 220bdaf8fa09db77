// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/UnitConversion.h"

#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"
#include "model/LabPair.h"
#include "model/UnitFactors.h"

namespace {

// Metres in a foot, exactly.
constexpr double kMetresPerFoot = 0.3048;

// The MPa system measures in metres, ksf and ksi in feet.
bool IsMetric(int units) { return units == kUnitsMPa; }

bool SameOrInvalid(int fromUnits, int toUnits) {
  return fromUnits == toUnits || !IsValidUnitSystem(fromUnits) || !IsValidUnitSystem(toUnits);
}

}  // namespace

double StressConversionFactor(int fromUnits, int toUnits) {
  if (SameOrInvalid(fromUnits, toUnits)) return 1.0;
  if (fromUnits == kUnitsKsi && toUnits == kUnitsKsf) return kKsfPerKsi;
  if (fromUnits == kUnitsKsf && toUnits == kUnitsKsi) return 1.0 / kKsfPerKsi;
  // One of the two is MPa, whose factors are 1: the product is one factor of the table.
  return FactorsOf(fromUnits).toMPa * FactorsOf(toUnits).fromMPa;
}

double LengthConversionFactor(int fromUnits, int toUnits) {
  if (SameOrInvalid(fromUnits, toUnits) || IsMetric(fromUnits) == IsMetric(toUnits)) return 1.0;
  return IsMetric(fromUnits) ? 1.0 / kMetresPerFoot : kMetresPerFoot;
}

double UnitWeightConversionFactor(int fromUnits, int toUnits) {
  if (SameOrInvalid(fromUnits, toUnits) || IsMetric(fromUnits) == IsMetric(toUnits)) return 1.0;
  // A unit weight is a stress per length: MN/m3 to kip/ft3 is MPa to ksf per
  // metre to foot, so that gamma times H converts as the stresses do and the
  // tunnel and slope rules give the converted sig3max.
  const UnitFactors& ksf = kUnitFactors[kUnitsKsf];
  return IsMetric(fromUnits) ? ksf.fromMPa * kMetresPerFoot : ksf.toMPa / kMetresPerFoot;
}

void ConvertToUnitSystem(CHoekBrownModel& model, int units) {
  const int from = model.GetUnits();
  if (!IsValidUnitSystem(units) || units == from) return;
  const double stress = StressConversionFactor(from, units);
  AnalysisInputs inputs = InputsOf(model);
  LabPairs pairs = model.GetLabData();
  for (LabPair& pair : pairs) {
    pair.sig3 *= stress;
    pair.sig1 *= stress;
  }
  inputs.units = units;
  inputs.sigci *= stress;
  // Only a typed sig3max is the user's: the other applications compute theirs.
  if (UsesTypedSig3max(inputs.application)) *inputs.sig3max *= stress;
  inputs.unitWeight *= UnitWeightConversionFactor(from, units);
  inputs.height *= LengthConversionFactor(from, units);
  // Tests left out of the fit stay left out in the new unit.
  const std::vector<bool> leftOut = model.LabLeftOut();
  Apply(inputs, model);
  model.SetLabData(pairs);
  model.SetLabLeftOut(leftOut);
}
