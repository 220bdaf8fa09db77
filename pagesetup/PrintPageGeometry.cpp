// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/PrintPageGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "report/ChartRects.h"

namespace {

// Truncation toward zero as a C conversion does, kept inside int (NaN gives 0).
int Truncate(double value) {
  // NaN fails both comparisons below, and casting it or an out-of-range double to int is
  // undefined, so all are caught before the cast.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int RoundHalfUp(double value) { return Truncate(std::floor(value + 0.5)); }

// Both axes get the smaller of the two physical scales (inches per logical unit):
// the viewport extent of the coarser axis is narrowed, as an isotropic mapping does.
void KeepOneScale(PixelRect& viewport, int windowWidth, int windowHeight, const PrintResolution& resolution) {
  if (windowWidth <= 0 || windowHeight <= 0 || resolution.printerX <= 0 || resolution.printerY <= 0) return;
  const double xInches = static_cast<double>(viewport.width) / (static_cast<double>(windowWidth) * resolution.printerX);
  const double yInches =
      static_cast<double>(viewport.height) / (static_cast<double>(windowHeight) * resolution.printerY);
  if (!(xInches > 0) || !(yInches > 0)) return;
  if (xInches > yInches) {
    viewport.width = std::max(1, RoundHalfUp(viewport.width * yInches / xInches));
  } else if (yInches > xInches) {
    viewport.height = std::max(1, RoundHalfUp(viewport.height * xInches / yInches));
  }
}

}  // namespace

PrintPageGeometry ComputePrintPageGeometry(const PageLayout& layout, const PrintResolution& resolution,
                                           int plotPointCount, bool showPrincipal, bool showShear) {
  PrintPageGeometry page;
  const double px = resolution.printerX;
  const double py = resolution.printerY;
  const double sx = resolution.screenX;
  const double sy = resolution.screenY;

  // A printer finer than the screen gets proportionally more points per envelope.
  if (sx > 0 && sy > 0 && (px > sx || py > sy)) {
    const double ratio = std::max(px / sx, py / sy);
    page.pointCountOverride = std::clamp(Truncate(plotPointCount * ratio), 1, kMaxPrintPointCount);
  }

  const double w = layout.width - layout.left - layout.right;
  const double h = layout.height - layout.top - layout.bottom;
  page.windowWidth = std::max(0, Truncate(w * sx));
  page.windowHeight = std::max(0, Truncate(h * sy));
  page.printerWidth = std::max(0, Truncate(w * px));
  page.printerHeight = std::max(0, Truncate(h * py));

  page.viewport.x = Truncate((layout.left - layout.minMarginX) * px);
  page.viewport.y = Truncate((layout.top - layout.minMarginY) * py);
  page.viewport.width = page.printerWidth;
  page.viewport.height = page.printerHeight;
  KeepOneScale(page.viewport, page.windowWidth, page.windowHeight, resolution);

  const ChartRects charts = LayOutChartRects(page.windowWidth, page.windowHeight, showPrincipal, showShear);
  page.principal = charts.principal;
  page.shear = charts.shear;
  return page;
}
