// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "document/CSafeFileWriter.h"
#include "picture/CFileDescriptorDevice.h"
#include "report/CDib.h"
#include "report/ImageWriters.h"

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
constexpr int kJpegQuality = 100;
// Qt's PNG quality picks the zlib level: 70 is level 2, which writes a large
// plot in about two thirds of the default's time for files a fifth larger.
constexpr int kPngQuality = 70;

bool UsableDpi(double dpi) { return std::isfinite(dpi) && dpi >= 1.0 && dpi <= 100000.0; }
double DpiOf(const PictureSource& picture) { return UsableDpi(picture.dpi) ? picture.dpi : 96.0; }
double RatioOf(const PictureSource& picture) {
  return std::isfinite(picture.pixelRatio) && picture.pixelRatio >= 1.0 && picture.pixelRatio <= 16.0
             ? picture.pixelRatio
             : 1.0;
}

bool UsableSize(const QSize& size, double scale) {
  return size.width() >= 1 && size.height() >= 1 && size.width() * scale <= kMaxPictureSide &&
         size.height() * scale <= kMaxPictureSide;
}

// The reason a Qt writer on the descriptor device failed: the system's when a
// write failed, else the writer's own.
QString DeviceReason(const CFileDescriptorDevice& device, const QString& writerReason) {
  if (device.SystemError() != 0) return device.errorString();
  return writerReason.isEmpty() ? QStringLiteral("the picture could not be written") : writerReason;
}

bool WriteDib(PictureFormat format, const QImage& image, int fd, std::string& reason) {
  CDib dib;
  if (!DibFromImage(image, dib)) {
    reason = "the picture is too large";
    return false;
  }
  // A stream of our own on a copy of the descriptor, closed here; fd stays open.
  const int copy = ::dup(fd);
  std::FILE* file = copy >= 0 ? ::fdopen(copy, "wb") : nullptr;
  if (!file) {
    reason = std::strerror(errno);
    if (copy >= 0) ::close(copy);
    return false;
  }
  const bool written =
      format == PictureFormat::kJpeg ? WriteJpeg(&dib, kJpegQuality, file, reason) : WriteBmp(file, dib, reason);
  errno = 0;
  if (std::fclose(file) != 0 && written) {
    reason = errno ? std::strerror(errno) : "write failed";
    return false;
  }
  return written;
}

bool WritePng(const QImage& image, int fd, std::string& reason) {
  CFileDescriptorDevice device(fd);
  QImageWriter writer(&device, "png");
  writer.setQuality(kPngQuality);
  if (writer.write(image)) return true;
  reason = DeviceReason(device, writer.errorString()).toStdString();
  return false;
}

// The generator writes the text it draws as it is given (a title may hold an
// escape or other control character, or a noncharacter), which makes the file
// no XML a viewer will read. Characters XML 1.0 does not allow are left out,
// and bytes that are no UTF-8 become U+FFFD, once for the whole file.
QByteArray WellFormedXml(const QByteArray& bytes) {
  const auto allowed = [](char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
  };
  bool clean = true;
  for (const char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u >= 0x80) {
      clean = false;
      break;
    }
  }
  if (clean) return bytes;  // ASCII without control characters: the usual case
  const QString text = QString::fromUtf8(bytes);  // an invalid sequence reads as U+FFFD
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      kept += text[i];
      kept += text[++i];
      continue;
    }
    if (allowed(c)) kept += text[i];
  }
  return kept.toUtf8();
}

// The generator states the size in millimetres, which viewers turn into
// pixels at resolutions of their own; the file says pixels instead, so it opens
// at the picture's size everywhere, unless the picture is meant on paper: then
// it says millimetres at the picture's resolution. It is made in memory (tens of kilobytes)
// and written in one piece, so every failed write is seen.
bool WriteSvg(const PictureSource& picture, int fd, std::string& reason) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setResolution(qRound(DpiOf(picture)));
    svg.setTitle(QStringLiteral("Quarzel"));
    QPainter painter;
    if (!painter.begin(&svg)) {
      reason = "the picture could not be drawn";
      return false;
    }
    picture.draw(painter);
  }
  QByteArray bytes = WellFormedXml(buffer.data());
  static const QRegularExpression size(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  const QRegularExpressionMatch match = size.match(QString::fromLatin1(bytes.left(256)));
  const auto millimetres = [&picture](int pixels) {
    return QString::number(pixels * kMillimetresPerInch / DpiOf(picture), 'f', 2) + QStringLiteral("mm");
  };
  if (match.hasMatch())
    bytes.replace(match.capturedStart(), match.capturedLength(),
                  (picture.physical ? QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                          .arg(millimetres(picture.size.width()), millimetres(picture.size.height()))
                                    : QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                          .arg(picture.size.width())
                                          .arg(picture.size.height()))
                      .toLatin1());
  CFileDescriptorDevice device(fd);
  if (device.write(bytes) == bytes.size()) return true;
  reason = DeviceReason(device, QString()).toStdString();
  return false;
}

