// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CPlotScaling.h"

#include "model/CHoekBrownModel.h"
#include "plot/PlotMath.h"
#include "chart/CChart2D.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QSizeF>

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kLargest = std::numeric_limits<double>::max();

// The three envelopes that bound every envelope for a given sigci: (mi, GSI, D).
constexpr double kBoundingInputs[3][3] = {{5, 5, 1}, {40, 100, 0}, {5, 100, 0}};

// Only the four inputs are carried over, so sig3max has to be read from the original model.
CHoekBrownModel ScratchModel(const CHoekBrownModel& model) {
  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  return CHoekBrownModel(sigci, mi, GSI, D);
}

double Sigci(const CHoekBrownModel& model) {
  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  return sigci;
}

// A candidate replaces the running value only when strictly beyond it (NaN never does).
void TakeMax(double& running, double candidate) {
  if (candidate > running) running = candidate;
}
void TakeMin(double& running, double candidate) {
  if (candidate < running) running = candidate;
}

// Rounds a pixel distance; margins are whole pixels.
int Pixels(double distance) {
  if (!std::isfinite(distance) || distance <= 0.0) return 0;
  // The cap is tested before the rounding, which keeps the cast within the range of int.
  return distance > 1e5 ? 100000 : static_cast<int>(std::lround(distance));
}

// The first multiple of step at or above value (within a hair), as the crop rule has it.
double TickAtOrAbove(double value, double step) { return std::trunc(value / step + 0.9999999) * step; }

// The plot area's width and height in pixels, from the corners of the chart's
// axes; none when the chart cannot map them.
std::optional<QSizeF> PlotAreaPixels(const CChart2D& chart) {
  const double x0 = chart.AxisMin(ChartAxisId::X);
  const double x1 = chart.AxisMax(ChartAxisId::X);
  const double y0 = chart.AxisMin(ChartAxisId::Y);
  const double y1 = chart.AxisMax(ChartAxisId::Y);
  const auto p0 = chart.DataToPixel(x0, y0);
  const auto p1 = chart.DataToPixel(x1, y1);
  const auto p2 = chart.DataToPixel(x0, y1);
  if (!p0 || !p1 || !p2) return std::nullopt;
  return QSizeF(p1->x() - p0->x(), p0->y() - p2->y());
}

}  // namespace

PlotExtents CPlotScaling::PrincipalExtents(const CHoekBrownModel& model, bool zoomToSurface, bool mcOverlay,
                                           double zoomFactor) {
  PlotExtents e;
  // Each bound starts at the far end of the double range, so the first real candidate replaces it.
  e.xMin = kLargest;
  e.xMax = kLowest;
  e.yMax = kLowest;
  const double X = model.GetSig3max();
  if (zoomToSurface) {
    const CHoekBrownModel scratch = ScratchModel(model);
    TakeMax(e.yMax, scratch.Sig1(X));
    if (mcOverlay) TakeMax(e.yMax, model.FitMohrCoulomb().Sig1AtSig3(X));
    TakeMax(e.xMax, X);
    TakeMin(e.xMin, scratch.GetSigt());
  } else {
    const double sigci = Sigci(model);
    for (const auto& in : kBoundingInputs) {
      const CHoekBrownModel bound(sigci, in[0], in[1], in[2]);
      TakeMax(e.yMax, bound.Sig1(X));
      TakeMin(e.xMin, bound.GetSigt());
      TakeMax(e.xMax, X);
    }
  }
  // The factor scales the distances from the origin: with 0.95, a range of -2 to 100 becomes -1.9
  // to 95.
  if (zoomFactor != 1.0) {
    e.xMin *= zoomFactor;
    e.xMax *= zoomFactor;
    e.yMax *= zoomFactor;
  }
  return e;
}

PlotExtents CPlotScaling::ShearExtents(const CHoekBrownModel& model, bool zoomToSurface, bool mcOverlay, double zoomFactor,
                                       std::optional<double> principalYMax) {
  PlotExtents e;
  e.xMin = kLargest;
  e.xMax = kLowest;
  // A given principal maximum is only a starting value; an envelope that reaches higher still
  // raises it.
  e.yMax = principalYMax ? *principalYMax : kLowest;
  const double X = model.GetSig3max();
  if (zoomToSurface) {
    const CHoekBrownModel scratch = ScratchModel(model);
    const double sigN = scratch.NormalStress(X);
    TakeMax(e.xMax, sigN);
    TakeMax(e.yMax, scratch.ShearStress(X));
    if (mcOverlay) TakeMax(e.yMax, model.FitMohrCoulomb().TauAtSigN(sigN));
    TakeMin(e.xMin, scratch.GetSigt());
  } else {
    const double sigci = Sigci(model);
    for (const auto& in : kBoundingInputs) {
      const CHoekBrownModel bound(sigci, in[0], in[1], in[2]);
      TakeMax(e.xMax, bound.NormalStress(X));
      TakeMax(e.yMax, bound.ShearStress(X));
      TakeMin(e.xMin, bound.GetSigt());
    }
  }
  if (zoomFactor != 1.0 && !principalYMax) {
    e.xMin *= zoomFactor;
    e.xMax *= zoomFactor;
    e.yMax *= zoomFactor;
  }
  return e;
}

