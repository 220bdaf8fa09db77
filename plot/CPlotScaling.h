// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Axis fitting for the plot view's charts, kept apart from the widget so that it is
// tested on a bare CChart2D: the extents the envelopes need, one data unit the same
// length on both axes, the crop at a tick mark and one tick step for both axes.
#include "plot/PlotExtents.h"

#include <optional>

class CChart2D;
class CHoekBrownModel;

class CPlotScaling {
 public:
  struct Bounds {
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
  };
  struct Ticks {
    double xStep = 1.0;
    double yStep = 1.0;
    int xDecimals = 0;
    int yDecimals = 0;
  };

  // Extents of the principal chart (sig3 across, sig1 up). zoomToSurface: the current
  // envelope up to sig3max; otherwise every envelope possible for the current sigci.
  static PlotExtents PrincipalExtents(const CHoekBrownModel& model, bool zoomToSurface, bool mcOverlay, double zoomFactor);
  // Extents of the normal-shear chart. principalYMax: the principal chart's Y axis
  // maximum when that chart is shown (Y then starts there and the zoom factor, which
  // the principal chart already carries, is not applied again).
  static PlotExtents ShearExtents(const CHoekBrownModel& model, bool zoomToSurface, bool mcOverlay, double zoomFactor,
                                  std::optional<double> principalYMax);

  // Bounds that give one data unit the same length on both axes in the chart's
  // current plot area, covering the extents; stores the pixel ratio in them. Y runs
  // from 0 to yMax and X is widened to match, unless X would then end before xMax:
  // then X runs to xMax and Y is raised. False, and 0..1 on both axes, when the plot
  // area cannot be mapped or is less than one pixel high.
  static bool FitEqualScale(const CChart2D& chart, PlotExtents& extents, Bounds& out);

  // Both axes get the finer of the two steps, with its label decimals.
  static Ticks EqualizeTicks(const Ticks& ticks);

  // Lowers the Y and X maxima to the first multiple of the given steps at or above
  // the greatest data value and grows the top and right margins by the pixels cut
  // away, so the scale stays. The margins must be explicit (FitAxes freezes them).
  static void CropAxes(CChart2D& chart, const Ticks& ticks);

  // The whole fit after an axis reset: equal scale, margins frozen for that scale,
  // the crop at the steps the chart chose for the fitted bounds, and the tick steps
  // (shared: imposed by the other chart, else those steps equalised). Returns the
  // steps used.
  static Ticks FitAxes(CChart2D& chart, PlotExtents& extents, const std::optional<Ticks>& shared, bool crop);

  // --- Free axes and zoom windows --------------------------------------------------
  // Axes fitted to the chart's own data, the rule the comparison of analyses
  // draws its charts with: Y from 0, X from xMin when that lies below 0 (the least
  // tensile strength), each maximum the chart's own round value above the greatest
  // data value, steps and decimals automatic. The layout must have been reset.
  static void FitToData(CChart2D& chart, double xMin);

  // The free fit after an axis reset (Equal Axis Scale off): the chart's own data
  // (FitToData from the extents' xMin) when the extents are the current surface at
  // its own size; otherwise, zoomed or covering every envelope, X from xMin to xMax
  // and Y from 0 to yMax with automatic steps. Returns the steps used.
  static Ticks FitFree(CChart2D& chart, const PlotExtents& extents, bool ownData);

  // Bounds that show a data window in the chart's current plot area. With
  // equalScale the window is widened about its centre, across or up, until one
  // data unit has the same length on both axes; otherwise it is shown as it is.
  // The window itself when the plot area cannot be mapped.
  static Bounds FitWindow(const CChart2D& chart, const Bounds& window, bool equalScale);

  // The whole fit after an axis reset for a window (a zoom with the mouse): the
  // bounds of FitWindow, margins settled for them, automatic steps, with
  // equalScale one step for both axes. No crop: the window is the user's. Returns
  // the steps used.
  static Ticks FitWindowAxes(CChart2D& chart, const Bounds& window, bool equalScale);
  // Automatic steps and decimals for the bounds the chart has, with equalScale one
  // step (the finer) for both axes. Returns the steps used.
  static Ticks WindowSteps(CChart2D& chart, bool equalScale);
};
