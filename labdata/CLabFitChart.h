#pragma once
// The lab data dialog's chart: the tests as blue points, the fitted intact-rock
// envelope (s = 1, a = 0.5) in red from its tensile intercept to the largest
// sig3, and Mogi's line in green when asked for. One data unit has the same
// length on both axes, and both axes step by the same tick.

#include <QString>

#include <vector>

class CChart2D;

class CLabFitChart {
 public:
  // Envelope points, as many as the chart draws for any number of tests.
  static constexpr int kEnvelopePoints = 100;
  // Room left beyond the largest sig3 and sig1, as a share of their spans.
  static constexpr double kHeadroom = 0.04;
  // Mogi's line sig1 = 3.4 sig3 (Mogi 1966), drawn as sig3 = sig1 / 3.4.
  static constexpr double kMogiFactor = 0.29411764705882354;

  struct Picture {
    const std::vector<double>* sig3 = nullptr;
    const std::vector<double>* sig1 = nullptr;
    // The fit succeeded: the envelope is drawn for two or more tests.
    bool fitted = false;
    double mi = 0;
    double sigci = 0;
    bool showMogi = false;
    // The stress unit with parentheses, e.g. "(MPa)", for the axis titles.
    QString unitLabel;
  };

  // Fills the chart, laid out for its current geometry.
  static void Draw(CChart2D& chart, const Picture& picture);

  static QString XAxisTitle(const QString& unitLabel);
  static QString YAxisTitle(const QString& unitLabel);
};
