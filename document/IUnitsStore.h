// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the unit system of the last closed document is remembered. The desktop
// application backs it with its settings store; tools and tests may pass none.

class IUnitsStore {
 public:
  virtual ~IUnitsStore() = default;
  // The remembered unit system; 0 when nothing is stored.
  virtual int LoadUnits() = 0;
  // Failures are ignored.
  virtual void SaveUnits(int units) = 0;
};
