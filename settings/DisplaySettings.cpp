// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DisplaySettings.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Offsets of the LOGFONTA members.
constexpr int kHeightAt = 0;
constexpr int kWidthAt = 4;
constexpr int kEscapementAt = 8;
constexpr int kOrientationAt = 12;
constexpr int kWeightAt = 16;
constexpr int kItalicAt = 20;
// The eight one-byte members fill offsets 20 to 27; the face name starts at 28 and its 32 bytes
// end at 60, which is kStoredSize.
constexpr int kFaceNameAt = 28;

// The caller must make sure that four bytes exist from `at` on. The cast from unsigned keeps
// negative numbers: the bytes B0 FF FF FF come back as -80.
std::int32_t GetInt32(const QByteArray& bytes, int at) {
  return static_cast<std::int32_t>(qFromLittleEndian<quint32>(bytes.constData() + at));
}

void PutInt32(QByteArray& bytes, int at, std::int32_t value) {
  qToLittleEndian<quint32>(static_cast<quint32>(value), bytes.data() + at);
}

}  // namespace

QByteArray ChartFontRecord::ToBytes() const {
  QByteArray bytes(kStoredSize, '\0');
  PutInt32(bytes, kHeightAt, height);
  PutInt32(bytes, kWidthAt, width);
  PutInt32(bytes, kEscapementAt, escapement);
  PutInt32(bytes, kOrientationAt, orientation);
  PutInt32(bytes, kWeightAt, weight);
  // The order here is the stored order and must match the indices used in FromBytes.
  const std::uint8_t flags[8] = {italic,       underline,     strikeOut, charSet,
                                 outPrecision, clipPrecision, quality,   pitchAndFamily};
  std::memcpy(bytes.data() + kItalicAt, flags, sizeof flags);
  std::memcpy(bytes.data() + kFaceNameAt, faceName, kFaceNameSize);
  return bytes;
}

ChartFontRecord ChartFontRecord::FromBytes(const QByteArray& bytes) {
  ChartFontRecord font;
  // The size is tested before any offset is used, since the reads below do not check bounds.
  if (bytes.size() != kStoredSize) return font;
  font.height = GetInt32(bytes, kHeightAt);
  font.width = GetInt32(bytes, kWidthAt);
  font.escapement = GetInt32(bytes, kEscapementAt);
  font.orientation = GetInt32(bytes, kOrientationAt);
  font.weight = GetInt32(bytes, kWeightAt);
  std::uint8_t flags[8];
  std::memcpy(flags, bytes.constData() + kItalicAt, sizeof flags);
  font.italic = flags[0];
  font.underline = flags[1];
  font.strikeOut = flags[2];
  font.charSet = flags[3];
  font.outPrecision = flags[4];
  font.clipPrecision = flags[5];
  font.quality = flags[6];
  font.pitchAndFamily = flags[7];
  std::memcpy(font.faceName, bytes.constData() + kFaceNameAt, kFaceNameSize);
  return font;
}

std::string ChartFontRecord::FaceName() const {
  // Without a NUL the search stops at the end of the array, so the name then has all 32 characters
  // instead of running past it.
  const char* end = std::find(faceName, faceName + kFaceNameSize, '\0');
  return std::string(faceName, end);
}

void ChartFontRecord::SetFaceName(const std::string& face) {
  // Clearing first removes the tail of a longer old name and supplies the NUL, because
  // std::string::copy adds none.
  std::memset(faceName, 0, sizeof faceName);
  face.copy(faceName, kFaceNameSize - 1);
}

ChartFontRecord ChartFontRecord::Normalised() const {
  ChartFontRecord font = *this;
  // FaceName returns its own copy, so SetFaceName can clear the array without losing the text. A
  // name of 32 characters without a NUL comes out with 31.
  font.SetFaceName(FaceName());
  return font;
}

// Bytes after the NUL in the face name count as well: two records with the same FaceName can
// differ until both are normalised.
bool ChartFontRecord::operator==(const ChartFontRecord& other) const { return ToBytes() == other.ToBytes(); }

int DisplaySettings::PointCount() const {
  static const int kCounts[] = {10, 20, 50, 100, 200, 500};
  if (num_pts_in_plot_index < 0 || num_pts_in_plot_index > 5) return 100;
  return kCounts[num_pts_in_plot_index];
}