// One page of the picture's size, no margins, drawn in the picture's own
// pixels at its resolution.
bool WritePdf(const PictureSource& picture, int fd, std::string& reason) {
  CFileDescriptorDevice device(fd);
  const double dpi = DpiOf(picture);
  QPdfWriter pdf(&device);
  pdf.setCreator(QStringLiteral("Quarzel"));
  pdf.setTitle(QStringLiteral("Quarzel"));
  pdf.setResolution(qRound(dpi));
  // Qt's PDF pages are whole points: rounded up, so nothing of the picture is
  // cut (at most one point of white is added at the right and the bottom).
  const auto points = [dpi](int pixels) { return static_cast<int>(std::ceil(pixels * kPointsPerInch / qRound(dpi))); };
  pdf.setPageSize(QPageSize(QSize(points(picture.size.width()), points(picture.size.height())), QString(),
                            QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  QPainter painter;
  if (!painter.begin(&pdf)) {
    reason = DeviceReason(device, QString()).toStdString();
    return false;
  }
  picture.draw(painter);
  painter.end();
  if (device.SystemError() == 0) return true;
  reason = device.errorString().toStdString();
  return false;
}

}  // namespace

const std::vector<PictureFormatInfo>& PictureFormats() {
  static const std::vector<PictureFormatInfo> formats = {
      {PictureFormat::kJpeg, "jpg", "JPEG (*.jpg)"},
      {PictureFormat::kBmp, "bmp", "Windows Bitmap (*.bmp)"},
      {PictureFormat::kPng, "png", "PNG (*.png)"},
      {PictureFormat::kSvg, "svg", "SVG (*.svg)"},
      {PictureFormat::kPdf, "pdf", "PDF (*.pdf)"},
  };
  return formats;
}

QStringList PictureFileFilters() {
  QStringList filters;
  for (const PictureFormatInfo& info : PictureFormats()) filters << QString::fromLatin1(info.filter);
  return filters;
}

QString OfferedPictureFormats() {
  const QStringList filters = PictureFileFilters();
  return filters.mid(0, filters.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + filters.last();
}

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const PictureFormatInfo& info : PictureFormats())
    if (suffix == QLatin1String(info.suffix)) return info.format;
  return std::nullopt;
}

QImage RenderPicture(const PictureSource& picture) {
  const double ratio = RatioOf(picture);
  if (!picture.draw || !UsableSize(picture.size, ratio)) return QImage();
  const QSize pixels(qRound(picture.size.width() * ratio), qRound(picture.size.height() * ratio));
  QImage image(pixels, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // Drawn as on a screen of that ratio: the logical resolution is the layout's,
  // the painter scales to the device pixels.
  const double dpi = DpiOf(picture);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(dpi / kMetresPerInch));
  image.setDotsPerMeterY(qRound(dpi / kMetresPerInch));
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    picture.draw(painter);
  }
  // The file states the resolution of its own pixels.
  image.setDevicePixelRatio(1.0);
  image.setDotsPerMeterX(qRound(dpi * ratio / kMetresPerInch));
  image.setDotsPerMeterY(qRound(dpi * ratio / kMetresPerInch));
  return image;
}

bool DibFromImage(const QImage& image, CDib& dib) {
  if (image.isNull()) return false;
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  if (!dib.Create(width, height)) return false;
  // The resolution the image states (a rendered picture's dpi x pixel ratio),
  // else the DIB's own 96 dpi.
  if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
    dib.header.xPelsPerMeter = rgb.dotsPerMeterX();
    dib.header.yPelsPerMeter = rgb.dotsPerMeterY();
  }
  for (int y = 0; y < height; ++y) {
    // Each pixel 0xffRRGGBB; the DIB's rows run bottom-up, B, G, R per pixel.
    const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::uint8_t* to = dib.Row(height - 1 - y);
    for (int x = 0; x < width; ++x, to += 3) {
      const QRgb p = from[x];
      to[0] = static_cast<std::uint8_t>(qBlue(p));
      to[1] = static_cast<std::uint8_t>(qGreen(p));
      to[2] = static_cast<std::uint8_t>(qRed(p));
    }
  }
  return true;
}

bool WritePictureFile(const QString& path, const PictureSource& picture, QString& error) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    error = QStringLiteral("the formats offered are ") + OfferedPictureFormats();
    return false;
  }
  return WritePictureFile(QFile::encodeName(path).toStdString(), *format, picture, error);
}

bool WritePictureFile(const std::string& path, PictureFormat pictureFormat, const PictureSource& picture,
                      QString& error) {
  const std::optional<PictureFormat> format = pictureFormat;
  const bool vector = *format == PictureFormat::kSvg || *format == PictureFormat::kPdf;
  if (!picture.draw || !UsableSize(picture.size, vector ? 1.0 : RatioOf(picture))) {
    error = QStringLiteral("the picture has no size that can be written");
    return false;
  }
  // Drawn before the file is touched, so a picture that cannot be made leaves it alone.
  QImage image;
  if (!vector) {
    image = RenderPicture(picture);
    if (image.isNull()) {
      error = QStringLiteral("there is not enough memory for the picture");
      return false;
    }
  }
  const FileProducer produce = [&](int fd, const std::string&, std::string& reason) {
    switch (*format) {
      case PictureFormat::kJpeg:
      case PictureFormat::kBmp: return WriteDib(*format, image, fd, reason);
      case PictureFormat::kPng: return WritePng(image, fd, reason);
      case PictureFormat::kSvg: return WriteSvg(picture, fd, reason);
      case PictureFormat::kPdf: return WritePdf(picture, fd, reason);
    }
    return false;
  };
  std::string reason;
  if (WriteFileWith(path, produce, reason)) return true;
  error = QString::fromLocal8Bit(reason.c_str());
  return false;
}
