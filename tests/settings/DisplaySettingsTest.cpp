// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/DisplaySettings.h"
#include "tests/settings/StoreWriteCounter.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

// The 60-byte default font: height 80, weight 400, face "Arial", all else 0.
QByteArray DefaultFontBytes() {
  QByteArray bytes(60, '\0');
  bytes[0] = 80;
  // 400 is 0x0190, so the low byte 0x90 goes to offset 16 and the high byte 0x01 to offset 17.
  bytes[16] = static_cast<char>(400 & 0xFF);
  bytes[17] = static_cast<char>(400 >> 8);
  // Five bytes replace five, which keeps the length at 60; the zero at offset 33 ends the name.
  bytes.replace(28, 5, "Arial");
  return bytes;
}

// A stored field seen as a 32-bit number.
struct StoredField {
  // Both the member's name and the name of its value in the store.
  const char* name;
  // Sixty-four bits hold an unsigned colour as well as a negative number such as -1 without either
  // changing its value.
  std::int64_t defaultValue;
  std::function<std::int64_t(const DisplaySettings&)> get;
  // Narrows the number to the member's own type before assigning it.
  std::function<void(DisplaySettings&, std::int64_t)> set;
};

// Builds the entry from the member's name: `FIELD(line_width, 1)` gives the text "line_width", the
// default 1 and two lambdas that read and write `s.line_width`. Renaming a member therefore also
// changes the stored name these tests expect.
#define FIELD(member, fallback)                                                                  \
  StoredField {                                                                                  \
    #member, fallback, [](const DisplaySettings& s) -> std::int64_t { return s.member; },        \
        [](DisplaySettings& s, std::int64_t v) { s.member = static_cast<decltype(s.member)>(v); } \
  }

// In storage order; equal_axis_scale came later and is stored after the font.
const std::vector<StoredField>& Fields() {
  // Built on the first call and kept, so the returned reference stays valid. The list has nineteen
  // four-byte fields; the font is handled separately and makes twenty stored values. A new
  // four-byte setting needs an entry here, or the test that compares the stored names fails.
  static const std::vector<StoredField> fields = {
      FIELD(hbcolor, 0x0000FF),      FIELD(mccolor, 0xFF0000),        FIELD(hbcolor_gray, 0x000000),
      FIELD(mccolor_gray, 0x808080), FIELD(grid_overlay, 1),          FIELD(bounding_box, 0),
      FIELD(crop, 1),                FIELD(show_title, 1),            FIELD(show_mogi, 0),
      FIELD(show_icons, 1),          FIELD(project_data, 1),          FIELD(line_width, 1),
      FIELD(axes_line_width, 1),     FIELD(font_point_size, 8),       FIELD(num_decimal_places, -1),
      FIELD(num_pts_in_plot_index, 3), FIELD(equal_axis_scale, 1),
      // Stored after the font.
      FIELD(show_lab_data, 1),       FIELD(show_mohr_circles, 0)};
  return fields;
}

// Gives the four bytes a value should have in the store, lowest first, whatever the byte order of
// the machine. Negative numbers wrap to 32 bits: -1 becomes FF FF FF FF and -4 becomes FC FF FF
// FF.
QByteArray LittleEndian(std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return Bytes({static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)});
}

// Compares a record with the defaults, leaving out the one field named by `except`, which the
// caller checks itself. The name is streamed into each failure, since the loop would otherwise not
// tell which field was wrong.
void ExpectDefaults(const DisplaySettings& s, const std::string& except = std::string()) {
  for (const StoredField& field : Fields()) {
    if (field.name != except) {
      EXPECT_EQ(field.get(s), field.defaultValue) << field.name;
    }
  }
  if (except != "chart_font") {
    EXPECT_EQ(s.chart_font.ToBytes(), DefaultFontBytes());
  }
  // These three are not in the field list because they are not stored; they must hold their
  // defaults after any load.
  EXPECT_FALSE(s.grayscale);
  EXPECT_EQ(s.mogiColor, 0x00FF00u);
  EXPECT_EQ(s.mogiColorGray, 0xC0C0C0u);
}

TEST(DisplaySettingsTest, FreshRecordHoldsTheDefaults) { ExpectDefaults(DisplaySettings()); }

