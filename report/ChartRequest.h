// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart operation of the spreadsheet driver is asked for, and the chart a
// driver draws from it.

#include <string>
#include <vector>

#include "report/CCellRange.h"

// The parameters of AddLabeledChart (one two-column range whose first row holds
// labels) and AddSeriesChart (two-column ranges without labels, one name each).
struct ChartRequest {
  std::vector<CCellRange> ranges;
  std::vector<std::string> names;
  std::string title;
  std::string xTitle;  // horizontal axis
  std::string yTitle;  // vertical axis
};

// Where an embedded chart stands on the sheet, in points from the sheet's top-left corner.
struct ChartPlacement {
  double left = 0, top = 0, width = 0, height = 0;
};

// One series of a scatter chart: x values in one column, y values in the next.
struct ChartSeries {
  CCellRange x, y;
  std::string name;            // used when nameFromCell is false and the name is not empty
  bool nameFromCell = false;   // the name is the text of nameCell
  CCellRange nameCell;
};

// A scatter chart with straight lines and markers, as a driver must draw it.
struct ChartDrawing {
  ChartPlacement placement;
  std::string title, xTitle, yTitle;
  std::vector<ChartSeries> series;
  bool legendAtBottom = false;  // otherwise there is no legend
};
