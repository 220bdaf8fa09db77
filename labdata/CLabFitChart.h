// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab data dialog's chart: the tests as blue points (hollow when left out
// of the fit), the fitted intact-rock envelope (s = 1, a = 0.5) in red from its
// tensile intercept to the largest sig3, its 95 % band shaded behind it where
// the fit gives one, and Mogi's line in green when asked for. One data unit has
// the same length on both axes, and both axes step by the same tick.
//
// The sets, in order: 0 the tests used (a test left out is unset at its
// index); the envelope; the band's lower and upper edges (the lower filled to
// the upper); the tests left out, at their indexes; Mogi's line. Each but the
// first only when it is drawn.

#include <QString>

#include <QColor>

#include <vector>

class CChart2D;
struct LabFitStatistics;

class CLabFitChart {
 public:
  // Envelope points, as many as the chart draws for any number of tests.
  static constexpr int kEnvelopePoints = 100;
  // Room left beyond the largest sig3 and sig1, as a share of their spans.
  static constexpr double kHeadroom = 0.04;
  // Mogi's line sig1 = 3.4 sig3 (Mogi 1966), drawn as sig3 = sig1 / 3.4.
  static constexpr double kMogiFactor = 0.29411764705882354;
  // The band's shade: the envelope's red, mostly transparent, so that the
  // grid and the tests show through.
  static const QColor kBandColor;

  struct Picture {
    const std::vector<double>* sig3 = nullptr;
    const std::vector<double>* sig1 = nullptr;
    // One flag per test, true when it is left out of the fit; missing ones false.
    const std::vector<bool>* leftOut = nullptr;
    // The fit succeeded: the envelope is drawn for two or more tests.
    bool fitted = false;
    double mi = 0;
    double sigci = 0;
    // The statistics of the fit whose 95 % band is shaded; none without.
    const LabFitStatistics* band = nullptr;
    bool showMogi = false;
    // The stress unit with parentheses, e.g. "(MPa)", for the axis titles.
    QString unitLabel;
  };

  // Fills the chart, laid out for its current geometry.
  static void Draw(CChart2D& chart, const Picture& picture);

  static QString XAxisTitle(const QString& unitLabel);
  static QString YAxisTitle(const QString& unitLabel);
};
