// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include "settings/CSettingsUnitsStore.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

// Checks how the units number is kept: as a four-byte little-endian value in the same group as the
// display settings, read back as zero when it is missing, has another size or cannot be stored.
// The tests save through one object and read through another, or plant raw bytes, and the last one
// goes through whole documents.
TEST(SettingsUnitsStoreTest, NothingStoredReadsAsZero) {
  TempSettingsStore temp;
  CSettingsUnitsStore store(temp.Store());
  EXPECT_EQ(store.LoadUnits(), 0);
}

TEST(SettingsUnitsStoreTest, SavedUnitsAreFourLittleEndianBytesUnderSettings) {
  TempSettingsStore temp;
  CSettingsUnitsStore store(temp.Store());
  // Zero comes last, so it has to be written over a stored 1 and cannot pass as a missing value.
  for (int units : {2, 1, 0}) {
    store.SaveUnits(units);
    EXPECT_EQ(temp.Stored("Units Type").toByteArray(), Bytes({static_cast<unsigned char>(units), 0, 0, 0}));
    EXPECT_EQ(CSettingsUnitsStore(temp.Store()).LoadUnits(), units);
  }
}

TEST(SettingsUnitsStoreTest, WrongSizeReadsAsZero) {
  for (const QByteArray& blob : {Bytes({2}), Bytes({2, 0}), Bytes({2, 0, 0, 0, 0}), QByteArray(8, '\2')}) {
    TempSettingsStore temp;
    temp.Plant("Units Type", blob);
    EXPECT_EQ(CSettingsUnitsStore(temp.Store()).LoadUnits(), 0) << blob.size() << " bytes";
  }
}

TEST(SettingsUnitsStoreTest, UnitsLiveBesideTheDisplaySettings) {
  TempSettingsStore temp;
  DisplaySettings settings;
  settings.line_width = 4;
  settings.SaveSettings(temp.Store());
  CSettingsUnitsStore(temp.Store()).SaveUnits(1);
  DisplaySettings loaded;
  loaded.LoadSettings(temp.Store());
  EXPECT_EQ(loaded.line_width, 4);
  EXPECT_EQ(CSettingsUnitsStore(temp.Store()).LoadUnits(), 1);
}

TEST(SettingsUnitsStoreTest, FailuresAreIgnored) {
  TempSettingsStore temp;
  QFile blocker(temp.Root() + "/blocked");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The root is a regular file, so no settings file can be created beneath it.
  CSettingsUnitsStore store(CRegistryKey(temp.Root() + "/blocked"));
  store.SaveUnits(2);
  EXPECT_EQ(store.LoadUnits(), 0);
}

TEST(SettingsUnitsStoreTest, DocumentsRememberTheirUnitsThroughTheStore) {
  TempSettingsStore temp;
  CSettingsUnitsStore store(temp.Store());
  {
    // The inner block destroys this document before the store is read and before the second
    // document opens.
    CTessaraDoc closing(&store);
    closing.model().SetUnits(2);
  }
  EXPECT_EQ(store.LoadUnits(), 2);
  CTessaraDoc opened(&store);
  EXPECT_EQ(opened.model().GetUnits(), 2);
}

}  // namespace