void DisplaySettings::LoadSettings(const CRegistryKey& store) {
  *this = DisplaySettings();
  CRegistryKey key = store;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), false)) return;

  hbcolor = key.ReadUInt32(QStringLiteral("hbcolor"), hbcolor);
  mccolor = key.ReadUInt32(QStringLiteral("mccolor"), mccolor);
  hbcolor_gray = key.ReadUInt32(QStringLiteral("hbcolor_gray"), hbcolor_gray);
  mccolor_gray = key.ReadUInt32(QStringLiteral("mccolor_gray"), mccolor_gray);
  grid_overlay = key.ReadInt32(QStringLiteral("grid_overlay"), grid_overlay);
  bounding_box = key.ReadInt32(QStringLiteral("bounding_box"), bounding_box);
  crop = key.ReadInt32(QStringLiteral("crop"), crop);
  show_title = key.ReadInt32(QStringLiteral("show_title"), show_title);
  show_mogi = key.ReadInt32(QStringLiteral("show_mogi"), show_mogi);
  show_icons = key.ReadInt32(QStringLiteral("show_icons"), show_icons);
  project_data = key.ReadInt32(QStringLiteral("project_data"), project_data);
  line_width = key.ReadInt32(QStringLiteral("line_width"), line_width);
  axes_line_width = key.ReadInt32(QStringLiteral("axes_line_width"), axes_line_width);
  font_point_size = key.ReadInt32(QStringLiteral("font_point_size"), font_point_size);
  num_decimal_places = key.ReadInt32(QStringLiteral("num_decimal_places"), num_decimal_places);
  num_pts_in_plot_index = key.ReadInt32(QStringLiteral("num_pts_in_plot_index"), num_pts_in_plot_index);

  const QByteArray font = key.ReadBinary(QStringLiteral("chart_font"), ChartFontRecord::kStoredSize);
  if (font.size() == ChartFontRecord::kStoredSize) chart_font = ChartFontRecord::FromBytes(font).Normalised();
  equal_axis_scale = key.ReadInt32(QStringLiteral("equal_axis_scale"), equal_axis_scale);
  show_lab_data = key.ReadInt32(QStringLiteral("show_lab_data"), show_lab_data);
  show_mohr_circles = key.ReadInt32(QStringLiteral("show_mohr_circles"), show_mohr_circles);
}

void DisplaySettings::SaveSettings(const CRegistryKey& store) const {
  CRegistryKey key = store;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true)) return;

  // Every write is attempted; a failed one does not stop the rest. They reach the
  // store together, in one write of it.
  key.HoldWrites();
  key.WriteUInt32(QStringLiteral("hbcolor"), hbcolor);
  key.WriteUInt32(QStringLiteral("mccolor"), mccolor);
  key.WriteUInt32(QStringLiteral("hbcolor_gray"), hbcolor_gray);
  key.WriteUInt32(QStringLiteral("mccolor_gray"), mccolor_gray);
  key.WriteInt32(QStringLiteral("grid_overlay"), grid_overlay);
  key.WriteInt32(QStringLiteral("bounding_box"), bounding_box);
  key.WriteInt32(QStringLiteral("crop"), crop);
  key.WriteInt32(QStringLiteral("show_title"), show_title);
  key.WriteInt32(QStringLiteral("show_mogi"), show_mogi);
  key.WriteInt32(QStringLiteral("show_icons"), show_icons);
  key.WriteInt32(QStringLiteral("project_data"), project_data);
  key.WriteInt32(QStringLiteral("line_width"), line_width);
  key.WriteInt32(QStringLiteral("axes_line_width"), axes_line_width);
  key.WriteInt32(QStringLiteral("font_point_size"), font_point_size);
  key.WriteInt32(QStringLiteral("num_decimal_places"), num_decimal_places);
  key.WriteInt32(QStringLiteral("num_pts_in_plot_index"), num_pts_in_plot_index);
  key.WriteBinary(QStringLiteral("chart_font"), chart_font.Normalised().ToBytes());
  key.WriteInt32(QStringLiteral("equal_axis_scale"), equal_axis_scale);
  key.WriteInt32(QStringLiteral("show_lab_data"), show_lab_data);
  key.WriteInt32(QStringLiteral("show_mohr_circles"), show_mohr_circles);
  key.Commit();
}
