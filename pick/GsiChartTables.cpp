// SPDX-License-Identifier: GPL-3.0-or-later
// The two GSI charts' records. The coordinates fit the pictures CGsiPicture draws
// (542 x 530 and 756 x 437 pixels).
#include "pick/GsiChart.h"

namespace {

// Builds the chart records that GsiChartAt hands out: each Make function fills one GsiChart by
// value, and the static array keeps the results. GsiChart's lookups test a point against the pick
// area and the excluded cells, then interpolate between the lines. The rectangles and lines are
// fixed pixel positions, so they must change together with the picture.
GsiChart MakeGeneralChart() {
  GsiChart c;
  c.name = "General";
  c.width = 542;
  c.height = 530;
  c.pickArea = PixelRect::FromEdges(273, 87, 540, 528);
  c.baseGsi = 5;
  c.gsiStep = 5;
  // Position sets the value: 19 lines run from 95 down to 5, so adding or dropping one shifts the
  // GSI of those before it. Either end may come first, but x1 must differ from x2. At (300, 100)
  // the first two lines lie at about y 84.3 and 110.7, giving 95 - 5 * 15.7 / 26.4, rounded to 92.
  c.isoLines = {
      {271, 109, 298, 86},  {271, 136, 326, 88},  {272, 167, 354, 87},  {271, 198, 380, 88},
      {271, 233, 404, 88},  {427, 88, 271, 263},  {272, 299, 435, 107}, {435, 131, 272, 336},
      {271, 377, 434, 160}, {459, 162, 271, 420}, {280, 457, 481, 162}, {505, 162, 317, 457},
      {531, 161, 355, 456}, {381, 465, 541, 187}, {541, 229, 382, 529}, {415, 530, 540, 276},
      {540, 333, 452, 529}, {482, 529, 541, 396}, {540, 467, 515, 529},
  };
  // Lines count as endless in the lookup, so without these cells a point here would still get a
  // GSI.
  c.excludedAreas = {PixelRect::FromEdges(270, 457, 382, 530), PixelRect::FromEdges(435, 86, 541, 161)};
  c.listPlace = PixelRect::FromEdges(112, 8, 202, 300);
  c.editPlace = PixelRect::FromEdges(112, 35, 168, 59);
  c.okPlace = PixelRect::FromEdges(188, 35, 266, 59);
  c.rockTypeLabelPlace = PixelRect::FromEdges(8, 8, 104, 32);
  c.selectionLabelPlace = PixelRect::FromEdges(8, 35, 104, 59);
  c.columnBands = {
      {PixelRect::FromEdges(272, 25, 326, 64), "Very rough, fresh unweathered surfaces"},
      {PixelRect::FromEdges(330, 25, 379, 64), "Rough, slightly weathered and altered surfaces"},
      {PixelRect::FromEdges(384, 25, 435, 64), "Smooth, moderately weathered and altered surfaces"},
      {PixelRect::FromEdges(440, 25, 486, 64),
       "Slickensided, highly weathered surfaces with compact\ncoatings or fillings or angular fragments"},
      {PixelRect::FromEdges(491, 25, 538, 64),
       "Slickensided, highly weathered surfaces with soft clay\ncoatings or fillings"},
  };
  return c;
}

GsiChart MakeFlyschChart() {
  GsiChart c;
  c.name = "Flysch";
  c.width = 756;
  c.height = 437;
  c.pickArea = PixelRect::FromEdges(477, 64, 754, 420);
  c.baseGsi = 5;
  c.gsiStep = 5;
  // These 14 lines carry 70 down to 5; points above the first are scaled towards 75.
  c.isoLines = {
      {476, 104, 508, 64},  {478, 139, 534, 63},  {562, 62, 477, 175},  {477, 226, 584, 64},
      {477, 281, 616, 64},  {636, 65, 480, 331},  {520, 331, 658, 65},  {692, 64, 556, 330},
      {590, 336, 718, 65},  {744, 64, 590, 421},  {625, 421, 754, 107}, {754, 180, 661, 423},
      {694, 422, 755, 262}, {755, 348, 729, 421},
  };
  c.excludedAreas = {PixelRect::FromEdges(476, 331, 590, 422)};
  c.listPlace = PixelRect::FromEdges(80, 12, 180, 304);
  c.editPlace = PixelRect::FromEdges(308, 12, 364, 36);
  c.okPlace = PixelRect::FromEdges(390, 12, 468, 36);
  c.rockTypeLabelPlace = PixelRect::FromEdges(8, 12, 78, 36);
  c.selectionLabelPlace = PixelRect::FromEdges(220, 12, 300, 36);
  c.columnBands = {
      {PixelRect::FromEdges(476, 26, 531, 64), "Very rough, fresh unweathered surfaces"},
      {PixelRect::FromEdges(535, 26, 588, 64), "Rough, slightly weathered surfaces"},
      {PixelRect::FromEdges(593, 26, 643, 64), "Smooth, moderately weathered and altered surfaces"},
      {PixelRect::FromEdges(648, 26, 698, 64),
       "Very smooth, occasionally slickensided surfaces with\ncompact coatings or fillings with angular fragments"},
      {PixelRect::FromEdges(703, 26, 754, 64),
       "Very smooth slickensided or highly weathered surfaces\nwith soft clay coatings or fillings"},
  };
  return c;
}

}  // namespace

const GsiChart& GsiChartAt(int index) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The order must match GsiChartIndex.
  static const GsiChart kCharts[kGsiChartCount] = {MakeGeneralChart(), MakeFlyschChart()};
  return kCharts[index == kFlyschChart ? kFlyschChart : kGeneralChart];
}
