// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintPlotPage.h"

#include <QPaintDevice>
#include <QPainter>

#include <memory>

#include "pagesetup/PrintPageMapping.h"
#include "plot/CPlotScene.h"

// Works out the page geometry from the printer and screen resolutions, then draws a clone of the
// view's scene laid out to that size. The geometry is returned whether or not anything was
// painted.
PrintPageGeometry PrintPlotPage(QPainter& painter, const CPlotScene& view, const PageLayout& layout, int screenDpiX,
                                int screenDpiY) {
  const QPaintDevice* device = painter.device();
  PrintResolution resolution;
  // A painter that was never begun has no device: its resolution goes in as 0, and the isActive()
  // check below returns before any drawing.
  resolution.printerX = device ? device->logicalDpiX() : 0;
  resolution.printerY = device ? device->logicalDpiY() : 0;
  resolution.screenX = screenDpiX;
  resolution.screenY = screenDpiY;
  const PlotFlags& flags = view.Flags();
  const PrintPageGeometry page =
      ComputePrintPageGeometry(layout, resolution, view.PlotPointCount(), flags.showPrincipal, flags.showShear);
  if (page.IsEmpty() || !painter.isActive()) return page;

  // A copy of the view's scene, laid out anew for the page.
  const std::unique_ptr<CPlotScene> scene = view.Clone();
  scene->Layout(QSize(page.windowWidth, page.windowHeight), screenDpiY, page.pointCountOverride);
  // Restored whether or not the mapping succeeds, so its changes to the painter's state do not
  // reach the caller's later drawing.
  painter.save();
  if (ApplyPrintMapping(painter, page)) scene->Draw(painter);
  painter.restore();
  return page;
}