TEST(DisplaySettingsTest, EmptyStoreLoadsTheDefaultsOverAnyEarlierValues) {
  TempSettingsStore temp;
  DisplaySettings s;
  // 77 is the default of no field, so a member that loading skipped because its value is missing
  // would be caught.
  for (const StoredField& field : Fields()) field.set(s, 77);
  s.chart_font.SetFaceName("Courier");
  s.grayscale = true;
  s.LoadSettings(temp.Store());
  ExpectDefaults(s);
}

TEST(DisplaySettingsTest, FirstSaveWritesEveryFourByteValueAndTheFont) {
  TempSettingsStore temp;
  // A record with nothing changed is saved, so values equal to their defaults must be written too.
  DisplaySettings().SaveSettings(temp.Store());
  QStringList expected;
  for (const StoredField& field : Fields()) {
    expected << field.name;
    EXPECT_EQ(temp.Stored(field.name).toByteArray(), LittleEndian(field.defaultValue)) << field.name;
  }
  expected << "chart_font";
  EXPECT_EQ(temp.Stored("chart_font").toByteArray(), DefaultFontBytes());
  // Comparing the full lists of names finds extra values as well as missing ones. Both are sorted
  // because the order in the store is not being tested.
  QStringList names = temp.StoredNames();
  names.sort();
  expected.sort();
  EXPECT_EQ(names, expected);  // grayscale and the Mogi colours are not stored
}

TEST(DisplaySettingsTest, EveryStoredValueRoundTrips) {
  TempSettingsStore temp;
  DisplaySettings saved;
  std::int64_t value = 1000;
  // The fields get 1017, 1034, 1051 and so on, so two members saved under each other's names would
  // show up.
  for (const StoredField& field : Fields()) field.set(saved, value += 17);  // distinct, non-default
  // Replaces two of those numbers with harder ones: a colour with all 24 bits set and a negative
  // count.
  saved.hbcolor = 0xFFFFFF;
  saved.num_decimal_places = -5;
  // Each number of the font gets a different value, so two swapped offsets cannot cancel out.
  // Height and orientation are negative to test the sign.
  saved.chart_font.height = -13;
  saved.chart_font.width = 7;
  saved.chart_font.escapement = 900;
  saved.chart_font.orientation = -900;
  saved.chart_font.weight = 700;
  saved.chart_font.italic = 1;
  saved.chart_font.underline = 2;
  saved.chart_font.strikeOut = 3;
  saved.chart_font.charSet = 204;
  saved.chart_font.outPrecision = 4;
  saved.chart_font.clipPrecision = 5;
  saved.chart_font.quality = 6;
  saved.chart_font.pitchAndFamily = 34;
  saved.chart_font.SetFaceName("Times New Roman");
  // Changed on purpose although they are not stored: the loaded record must come back with the
  // defaults for both.
  saved.grayscale = true;
  saved.mogiColor = 1;
  saved.SaveSettings(temp.Store());

  DisplaySettings loaded;
  loaded.LoadSettings(temp.Store());
  for (const StoredField& field : Fields()) EXPECT_EQ(field.get(loaded), field.get(saved)) << field.name;
  EXPECT_EQ(loaded.chart_font, saved.chart_font);
  EXPECT_EQ(loaded.chart_font.FaceName(), "Times New Roman");
  EXPECT_FALSE(loaded.grayscale);
  EXPECT_EQ(loaded.mogiColor, 0x00FF00u);
}

// Carries no state of its own; each TEST_P below runs once for each entry of `Fields()`.
class DisplaySettingsFieldTest : public ::testing::TestWithParam<StoredField> {};

// A key holding one value: that value is used, everything else is default.
TEST_P(DisplaySettingsFieldTest, LoneValueIsUsed) {
  TempSettingsStore temp;
  // 5 is no field's default, so reading it back proves that the stored value was used.
  temp.Plant(GetParam().name, LittleEndian(5));
  DisplaySettings s;
  s.LoadSettings(temp.Store());
  EXPECT_EQ(GetParam().get(s), 5);
  ExpectDefaults(s, GetParam().name);
}

TEST_P(DisplaySettingsFieldTest, WrongSizeValueGivesTheDefault) {
  // One byte short, one byte long, and twice the right size. The first two start with 5, so
  // reading them in spite of their size would give 5 and not the default. Each blob gets a new
  // store so that nothing carries over.
  for (const QByteArray& blob : {Bytes({5, 0, 0}), Bytes({5, 0, 0, 0, 0}), QByteArray(8, '\1')}) {
    TempSettingsStore temp;
    temp.Plant(GetParam().name, blob);
    DisplaySettings s;
    s.LoadSettings(temp.Store());
    EXPECT_EQ(GetParam().get(s), GetParam().defaultValue) << blob.size() << " bytes";
  }
}

