// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a plot scene for the clipboard and the picture files: a copy
// of the scene, laid out as it is, drawn at its size and resolution. The scene
// itself is never drawn by a picture, so the view on the screen is untouched.

#include "picture/PictureFile.h"
#include "picture/PictureSize.h"

class CPlotScene;

// pixelRatio: device pixels per pixel of the scene in raster pictures (the
// screen's ratio for the picture the screen shows).
PictureSource ScenePicture(const CPlotScene& scene, double pixelRatio = 1.0);

// The picture of an exported size. A size in pixels is a copy of the scene laid
// out at that size and the scene's resolution, as quarzel-cli render draws a
// picture of that size. A size on paper is laid out as the printed page is: at
// the scene's resolution for the paper width, then scaled to the chosen
// resolution's pixels, so text and lines keep their size on paper. The view's
// own size is ScenePicture(scene, pixelRatio).
PictureSource ScenePicture(const CPlotScene& scene, const PictureExportSize& size, double pixelRatio = 1.0);
