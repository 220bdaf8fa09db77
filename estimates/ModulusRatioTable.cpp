// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/ModulusRatioTable.h"

#include "model/CNumericLocale.h"

namespace {

// Hoek and Diederichs (2006), Table 3 ("Guidelines for the selection of
// modulus ratio (MR) values", based on Deere 1968 and Palmström and Singh
// 2001). Values in parentheses there are marked `estimated`; the rocks marked
// highly anisotropic there are marked `anisotropic`. Rocks the table sets
// across the coarse and medium columns are put under Coarse.
constexpr ModulusRatioEntry kTable[] = {
    {"Sedimentary", "Clastic", "Coarse", "Conglomerates", 300, 400, false, false, false},
    {"Sedimentary", "Clastic", "Coarse", "Breccias", 230, 350, false, false, false},
    {"Sedimentary", "Clastic", "Medium", "Sandstones", 200, 350, false, false, false},
    {"Sedimentary", "Clastic", "Fine", "Siltstones", 350, 400, false, false, false},
    {"Sedimentary", "Clastic", "Fine", "Greywackes", 350, 350, false, false, false},
    {"Sedimentary", "Clastic", "Very fine", "Claystones", 200, 300, false, false, false},
    {"Sedimentary", "Clastic", "Very fine", "Shales", 150, 250, false, false, true},
    {"Sedimentary", "Clastic", "Very fine", "Marls", 150, 200, false, false, false},
    {"Sedimentary", "Carbonates", "Coarse", "Crystalline limestone", 400, 600, false, false, false},
    {"Sedimentary", "Carbonates", "Medium", "Sparitic limestones", 600, 800, false, false, false},
    {"Sedimentary", "Carbonates", "Fine", "Micritic limestones", 800, 1000, false, false, false},
    {"Sedimentary", "Carbonates", "Very fine", "Dolomites", 350, 500, false, false, false},
    {"Sedimentary", "Evaporites", "Medium", "Gypsum", 350, 350, false, true, false},
    {"Sedimentary", "Evaporites", "Fine", "Anhydrite", 350, 350, false, true, false},
    {"Sedimentary", "Organic", "Very fine", "Chalk", 1000, 1000, true, false, false},
    {"Metamorphic", "Non-foliated", "Coarse", "Marble", 700, 1000, false, false, false},
    {"Metamorphic", "Non-foliated", "Medium", "Hornfels", 400, 700, false, false, false},
    {"Metamorphic", "Non-foliated", "Medium", "Metasandstone", 200, 300, false, false, false},
    {"Metamorphic", "Non-foliated", "Fine", "Quartzites", 300, 450, false, false, false},
    {"Metamorphic", "Slightly foliated", "Coarse", "Migmatite", 350, 400, false, false, false},
    {"Metamorphic", "Slightly foliated", "Medium", "Amphibolites", 400, 500, false, false, false},
    {"Metamorphic", "Foliated", "Coarse", "Gneiss", 300, 750, false, false, true},
    {"Metamorphic", "Foliated", "Medium", "Schists", 250, 1100, false, false, true},
    {"Metamorphic", "Foliated", "Fine", "Phyllites", 300, 800, false, false, true},
    {"Metamorphic", "Foliated", "Very fine", "Slates", 400, 600, false, false, true},
    {"Igneous", "Plutonic light", "Coarse", "Granite", 300, 550, false, false, false},
    {"Igneous", "Plutonic light", "Coarse", "Granodiorite", 400, 450, false, false, false},
    {"Igneous", "Plutonic light", "Medium", "Diorite", 300, 350, false, false, false},
    {"Igneous", "Plutonic dark", "Coarse", "Gabbro", 400, 500, false, false, false},
    {"Igneous", "Plutonic dark", "Coarse", "Norite", 350, 400, false, false, false},
    {"Igneous", "Plutonic dark", "Medium", "Dolerite", 300, 400, false, false, false},
    {"Igneous", "Hypabyssal", "Coarse", "Porphyries", 400, 400, false, true, false},
    {"Igneous", "Hypabyssal", "Fine", "Diabase", 300, 350, false, false, false},
    {"Igneous", "Hypabyssal", "Very fine", "Peridotite", 250, 300, false, false, false},
    {"Igneous", "Volcanic lava", "Medium", "Rhyolite", 300, 500, false, false, false},
    {"Igneous", "Volcanic lava", "Medium", "Andesite", 300, 500, false, false, false},
    {"Igneous", "Volcanic lava", "Fine", "Dacite", 350, 450, false, false, false},
    {"Igneous", "Volcanic lava", "Fine", "Basalt", 250, 450, false, false, false},
    {"Igneous", "Volcanic pyroclastic", "Coarse", "Agglomerate", 400, 600, false, false, false},
    {"Igneous", "Volcanic pyroclastic", "Medium", "Volcanic breccia", 500, 500, false, true, false},
    {"Igneous", "Volcanic pyroclastic", "Fine", "Tuff", 200, 400, false, false, false},
};

// Shifts only the 26 ASCII capitals, so 'G' becomes 'g'; every other character comes back
// unchanged, and the result does not depend on the current locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks the NUL-terminated `a` and tests `b` against it character by character, without building
// lowered copies of either.
bool SameIgnoringCase(const char* a, const std::string& b) {
  std::size_t i = 0;
  // The size test must come before b[i] is read, as `b` may be the shorter one: "gyps" against
  // "Gypsum" stops at i = 4.
  for (; a[i] != '\0'; ++i)
    if (i >= b.size() || Lower(a[i]) != Lower(b[i])) return false;
  // Here `a` is used up, so a longer `b` still has to be turned down: "tuffs" against "Tuff"
  // leaves i = 4 with a size of 5.
  return i == b.size();
}

}  // namespace

