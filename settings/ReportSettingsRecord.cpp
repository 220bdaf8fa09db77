// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReportSettingsRecord.h"

namespace {
// Moves the report details between this record and the key at kSettingsPath, which Load and Save
// each open on their own copy of the given store. Save brackets its five writes between HoldWrites
// and Commit.
const QString kAuthor = QStringLiteral("Report Author");
const QString kCompany = QStringLiteral("Report Company");
const QString kProjectNumber = QStringLiteral("Report Project Number");
const QString kLogo = QStringLiteral("Report Logo");
const QString kLogoSize = QStringLiteral("Report Logo Size");
}  // namespace

ReportSettingsRecord ReportSettingsRecord::Load(const CRegistryKey& store) {
  ReportSettingsRecord record;
  CRegistryKey key = store;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), false)) return record;
  record.author = key.ReadString(kAuthor).left(kMaxNameLength);
  record.company = key.ReadString(kCompany).left(kMaxNameLength);
  record.projectNumber = key.ReadString(kProjectNumber).left(kMaxProjectNumberLength);
  const std::uint32_t size = key.ReadUInt32(kLogoSize, 0);
  // The count is checked before any bytes are read, which also keeps the cast to int lossless:
  // 1048576 passes, while 1048577 or a missing count (0) leaves the logo empty.
  if (size > 0 && size <= static_cast<std::uint32_t>(kMaxLogoBytes))
    record.logo = key.ReadBinary(kLogo, static_cast<int>(size));
  return record;
}

bool ReportSettingsRecord::Save(const CRegistryKey& store) const {
  CRegistryKey key = store;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true)) return false;
  key.HoldWrites();
  bool ok = key.WriteString(kAuthor, author);
  // The write stands left of &&, so an earlier failure does not skip it.
  ok = key.WriteString(kCompany, company) && ok;
  ok = key.WriteString(kProjectNumber, projectNumber) && ok;
  ok = key.WriteBinary(kLogo, logo) && ok;
  ok = key.WriteUInt32(kLogoSize, static_cast<std::uint32_t>(logo.size())) && ok;
  return key.Commit() && ok;
}
