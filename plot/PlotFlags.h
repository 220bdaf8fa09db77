// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot flags of one view, read by the samplers and the project-data painter.

struct PlotFlags {
  bool showPrincipal = true;  // principal stress chart shown
  bool showShear = true;      // normal-shear chart shown
  bool mcOverlay = false;     // Mohr-Coulomb line drawn over the envelopes
};
