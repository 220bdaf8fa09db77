// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small sketch of a rock mass beside each row of the GSI charts: block diagrams
// of jointed and layered rock, and a heap of pieces for disintegrated rock. Drawn
// with QPainter into a box of the picture; the same call gives the same drawing.

#include <QRectF>

class QPainter;

class CRockSketch {
 public:
  enum class Kind {
    // Structure rows of the General chart.
    kMassive,
    kBlocky,
    kVeryBlocky,
    kSeamy,
    kDisintegrated,
    kLaminated,
    // Composition types of the Flysch chart.
    kFlyschA,  // thick-bedded blocky sandstone
    kFlyschB,  // sandstone with thin siltstone layers
    kFlyschC,  // sandstone and siltstone in equal parts
    kFlyschD,  // siltstone or silty shale with sandstone layers
    kFlyschE,  // weak siltstone or clayey shale with sandstone layers
    kFlyschF,  // tectonically deformed, chaotic clayey shale with torn sandstone
    kFlyschG,  // undisturbed silty or clayey shale
    kFlyschH,  // tectonically deformed silty or clayey shale with clay pockets
  };

  static void Draw(QPainter& painter, Kind kind, const QRectF& box);
};
