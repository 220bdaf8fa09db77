// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

// One triaxial test: confining stress and peak major principal stress.
struct LabPair {
  double sig3;
  double sig1;
};

using LabPairs = std::vector<LabPair>;
