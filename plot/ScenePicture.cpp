#include "plot/ScenePicture.h"

#include <QPainter>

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
