#pragma once
// Paints a chart with a layout. It only reads: every position comes from the
// layout's maps and ticks, every length from ChartMetrics.
#include <QPen>

class CChart2D;
class CChartLayout;
class QPainter;
struct ChartDataStyle;

class CChartRenderer {
 public:
  static void Draw(QPainter& painter, const CChart2D& chart, const CChartLayout& layout);
  // The pen a data set's line is drawn with, `unit` pixels to a 96-dpi pixel:
  // for a legend that shows the line beside its name.
  static QPen LinePen(const ChartDataStyle& style, double unit);
};