TEST_P(DisplaySettingsFieldTest, SaveWritesTheFieldLittleEndian) {
  TempSettingsStore temp;
  DisplaySettings s;
  // Four different bytes, so any mistake in their order is visible.
  GetParam().set(s, 0x01020304);
  s.SaveSettings(temp.Store());
  EXPECT_EQ(temp.Stored(GetParam().name).toByteArray(), Bytes({4, 3, 2, 1}));
}

// Names each test after its field. GoogleTest accepts letters, digits and underscores there, and
// the names must be unique; the member names meet both rules.
INSTANTIATE_TEST_SUITE_P(Stored, DisplaySettingsFieldTest, ::testing::ValuesIn(Fields()),
                         [](const ::testing::TestParamInfo<StoredField>& param) { return std::string(param.param.name); });

TEST(DisplaySettingsTest, WrongSizeFontGivesTheDefaultFont) {
  for (int size : {0, 4, 59, 61}) {
    TempSettingsStore temp;
    QByteArray blob = DefaultFontBytes();
    blob[0] = 10;  // a height that would show if the blob were read
    // Cuts or pads to the exact size: 59 loses the last byte, 61 gains a zero.
    blob = blob.leftJustified(size, '\0', true);
    temp.Plant("chart_font", blob);
    DisplaySettings s;
    s.LoadSettings(temp.Store());
    EXPECT_EQ(s.chart_font.ToBytes(), DefaultFontBytes()) << size << " bytes";
  }
}

TEST(DisplaySettingsTest, StoredFontFieldsAreLittleEndianAtLogfontOffsets) {
  TempSettingsStore temp;
  QByteArray blob(60, '\0');
  // -13 is 0xFFFFFFF3 and 700 is 0x000002BC, both stored lowest byte first. The single-byte fields
  // fill offsets 20 to 27, and the name starts at 28.
  blob.replace(0, 4, Bytes({0xF3, 0xFF, 0xFF, 0xFF}));  // height -13
  blob.replace(16, 4, Bytes({0xBC, 0x02, 0, 0}));       // weight 700
  blob[20] = 1;                                         // italic
  blob[23] = static_cast<char>(204);                    // character set
  blob[27] = 34;                                        // pitch and family
  blob.replace(28, 7, "Verdana");
  temp.Plant("chart_font", blob);
  DisplaySettings s;
  s.LoadSettings(temp.Store());
  EXPECT_EQ(s.chart_font.height, -13);
  EXPECT_EQ(s.chart_font.weight, 700);
  EXPECT_EQ(s.chart_font.italic, 1);
  EXPECT_EQ(s.chart_font.charSet, 204);
  EXPECT_EQ(s.chart_font.pitchAndFamily, 34);
  EXPECT_EQ(s.chart_font.FaceName(), "Verdana");
  // Writing the font out again must give the same 60 bytes, including the zeros of the fields not
  // set here.
  EXPECT_EQ(s.chart_font.ToBytes(), blob);
}

TEST(DisplaySettingsTest, LoadedFontIsNormalised) {
  TempSettingsStore temp;
  QByteArray blob = DefaultFontBytes();
  // The 32 letters fill offsets 28 to 59 completely. Loading has to turn the last one into the
  // terminator, which leaves 31.
  blob.replace(28, 32, QByteArray(32, 'W'));  // a face name without its terminating NUL
  temp.Plant("chart_font", blob);
  DisplaySettings s;
  s.LoadSettings(temp.Store());
  EXPECT_EQ(s.chart_font.FaceName(), std::string(31, 'W'));
  EXPECT_EQ(s.chart_font.faceName[31], '\0');

  blob = DefaultFontBytes();
  // "Arial" takes offsets 28 to 32 and its terminator 33, so 34 is the second byte after the name.
  // Loading must clear it, so that fonts with the same name also have the same bytes.
  blob[34] = 'x';  // left-over bytes after "Arial" and its NUL
  temp.Plant("chart_font", blob);
  s.LoadSettings(temp.Store());
  EXPECT_EQ(s.chart_font.ToBytes(), DefaultFontBytes());
}

