// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device-independent bitmap as the picture export builds it: the 40-byte
// BITMAPINFOHEADER fields, then 24-bit pixel rows stored bottom-up (row 0 is
// the bottom of the picture), B, G, R per pixel, each row padded to a multiple
// of 4 bytes, and no colour table. The resolution is a screen's 96 dpi
// (3780 pixels per metre) unless the picture states its own.

#include <cstdint>
#include <vector>

// 96 dots per inch in pixels per metre, rounded as BMP files state it.
constexpr std::int32_t kScreenPelsPerMeter = 3780;

struct BitmapInfoHeader {
  std::uint32_t size = 40;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;  // BI_RGB
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = kScreenPelsPerMeter;
  std::int32_t yPelsPerMeter = kScreenPelsPerMeter;
  std::uint32_t clrUsed = 0;
  std::uint32_t clrImportant = 0;
};

class CDib {
 public:
  // The largest width or height made here: the JPEG format's limit.
  static constexpr int kMaxSide = 65500;

  // A black picture of the size; false (and an empty bitmap) for a size below
  // 1 or above kMaxSide, or pixel data beyond what a BMP file can hold.
  bool Create(int width, int height);

  // Bytes in one stored row: ((width x 24 + 31) / 8) rounded down to a multiple of 4.
  static std::uint64_t RowBytes(std::int64_t width, int bitCount = 24);

  // Row y of the stored order, 0 = bottom row of the picture.
  std::uint8_t* Row(int y) { return bits.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* Row(int y) const { return bits.data() + static_cast<std::size_t>(y) * Stride(); }
  std::size_t Stride() const { return static_cast<std::size_t>(RowBytes(header.width, header.bitCount)); }

  // Sets one pixel given in top-down picture coordinates.
  void SetPixel(int x, int yFromTop, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  BitmapInfoHeader header;
  std::vector<std::uint8_t> bits;  // header.sizeImage bytes once created
};
