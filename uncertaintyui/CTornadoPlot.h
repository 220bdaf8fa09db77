// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tornado of one output: a bar per varied input, widest first, from the
// output with that input at its 5 % fractile to the output with it at its
// 95 % fractile (the others at the analysis values), split at the analysis
// value. Each row names the input and its fractiles, and gives the input's
// rank correlation with the output over the samples. Drawn with
// Draw(painter, area) into any device.

#include <QRect>
#include <QString>

#include <array>
#include <string>

#include "chart/CChart2D.h"
#include "uncertainty/Tornado.h"

class QPainter;

class CTornadoPlot {
 public:
  CTornadoPlot();

  // title: the X axis's; unit: the output's; stressUnit: sigci's.
  void SetTornado(const TornadoChart& tornado, const std::array<double, kInputCount>& correlations,
                  const QString& title, const QString& unit, const std::string& stressUnit);
  void Clear(const QString& message);
  bool HasTornado() const { return hasTornado_; }

  void Draw(QPainter& painter, const QRect& area);
  CChart2D& Chart() { return chart_; }

 private:
  struct Row {
    QString name, range, correlation;
  };
  void DrawBars(QPainter& painter) const;
  void DrawRowTexts(QPainter& painter) const;

  CChart2D chart_;
  TornadoChart tornado_;
  std::vector<Row> rows_;
  QString unit_;
  QString message_;
  bool hasTornado_ = false;
};
