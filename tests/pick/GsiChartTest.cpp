// SPDX-License-Identifier: GPL-3.0-or-later
// The GSI charts' records and the value at a picture point: exact line hits,
// interpolation between neighbouring lines, the virtual lines beyond the first and
// last line, cells where GSI does not apply, points outside the field, and the
// column headings' tool tips.
#include <gtest/gtest.h>

#include "pick/GsiChart.h"
#include "tests/TestSupport.h"

namespace {

// One row of the value table: a chart index, a point in picture pixels, the GSI expected there and
// a note printed when the row fails. A gsi of -1 means that the point has no value, which is
// distinct from 0, a real result below the last line.
struct PointCase {
  int chart, x, y, gsi;
  const char* what;
};

}  // namespace

TEST(GsiChart, RecordsAsTabled) {
  const GsiChart& general = GsiChartAt(kGeneralChart);
  const GsiChart& flysch = GsiChartAt(kFlyschChart);
  EXPECT_EQ(general.name, "General");
  EXPECT_EQ(flysch.name, "Flysch");
  EXPECT_EQ(general.width, 542);
  EXPECT_EQ(general.height, 530);
  EXPECT_EQ(flysch.width, 756);
  EXPECT_EQ(flysch.height, 437);
  // The counts are asserted, not just expected, because the checks below index the last line of
  // each chart.
  ASSERT_EQ(general.LineCount(), 19);
  ASSERT_EQ(flysch.LineCount(), 14);
  EXPECT_EQ(general.LineGsi(0), 95);
  EXPECT_EQ(general.LineGsi(18), 5);
  EXPECT_EQ(flysch.LineGsi(0), 70);
  EXPECT_EQ(flysch.LineGsi(13), 5);
  // Any other index is the General chart.
  EXPECT_EQ(&GsiChartAt(7), &general);
  EXPECT_EQ(&GsiChartAt(-1), &general);
}

TEST(GsiChart, LineOrdinates) {
  const GsiChart& general = GsiChartAt(kGeneralChart);
  EXPECT_REL_NEAR(general.LineYAt(8, 352), 377 + (160.0 - 377) / (434 - 271) * (352 - 271), 1e-15);
  EXPECT_NEAR(general.LineYAt(8, 352), 269.17, 0.005);
  EXPECT_NEAR(general.LineYAt(3, 300), 168.73, 0.005);
  EXPECT_NEAR(general.LineYAt(4, 300), 201.38, 0.005);
  // The lines are infinite: beyond their ends they go on straight.
  EXPECT_NEAR(general.LineYAt(0, 400), 109 + (86.0 - 109) / 27 * 129, 1e-12);
}

