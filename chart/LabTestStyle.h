// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a laboratory test is marked wherever tests are drawn (the lab data
// dialog's chart and the plots of an analysis): a filled square 7 pixels across,
// blue, or black when the picture is in grey levels; a test left out of the fit
// is the same square outlined only. One home, so the tests look the same on
// every chart.
#include "chart/ChartDataStyle.h"

inline ChartDataStyle LabTestStyle(bool grayscale = false) {
  ChartDataStyle style;
  style.pattern = LinePattern::None;
  style.lineColor = grayscale ? QColor(0, 0, 0) : QColor(0, 0, 255);
  style.point = PointStyle::FilledSquare;
  style.pointColor = style.lineColor;
  style.pointSize = 3;
  return style;
}

inline ChartDataStyle LabTestLeftOutStyle(bool grayscale = false) {
  ChartDataStyle style = LabTestStyle(grayscale);
  style.point = PointStyle::Square;
  return style;
}
