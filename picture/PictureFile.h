// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures as files: any drawing of a known size written as JPEG, Windows
// Bitmap, PNG, SVG or PDF, the format chosen by the file's extension in lower
// case. JPEG, BMP and PNG are drawn into an image of the picture's size in
// device pixels; SVG and PDF are drawn by the same routine into a vector
// device, with real text, as one page of the picture's size. Every file goes
// through the safe file writer: a failed write leaves the old file as it was
// and gives the system's reason.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDib;
class QPainter;

// What a picture shows. The drawing paints the whole picture, top-left corner
// at the painter's origin, in pixels of `size`; its layout was made for `dpi`.
struct PictureSource {
  QSize size;
  double dpi = 96.0;
  // Device pixels per pixel of `size` in the raster formats (a high-resolution
  // screen's ratio gives the picture the screen shows, pixel for pixel).
  double pixelRatio = 1.0;
  // The size is meant on paper, at dpi: an SVG states it in millimetres
  // (otherwise in pixels, so it opens at the picture's size everywhere).
  bool physical = false;
  std::function<void(QPainter&)> draw;
};

enum class PictureFormat { kJpeg, kBmp, kPng, kSvg, kPdf };

struct PictureFormatInfo {
  PictureFormat format;
  const char* suffix;  // lower case, without the dot
  const char* filter;  // the save dialog's name filter
};

// In the order the save dialog offers them, JPEG first.
const std::vector<PictureFormatInfo>& PictureFormats();
QStringList PictureFileFilters();
// "JPEG (*.jpg), Windows Bitmap (*.bmp), PNG (*.png), SVG (*.svg) and PDF (*.pdf)".
QString OfferedPictureFormats();
// The format the file's extension names; empty for an extension not offered.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The largest side of a raster picture, in device pixels (the JPEG limit).
constexpr int kMaxPictureSide = 65500;

// The picture as an image of size x pixelRatio device pixels, white beneath
// the drawing, with the resolution dpi x pixelRatio. A null image for an empty
// size, a side beyond kMaxPictureSide or memory that cannot be had.
QImage RenderPicture(const PictureSource& picture);

// The image as a 24-bit bottom-up DIB stating the image's resolution; false
// for a null image.
bool DibFromImage(const QImage& image, CDib& dib);

// Writes the picture at path in the format its extension names. False with the
// reason: the offered formats for an extension not offered (nothing is then
// written), a picture that cannot be made, or the writer's or the system's
// reason.
bool WritePictureFile(const QString& path, const PictureSource& picture, QString& error);
// The same at a path given as the bytes of the file's name (none lost to a
// conversion: a name need not be UTF-8), in the format given.
bool WritePictureFile(const std::string& path, PictureFormat format, const PictureSource& picture, QString& error);
