// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the two plots go in a picture: the principal chart on the left with
// kPrincipalChartShare of the width and the normal-shear chart beside it, or one
// chart over the whole picture. The screen, exported pictures and the printed
// page all lay their charts out with this.

#include "report/PixelRect.h"

struct ChartRects {
  PixelRect principal;  // width 0 when not shown
  PixelRect shear;      // width 0 when not shown
};

// The principal chart's share of the width when both charts are shown.
constexpr double kPrincipalChartShare = 0.4;

// With neither chart shown, the shear chart takes the picture.
ChartRects LayOutChartRects(int width, int height, bool showPrincipal, bool showShear);
