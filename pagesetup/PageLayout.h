// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed page: the paper, the printer's unprintable offsets, the orientation,
// the units the user sees and the four margins. Every length is in inches,
// whatever the display units are. Plain C++, no Qt.

constexpr double kCentimetresPerInch = 2.54;
constexpr double kInchesPerCentimetre = 0.39370078740157477;

struct PageLayout {
  double height = 11.0;  // of the physical paper
  double width = 8.5;
  // The printer's unprintable offset at the left edge (the smallest left or right
  // margin) and at the top edge (the smallest top or bottom margin).
  double minMarginX = 0;
  double minMarginY = 0;
  int portrait = 0;  // 1 portrait, 0 landscape
  int inches = 1;    // display units: 1 inches, 0 centimetres
  double left = 1.0;
  double top = 1.0;
  double right = 1.0;
  double bottom = 1.0;
  // Index of the auto-format in the list; -1 when the margins are the user's own.
  int autoFormat = 0;
};

inline bool operator==(const PageLayout& a, const PageLayout& b) {
  return a.height == b.height && a.width == b.width && a.minMarginX == b.minMarginX &&
         a.minMarginY == b.minMarginY && a.portrait == b.portrait && a.inches == b.inches && a.left == b.left &&
         a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.autoFormat == b.autoFormat;
}
inline bool operator!=(const PageLayout& a, const PageLayout& b) { return !(a == b); }
