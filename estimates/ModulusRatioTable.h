// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typical modulus ratios MR = Ei / sigci of intact rock by rock type, for
// estimating the intact modulus Ei = MR * sigci where no laboratory modulus
// is at hand: the guideline table of Hoek and Diederichs (2006), Table 3,
// based on Deere (1968) and Palmström and Singh (2001). Laid out here by rock
// class, group and texture, as the program's mi table is.

#include <string>

struct ModulusRatioEntry {
  const char* rockClass;  // "Sedimentary", "Metamorphic" or "Igneous"
  const char* group;      // "Clastic", "Carbonates", ..., "Volcanic pyroclastic"
  const char* texture;    // "Coarse", "Medium", "Fine" or "Very fine"
  const char* name;       // as the table names the rock, e.g. "Sandstones"
  double low;             // the published range low..high; low == high for a single value
  double high;
  bool openAbove;         // published as "low+" (chalk: 1000+); high == low then
  bool estimated;         // published in parentheses: no test data, an estimate
  bool anisotropic;       // MR differs much with loading parallel or normal to the fabric
};

// The table in its fixed order (by class, group, then texture), `count` rows.
const ModulusRatioEntry* ModulusRatioTable(int& count);

// The MR a dialog or the command line proposes for a row: the middle of the
// published range, the value itself for a single value, and the lower bound
// of an open range. The engineer may change it.
double SuggestedModulusRatio(const ModulusRatioEntry& entry);

// "300-550", "350", "(350)" for an estimate, "1000+".
std::string ModulusRatioRangeText(const ModulusRatioEntry& entry);

// The row whose name equals `name` ignoring ASCII case, or nullptr.
const ModulusRatioEntry* FindModulusRatio(const std::string& name);

// Said under the table: what the anisotropic and the estimated marks mean.
extern const char* const kAnisotropicNote;
extern const char* const kEstimatedNote;
