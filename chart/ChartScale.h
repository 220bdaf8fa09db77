// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resolved scale of one axis: what the tick engine returns and the painter reads.

struct ChartScale {
  double min = 0.0;
  double max = 1.0;
  double step = 0.2;
  int decimals = 1;
  // True when the requested span was unusable and 0..1 was used instead.
  bool fallback = false;
};
