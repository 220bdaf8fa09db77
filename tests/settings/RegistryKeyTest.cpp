// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdint>
#include <cstring>
#include <limits>

#include "settings/CRegistryKey.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

// The key most tests open, and also the text `Path()` should give back after a successful open.
const QString kSettings = QString::fromLatin1(CRegistryKey::kSettingsPath);

TEST(RegistryKeyTest, SettingsPathIsTheApplicationsKey) {
  // Written out in full on purpose: values are found by this path, so a changed constant would no
  // longer lead to settings already stored.
  EXPECT_STREQ(CRegistryKey::kSettingsPath, "Software\\Brenvik\\Quarzel 1.0\\Settings");
}

TEST(RegistryKeyTest, OpenWithoutCreateFailsOnAMissingKey) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  EXPECT_FALSE(key.Open(kSettings, false));
  EXPECT_EQ(key.LastOpenError(), CRegistryKey::OpenError::NotFound);
  // After a failed open the accessor points at no key.
  EXPECT_TRUE(key.Path().isEmpty());
}

TEST(RegistryKeyTest, CreatedKeyExistsOnceItHoldsAValue) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, true));
  EXPECT_EQ(key.Path(), kSettings);
  // The value is what makes the key exist: opening without create succeeds below because something
  // is stored there.
  ASSERT_TRUE(key.WriteInt32("line_width", 5));

  CRegistryKey again = temp.Store();
  EXPECT_TRUE(again.Open(kSettings, false));
  EXPECT_EQ(again.LastOpenError(), CRegistryKey::OpenError::None);
  EXPECT_EQ(again.ReadInt32("line_width", 1), 5);
}

TEST(RegistryKeyTest, EmptyPathIsAcceptedAndForgetsThePath) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, true));
  ASSERT_TRUE(key.WriteInt32("line_width", 5));
  // Opening an empty path succeeds but selects no key. The read then gives its default 1 and not
  // the 5 just written, and writes fail.
  EXPECT_TRUE(key.Open(QString(), false));
  EXPECT_TRUE(key.Path().isEmpty());
  EXPECT_EQ(key.ReadInt32("line_width", 1), 1);
  EXPECT_FALSE(key.WriteInt32("line_width", 7));
}

TEST(RegistryKeyTest, ValuesRoundTripAsLittleEndianBytes) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, true));
  ASSERT_TRUE(key.WriteUInt32("colour", 0x11223344u));
  ASSERT_TRUE(key.WriteInt32("negative", -2));
  ASSERT_TRUE(key.WriteDouble("margin", 1.5));
  ASSERT_TRUE(key.WriteBinary("blob", Bytes({1, 2, 3})));

  // The raw bytes are checked apart from the readers, so a mistake made alike in writing and
  // reading cannot hide. -2 is 0xFFFFFFFE, hence FE first.
  EXPECT_EQ(temp.Stored("colour").toByteArray(), Bytes({0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(temp.Stored("negative").toByteArray(), Bytes({0xFE, 0xFF, 0xFF, 0xFF}));
  // 1.5 is 0x3FF8000000000000.
  EXPECT_EQ(temp.Stored("margin").toByteArray(), Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));

  EXPECT_EQ(key.ReadUInt32("colour", 0), 0x11223344u);
  EXPECT_EQ(key.ReadInt32("negative", 0), -2);
  EXPECT_EQ(key.ReadDouble("margin", 0), 1.5);
  // The second argument is the size the value must have.
  EXPECT_EQ(key.ReadBinary("blob", 3), Bytes({1, 2, 3}));
}

TEST(RegistryKeyTest, ExtremeValuesSurviveTheStore) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, true));
  // The largest double, negative zero, a subnormal number and a fraction with no exact binary
  // form: values that a detour through text could easily change.
  const double values[] = {std::numeric_limits<double>::max(), -0.0, 1e-310, 0.1};
  for (double value : values) {
    ASSERT_TRUE(key.WriteDouble("value", value));
    const double back = key.ReadDouble("value", 42);
    // Compares bits, because -0.0 == 0.0 is true and would hide a lost sign.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
  }
  // Four bytes now replace eight under the same name; the read fails if any of the old value
  // remains.
  ASSERT_TRUE(key.WriteInt32("value", std::numeric_limits<std::int32_t>::min()));
  EXPECT_EQ(key.ReadInt32("value", 0), std::numeric_limits<std::int32_t>::min());
}

// The label becomes part of the test's name. The value is a QVariant so that a case can plant text
// as well as bytes.
struct SizeCase {
  const char* label;
  QVariant stored;
};

class RegistryKeySizeTest : public ::testing::TestWithParam<SizeCase> {};

