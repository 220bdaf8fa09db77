// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CSettingsUnitsStore.h"

#include <QString>

namespace {
const QString kUnitsType = QStringLiteral("Units Type");
}

CSettingsUnitsStore::CSettingsUnitsStore(const CRegistryKey& store) : store_(store) {}

int CSettingsUnitsStore::LoadUnits() {
  CRegistryKey key = store_;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), false)) return 0;
  return key.ReadInt32(kUnitsType, 0);
}

void CSettingsUnitsStore::SaveUnits(int units) {
  CRegistryKey key = store_;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true)) return;
  key.WriteInt32(kUnitsType, units);
}