bool CPlotScaling::FitEqualScale(const CChart2D& chart, PlotExtents& extents, Bounds& out) {
  out = Bounds();
  const std::optional<QSizeF> area = PlotAreaPixels(chart);
  if (!area) return false;
  const double H = area->height();
  if (!(H >= 1.0)) return false;
  const double W = area->width();
  extents.pixelRatio = W / H;

  // Beside the principal chart Y starts from that chart's maximum, which the
  // shear envelope never reaches; in a tall narrow chart X must still reach the
  // envelope's end, so Y is raised there too.
  const double span = extents.xMax - extents.xMin;
  if (extents.pixelRatio * extents.yMax >= span) {
    out.xMin = extents.xMin;
    out.xMax = extents.xMin + extents.pixelRatio * extents.yMax;
    out.yMax = extents.yMax;
  } else {
    out.xMin = extents.xMin;
    out.xMax = extents.xMax;
    out.yMax = span / extents.pixelRatio;
  }
  out.yMin = 0.0;
  return true;
}

CPlotScaling::Ticks CPlotScaling::EqualizeTicks(const Ticks& t) {
  Ticks r = t;
  // The decimals move together with the step they were chosen for. Steps of 5 and 10 both become
  // 5.
  if (t.xStep <= t.yStep) {
    r.yStep = t.xStep;
    r.yDecimals = t.xDecimals;
  } else {
    r.xStep = t.yStep;
    r.xDecimals = t.yDecimals;
  }
  return r;
}

void CPlotScaling::CropAxes(CChart2D& chart, const Ticks& ticks) {
  const QMargins margins = chart.Margins();
  const ChartExtents data = chart.DataExtents();
  int top = 0;
  int right = 0;
  if (data.valid && ticks.yStep > 0.0 && std::isfinite(ticks.yStep)) {
    const double yMin = chart.AxisMin(ChartAxisId::Y);
    const double yMax = chart.AxisMax(ChartAxisId::Y);
    // With a greatest value of 12 and a step of 5 the cut is at 15; a value of exactly 10 stays at
    // 10.
    const double cut = TickAtOrAbove(data.yMax, ticks.yStep);
    // Never down to the axis minimum: an empty range is no crop.
    if (cut < yMax && cut > yMin) {
      const auto a = chart.DataToPixel(0.0, cut);
      const auto b = chart.DataToPixel(0.0, yMax);
      if (a && b) {
        // Both pixel positions must be taken before the maximum changes, because the new maximum
        // changes the mapping.
        top = Pixels(a->y() - b->y());
        chart.SetAxisMax(ChartAxisId::Y, cut);
      }
    }
  }
  if (data.valid && ticks.xStep > 0.0 && std::isfinite(ticks.xStep)) {
    const double xMin = chart.AxisMin(ChartAxisId::X);
    const double xMax = chart.AxisMax(ChartAxisId::X);
    const double cut = TickAtOrAbove(data.xMax, ticks.xStep);
    if (cut < xMax && cut > xMin) {
      const auto a = chart.DataToPixel(cut, 0.0);
      const auto b = chart.DataToPixel(xMax, 0.0);
      if (a && b) {
        right = Pixels(b->x() - a->x());
        chart.SetAxisMax(ChartAxisId::X, cut);
      }
    }
  }
  // Say Y runs from 0 to 120 over 240 pixels and is cut at 100: the top margin grows by 40,
  // leaving 200 pixels for 100 units, still 2 per unit.
  chart.SetMargins(QMargins(margins.left(), margins.top() + top, margins.right() + right, margins.bottom()));
}

CPlotScaling::Ticks CPlotScaling::FitAxes(CChart2D& chart, PlotExtents& extents, const std::optional<Ticks>& shared,
                                          bool crop) {
  Ticks ticks;
  // The steps the chart chose itself for the fitted bounds: the crop rounds up to
  // them, before the shared or equalised steps replace them.
  Ticks own;
  // The margins follow the labels, the labels the bounds, the bounds the plot area:
  // two passes with automatic margins settle them, a last one fits the frozen area.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 2) chart.SetMargins(chart.Margins());
    Bounds b;
    FitEqualScale(chart, extents, b);
    chart.SetAxisBounds(ChartAxisId::X, b.xMin, b.xMax);
    chart.SetAxisBounds(ChartAxisId::Y, b.yMin, b.yMax);
    chart.SetAxisStepAuto(ChartAxisId::X);
    chart.SetAxisStepAuto(ChartAxisId::Y);
    chart.SetAxisDecimalsAuto(ChartAxisId::X);
    chart.SetAxisDecimalsAuto(ChartAxisId::Y);
    own.xStep = chart.AxisStep(ChartAxisId::X);
    own.yStep = chart.AxisStep(ChartAxisId::Y);
    own.xDecimals = chart.AxisDecimals(ChartAxisId::X);
    own.yDecimals = chart.AxisDecimals(ChartAxisId::Y);
    ticks = shared ? *shared : EqualizeTicks(own);
    chart.SetAxisStep(ChartAxisId::X, ticks.xStep);
    chart.SetAxisStep(ChartAxisId::Y, ticks.yStep);
    chart.SetAxisDecimals(ChartAxisId::X, ticks.xDecimals);
    chart.SetAxisDecimals(ChartAxisId::Y, ticks.yDecimals);
  }
  if (crop) CropAxes(chart, own);
  return ticks;
}

