#include "print/PrintPlotPage.h"

#include <QPaintDevice>
#include <QPainter>

#include "pagesetup/PrintPageMapping.h"
#include "plot/CPlotScene.h"

PrintPageGeometry PrintPlotPage(QPainter& painter, const CPlotScene& view, const PageLayout& layout, int screenDpiX,
                                int screenDpiY) {
  const QPaintDevice* device = painter.device();
  PrintResolution resolution;
  resolution.printerX = device ? device->logicalDpiX() : 0;
  resolution.printerY = device ? device->logicalDpiY() : 0;
  resolution.screenX = screenDpiX;
  resolution.screenY = screenDpiY;
  const PlotFlags& flags = view.Flags();
  const PrintPageGeometry page =
      ComputePrintPageGeometry(layout, resolution, view.PlotPointCount(), flags.showPrincipal, flags.showShear);
  if (page.IsEmpty() || !painter.isActive()) return page;

  CPlotScene scene(view.document(), view.settings());
  scene.LayoutLike(view, QSize(page.windowWidth, page.windowHeight), screenDpiY, page.pointCountOverride);
  painter.save();
  if (ApplyPrintMapping(painter, page)) scene.Draw(painter);
  painter.restore();
  return page;
}
