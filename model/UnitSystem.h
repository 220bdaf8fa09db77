// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unit systems and applications of an analysis, with the constants that go with them.

#include <limits>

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

// The short names of the unit systems (their stress units) and the names of
// the applications, indexed by UnitSystem and Application: the labels and
// reports show them, and tables of units may name a unit system or an
// application by them (AnalysisInputs.h reads them).
constexpr const char* kStressUnitNames[3] = {"MPa", "ksf", "ksi"};
constexpr const char* kApplicationNames[4] = {"General", "Tunnels", "Slopes", "Custom"};

inline bool IsValidApplication(int application) { return application >= 0 && application <= 3; }
