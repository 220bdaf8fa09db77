// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "settings/DisplaySettings.h"
#include "settings/ReportSettingsRecord.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

// Checks a settings record against a real store in a temporary directory: a filled record must
// survive a save and a load, an unused store must load as an empty record, and out-of-limit values
// planted straight into the INI file must be cut or dropped. Filled() supplies the same record for
// saving and for comparing. Its logo length of 33 is the 8 signature bytes plus the 25 of the
// text, without the literal's closing null.
ReportSettingsRecord Filled() {
  ReportSettingsRecord record;
  record.author = QStringLiteral("A. Engineer \u00e9");
  record.company = QStringLiteral("Rock & Co");
  record.projectNumber = QStringLiteral("P-2027/04");
  record.logo = QByteArray("\x89PNG\r\n\x1a\n and the rest of the file", 33);
  return record;
}

}  // namespace

TEST(ReportSettingsRecord, RoundTripKeepsEveryFieldAndTheOtherSettings) {
  TempSettingsStore store;
  DisplaySettings display;
  display.hbcolor = DisplaySettings::Rgb(1, 2, 3);
  display.SaveSettings(store.Store());
  // Taken after the display settings are saved and before the record is, so it lists what the
  // record must leave alone.
  const QStringList before = store.StoredNames();

  ASSERT_TRUE(Filled().Save(store.Store()));
  EXPECT_EQ(ReportSettingsRecord::Load(store.Store()), Filled());
  // New names only; the display settings keep their values and sizes.
  for (const QString& name : before) EXPECT_FALSE(name.startsWith(QStringLiteral("Report"))) << qPrintable(name);
  DisplaySettings read;
  read.LoadSettings(store.Store());
  EXPECT_EQ(read.hbcolor, display.hbcolor);
  // Four fields make five stored values, because the logo's size is stored beside its bytes.
  EXPECT_EQ(store.StoredNames().size(), before.size() + 5);

  // Emptied fields come back empty: no logo is no logo.
  ASSERT_TRUE(ReportSettingsRecord().Save(store.Store()));
  EXPECT_EQ(ReportSettingsRecord::Load(store.Store()), ReportSettingsRecord());
}

TEST(ReportSettingsRecord, MissingStoreGivesEmptyFields) {
  TempSettingsStore store;
  EXPECT_EQ(ReportSettingsRecord::Load(store.Store()), ReportSettingsRecord());
}

TEST(ReportSettingsRecord, StoredValuesOutsideTheLimitsAreCutOrDropped) {
  TempSettingsStore store;
  ASSERT_TRUE(Filled().Save(store.Store()));
  store.Plant(QStringLiteral("Report Author"), QString(500, QLatin1Char('a')));
  store.Plant(QStringLiteral("Report Project Number"), QString(500, QLatin1Char('7')));
  ReportSettingsRecord read = ReportSettingsRecord::Load(store.Store());
  EXPECT_EQ(read.author, QString(ReportSettingsRecord::kMaxNameLength, QLatin1Char('a')));
  EXPECT_EQ(read.projectNumber, QString(ReportSettingsRecord::kMaxProjectNumberLength, QLatin1Char('7')));
  EXPECT_EQ(read.logo, Filled().logo);

  // A size that does not match the bytes, or one over the limit, is no logo.
  store.Plant(QStringLiteral("Report Logo Size"), Bytes({34, 0, 0, 0}));
  EXPECT_TRUE(ReportSettingsRecord::Load(store.Store()).logo.isEmpty());
  store.Plant(QStringLiteral("Report Logo"), QByteArray(ReportSettingsRecord::kMaxLogoBytes + 1, 'x'));
  // Little-endian 1 + 16 * 65536 = 1048577.
  store.Plant(QStringLiteral("Report Logo Size"), Bytes({1, 0, 16, 0}));
  EXPECT_TRUE(ReportSettingsRecord::Load(store.Store()).logo.isEmpty());
}
