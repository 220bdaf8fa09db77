// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How plots look and results are formatted. The user's settings, not a project's:
// the application object holds one record for the whole run, loads it at start
// and saves it at exit. Colours are Windows colour values, red + 256*green +
// 65536*blue, as they are stored.

#include <QByteArray>

#include <cstdint>
#include <string>

#include "settings/CRegistryKey.h"

// The stored chart font: 60 bytes in the layout of a Windows LOGFONTA, fields
// little-endian. Only the face, the weight and the italic flag are used.
struct ChartFontRecord {
  static constexpr int kStoredSize = 60;
  static constexpr int kFaceNameSize = 32;

  std::int32_t height = 80;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 400;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  char faceName[kFaceNameSize] = {'A', 'r', 'i', 'a', 'l'};

  QByteArray ToBytes() const;
  // `bytes` must hold kStoredSize bytes; anything else gives the default record.
  static ChartFontRecord FromBytes(const QByteArray& bytes);

  std::string FaceName() const;
  // Truncated to 31 characters so the name always ends with a NUL.
  void SetFaceName(const std::string& face);
  // The record as a font system would hand it back: the face name ends with a NUL
  // within its 32 bytes and nothing follows it.
  ChartFontRecord Normalised() const;

  bool operator==(const ChartFontRecord& other) const;
  bool operator!=(const ChartFontRecord& other) const { return !(*this == other); }
};
static_assert(sizeof(ChartFontRecord) == ChartFontRecord::kStoredSize, "the record has the LOGFONTA layout");

class DisplaySettings {
 public:
  static constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | (green << 8) | (blue << 16);
  }

  // Stored, as 4 bytes each, in this order.
  std::uint32_t hbcolor = Rgb(255, 0, 0);
  std::uint32_t mccolor = Rgb(0, 0, 255);
  std::uint32_t hbcolor_gray = Rgb(0, 0, 0);
  std::uint32_t mccolor_gray = Rgb(128, 128, 128);
  // Flags, 0 or 1; other stored values are kept as they are.
  std::int32_t grid_overlay = 1;
  std::int32_t bounding_box = 0;
  std::int32_t crop = 1;
  std::int32_t show_title = 1;
  std::int32_t show_mogi = 0;
  std::int32_t show_icons = 1;
  std::int32_t project_data = 1;
  std::int32_t line_width = 1;
  std::int32_t axes_line_width = 1;
  std::int32_t font_point_size = 8;
  // -1 lets each result use its own format; 0 to 8 otherwise.
  std::int32_t num_decimal_places = -1;
  // Index into 10, 20, 50, 100, 200, 500 envelope points; anything else means 100.
  std::int32_t num_pts_in_plot_index = 3;
  // Stored as 60 bytes.
  ChartFontRecord chart_font;
  // Stored as 4 bytes. Not 0: one stress unit has the same length on both axes of
  // a plot (Equal Axis Scale); 0: each plot's axes are fitted to its own data.
  std::int32_t equal_axis_scale = 1;
  // Stored, as 4 bytes each: the laboratory tests as points on
  // the principal plot (on by default) and as Mohr circles on the normal-shear
  // plot (off by default).
  std::int32_t show_lab_data = 1;
  std::int32_t show_mohr_circles = 0;

  // Not stored.
  bool grayscale = false;
  std::uint32_t mogiColor = Rgb(0, 255, 0);
  std::uint32_t mogiColorGray = Rgb(192, 192, 192);

  // Envelope points for num_pts_in_plot_index.
  int PointCount() const;

  // Defaults, then whatever the store holds under the settings key; a missing key
  // leaves the defaults. Nothing is validated.
  void LoadSettings(const CRegistryKey& store = CRegistryKey());
  // Every stored field; failures are silent.
  void SaveSettings(const CRegistryKey& store = CRegistryKey()) const;
};
