// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the uncertainty plots share: their colours, the names and titles of
// the outputs, number texts, and the pieces each plot draws around its chart
// (the background and grid beneath the data, a message in place of a plot).

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "chart/CChartData.h"
#include "chart/ChartFont.h"
#include "uncertainty/UncertainQuantities.h"

class CChart2D;
class QPainter;

namespace uncertaintyplot {

// The analysis's own values and envelope: red, as the plots draw the envelope.
const QColor kAnalysis(0xD0, 0x1C, 0x1C);
// The sampled spread: blues, the band translucent over the grid.
const QColor kSpread(0x2B, 0x6C, 0xB0);
const QColor kSpreadFill(0x2B, 0x6C, 0xB0, 0x40);
const QColor kBar(0x9C, 0xBF, 0xE0);
const QColor kBarEdge(0x4A, 0x7F, 0xB5);
// Fractile lines of a histogram, and the two sides of a tornado bar.
const QColor kFractile(0x1F, 0x4E, 0x79);
const QColor kLowSide(0x3C, 0x8D, 0xD6);
const QColor kHighSide(0xF0, 0x9A, 0x2E);
const QColor kGrid(0xDD, 0xDD, 0xDD);
const QColor kText(0x20, 0x20, 0x20);

// The chart font of the dialog's plots: the application's face at 9 points.
ChartFont PlotFont();

// "c", "phi", ...: the side bar's names.
QString OutputName(UncertainOutput output);
// "Cohesion c", "Friction angle phi", ...: what the output is.
QString OutputDescription(UncertainOutput output);
// The unit as shown ("MPa", "degrees", or empty).
QString OutputUnit(UncertainOutput output, const std::string& stressUnit);
// An axis title: the description with its unit in parentheses.
QString OutputTitle(UncertainOutput output, const std::string& stressUnit);

// A value with four significant digits (whole from 10,000 up) and a tidy
// exponent, in the C locale with a true minus sign.
QString Number(double value);
// The value with its unit ("3.871 MPa", "59.14 degrees", "0.502").
QString NumberWithUnit(double value, const QString& unit);

// Fills the area white and draws grid lines at the chart's ticks (its own grid
// off), so that data drawn next lie over the grid and under the axes.
void DrawBackgroundAndGrid(QPainter& painter, const CChart2D& chart, bool verticalLines, bool horizontalLines);

// A data set of points that are not drawn: they only reach the chart's
// automatic extents (the plots draw their bars themselves).
CChartData UnseenPoints(const std::vector<QPointF>& points);

// A grey message centred in the area, in place of a plot.
void DrawMessage(QPainter& painter, const QRect& area, const QString& text);

// Lengths at 96 dpi in the pixels of a chart's layout.
double Pixels(const CChart2D& chart, double pixelsAt96);

}  // namespace uncertaintyplot
