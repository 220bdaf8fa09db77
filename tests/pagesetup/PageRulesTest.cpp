// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "pagesetup/AutoFormats.h"
#include "pagesetup/CPageSetup.h"
#include "tests/pagesetup/FakePrinter.h"

namespace {

// Checks the margin rules of CPageSetup, from ClampMargins on a bare layout up to whole layouts
// with auto-formats, against a FakePrinter that records whether it was turned. The methods change
// the layout passed to them in place, and a clamp that alters a margin sets its autoFormat to -1.
// The first validation of a new CPageSetup applies the auto-format and later ones only clamp, so
// tests of later behaviour start from Prepared, which has used the first one up.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The order is left, top, right, bottom. UserAutoFormat lists its values differently: portrait,
// top, bottom, left, right.
struct Margins {
  double left, top, right, bottom;
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so results of a sum or conversion need
// not match bit for bit.
void ExpectMargins(const PageLayout& layout, const Margins& expected) {
  EXPECT_DOUBLE_EQ(layout.left, expected.left);
  EXPECT_DOUBLE_EQ(layout.top, expected.top);
  EXPECT_DOUBLE_EQ(layout.right, expected.right);
  EXPECT_DOUBLE_EQ(layout.bottom, expected.bottom);
}

// The autoFormat of 3 is a marker: it must survive when nothing changes and become -1 when a
// margin does.
PageLayout Page(double width, double height, double minX, double minY, Margins margins) {
  PageLayout layout;
  layout.width = width;
  layout.height = height;
  layout.minMarginX = minX;
  layout.minMarginY = minY;
  layout.left = margins.left;
  layout.top = margins.top;
  layout.right = margins.right;
  layout.bottom = margins.bottom;
  layout.autoFormat = 3;
  return layout;
}

// A page setup whose first validation has already run, as after the first print.
struct Prepared {
  // The printer is declared before the setup, which takes its address on construction.
  FakePrinter printer;
  CPageSetup setup{&printer};
  // Afterwards the printer is in landscape and the layout holds format 0. Offsets a test sets
  // later take effect when the printer is next read.
  Prepared() { setup.ApplyPageLayout(setup.Layout()); }
};

}  // namespace

TEST(ClampMargins, RaisesAndFitsMargins) {
  struct Case {
    const char* what;
    PageLayout page;
    Margins expected;
    bool changed;
  };
  // With top 6 and bottom 6 the sum 12 exceeds 11, so the bottom falls to 0.17 and 6.17 fits. With
  // top 11 the sum is still 11.17 after that, so the top falls too. Width works alike, right
  // before left. NaN compares false with everything, so a plain "less than the minimum" test would
  // let it through.
  const Case cases[] = {
      {"margins that fit stay", Page(8.5, 11, 0.17, 0.17, {1, 1, 1, 1}), {1, 1, 1, 1}, false},
      {"a margin at the minimum stays", Page(8.5, 11, 0.17, 0.17, {0.17, 0.17, 0.17, 0.17}),
       {0.17, 0.17, 0.17, 0.17}, false},
      {"a top margin below the minimum is raised", Page(8.5, 11, 0.17, 0.17, {1, 0.1, 1, 1}), {1, 0.17, 1, 1}, true},
      {"every margin below its minimum", Page(8.5, 11, 0.25, 0.2, {0, -3, 0.1, 0.19}), {0.25, 0.2, 0.25, 0.2}, true},
      {"top 6 and bottom 6 on 11 in: the bottom falls", Page(8.5, 11, 0.17, 0.17, {1, 6, 1, 6}),
       {1, 6, 1, 0.17}, true},
      {"still too tall: the top falls as well", Page(8.5, 11, 0.17, 0.17, {1, 11, 1, 6}), {1, 0.17, 1, 0.17}, true},
      {"a sum exactly at the limit does not fit", Page(8.5, 11, 0, 0, {1, 5.5, 1, 5.5}), {1, 5.5, 1, 0}, true},
      {"too wide: the right margin falls", Page(8.5, 11, 0.25, 0, {5, 1, 4, 1}), {5, 1, 0.25, 1}, true},
      {"too wide on its own: both fall", Page(8.5, 11, 0.25, 0, {9, 1, 0.25, 1}), {0.25, 1, 0.25, 1}, true},
      {"a margin that is not a number is raised", Page(8.5, 11, 0.25, 0.25, {kNaN, 1, 1, kNaN}),
       {0.25, 1, 1, 0.25}, true},
      {"an infinite margin falls", Page(8.5, 11, 0.25, 0.25, {1, kInf, 1, 1}), {1, 0.25, 1, 0.25}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageLayout layout = c.page;
    EXPECT_EQ(CPageSetup::ClampMargins(layout), c.changed);
    ExpectMargins(layout, c.expected);
    EXPECT_EQ(layout.autoFormat, c.changed ? -1 : 3);
  }
}

TEST(ValidateMargins, FirstCallOfARunAppliesTheAutoFormat) {
  FakePrinter printer;  // Letter, portrait
  CPageSetup setup(&printer);
  ASSERT_TRUE(setup.FirstValidationPending());
  setup.PreparePageLayout();

  const PageLayout& layout = setup.Layout();
  EXPECT_FALSE(setup.FirstValidationPending());
  EXPECT_TRUE(printer.landscape);
  EXPECT_EQ(layout.portrait, 0);
  EXPECT_EQ(layout.autoFormat, 0);
  // The sheet is measured again after the printer has turned, so width and height have changed
  // places.
  EXPECT_DOUBLE_EQ(layout.width, 11);
  EXPECT_DOUBLE_EQ(layout.height, 8.5);
  ExpectMargins(layout, {1, 0.5, 0.5, 0.5});

  // Later calls only clamp: the printer is left alone.
  const int calls = printer.orientationCalls;
  PageLayout other = Page(11, 8.5, 0, 0, {1, 1, 1, 1});
  // The layout asks for portrait while the printer stands in landscape; a call that still applied
  // orientation would raise the count.
  other.portrait = 1;
  setup.ValidateMargins(other);
  EXPECT_EQ(printer.orientationCalls, calls);
  EXPECT_EQ(other.autoFormat, 3);
}

TEST(ApplyAutoFormat, BuiltInFormatsTurnThePrinter) {
  struct Case {
    int index;
    bool portrait;
    Margins margins;
  };
  // The printer's minimums, portrait: 0.25 at the left, 0.2 at the top; turned, 0.2 and 0.25.
  const Case cases[] = {
      {0, false, {1.0, 0.5, 0.5, 0.5}},  {1, false, {0.5, 1.5, 0.5, 0.5}},  {2, false, {0.2, 0.25, 0.2, 0.25}},
      {3, true, {0.75, 1.5, 0.35, 0.75}}, {4, true, {1.5, 0.5, 0.5, 0.5}}, {5, true, {0.25, 0.2, 0.25, 0.2}},
      {6, true, {1.3, 0.8, 1.0, 1.9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kBuiltInAutoFormats[static_cast<std::size_t>(c.index)].name);
    Prepared p;
    p.printer.offsetLeft = 0.25;
    p.printer.offsetTop = 0.2;
    p.printer.landscape = c.portrait;  // always turned by the format
    PageLayout layout = p.setup.Layout();
    // The last argument decides whether the printer itself is turned.
    p.setup.ApplyAutoFormat(layout, c.index, true);
    EXPECT_EQ(p.printer.landscape, !c.portrait);
    EXPECT_EQ(layout.portrait, c.portrait ? 1 : 0);
    EXPECT_DOUBLE_EQ(layout.width, c.portrait ? 8.5 : 11);
    ExpectMargins(layout, c.margins);
    EXPECT_NE(layout.autoFormat, -1) << "the selection stays when the margins fit";
  }
}

TEST(ApplyAutoFormat, FullPageTakesThePrintersOffsets) {
  Prepared p;
  p.printer.offsetLeft = p.printer.offsetTop = 0.25;
  PageLayout layout = p.setup.Layout();
  // The other way in: the layout names the format and ApplyPageLayout looks it up. Format 5 has no
  // margins of its own and takes all four from the offsets.
  layout.autoFormat = 5;
  p.setup.ApplyPageLayout(layout);
  ExpectMargins(layout, {0.25, 0.25, 0.25, 0.25});
  EXPECT_EQ(layout.autoFormat, 5);
  EXPECT_EQ(layout.portrait, 1);
}

TEST(ApplyAutoFormat, WithoutThePrinterTheSheetIsTurnedOnPaper) {
  Prepared p;
  // Prepared left the printer in landscape. Set back to portrait, it reports offsets 0.25 and 0.1,
  // so the 0.1 and 0.25 expected below can only come from swapping them in the layout.
  p.printer.landscape = false;
  p.printer.offsetLeft = 0.25;
  p.printer.offsetTop = 0.1;
  const int calls = p.printer.orientationCalls;
  PageLayout layout = p.setup.Layout();
  p.setup.ApplyAutoFormat(layout, 2, false);  // Landscape - Full Page
  EXPECT_EQ(p.printer.orientationCalls, calls);
  EXPECT_FALSE(p.printer.landscape);
  EXPECT_DOUBLE_EQ(layout.width, 11);
  EXPECT_DOUBLE_EQ(layout.height, 8.5);
  EXPECT_DOUBLE_EQ(layout.minMarginX, 0.1);
  EXPECT_DOUBLE_EQ(layout.minMarginY, 0.25);
  ExpectMargins(layout, {0.1, 0.25, 0.1, 0.25});
  EXPECT_EQ(layout.portrait, 0);
}

TEST(ApplyAutoFormat, APrinterThatKeepsItsOrientationStillGetsTheMargins) {
  Prepared p;
  p.printer.landscape = false;
  // SetOrientation now returns false and the sheet stays 8.5 wide, but the margins of the
  // landscape format are applied all the same.
  p.printer.turns = false;
  PageLayout layout = p.setup.Layout();
  p.setup.ApplyAutoFormat(layout, 0, true);
  EXPECT_FALSE(p.printer.landscape);
  EXPECT_DOUBLE_EQ(layout.width, 8.5);
  ExpectMargins(layout, {1.0, 0.5, 0.5, 0.5});
}

TEST(ApplyAutoFormat, UserFormatsKeepWhatIsMissing) {
  std::map<int, UserAutoFormat> stored;
  stored[7] = {1, 2.0, std::nullopt, 1.25, std::nullopt};
  stored[8] = {std::nullopt, std::nullopt, 0.75, std::nullopt, std::nullopt};
  stored[9] = {0, kNaN, -1.0, 20.0, 0.5};
  // An empty result means there is no such format, which differs from a format found with some
  // values missing.
  const CPageSetup::UserFormatLookup lookup = [&stored](int index) -> std::optional<UserAutoFormat> {
    const auto found = stored.find(index);
    if (found == stored.end()) return std::nullopt;
    return found->second;
  };

  Prepared p;  // landscape Letter, Landscape - Default margins
  PageLayout layout = p.setup.Layout();
  // Indexes 0 to 6 are built in, so user formats start at 7. This one gives top and left; right
  // and bottom keep the 0.5 of the prepared layout.
  layout.autoFormat = 7;
  p.setup.ApplyPageLayout(layout, lookup);
  EXPECT_FALSE(p.printer.landscape);
  EXPECT_EQ(layout.portrait, 1);
  ExpectMargins(layout, {1.25, 2.0, 0.5, 0.5});
  EXPECT_EQ(layout.autoFormat, 7);

  // No "portrait": a portrait format.
  p.printer.landscape = true;
  // The layout carries over from the step before, so left 1.25 and top 2.0 remain and only the
  // bottom changes.
  layout.autoFormat = 8;
  p.setup.ApplyPageLayout(layout, lookup);
  EXPECT_FALSE(p.printer.landscape);
  ExpectMargins(layout, {1.25, 2.0, 0.5, 0.75});

  // Stored values that cannot be used are clamped like typed ones.
  layout.autoFormat = 9;
  // The minimums are 0 here. Top (NaN) and bottom (-1) are raised to 0. Left 20 and right 0.5
  // exceed the width of 11, so right falls to 0, and as 20 alone is still too wide, left falls
  // too.
  p.setup.ApplyPageLayout(layout, lookup);
  EXPECT_TRUE(p.printer.landscape);
  ExpectMargins(layout, {0, 0, 0, 0});
  EXPECT_EQ(layout.autoFormat, -1);

  // A key that cannot be opened reads nothing; the layout keeps its margins.
  layout = p.setup.Layout();
  // The lookup finds nothing for 12. The orientation stays landscape as well, unlike with format
  // 8, which exists but lacks that value.
  layout.autoFormat = 12;
  p.setup.ApplyPageLayout(layout, lookup);
  ExpectMargins(layout, {1.0, 0.5, 0.5, 0.5});
  EXPECT_EQ(layout.portrait, 0);
}

TEST(ApplyPageLayout, OwnMarginsTurnThePrinterAndAreValidated) {
  Prepared p;
  p.printer.offsetLeft = p.printer.offsetTop = 0.17;
  PageLayout layout = p.setup.Layout();
  // With -1 no format is looked up, so the layout's own portrait value turns the printer. Only the
  // top is below the minimum; left 2.5 plus right 0.5 fits in 8.5.
  layout.autoFormat = -1;
  layout.portrait = 1;
  layout.top = 0.1;
  layout.left = 2.5;
  p.setup.ApplyPageLayout(layout);
  EXPECT_FALSE(p.printer.landscape);
  EXPECT_DOUBLE_EQ(layout.width, 8.5);
  EXPECT_DOUBLE_EQ(layout.top, 0.17);
  EXPECT_DOUBLE_EQ(layout.left, 2.5);
  EXPECT_EQ(layout.autoFormat, -1);
}

TEST(PreparePageLayout, WithoutAPrinterTheRecordKeepsItsPaper) {
  CPageSetup setup(nullptr);
  PageLayout layout;
  EXPECT_FALSE(setup.ReadPrinterMetrics(layout));
  EXPECT_FALSE(setup.SetPrinterOrientation(true));
  // Format 0 is a landscape format, yet the paper stays 8.5 by 11: with no printer to turn, only
  // its margins are taken.
  setup.PreparePageLayout();
  EXPECT_DOUBLE_EQ(setup.Layout().height, 11);
  EXPECT_DOUBLE_EQ(setup.Layout().width, 8.5);
  EXPECT_DOUBLE_EQ(setup.Layout().minMarginX, 0);
  EXPECT_DOUBLE_EQ(setup.Layout().minMarginY, 0);
  ExpectMargins(setup.Layout(), {1.0, 0.5, 0.5, 0.5});
  EXPECT_EQ(setup.Layout().autoFormat, 0);
}
