#pragma once
// Settings of one drawn axis and their resolution into a scale.
// Each of min, max, step and decimals is explicit or automatic; automatic ones come
// from the data and the axis length through the tick engine.
#include "plot/chart/ChartScale.h"

#include <QString>

#include <optional>

class CChartAxis {
 public:
  void SetMin(double value) { m_min = value; }
  void SetMax(double value) { m_max = value; }
  void SetStep(double value) { m_step = value; }
  void SetDecimals(int value) { m_decimals = value; }
  void SetMinAuto() { m_min.reset(); }
  void SetMaxAuto() { m_max.reset(); }
  void SetStepAuto() { m_step.reset(); }
  void SetDecimalsAuto() { m_decimals.reset(); }
  // All four automatic.
  void ResetScale();

  const std::optional<double>& ExplicitMin() const { return m_min; }
  const std::optional<double>& ExplicitMax() const { return m_max; }
  const std::optional<double>& ExplicitStep() const { return m_step; }
  const std::optional<int>& ExplicitDecimals() const { return m_decimals; }

  void SetTitle(const QString& title) { m_title = title; }
  const QString& Title() const { return m_title; }

  void SetGridVisible(bool on) { m_grid = on; }
  bool GridVisible() const { return m_grid; }
  // Distance between grid lines in data units; 0 (or unusable) = at every tick.
  void SetGridSpacing(double spacing) { m_gridSpacing = spacing; }
  double GridSpacing() const { return m_gridSpacing; }

  // Axis line width in pixels at 96 dpi.
  void SetLineWidth(double width) { m_lineWidth = width; }
  double LineWidth() const { return m_lineWidth; }

  // Resolves the scale for data spanning dataLo..dataHi (hasData false: no data) on an
  // axis pixelLength device-independent pixels long. Unusable explicit values are
  // ignored; an unusable result falls back to 0..1.
  ChartScale Resolve(double dataLo, double dataHi, bool hasData, double pixelLength) const;

 private:
  std::optional<double> m_min;
  std::optional<double> m_max;
  std::optional<double> m_step;
  std::optional<int> m_decimals;
  QString m_title;
  bool m_grid = false;
  double m_gridSpacing = 0.0;
  double m_lineWidth = 1.0;
};
