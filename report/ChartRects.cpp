// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ChartRects.h"

#include <cmath>

// Starts both plots at the full picture and then narrows them. The second plot gets the remainder,
// so no pixel is lost: a width of 1001 splits into 400 and 601.
ChartRects LayOutChartRects(int width, int height, bool showPrincipal, bool showShear) {
  ChartRects rects;
  rects.principal = {0, 0, width, height};
  rects.shear = {0, 0, width, height};
  if (showPrincipal && showShear) {
    const int split = static_cast<int>(std::floor(kPrincipalChartShare * width));
    rects.principal.width = split;
    rects.shear = {split, 0, width - split, height};
  } else if (showPrincipal) {
    rects.shear.width = 0;
  } else {
    rects.principal.width = 0;
  }
  return rects;
}
