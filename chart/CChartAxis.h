// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings of one drawn axis and their resolution into a scale.
// Each of min, max, step and decimals is explicit or automatic; automatic ones come
// from the data and the axis length through the tick engine.
#include "chart/ChartScale.h"

#include <QString>

#include <optional>

class CChartAxis {
 public:
  void SetMin(double value) { min_ = value; }
  void SetMax(double value) { max_ = value; }
  void SetStep(double value) { step_ = value; }
  void SetDecimals(int value) { decimals_ = value; }
  void SetMinAuto() { min_.reset(); }
  void SetMaxAuto() { max_.reset(); }
  void SetStepAuto() { step_.reset(); }
  void SetDecimalsAuto() { decimals_.reset(); }
  // All four automatic.
  void ResetScale();

  const std::optional<double>& ExplicitMin() const { return min_; }
  const std::optional<double>& ExplicitMax() const { return max_; }
  const std::optional<double>& ExplicitStep() const { return step_; }
  const std::optional<int>& ExplicitDecimals() const { return decimals_; }

  void SetTitle(const QString& title) { title_ = title; }
  const QString& Title() const { return title_; }

  void SetGridVisible(bool on) { grid_ = on; }
  bool GridVisible() const { return grid_; }
  // Distance between grid lines in data units; 0 (or unusable) = at every tick.
  void SetGridSpacing(double spacing) { gridSpacing_ = spacing; }
  double GridSpacing() const { return gridSpacing_; }

  // Tick marks and their labels (on by default); off leaves the bare axis
  // line, for an owner that labels the axis itself (categories).
  void SetTicksVisible(bool on) { ticks_ = on; }
  bool TicksVisible() const { return ticks_; }

  // Axis line width in pixels at 96 dpi.
  void SetLineWidth(double width) { lineWidth_ = width; }
  double LineWidth() const { return lineWidth_; }

  // Resolves the scale for data spanning dataLo..dataHi (hasData false: no data) on an
  // axis pixelLength device-independent pixels long. Unusable explicit values are
  // ignored; an unusable result falls back to 0..1.
  ChartScale Resolve(double dataLo, double dataHi, bool hasData, double pixelLength) const;

 private:
  std::optional<double> min_;
  std::optional<double> max_;
  std::optional<double> step_;
  std::optional<int> decimals_;
  QString title_;
  bool grid_ = false;
  bool ticks_ = true;
  double gridSpacing_ = 0.0;
  double lineWidth_ = 1.0;
};
