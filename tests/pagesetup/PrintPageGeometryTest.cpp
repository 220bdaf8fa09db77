// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "pagesetup/PrintPageGeometry.h"

namespace {

PageLayout Letter(double margin, double offset = 0) {
  PageLayout layout;
  layout.portrait = 1;
  layout.width = 8.5;
  layout.height = 11;
  layout.minMarginX = layout.minMarginY = offset;
  layout.left = layout.top = layout.right = layout.bottom = margin;
  return layout;
}

}  // namespace

TEST(PrintPageGeometry, LetterAt96And600Dpi) {
  const PrintPageGeometry page = ComputePrintPageGeometry(Letter(1.0, 0.25), {600, 600, 96, 96}, 100, true, true);
  EXPECT_EQ(page.windowWidth, 624);
  EXPECT_EQ(page.windowHeight, 864);
  EXPECT_EQ(page.printerWidth, 3900);
  EXPECT_EQ(page.printerHeight, 5400);
  EXPECT_EQ(page.pointCountOverride, 625);
  // The margins less the unprintable offsets, in printer pixels.
  EXPECT_EQ(page.viewport.x, 450);
  EXPECT_EQ(page.viewport.y, 450);
  EXPECT_EQ(page.viewport.width, 3900);
  EXPECT_EQ(page.viewport.height, 5400);
  // Plot Both: the principal chart takes 0.4 of the width, the normal-shear chart the rest.
  EXPECT_EQ(page.principal.x, 0);
  EXPECT_EQ(page.principal.width, 249);
  EXPECT_EQ(page.principal.height, 864);
  EXPECT_EQ(page.shear.x, 249);
  EXPECT_EQ(page.shear.width, 375);
}

TEST(PrintPageGeometry, PointCountFollowsTheFinerAxis) {
  struct Case {
    PrintResolution resolution;
    int expected;
  };
  const Case cases[] = {
      {{96, 96, 96, 96}, -1},      // as fine as the screen: the view's own count
      {{72, 72, 96, 96}, -1},      // coarser than the screen
      {{600, 300, 96, 96}, 625},   // the larger ratio wins
      {{96, 192, 96, 96}, 200},    // one axis finer is enough
      {{600, 600, 0, 0}, -1},      // a screen without a resolution
      {{1000000, 1000000, 1, 1}, kMaxPrintPointCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolution.printerX);
    EXPECT_EQ(ComputePrintPageGeometry(Letter(1.0), c.resolution, 100, true, true).pointCountOverride, c.expected);
  }
}

TEST(PrintPageGeometry, BothAxesKeepOneScale) {
  // A screen of 96 x 120 dpi: a logical unit must still be as long across as down
  // the page, so the viewport is narrowed across.
  const PrintPageGeometry page = ComputePrintPageGeometry(Letter(1.0), {600, 600, 96, 120}, 100, true, true);
  EXPECT_EQ(page.windowWidth, 624);
  EXPECT_EQ(page.windowHeight, 1080);
  EXPECT_EQ(page.viewport.width, 3120);
  EXPECT_EQ(page.viewport.height, 5400);

  // Extents truncated at unequal ratios: the finer axis is narrowed by rounding.
  PageLayout odd = Letter(1.0);
  odd.right = 1.3125;  // 6.1875 in: 594 screen, 3712 printer pixels across
  const PrintPageGeometry narrowed = ComputePrintPageGeometry(odd, {600, 600, 96, 96}, 100, true, true);
  EXPECT_EQ(narrowed.windowWidth, 594);
  EXPECT_EQ(narrowed.printerWidth, 3712);
  EXPECT_EQ(narrowed.viewport.width, 3712);
  EXPECT_EQ(narrowed.viewport.height, 5399);
}

TEST(PrintPageGeometry, OneChartTakesTheWholeArea) {
  const PageLayout layout = Letter(1.0);
  const PrintPageGeometry principal = ComputePrintPageGeometry(layout, {600, 600, 96, 96}, 100, true, false);
  EXPECT_EQ(principal.principal.width, 624);
  EXPECT_EQ(principal.shear.width, 0);
  const PrintPageGeometry shear = ComputePrintPageGeometry(layout, {600, 600, 96, 96}, 100, false, true);
  EXPECT_EQ(shear.principal.width, 0);
  EXPECT_EQ(shear.shear.x, 0);
  EXPECT_EQ(shear.shear.width, 624);
}

TEST(PrintPageGeometry, NoPrintableAreaGivesAnEmptyPage) {
  PageLayout layout = Letter(5.0);  // 10 in of margins on 8.5 in paper
  PrintPageGeometry page = ComputePrintPageGeometry(layout, {600, 600, 96, 96}, 100, true, true);
  EXPECT_TRUE(page.IsEmpty());
  EXPECT_EQ(page.windowWidth, 0);
  EXPECT_EQ(page.principal.width, 0);

  layout = Letter(std::nan(""));
  page = ComputePrintPageGeometry(layout, {600, 600, 96, 96}, 100, true, true);
  EXPECT_TRUE(page.IsEmpty());
}
