#pragma once
// The picture of a plot scene for the clipboard and the picture files: a copy
// of the scene, laid out as it is, drawn at its size and resolution. The scene
// itself is never drawn by a picture, so the view on the screen is untouched.

#include "picture/PictureFile.h"

class CPlotScene;

// pixelRatio: device pixels per pixel of the scene in raster pictures (the
// screen's ratio for the picture the screen shows).
PictureSource ScenePicture(const CPlotScene& scene, double pixelRatio = 1.0);
