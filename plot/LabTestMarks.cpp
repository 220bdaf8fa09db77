// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/LabTestMarks.h"

#include "chart/LabTestStyle.h"
#include "model/CHoekBrownModel.h"
#include "plot/PlotMath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The tests' circles: a thin line in the tests' colour, a grey a shade lighter
// than the black envelope in grey levels.
ChartDataStyle CircleStyle(bool grayscale) {
  ChartDataStyle style;
  style.pattern = LinePattern::Solid;
  style.lineColor = grayscale ? QColor(96, 96, 96) : LabTestStyle().pointColor;
  style.pointColor = style.lineColor;
  style.lineWidth = 1.0;
  style.point = PointStyle::None;
  return style;
}

bool Drawable(double sig3, double sig1) {
  return CChartData::IsUsable(sig3) && CChartData::IsUsable(sig1) && CChartData::IsUsable((sig1 + sig3) / 2) &&
         CChartData::IsUsable((sig1 - sig3) / 2);
}

// Calls take(sig3, sig1) for every test that can be drawn.
template <typename Take>
void ForEachTest(const CHoekBrownModel& model, Take take) {
  const std::vector<double>& sig3 = model.LabSig3();
  const std::vector<double>& sig1 = model.LabSig1();
  const std::size_t n = std::min(sig3.size(), sig1.size());
  for (std::size_t i = 0; i < n; ++i)
    if (Drawable(sig3[i], sig1[i])) take(sig3[i], sig1[i]);
}

bool LeftOut(const std::vector<bool>& leftOut, std::size_t i) { return i < leftOut.size() && leftOut[i]; }

void Widen(PlotExtents& e, double xMin, double xMax, double yMax) {
  e.xMin = std::min(e.xMin, xMin);
  e.xMax = std::max(e.xMax, xMax);
  e.yMax = std::max(e.yMax, yMax);
}

int TestCount(const CHoekBrownModel& model) {
  return static_cast<int>(std::min(model.LabSig3().size(), model.LabSig1().size()));
}

}  // namespace

CChartData LabPointMarks(const CHoekBrownModel& model, bool grayscale) {
  const int n = TestCount(model);
  if (n == 0) return CChartData();
  // The tests left out of the fit, when there are any, as a second set of
  // hollow points.
  const std::vector<bool>& leftOut = model.LabLeftOut();
  bool anyLeftOut = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n) && !anyLeftOut; ++i) anyLeftOut = LeftOut(leftOut, i);
  CChartData data(anyLeftOut ? 2 : 1, n);
  const std::vector<double>& sig3 = model.LabSig3();
  const std::vector<double>& sig1 = model.LabSig1();
  int at[2] = {0, 0};
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    if (!Drawable(sig3[i], sig1[i])) continue;
    const int set = LeftOut(leftOut, i) ? 1 : 0;
    data.SetPoint(set, at[set]++, sig3[i], sig1[i]);
  }
  data.SetStyle(0, LabTestStyle(grayscale));
  if (anyLeftOut) data.SetStyle(1, LabTestLeftOutStyle(grayscale));
  return data;
}

CChartData MohrCircleMarks(const CHoekBrownModel& model, bool grayscale) {
  const int n = TestCount(model);
  if (n == 0) return CChartData();
  // The chart data holds a bounded number of points: circles beyond it are left out.
  const long long points = static_cast<long long>(n) * (kMohrCirclePoints + 1);
  CChartData data(1, static_cast<int>(std::min<long long>(points, CChartData::kMaxPoints)));
  int at = 0;
  ForEachTest(model, [&](double sig3, double sig1) {
    if (at >= data.PointCount()) return;
    const double centre = (sig1 + sig3) / 2;
    const double radius = (sig1 - sig3) / 2;
    // From sig1 on the axis over the top to sig3; the ends exactly on the axis.
    for (int k = 0; k < kMohrCirclePoints; ++k) {
      const double angle = plotmath::kPi * k / (kMohrCirclePoints - 1);
      const bool end = k == 0 || k == kMohrCirclePoints - 1;
      const double x = k == 0 ? sig1 : k == kMohrCirclePoints - 1 ? sig3 : centre + radius * std::cos(angle);
      const double y = end ? 0.0 : std::fabs(radius) * std::sin(angle);
      data.SetPoint(0, at++, x, y);
    }
    ++at;  // left unset: the next circle starts apart
  });
  data.SetStyle(0, CircleStyle(grayscale));
  return data;
}

void TakeInLabPoints(const CHoekBrownModel& model, double factor, PlotExtents& extents) {
  ForEachTest(model, [&](double sig3, double sig1) { Widen(extents, sig3 * factor, sig3 * factor, sig1 * factor); });
}

void TakeInMohrCircles(const CHoekBrownModel& model, double factor, PlotExtents& extents) {
  ForEachTest(model, [&](double sig3, double sig1) {
    const double lo = std::min(sig3, sig1);
    const double hi = std::max(sig3, sig1);
    Widen(extents, lo * factor, hi * factor, (hi - lo) / 2 * factor);
  });
}
