// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/RockTypeTable.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies a constant list of rock rows into memory and keeps a second list of the rows that pass
// two text filters, in name order. The constructor fills rows_ and then calls SetFilter with two
// empty texts, so the view starts as the whole table. SetFilter empties view_ and builds it again,
// and GetFiltered turns a position in that view into a row. view_ holds indices into rows_, not
// copies, so rows_ must keep its order for as long as a view stands.
struct StoredRow {
  const char* name;
  const char* rockClass;
  const char* texture;
  int mi;
  int spread;
};

// Blanks are stored as "_" and put back when the table is built.
constexpr StoredRow kRows[RockTypeTable::kCapacity] = {
    {"Conglomerates", "sedimentary", "coarse", 21, 3},
    {"Breccias", "sedimentary", "coarse", 20, 2},
    {"Crystalline_Limestone", "sedimentary", "coarse", 12, 3},
    {"Marble", "metamorphic", "coarse", 9, 3},
    {"Migmatite", "metamorphic", "coarse", 29, 3},
    {"Gneiss", "metamorphic", "coarse", 28, 5},
    {"Granite", "igneous", "coarse", 32, 3},
    {"Granodiorite", "igneous", "coarse_medium", 29, 3},
    {"Gabbro", "igneous", "coarse", 27, 3},
    {"Norite", "igneous", "coarse_medium", 20, 5},
    {"Porhyries", "igneous", "coarse_medium", 20, 5},
    {"Agglomerate", "igneous", "coarse", 19, 3},
    {"Sandstones", "sedimentary", "medium", 17, 4},
    {"Sparitic_Limestones", "sedimentary", "medium", 10, 5},
    {"Gypsum", "sedimentary", "medium", 10, 2},
    {"Hornfels", "metamorphic", "medium", 19, 4},
    {"Metasandstone", "metamorphic", "medium", 19, 3},
    {"Amphibolites", "metamorphic", "medium", 26, 6},
    {"Schists", "metamorphic", "medium", 10, 3},
    {"Diorite", "igneous", "medium", 25, 5},
    {"Dolerite", "igneous", "medium", 16, 5},
    {"Rhyolite", "igneous", "medium", 25, 5},
    {"Andesite", "igneous", "medium", 25, 5},
    {"Breccia", "igneous", "medium", 19, 5},
    {"Siltstones", "sedimentary", "fine", 7, 2},
    {"Greywackes", "sedimentary", "fine", 18, 3},
    {"Micritic_Limestones", "sedimentary", "fine", 8, 3},
    {"Anhydrite", "sedimentary", "fine", 12, 2},
    {"Quartzites", "metamorphic", "fine", 20, 3},
    {"Phyllites", "metamorphic", "fine", 7, 3},
    {"Diabase", "igneous", "fine", 15, 5},
    {"Dacite", "igneous", "fine", 25, 3},
    {"Basalt", "igneous", "fine", 25, 5},
    {"Tuff", "igneous", "fine", 13, 5},
    {"Claystones", "sedimentary", "very_f!ne", 4, 2},
    {"Shales", "sedimentary", "very_f!ne", 6, 2},
    {"Marls", "sedimentary", "very_f!ne", 7, 2},
    {"Dolomites", "sedimentary", "very_f!ne", 9, 3},
    {"Chalk", "sedimentary", "very_f!ne", 7, 2},
    {"Slates", "metamorphic", "very_f!ne", 7, 4},
    {"Peridotite", "igneous", "very_f!ne", 25, 5},
    {"Obsidian", "igneous", "very_f!ne", 19, 3},
};

// Turns "very_f!ne" into "very f!ne", the spelling SetFilter looks for. The class column goes
// without this step because its words hold no "_".
std::string Unstored(const char* text) {
  std::string s = text;
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// Lower case of the plain ASCII letters, as the C locale has it.
std::string Lower(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Byte-by-byte order (bytes as unsigned), a shorter name first when it is a prefix.
bool NameBefore(const std::string& a, const std::string& b) {
  // Only the shared length is compared, so neither name is read past its end. "Breccia" and
  // "Breccias" agree in 7 bytes, c is 0, and 7 < 8 puts "Breccia" first.
  const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return c < 0 || (c == 0 && a.size() < b.size());
}

}  // namespace

RockTypeTable::RockTypeTable() {
  rows_.reserve(kCapacity);
  // kRows takes its length from kCapacity: with fewer rows written out, the remaining names would
  // be null, and a std::string must not be built from null.
  for (const StoredRow& r : kRows)
    rows_.push_back(RockType{r.mi, r.spread, Unstored(r.name), r.rockClass, Unstored(r.texture)});
  SetFilter(std::string(), std::string());
}

void RockTypeTable::SetFilter(const std::string& classText, const std::string& textureText) {
  textureFilter_ = Lower(textureText);
  // Only the whole phrase is replaced, and after lowering, so "Very Fine" is caught too. "very"
  // alone needs no help: it is already part of "very f!ne".
  if (textureFilter_ == "very fine") textureFilter_ = "very f!ne";
  classFilter_ = Lower(classText);

  view_.clear();
  for (int i = 0; i < RowCount(); ++i) {
    const RockType& row = rows_[static_cast<size_t>(i)];
    // Only the filter was lowered, so the class and texture words in kRows must stay in lower case
    // or no filter text with letters would find them.
    const bool textureOk = textureFilter_.empty() || row.texture.find(textureFilter_) != std::string::npos;
    const bool classOk = classFilter_.empty() || row.rockClass.find(classFilter_) != std::string::npos;
    if (!textureOk || !classOk) continue;
    // Insertion: the new index moves forward past every name that is greater, so
    // equal names keep their table order.
    view_.push_back(i);
    // With row 0 (Conglomerates) in the view, pushing row 1 (Breccias) gives {0, 1}, and one swap
    // makes it {1, 0}. Row 2 (Crystalline Limestone) then stays last, as "Cr" comes after "Co".
    // The part before the new index is sorted at each step, so the first name that is not greater
    // ends the walk.
    for (size_t k = view_.size() - 1; k > 0 && NameBefore(row.name, rows_[static_cast<size_t>(view_[k - 1])].name);
         --k)
      std::swap(view_[k], view_[k - 1]);
  }
}

bool RockTypeTable::GetFiltered(int k, int& mi, int& spread, std::string& name) const {
  // k counts within the view, not the table: unfiltered, k = 0 gives Agglomerate (19, 3), not
  // Conglomerates. On false the three outputs keep their old values.
  if (k < 0 || k >= FilteredCount()) return false;
  const RockType& row = rows_[static_cast<size_t>(view_[static_cast<size_t>(k)])];
  mi = row.mi;
  spread = row.spread;
  name = row.name;
  return true;
}
