// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Remembers the unit system of the last closed document as "Units Type" under
// the application's settings key: four raw bytes, little-endian.

#include "settings/CRegistryKey.h"
#include "document/IUnitsStore.h"

class CSettingsUnitsStore : public IUnitsStore {
 public:
  // The store whose settings key holds the value (the user's own by default).
  explicit CSettingsUnitsStore(const CRegistryKey& store = CRegistryKey());

  // 0 when the key or the value is missing or the value is not 4 bytes long.
  int LoadUnits() override;
  // Failures are ignored.
  void SaveUnits(int units) override;

 private:
  CRegistryKey store_;
};