// Only the size counts: a value of another size reads as the default,
// whatever form it was stored in.
TEST_P(RegistryKeySizeTest, WrongSizeReadsAsTheDefault) {
  TempSettingsStore temp;
  temp.Plant("value", GetParam().stored);
  CRegistryKey key = temp.Store();
  // Opening without create works because the planted value has made the key exist.
  ASSERT_TRUE(key.Open(kSettings, false));
  // The readers want 4, 4, 8 and 60 bytes. No case has any of these sizes, so all four must return
  // their defaults.
  EXPECT_EQ(key.ReadInt32("value", -7), -7);
  EXPECT_EQ(key.ReadUInt32("value", 9u), 9u);
  EXPECT_EQ(key.ReadDouble("value", 2.5), 2.5);
  // The default comes back as given, although it is one byte long and not 60.
  EXPECT_EQ(key.ReadBinary("value", 60, Bytes({9})), Bytes({9}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RegistryKeySizeTest,
    ::testing::Values(SizeCase{"empty", QByteArray()}, SizeCase{"three", Bytes({1, 2, 3})},
                      SizeCase{"five", Bytes({1, 2, 3, 4, 5})}, SizeCase{"seven", QByteArray(7, 'x')},
                      SizeCase{"nine", QByteArray(9, 'x')}, SizeCase{"fifty_nine", QByteArray(59, 'x')},
                      SizeCase{"sixty_one", QByteArray(61, 'x')}, SizeCase{"text", QString("12")}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.label); });

TEST(RegistryKeyTest, ReadingIgnoresTheStoredForm) {
  TempSettingsStore temp;
  // Four bytes of text are four bytes all the same.
  temp.Plant("value", QString("ABCD"));
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, false));
  // 'A' is 0x41 and comes first, so it ends up as the lowest byte.
  EXPECT_EQ(key.ReadUInt32("value", 0), 0x44434241u);
}

TEST(RegistryKeyTest, MissingValueReadsAsTheDefault) {
  TempSettingsStore temp;
  // Another value is needed for the key to exist; without it the open would fail before any read.
  temp.Plant("other", Bytes({1, 0, 0, 0}));
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, false));
  EXPECT_EQ(key.ReadInt32("value", 3), 3);
  EXPECT_TRUE(key.ReadBinary("value", 4).isEmpty());
}

TEST(RegistryKeyTest, PathSelectsOrganisationApplicationAndGroup) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  // Trailing separators, as the margin auto-formats write their key, are allowed.
  ASSERT_TRUE(key.Open("Software\\Brenvik\\SharedSettings\\MarginsAutoFormats\\Letter\\", true));
  ASSERT_TRUE(key.WriteDouble("top", 0.5));

  // The second part of the path names the organisation, the third the application and thus the
  // file; the rest becomes the group within it. Reading through QSettings checks this without the
  // accessor. 0.5 is 0x3FE0000000000000, so its last two bytes are E0 and 3F.
  QSettings raw(temp.FilePath("Brenvik", "SharedSettings"), QSettings::IniFormat);
  EXPECT_EQ(raw.value("MarginsAutoFormats/Letter/top").toByteArray(), Bytes({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
  // Writing for one application must not create the file of another.
  EXPECT_FALSE(QFile::exists(temp.FilePath("Brenvik", "Quarzel 1.0")));

  // A parent key exists because it holds a sub-key.
  CRegistryKey parent = temp.Store();
  EXPECT_TRUE(parent.Open("Software\\Brenvik\\SharedSettings\\MarginsAutoFormats", false));
  CRegistryKey sibling = temp.Store();
  // A sibling that holds nothing does not exist, even though its parent does.
  EXPECT_FALSE(sibling.Open("Software\\Brenvik\\SharedSettings\\MarginsAutoFormats\\A4", false));
}

TEST(RegistryKeyTest, KeysDoNotSeeEachOthersValues) {
  TempSettingsStore temp;
  CRegistryKey settings = temp.Store();
  ASSERT_TRUE(settings.Open(kSettings, true));
  ASSERT_TRUE(settings.WriteInt32("value", 1));
  CRegistryKey application = temp.Store();
  // The parent of the settings key. It opens because of its sub-key, but a value in the sub-key
  // must not be read as its own.
  ASSERT_TRUE(application.Open("Software\\Brenvik\\Quarzel 1.0", false));
  EXPECT_EQ(application.ReadInt32("value", 0), 0);
}

TEST(RegistryKeyTest, UnwritableStoreFailsToCreateAndToWrite) {
  TempSettingsStore temp;
  // A plain file where the store's directory should be: nothing can be created under it.
  QFile blocker(temp.Root() + "/blocked");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  CRegistryKey key(temp.Root() + "/blocked");
  // Creating must fail at the open, not first at a write. The accessor is left without a key, so
  // the write fails and the read gives its default.
  EXPECT_FALSE(key.Open(kSettings, true));
  EXPECT_EQ(key.LastOpenError(), CRegistryKey::OpenError::AccessDenied);
  EXPECT_FALSE(key.WriteInt32("value", 1));
  EXPECT_EQ(key.ReadInt32("value", 4), 4);
}

TEST(RegistryKeyTest, TextValuesRoundTrip) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  // Before any open, reads give the fallback and writes are refused.
  EXPECT_EQ(key.ReadString("CurDir", "fallback"), "fallback");
  EXPECT_FALSE(key.WriteString("CurDir", "/nowhere"));
  ASSERT_TRUE(key.Open(kSettings, true));
  ASSERT_TRUE(key.WriteString("CurDir", "/home/user/rock masses"));
  // The open key belongs to the accessor and not to the store: a new one on the same directory
  // starts without a path.
  EXPECT_EQ(CRegistryKey(temp.Root()).ReadString("CurDir", "x"), "x");  // not opened
  CRegistryKey again = temp.Store();
  ASSERT_TRUE(again.Open(kSettings, false));
  EXPECT_EQ(again.ReadString("CurDir"), "/home/user/rock masses");
  EXPECT_EQ(temp.Stored("CurDir").toString(), "/home/user/rock masses");
}

TEST(RegistryKeyTest, PlatformSettingsSitAtTheKeysGroup) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  // There is nothing to hand out until a key is open.
  EXPECT_EQ(key.OpenSettings(), nullptr);
  ASSERT_TRUE(key.Open("Software\\Brenvik\\Quarzel 1.0", true));
  auto settings = key.OpenSettings();
  ASSERT_NE(settings, nullptr);
  // Names are relative to the opened key, so "Settings/line_width" from the application's key is
  // `line_width` in the settings key.
  settings->setValue("Settings/line_width", Bytes({6, 0, 0, 0}));
  settings->sync();
  CRegistryKey values = temp.Store();
  ASSERT_TRUE(values.Open(kSettings, false));
  EXPECT_EQ(values.ReadInt32("line_width", 1), 6);
}

