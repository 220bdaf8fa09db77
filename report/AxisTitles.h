// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axis titles of the two plots, with the stress unit of the analysis: the
// plot's charts and the spreadsheet's charts show the same words.

#include <string>

class CHoekBrownModel;

struct AxisTitles {
  std::string principalX, principalY;  // "Minor principal stress (MPa)", "Major principal stress (MPa)"
  std::string shearX, shearY;          // "Normal stress (MPa)", "Shear stress (MPa)"
};

AxisTitles AxisTitlesOf(const CHoekBrownModel& model);
