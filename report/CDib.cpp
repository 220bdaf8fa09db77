// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CDib.h"

#include <new>

namespace {

// A BMP file states its size in 32 bits and starts its pixels at byte 54.
constexpr std::uint64_t kMaxImageBytes = 0xFFFFFFFFull - 54;

}  // namespace

std::uint64_t CDib::RowBytes(std::int64_t width, int bitCount) {
  if (width <= 0 || bitCount <= 0) return 0;
  // Rounds the bits up to whole 32-bit words: width 3 at 24 bits is 72, plus 31 is 103, giving 3
  // words or 12 bytes.
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

bool CDib::Create(int width, int height) {
  header = BitmapInfoHeader();
  bits.clear();
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  const std::uint64_t size = RowBytes(width) * static_cast<std::uint64_t>(height);
  // Checked before allocating; it also keeps the size within the 32-bit sizeImage.
  if (size > kMaxImageBytes) return false;
  try {
    bits.assign(static_cast<std::size_t>(size), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Set only once the pixels exist, so after a failure the width and height stay 0 and SetPixel
  // ignores every point.
  header.width = width;
  header.height = height;
  header.sizeImage = static_cast<std::uint32_t>(size);
  return true;
}

void CDib::SetPixel(int x, int yFromTop, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  if (x < 0 || yFromTop < 0 || x >= header.width || yFromTop >= header.height) return;
  // Flips to bottom-up order: with height 10, yFromTop 0 is stored row 9.
  std::uint8_t* p = Row(header.height - 1 - yFromTop) + static_cast<std::size_t>(x) * 3;
  p[0] = b;
  p[1] = g;
  p[2] = r;
}
