// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of an exported picture: the view's own, a width and height in
// pixels, or a width in millimetres at a resolution for print with the height
// following the view's aspect ratio. The limits below bound every picture a
// user asks for by size (Export Image File and quarzel-cli render --size), so
// none needs more memory than a desktop has: each side from kMinPictureSide to
// kMaxAskedPictureSide pixels and at most kMaxPicturePixels pixels in all (a
// raster picture holds about ten bytes a pixel while it is written).

#include <QSize>
#include <QString>

#include <cstdint>

class CRegistryKey;

constexpr int kMinPictureSide = 16;
constexpr int kMaxAskedPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = 64000000;
constexpr double kMinPictureWidthMm = 5.0;
constexpr double kMaxPictureWidthMm = 2000.0;
constexpr int kMinPictureDpi = 50;
constexpr int kMaxPictureDpi = 2400;

enum class PictureSizeMode { kView = 0, kPixels = 1, kMillimetres = 2 };

// What the user chose; each mode keeps its own values, so switching back finds them.
struct PictureSizeChoice {
  PictureSizeMode mode = PictureSizeMode::kView;
  int width = 1600;
  int height = 1000;
  double widthMm = 160.0;
  int dpi = 300;

  // The choice remembered in the settings store (its own value names), or the
  // defaults for values missing or out of the modes' numbering.
  static PictureSizeChoice Read(const CRegistryKey& key);
  bool Write(CRegistryKey& key) const;
};

// The picture a choice gives.
struct PictureExportSize {
  QSize pixels;
  // The resolution stated in the file: the view's for the view's size and for
  // pixels, the chosen one for millimetres.
  double dpi = 96.0;
  // Millimetres were chosen: vector files state the physical size.
  bool physical = false;
  // The view's own size: the picture the screen shows, pixel for pixel.
  bool viewSize = false;
};

// The refusal of a picture of width x height pixels, or an empty text when it
// may be made: "The picture would be 20000 × 12000 pixels: each side must be
// from 16 to 16384 pixels."
QString PictureSizeRefusal(int width, int height);
// "each side from 16 to 16384 pixels", for usage texts.
QString PictureSideLimitsText();

// The width in pixels of widthMm at dpi (rounded to the nearest pixel), and the
// height that keeps the aspect ratio of `aspect` (the view's size).
QSize MillimetrePixels(double widthMm, int dpi, const QSize& aspect);

// The picture of `choice` for a view of viewSize at viewDpi; false with the
// refusal when it cannot be made.
bool ResolvePictureSize(const PictureSizeChoice& choice, const QSize& viewSize, double viewDpi,
                        PictureExportSize& size, QString& error);
