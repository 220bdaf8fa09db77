// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ScenePicture.h"

#include <QPainter>

#include <algorithm>
#include <memory>

#include "plot/CPlotScene.h"

PictureSource ScenePicture(const CPlotScene& scene, double pixelRatio) {
  PictureSource picture;
  picture.size = scene.Size();
  picture.dpi = scene.Dpi();
  picture.pixelRatio = pixelRatio;
  // Shared, so the routine may be copied and kept; each drawing paints the same copy.
  const std::shared_ptr<CPlotScene> copy = scene.Clone();
  picture.draw = [copy](QPainter& painter) { copy->Draw(painter); };
  return picture;
}

PictureSource ScenePicture(const CPlotScene& scene, const PictureExportSize& size, double pixelRatio) {
  if (size.viewSize) return ScenePicture(scene, pixelRatio);
  const double layoutDpi = scene.Dpi();
  PictureSource picture;
  picture.size = size.pixels;
  picture.dpi = size.physical ? size.dpi : layoutDpi;
  picture.physical = size.physical;
  const std::shared_ptr<CPlotScene> copy = scene.Clone();
  if (!size.physical || !(size.dpi > 0.0) || !(layoutDpi > 0.0)) {
    copy->Layout(size.pixels, layoutDpi);
    picture.draw = [copy](QPainter& painter) { copy->Draw(painter); };
    return picture;
  }
  // The layout's pixels, each side scaled on its own to fill the picture's
  // whole pixels exactly (the two scales differ by less than a pixel's worth).
  const double scale = size.dpi / layoutDpi;
  const QSize laid(std::max(1, qRound(size.pixels.width() / scale)), std::max(1, qRound(size.pixels.height() / scale)));
  copy->Layout(laid, layoutDpi);
  const double sx = static_cast<double>(size.pixels.width()) / laid.width();
  const double sy = static_cast<double>(size.pixels.height()) / laid.height();
  picture.draw = [copy, sx, sy](QPainter& painter) {
    painter.save();
    painter.scale(sx, sy);
    copy->Draw(painter);
    painter.restore();
  };
  return picture;
}
