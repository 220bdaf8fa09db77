// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a chart with a layout. It only reads: every position comes from the
// layout's maps and ticks, every length from ChartMetrics.
#include "chart/ChartFont.h"

#include <QPen>
#include <QRectF>
#include <QStringList>

#include <optional>

class CChart2D;
class CChartLayout;
class CChartTextArea;
class QPainter;
struct ChartDataStyle;

class CChartRenderer {
 public:
  static void Draw(QPainter& painter, const CChart2D& chart, const CChartLayout& layout);

  // Where the plot area, the axes with their ticks and labels, and the axis titles
  // are drawn.
  static QRectF FrameBounds(const CChart2D& chart, const CChartLayout& layout);

  // A text area as it is drawn: its box, its lines (broken to fit the plot area)
  // and the font they are drawn in. Empty when nothing is drawn.
  struct TextBox {
    QRectF rect;
    QStringList lines;
    ChartFont font;
    double lineHeight = 0.0;
    double padX = 0.0;
    double padY = 0.0;
    double textWidth = 0.0;
  };
  static std::optional<TextBox> FitTextArea(const CChart2D& chart, const CChartLayout& layout,
                                            const CChartTextArea& area);
  // The pen a data set's line is drawn with, `unit` pixels to a 96-dpi pixel:
  // for a legend that shows the line beside its name.
  static QPen LinePen(const ChartDataStyle& style, double unit);
};