TEST(GsiChart, ValueAtPoint) {
  const PointCase cases[] = {
      {kGeneralChart, 352, 269, 55, "on line 55: its ordinate 269.17 truncates to the point's y"},
      {kGeneralChart, 300, 200, 75, "between 80 and 75: 75.2"},
      {kGeneralChart, 400, 300, 43, "between 45 and 40"},
      {kGeneralChart, 276, 100, 96, "above every line: the virtual line of 100"},
      {kGeneralChart, 274, 88, 100, "next to the top-left corner"},
      {kGeneralChart, 273, 87, 100, "the corner itself belongs to the area"},
      {kGeneralChart, 500, 480, 11, "between 15 and 10"},
      {kGeneralChart, 539, 527, 0, "below every line: the virtual line of 0"},
      {kGeneralChart, 539, 300, 18, "the last column of the area"},
      {kGeneralChart, 500, 120, -1, "intact rock, poor surfaces: N/A"},
      {kGeneralChart, 435, 86, -1, "outside the area above the N/A cell"},
      {kGeneralChart, 300, 500, -1, "laminated rock, very good surfaces: N/A"},
      {kGeneralChart, 381, 470, -1, "the N/A cell's last column"},
      {kGeneralChart, 382, 470, 29, "just right of it"},
      {kGeneralChart, 100, 100, -1, "the description column"},
      {kGeneralChart, 540, 300, -1, "the area's right edge is not in it"},
      {kGeneralChart, 300, 528, -1, "nor its bottom edge"},
      {kGeneralChart, 272, 300, -1, "nor left of its left edge"},
      {kFlyschChart, 477, 64, 75, "top-left corner: up to 75"},
      {kFlyschChart, 478, 65, 75, "next to it"},
      {kFlyschChart, 520, 100, 62, "between 65 and 60"},
      {kFlyschChart, 500, 245, 50, "on line 50"},
      {kFlyschChart, 600, 200, 38, "between 40 and 35"},
      {kFlyschChart, 700, 300, 16, "between 20 and 15"},
      {kFlyschChart, 753, 419, 0, "bottom-right corner"},
      {kFlyschChart, 500, 380, -1, "undisturbed shale, very good surfaces: N/A"},
      {kFlyschChart, 589, 421, -1, "the N/A cell reaches below the area"},
      {kFlyschChart, 300, 200, -1, "the composition column"},
      {kFlyschChart, 754, 200, -1, "the area's right edge"},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed point and note tell which
  // row it was.
  for (const PointCase& c : cases)
    EXPECT_EQ(GsiChartAt(c.chart).GsiAtPoint(c.x, c.y), c.gsi) << c.x << ", " << c.y << ": " << c.what;
}

// A sweep over the picking area, which catches jumps at line crossings and cell borders that
// single points could miss.
TEST(GsiChart, ValuesFallTowardsTheLowerRightOverTheWholeField) {
  // Every pixel of the field: a value from 0 to one step above the first line, never
  // rising to the right or downward.
  const int highest[kGsiChartCount] = {100, 75};
  // The bounds in highest follow the chart indices. A chart added to the count without its own
  // bound would get 0 there and fail at its first positive value.
  for (int c = 0; c < kGsiChartCount; ++c) {
    const GsiChart& chart = GsiChartAt(c);
    const PixelRect& area = chart.pickArea;
    int evaluated = 0;
    for (int y = area.y; y < area.Bottom(); ++y) {
      for (int x = area.x; x < area.Right(); ++x) {
        const int g = chart.GsiAtPoint(x, y);
        if (g == -1) continue;
        ++evaluated;
        ASSERT_GE(g, 0) << c << ": " << x << ", " << y;
        ASSERT_LE(g, highest[c]) << c << ": " << x << ", " << y;
        // At the last column or row these points lie outside the area and give -1, so no bounds
        // check is needed. The comparisons below skip such neighbours, as they do those in N/A
        // cells.
        const int right = chart.GsiAtPoint(x + 1, y), below = chart.GsiAtPoint(x, y + 1);
        if (right >= 0) {
          ASSERT_LE(right, g) << c << ": " << x << ", " << y;
        }
        if (below >= 0) {
          ASSERT_LE(below, g) << c << ": " << x << ", " << y;
        }
      }
    }
    // Without this the sweep would pass on a chart that gave -1 everywhere. More than three
    // quarters of the area must yield a value.
    EXPECT_GT(evaluated, area.width * area.height * 3 / 4);
  }
}

TEST(GsiChart, DegenerateRecordsGiveNoValue) {
  // A copy, so that the edits below do not reach the shared record used by the other tests.
  GsiChart chart = GsiChartAt(kGeneralChart);
  chart.isoLines.clear();
  EXPECT_EQ(chart.GsiAtPoint(352, 269), -1);
  // A vertical line has no ordinate; it takes part in nothing and breaks nothing.
  chart = GsiChartAt(kGeneralChart);
  chart.isoLines[8] = {352, 100, 352, 400};
  const int g = chart.GsiAtPoint(352, 269);
  // Only the range is fixed, not the value: the result may be -1 or any GSI up to 100.
  EXPECT_GE(g, -1);
  EXPECT_LE(g, 100);
}

// Heading bands are half-open like the picking area: y = 25 is inside and y = 64 is not. A null
// pointer means no tip, so each pointer is asserted before it is dereferenced.
TEST(GsiChart, ColumnTips) {
  const GsiChart& general = GsiChartAt(kGeneralChart);
  ASSERT_NE(general.ColumnTipAt(300, 30), nullptr);
  EXPECT_EQ(*general.ColumnTipAt(300, 30), "Very rough, fresh unweathered surfaces");
  ASSERT_NE(general.ColumnTipAt(491, 25), nullptr);
  EXPECT_EQ(*general.ColumnTipAt(491, 25),
            "Slickensided, highly weathered surfaces with soft clay\ncoatings or fillings");
  EXPECT_EQ(general.ColumnTipAt(328, 30), nullptr) << "the gap between two bands";
  EXPECT_EQ(general.ColumnTipAt(300, 64), nullptr) << "a band's bottom edge is not in it";
  EXPECT_EQ(general.ColumnTipAt(300, 24), nullptr);
  const GsiChart& flysch = GsiChartAt(kFlyschChart);
  ASSERT_NE(flysch.ColumnTipAt(650, 40), nullptr);
  EXPECT_EQ(*flysch.ColumnTipAt(650, 40),
            "Very smooth, occasionally slickensided surfaces with\ncompact coatings or fillings with angular fragments");
}
