// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope band of a run over the analysis's own envelope, in both stress
// spaces: sig1 over sig3 and tau over sigN. The samples' 5 to 95 % range is a
// shaded band edged by its fractiles, the median dashed, the analysis's
// envelope solid red. One Draw(painter, area) draws one chart, or both: side
// by side in a wide area, one above the other in a tall one.

#include <QRect>
#include <QString>

#include <array>

#include "chart/CChart2D.h"
#include "uncertainty/EnvelopeBand.h"

class QPainter;

class CEnvelopeBandPlot {
 public:
  enum Curve { kPrincipal = 0, kShear = 1 };
  // What Draw shows: both curves, or one of them.
  enum Shown { kBoth, kPrincipalOnly, kShearOnly };

  CEnvelopeBandPlot();

  // The band of a run with the axis titles of the analysis's plots.
  void SetBand(const EnvelopeBand& band, const QString& sig3Title, const QString& sig1Title,
               const QString& sigNTitle, const QString& tauTitle);
  void Clear(const QString& message);
  bool HasBand() const { return hasBand_; }

  void SetShown(Shown shown) { shown_ = shown; }
  Shown ShownCurves() const { return shown_; }

  void Draw(QPainter& painter, const QRect& area);
  CChart2D& Chart(Curve curve) { return charts_[curve]; }

 private:
  void DrawCurve(QPainter& painter, Curve curve, const QRect& area);

  std::array<CChart2D, 2> charts_;
  std::array<BandCurve, 2> curves_;
  QString message_;
  bool hasBand_ = false;
  Shown shown_ = kBoth;
};
