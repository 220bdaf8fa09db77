// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The histogram of one output of a run: bars as shares of the samples, the
// 5, 50 and 95 % fractiles as vertical lines labelled at the top, and the
// analysis's own value, with a legend giving each number. Drawn with
// Draw(painter, area) into any device, like every chart of ours.

#include <QRect>
#include <QString>

#include <cstddef>

#include "chart/CChart2D.h"
#include "uncertainty/SampleStatistics.h"

class QPainter;

class CHistogramPlot {
 public:
  CHistogramPlot();

  // The summary of `samples` values of one output; title is the X axis's.
  void SetOutput(const Summary& summary, double analysisValue, std::size_t samples, const QString& title,
                 const QString& unit);
  // No histogram: the message is shown instead.
  void Clear(const QString& message);
  bool HasOutput() const { return hasOutput_; }

  void Draw(QPainter& painter, const QRect& area);
  CChart2D& Chart() { return chart_; }

 private:
  void DrawBars(QPainter& painter) const;
  void DrawFractiles(QPainter& painter) const;

  CChart2D chart_;
  Summary summary_;
  double analysis_ = 0;
  std::size_t samples_ = 0;
  QString unit_;
  QString message_;
  bool hasOutput_ = false;
  // The bars' range: the histogram's, widened when every value is the same.
  double barLo_ = 0, barHi_ = 1;
};
