// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a comparison for the clipboard and the picture files: a
// scene of its own with the same analyses, laid out at the scene's size and
// resolution, so the window on the screen is never drawn by a picture.

#include "picture/PictureFile.h"

class CCompareScene;

// pixelRatio: device pixels per pixel of the scene in raster pictures.
PictureSource ComparePicture(const CCompareScene& scene, double pixelRatio = 1.0);