// A const pointer at namespace scope has internal linkage by default; the extern declaration in
// the header is what lets other sources link to it.
const char* const kAnisotropicNote =
    "Highly anisotropic rock: MR is much higher when the load or strain runs parallel to the fabric "
    "than normal to it; take the test direction that matches the field loading.";

const char* const kEstimatedNote = "Value in parentheses: no test data, an estimate.";

// The pointer leads into a static array: it stays valid for the whole run, and the caller must not
// free it.
const ModulusRatioEntry* ModulusRatioTable(int& count) {
  // Taken from the array itself, so a row added to or removed from kTable needs no change here.
  count = static_cast<int>(sizeof kTable / sizeof kTable[0]);
  return kTable;
}

// Granite, 300 to 550, gives 425, and Gypsum, 350 to 350, gives 350. An open range has no upper
// bound to average with, so its `high` is not read.
double SuggestedModulusRatio(const ModulusRatioEntry& entry) {
  return entry.openAbove ? entry.low : (entry.low + entry.high) / 2;
}

// The open case has to be tested first: Chalk has equal bounds too, and would otherwise lose its
// plus sign and read "1000".
std::string ModulusRatioRangeText(const ModulusRatioEntry& entry) {
  if (entry.openAbove) return FormatC("%g+", entry.low);
  // Parentheses are added for single values only, which covers the table, since each row marked
  // `estimated` there has equal bounds. Comparing the doubles exactly works because both come from
  // the same literal.
  if (entry.low == entry.high) return FormatC(entry.estimated ? "(%g)" : "%g", entry.low);
  return FormatC("%g-%g", entry.low, entry.high);
}

// Scans the rows in table order and compares whole names, so "sandstones" finds its row but
// "Sandstone" does not. An empty name matches no row and gives nullptr.
const ModulusRatioEntry* FindModulusRatio(const std::string& name) {
  // Iterating by reference matters: the address returned must be that of the row in kTable, not of
  // a loop copy that ends with the function.
  for (const ModulusRatioEntry& entry : kTable)
    if (SameIgnoringCase(entry.name, name)) return &entry;
  return nullptr;
}