void CPlotScaling::FitToData(CChart2D& chart, double xMin) {
  chart.SetAxisMin(ChartAxisId::Y, 0.0);
  if (std::isfinite(xMin) && xMin < 0) chart.SetAxisMin(ChartAxisId::X, xMin);
}

namespace {

CPlotScaling::Ticks StepsOf(const CChart2D& chart) {
  CPlotScaling::Ticks t;
  t.xStep = chart.AxisStep(ChartAxisId::X);
  t.yStep = chart.AxisStep(ChartAxisId::Y);
  t.xDecimals = chart.AxisDecimals(ChartAxisId::X);
  t.yDecimals = chart.AxisDecimals(ChartAxisId::Y);
  return t;
}

bool FiniteRange(double lo, double hi) { return std::isfinite(lo) && std::isfinite(hi) && hi > lo; }

}  // namespace

CPlotScaling::Ticks CPlotScaling::FitFree(CChart2D& chart, const PlotExtents& extents, bool ownData) {
  if (ownData) {
    FitToData(chart, extents.xMin);
  } else {
    if (FiniteRange(extents.xMin, extents.xMax)) chart.SetAxisBounds(ChartAxisId::X, extents.xMin, extents.xMax);
    if (FiniteRange(0.0, extents.yMax)) chart.SetAxisBounds(ChartAxisId::Y, 0.0, extents.yMax);
  }
  return StepsOf(chart);
}

CPlotScaling::Bounds CPlotScaling::FitWindow(const CChart2D& chart, const Bounds& window, bool equalScale) {
  if (!equalScale) return window;
  // The plot area's width over its height, mapped as FitEqualScale maps it.
  const std::optional<QSizeF> area = PlotAreaPixels(chart);
  if (!area) return window;
  const double H = area->height();
  const double W = area->width();
  if (!(H >= 1.0) || !(W >= 1.0)) return window;
  const double ratio = W / H;
  const double spanX = window.xMax - window.xMin;
  const double spanY = window.yMax - window.yMin;
  if (!FiniteRange(window.xMin, window.xMax) || !FiniteRange(window.yMin, window.yMax)) return window;
  Bounds b = window;
  if (spanX < ratio * spanY) {
    const double grow = (ratio * spanY - spanX) / 2.0;
    b.xMin -= grow;
    b.xMax += grow;
  } else {
    const double grow = (spanX / ratio - spanY) / 2.0;
    b.yMin -= grow;
    b.yMax += grow;
  }
  return b;
}

CPlotScaling::Ticks CPlotScaling::FitWindowAxes(CChart2D& chart, const Bounds& window, bool equalScale) {
  Ticks ticks;
  // As FitAxes: two passes with automatic margins settle the labels, a last one
  // fits the frozen plot area.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 2) chart.SetMargins(chart.Margins());
    const Bounds b = FitWindow(chart, window, equalScale);
    chart.SetAxisBounds(ChartAxisId::X, b.xMin, b.xMax);
    chart.SetAxisBounds(ChartAxisId::Y, b.yMin, b.yMax);
    ticks = WindowSteps(chart, equalScale);
  }
  return ticks;
}

CPlotScaling::Ticks CPlotScaling::WindowSteps(CChart2D& chart, bool equalScale) {
  chart.SetAxisStepAuto(ChartAxisId::X);
  chart.SetAxisStepAuto(ChartAxisId::Y);
  chart.SetAxisDecimalsAuto(ChartAxisId::X);
  chart.SetAxisDecimalsAuto(ChartAxisId::Y);
  Ticks ticks = StepsOf(chart);
  if (equalScale) {
    ticks = EqualizeTicks(ticks);
    chart.SetAxisStep(ChartAxisId::X, ticks.xStep);
    chart.SetAxisStep(ChartAxisId::Y, ticks.yStep);
    chart.SetAxisDecimals(ChartAxisId::X, ticks.xDecimals);
    chart.SetAxisDecimals(ChartAxisId::Y, ticks.yDecimals);
  }
  return ticks;
}
