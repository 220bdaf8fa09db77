// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph icons painted on the charts: a triaxial test beside the principal
// stress plot and a shear test beside the normal-shear plot, 48 x 48 pixels on a
// transparent background, each also as a grey copy in which the blue strokes are
// black. Built once per process from the SVG artwork in the plot resources.
#include <QImage>

class CGraphIcons {
 public:
  enum Index { kPrincipal = 0, kShear = 1, kPrincipalGray = 2, kShearGray = 3, kCount = 4 };
  static constexpr int kSize = 48;

  // The shared set, built at first use.
  static const CGraphIcons& Instance();

  // A null image for an index out of range. With `pixelsPerUnit` above 1 (a
  // high-resolution screen, a scaled painter) the copy drawn with twice the pixels,
  // which still covers kSize units.
  const QImage& Icon(int index, double pixelsPerUnit = 1.0) const;

 private:
  CGraphIcons();
  QImage icons_[kCount];
  QImage sharp_[kCount];
};
