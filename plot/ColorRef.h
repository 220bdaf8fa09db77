#pragma once
// Settings keep colours as Windows colour values: red + 256*green + 65536*blue.
#include <QColor>

#include <cstdint>

inline QColor FromColorRef(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}
