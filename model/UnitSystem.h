#pragma once
// Unit systems and applications of an analysis, with the constants that go with them.

#include <limits>

namespace quarzel {

enum UnitSystem : int { kUnitsMPa = 0, kUnitsKsf = 1, kUnitsKsi = 2 };

// Application: fixes the upper limit sig3max of the confining-stress range.
// Any other value behaves as Custom.
enum Application : int { kGeneral = 0, kTunnels = 1, kSlopes = 2, kCustom = 3 };

// Marker for Mohr-Coulomb values not yet fitted and for failed searches.
constexpr double kNotComputed = std::numeric_limits<double>::max();

// Names of the unit systems as the Project Settings list shows them.
constexpr const char* kUnitSystemNames[3] = {
    "Megapascals (MPa)", "Kilopounds per square foot (ksf)", "Kilopounds per square inch (ksi)"};

inline bool IsValidUnitSystem(int units) { return units >= 0 && units <= 2; }

}  // namespace quarzel
