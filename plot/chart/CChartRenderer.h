#pragma once
// Paints a chart with a layout. It only reads: every position comes from the
// layout's maps and ticks, every length from ChartMetrics.
class CChart2D;
class CChartLayout;
class QPainter;

class CChartRenderer {
 public:
  static void Draw(QPainter& painter, const CChart2D& chart, const CChartLayout& layout);
};
