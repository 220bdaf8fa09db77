// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One Geological Strength Index chart as the picker uses it: the field of iso-GSI
// lines in its picture, the lines themselves, the cells where GSI does not apply,
// where the dialog's controls go while the chart is shown, and the surface-condition
// column headings with their tool tips. Coordinates are pixels of the chart picture,
// origin at its top left, y downward. Plain data: no Qt.

#include <string>
#include <vector>

#include "report/PixelRect.h"

struct GsiSegment {
  int x1, y1, x2, y2;
};

struct GsiColumnBand {
  PixelRect band;
  std::string toolTip;  // lines break at "\n"
};

struct GsiChart {
  std::string name;  // entry of the chart list
  int width = 0;     // picture size in pixels
  int height = 0;
  PixelRect pickArea;  // only points inside it are evaluated
  int baseGsi = 0;     // GSI of the last iso-line
  int gsiStep = 0;     // GSI between neighbouring lines
  std::vector<GsiSegment> isoLines;  // the highest GSI first
  std::vector<PixelRect> excludedAreas;
  PixelRect listPlace;
  PixelRect editPlace;
  PixelRect okPlace;
  PixelRect rockTypeLabelPlace;
  PixelRect selectionLabelPlace;
  std::vector<GsiColumnBand> columnBands;

  int LineCount() const { return static_cast<int>(isoLines.size()); }
  // GSI carried by iso-line j: baseGsi + (n - 1 - j)·gsiStep.
  int LineGsi(int j) const;
  // Ordinate at abscissa x of the infinite straight line through iso-line j's ends
  // (not finite for a vertical line).
  double LineYAt(int j, double x) const;
  // GSI at a picture point by interpolation between the nearest lines above and
  // below it, or a value <= 0 when the point has none.
  int GsiAtPoint(int x, int y) const;
  // The tool tip of the column heading under the point; nullptr when there is none.
  const std::string* ColumnTipAt(int x, int y) const;
};

// The charts in the order of the dialog's list.
enum GsiChartIndex : int { kGeneralChart = 0, kFlyschChart = 1, kGsiChartCount = 2 };
// Any index outside 0 .. kGsiChartCount - 1 gives the General chart.
const GsiChart& GsiChartAt(int index);