TEST(RegistryKeyTest, WritesThroughOneAccessorAreSeenByAnother) {
  TempSettingsStore temp;
  CRegistryKey first = temp.Store();
  ASSERT_TRUE(first.Open(kSettings, true));
  ASSERT_TRUE(first.WriteInt32("value", 1));
  CRegistryKey second = temp.Store();
  ASSERT_TRUE(second.Open(kSettings, false));
  EXPECT_EQ(second.ReadInt32("value", 0), 1);
  ASSERT_TRUE(first.WriteInt32("value", 2));
  // The second accessor was opened before this write, so it must not answer from a value it read
  // earlier. The planted 3 checks the same for a change made through neither accessor.
  EXPECT_EQ(second.ReadInt32("value", 0), 2);
  temp.Plant("value", Bytes({3, 0, 0, 0}));
  EXPECT_EQ(first.ReadInt32("value", 0), 3);
}

TEST(RegistryKeyTest, FailedOpenForgetsTheEarlierKey) {
  TempSettingsStore temp;
  CRegistryKey key = temp.Store();
  ASSERT_TRUE(key.Open(kSettings, true));
  ASSERT_TRUE(key.WriteInt32("value", 1));
  // A failed open must not leave the earlier key selected, or the read below would return 1 and
  // later writes would land in the wrong place.
  EXPECT_FALSE(key.Open("Software\\Brenvik\\Quarzel 1.0\\Missing", false));
  EXPECT_TRUE(key.Path().isEmpty());
  EXPECT_EQ(key.ReadInt32("value", 0), 0);
}

TEST(RegistryKeyTest, DefaultStoreIsTheUsersNativeSettings) {
  TempSettingsStore temp;
  // Redirects the user's native settings to the temporary directory. It has to come before the key
  // is made, because QSettings does not apply a new path to objects that already exist. The
  // setting holds for the whole process.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.Root());
  CRegistryKey key;
  ASSERT_TRUE(key.Open(kSettings, true));
  ASSERT_TRUE(key.WriteInt32("line_width", 5));
  QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Brenvik", "Quarzel 1.0");
  // Confirms that the redirection took effect and that the value was not written to the real
  // settings of the user.
  EXPECT_TRUE(raw.fileName().startsWith(temp.Root()));
  EXPECT_EQ(raw.value("Settings/line_width").toByteArray(), Bytes({5, 0, 0, 0}));
}

}  // namespace
