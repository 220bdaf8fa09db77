// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/ComparePicture.h"

#include <QPainter>

#include <memory>

#include "compare/CCompareScene.h"

PictureSource ComparePicture(const CCompareScene& scene, double pixelRatio) {
  PictureSource picture;
  picture.size = scene.Size();
  picture.dpi = scene.Dpi();
  picture.pixelRatio = pixelRatio;
  // Shared, so the routine may be copied and kept; each drawing paints the same copy.
  const auto copy = std::make_shared<CCompareScene>(scene.Settings());
  copy->SetAnalyses(scene.Analyses());
  copy->Layout(scene.Size(), scene.Dpi());
  picture.draw = [copy](QPainter& painter) { copy->Draw(painter); };
  return picture;
}
