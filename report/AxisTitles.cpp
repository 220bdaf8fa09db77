// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/AxisTitles.h"

#include "model/CHoekBrownModel.h"

// Builds the four titles by appending the model's stress unit label, fetched once, so both plots
// carry the same unit text.
AxisTitles AxisTitlesOf(const CHoekBrownModel& model) {
  const std::string unit = model.StressUnitLabel(true);
  AxisTitles titles;
  titles.principalX = "Minor principal stress " + unit;
  titles.principalY = "Major principal stress " + unit;
  titles.shearX = "Normal stress " + unit;
  titles.shearY = "Shear stress " + unit;
  return titles;
}