// Loading checks the size of a value and not its range. Code that uses a setting has to cope with
// odd numbers itself, as `PointCount()` does for an index of 6.
TEST(DisplaySettingsTest, OutOfRangeValuesAreKeptAsStored) {
  TempSettingsStore temp;
  temp.Plant("num_pts_in_plot_index", LittleEndian(6));
  temp.Plant("grid_overlay", LittleEndian(2));
  temp.Plant("line_width", LittleEndian(-4));
  DisplaySettings s;
  s.LoadSettings(temp.Store());
  EXPECT_EQ(s.num_pts_in_plot_index, 6);
  EXPECT_EQ(s.grid_overlay, 2);
  EXPECT_EQ(s.line_width, -4);
}

TEST(DisplaySettingsTest, PointCountFollowsTheIndex) {
  // Indexes 0 to 5 select a count; anything else, negative or huge, gives 100, the count of the
  // default index 3.
  const std::pair<int, int> cases[] = {{0, 10},  {1, 20},  {2, 50},   {3, 100},      {4, 200},
                                       {5, 500}, {6, 100}, {-1, 100}, {1 << 30, 100}};
  for (const auto& [index, count] : cases) {
    DisplaySettings s;
    s.num_pts_in_plot_index = index;
    EXPECT_EQ(s.PointCount(), count) << index;
  }
}

TEST(DisplaySettingsTest, UnwritableStoreIsSilent) {
  TempSettingsStore temp;
  // A plain file sits where the store's directory would have to be, so nothing can be created
  // beneath it.
  QFile blocker(temp.Root() + "/blocked");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DisplaySettings s;
  s.line_width = 9;
  // Saving reports nothing; the test is that both calls return and that the 9 does not reach the
  // loaded record.
  s.SaveSettings(CRegistryKey(temp.Root() + "/blocked"));
  DisplaySettings loaded;
  loaded.LoadSettings(CRegistryKey(temp.Root() + "/blocked"));
  ExpectDefaults(loaded);
}

TEST(DisplaySettingsTest, OtherValuesOfTheKeyAreLeftAlone) {
  TempSettingsStore temp;
  // Both values live in the same key as the display settings, so a save that cleared the key first
  // would lose them.
  temp.Plant("Units Type", LittleEndian(2));
  temp.Plant("CurDir", QString("/home/user/rock"));
  DisplaySettings s;
  s.LoadSettings(temp.Store());
  ExpectDefaults(s);
  s.SaveSettings(temp.Store());
  EXPECT_EQ(temp.Stored("Units Type").toByteArray(), LittleEndian(2));
  EXPECT_EQ(temp.Stored("CurDir").toString(), "/home/user/rock");
}

// Every write rewrites the whole store, so the seventeen values go in one.
TEST(DisplaySettingsTest, SaveWritesTheStoreOnce) {
  TempSettingsStore temp;
  temp.Plant("other", QByteArray(4096, 'x'));  // the file exists, as after any run
  // Created after the planting, so that write is not counted.
  StoreWriteCounter counter(temp.FilePath("Brenvik", "Quarzel 1.0"));
  // Without a working watch, the count below would say nothing about the save.
  ASSERT_TRUE(counter.IsWatching());
  DisplaySettings s;
  s.line_width = 4;
  s.SaveSettings(temp.Store());
  EXPECT_EQ(counter.Writes(), 1);
  DisplaySettings loaded;
  loaded.LoadSettings(temp.Store());
  EXPECT_EQ(loaded.line_width, 4);
  // The single write still has to contain the font as well as the numbers.
  EXPECT_EQ(temp.Stored("chart_font").toByteArray(), DefaultFontBytes());
}

TEST(DisplaySettingsTest, FaceNameIsCutToFitItsTerminator) {
  ChartFontRecord font;
  // The name field has 32 bytes, so 31 letters and the terminator fit.
  font.SetFaceName(std::string(40, 'a'));
  EXPECT_EQ(font.FaceName(), std::string(31, 'a'));
  font.SetFaceName("Arial");
  // The shorter name must also wipe the rest of the long one, or left-over letters would follow
  // "Arial" in the bytes.
  EXPECT_EQ(font.ToBytes(), DefaultFontBytes());
  EXPECT_EQ(ChartFontRecord::FromBytes(DefaultFontBytes()), ChartFontRecord());
}

}  // namespace
