// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named sets of margins: the seven built-in auto-formats, always first in the
// list, and the values of a format the user saved. Plain C++, no Qt.

#include <array>
#include <optional>

struct BuiltInAutoFormat {
  const char* name;
  bool portrait;
  // Full-page formats take the printer's minimums (minMarginX left and right,
  // minMarginY top and bottom) instead of the margins below.
  bool fullPage;
  double left;
  double top;
  double right;
  double bottom;
};

constexpr int kBuiltInAutoFormatCount = 7;
extern const std::array<BuiltInAutoFormat, kBuiltInAutoFormatCount> kBuiltInAutoFormats;

inline bool IsBuiltInAutoFormat(int index) { return index >= 0 && index < kBuiltInAutoFormatCount; }
inline bool IsUserAutoFormat(int index) { return index >= kBuiltInAutoFormatCount; }

// A user format as read from its store; a value that is missing (or stored with
// the wrong size) is left empty, and the reader keeps its current value for it.
struct UserAutoFormat {
  std::optional<int> portrait;
  std::optional<double> top;
  std::optional<double> bottom;
  std::optional<double> left;
  std::optional<double> right;
};
