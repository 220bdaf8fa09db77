// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureSize.h"

#include <cmath>

#include "settings/CRegistryKey.h"

namespace {

// Turns a remembered or freshly chosen picture size into checked pixel dimensions.
// ResolvePictureSize picks the dimensions by mode, calling MillimetrePixels for a width on paper,
// and passes them through PictureSizeRefusal unless they are the view's own. Reading a choice from
// the settings checks little, so the limits are enforced when it is resolved, and a refusal comes
// back as text for the user.
constexpr double kMillimetresPerInch = 25.4;

// The settings store's value names of the choice.
const QString kModeName = QStringLiteral("export_size_mode");
const QString kWidthName = QStringLiteral("export_width");
const QString kHeightName = QStringLiteral("export_height");
const QString kWidthMmName = QStringLiteral("export_width_mm");
const QString kDpiName = QStringLiteral("export_dpi");

// Numbers in the messages as the program writes them: the C locale, shortest form.
QString Number(double value) { return QString::number(value, 'g', 6); }

}  // namespace

PictureSizeChoice PictureSizeChoice::Read(const CRegistryKey& key) {
  PictureSizeChoice choice;
  const std::int32_t mode = key.ReadInt32(kModeName, static_cast<std::int32_t>(choice.mode));
  // A number outside the enum keeps the default mode; cast unchecked, it would match no case in
  // ResolvePictureSize and leave the picture without a size.
  if (mode >= 0 && mode <= static_cast<std::int32_t>(PictureSizeMode::kMillimetres))
    choice.mode = static_cast<PictureSizeMode>(mode);
  choice.width = key.ReadInt32(kWidthName, choice.width);
  choice.height = key.ReadInt32(kHeightName, choice.height);
  const double widthMm = key.ReadDouble(kWidthMmName, choice.widthMm);
  // NaN or infinity keeps the default of 160 mm; a finite width out of range is kept here and
  // refused on resolving.
  if (std::isfinite(widthMm)) choice.widthMm = widthMm;
  choice.dpi = key.ReadInt32(kDpiName, choice.dpi);
  return choice;
}

bool PictureSizeChoice::Write(CRegistryKey& key) const {
  key.HoldWrites();
  key.WriteInt32(kModeName, static_cast<std::int32_t>(mode));
  key.WriteInt32(kWidthName, width);
  key.WriteInt32(kHeightName, height);
  key.WriteDouble(kWidthMmName, widthMm);
  key.WriteInt32(kDpiName, dpi);
  return key.Commit();
}

QString PictureSideLimitsText() {
  return QStringLiteral("each side from %1 to %2 pixels").arg(kMinPictureSide).arg(kMaxAskedPictureSide);
}

QString PictureSizeRefusal(int width, int height) {
  const QString size = QStringLiteral("The picture would be %1 × %2 pixels").arg(width).arg(height);
  if (width < kMinPictureSide || height < kMinPictureSide || width > kMaxAskedPictureSide ||
      height > kMaxAskedPictureSide)
    return size + QStringLiteral(": each side must be from %1 to %2 pixels.")
                      .arg(kMinPictureSide)
                      .arg(kMaxAskedPictureSide);
  // Sides can pass while the product fails: 10000 × 8000 is 80 million pixels, above the limit of
  // 64 million.
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (pixels > kMaxPicturePixels)
    return size + QStringLiteral(" (%1 million): at most %2 million pixels can be written.")
                      .arg(QString::number(pixels / 1e6, 'g', 4))
                      .arg(kMaxPicturePixels / 1000000);
  return QString();
}

// The height follows from the rounded width: 160 mm at 300 dpi is 1889.76, so 1890 pixels, and an
// 800 × 500 aspect gives 1181.25, so 1181. An empty aspect or a width that is not finite gives an
// invalid QSize.
QSize MillimetrePixels(double widthMm, int dpi, const QSize& aspect) {
  const double width = std::round(widthMm * dpi / kMillimetresPerInch);
  if (!std::isfinite(width) || aspect.width() <= 0 || aspect.height() <= 0) return QSize();
  // Held within int before the conversion; the refusal names any size this large.
  const double held = std::fmin(width, 1e9);
  const double height = std::fmin(std::round(held * aspect.height() / aspect.width()), 1e9);
  return QSize(static_cast<int>(held), static_cast<int>(height));
}

bool ResolvePictureSize(const PictureSizeChoice& choice, const QSize& viewSize, double viewDpi,
                        PictureExportSize& size, QString& error) {
  PictureExportSize result;
  result.dpi = viewDpi;
  switch (choice.mode) {
    case PictureSizeMode::kView:
      result.pixels = viewSize;
      result.viewSize = true;
      break;
    case PictureSizeMode::kPixels:
      result.pixels = QSize(choice.width, choice.height);
      break;
    case PictureSizeMode::kMillimetres:
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(choice.widthMm >= kMinPictureWidthMm && choice.widthMm <= kMaxPictureWidthMm)) {
        error = QStringLiteral("The width must be from %1 to %2 mm.")
                    .arg(Number(kMinPictureWidthMm), Number(kMaxPictureWidthMm));
        return false;
      }
      if (choice.dpi < kMinPictureDpi || choice.dpi > kMaxPictureDpi) {
        error = QStringLiteral("The resolution must be from %1 to %2 dpi.").arg(kMinPictureDpi).arg(kMaxPictureDpi);
        return false;
      }
      // Checked before MillimetrePixels, whose invalid QSize would otherwise be refused as a
      // picture of -1 × -1 pixels.
      if (viewSize.width() <= 0 || viewSize.height() <= 0) {
        error = QStringLiteral("The view has no size whose aspect ratio the picture could keep.");
        return false;
      }
      // Widths and resolutions within their own limits can still give too many pixels: 2000 mm at
      // 2400 dpi is 188976 across, which the check after the switch refuses.
      result.pixels = MillimetrePixels(choice.widthMm, choice.dpi, viewSize);
      result.dpi = choice.dpi;
      result.physical = true;
      break;
  }
  // The view's own size is what the screen shows and was always written.
  if (!result.viewSize) {
    error = PictureSizeRefusal(result.pixels.width(), result.pixels.height());
    if (!error.isEmpty()) return false;
  }
  // Assigned only on success, so a refusal leaves the caller's size untouched.
  size = result;
  error.clear();
  return true;
}
