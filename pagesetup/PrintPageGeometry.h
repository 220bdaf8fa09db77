// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the plots go on a printed page: the printable area inside the margins in
// screen pixels (the logical units the page is drawn in) and in printer pixels,
// the window-to-viewport mapping with equal scales on both axes, the envelope
// point count for a printer finer than the screen, and the chart rectangles.
// Plain C++, no Qt; the print code applies it to its painter.

#include "pagesetup/PageLayout.h"
#include "report/PixelRect.h"

// Logical pixels per inch of both devices.
struct PrintResolution {
  int printerX = 0;
  int printerY = 0;
  int screenX = 0;
  int screenY = 0;
};

struct PrintPageGeometry {
  // Points per envelope for the page; -1 keeps the view's own count.
  int pointCountOverride = -1;
  // Printable area in screen pixels: the window extent, one logical unit per
  // screen pixel, with (0, 0) the top-left corner inside the margins.
  int windowWidth = 0;
  int windowHeight = 0;
  // The same area in printer pixels.
  int printerWidth = 0;
  int printerHeight = 0;
  // The viewport in printer device coordinates, whose origin is the corner of the
  // printable area (the unprintable offsets): the margins less those offsets, and
  // the printer extent narrowed on one axis so that both axes keep one scale.
  PixelRect viewport;
  // Chart rectangles in logical units, as the plot lays them out for the window
  // size; a chart that is not shown has width 0.
  PixelRect principal;
  PixelRect shear;

  bool IsEmpty() const { return windowWidth <= 0 || windowHeight <= 0; }
};

// A printed page never asks for more points per envelope than this.
constexpr int kMaxPrintPointCount = 100000;

PrintPageGeometry ComputePrintPageGeometry(const PageLayout& layout, const PrintResolution& resolution,
                                           int plotPointCount, bool showPrincipal, bool showShear);
