// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line of each analysis in a comparison. Colours step through four
// lightness levels (about 30, 85, 125 and 170 of 255 in grey), and the dash
// patterns turn against them, so the first eight lines differ in grey level or
// pattern, and each from the next in both: a picture printed or shown in
// grayscale stays readable. Further analyses take the same styles again, wider.

#include <QColor>

#include "chart/ChartEnums.h"

struct ComparisonStyle {
  QColor color;
  LinePattern pattern = LinePattern::Solid;
  double width = 2;  // pixels at 96 dpi
};

// How many analyses have a style of their own.
constexpr int kComparisonStyles = 8;

// The style of the analysis at `index` (0 first); in grayscale its colour's grey
// (qGray) level.
ComparisonStyle ComparisonStyleOf(int index, bool grayscale);
