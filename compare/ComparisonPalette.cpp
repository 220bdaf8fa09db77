// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/ComparisonPalette.h"

namespace {

// Two hues per lightness level; the grey level of each colour is in the comment.
const QRgb kColors[kComparisonStyles] = {
    0x08146B,  // navy, 29
    0xC8102E,  // crimson, 84
    0xD95F02,  // orange, 122
    0x80B1D3,  // sky, 165
    0x3F007D,  // purple, 41
    0x8C510A,  // brown, 90
    0x4DAF4A,  // green, 125
    0xF781BF,  // pink, 179
};

const LinePattern kPatterns[4] = {LinePattern::Solid, LinePattern::Dashed, LinePattern::Dotted,
                                  LinePattern::DashDot};

}  // namespace

ComparisonStyle ComparisonStyleOf(int index, bool grayscale) {
  const int i = index < 0 ? 0 : index;
  const int k = i % kComparisonStyles;
  ComparisonStyle style;
  const QColor color = QColor::fromRgb(kColors[k]);
  const int grey = qGray(color.rgb());
  style.color = grayscale ? QColor(grey, grey, grey) : color;
  // Level k % 4; the second round of four shifts the patterns by one.
  style.pattern = kPatterns[(k % 4 + k / 4) % 4];
  style.width = 2 + i / kComparisonStyles;
  if (style.width > 4) style.width = 4;
  return style;
}
