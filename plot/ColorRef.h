// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings keep colours as Windows colour values: red + 256*green + 65536*blue.
#include <QColor>

#include <cstdint>

inline QColor FromColorRef(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}

inline std::uint32_t ToColorRef(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}
