// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typical intact-rock constant mi of 42 rock types with its spread, and a view
// of them filtered by rock class and texture and sorted by name. Plain data: no Qt.

#include <string>
#include <vector>

struct RockType {
  int mi = 0;
  int spread = 0;          // the ± range shown after mi
  std::string name;
  std::string rockClass;   // "sedimentary", "igneous" or "metamorphic"
  std::string texture;     // "coarse", "coarse medium", "medium", "fine" or "very f!ne"
};

class RockTypeTable {
 public:
  static constexpr int kCapacity = 42;

  // All rows, unfiltered.
  RockTypeTable();

  // Rebuilds the view: rows whose class contains classText and whose texture contains
  // textureText (both compared in lower case; empty = any), sorted by name byte by byte,
  // rows of equal names in table order. "very fine" is looked up as "very f!ne", so
  // that "fine" alone never finds the very fine rows, and "coarse medium" rows are found
  // by both "coarse" and "medium".
  void SetFilter(const std::string& classText, const std::string& textureText);

  int FilteredCount() const { return static_cast<int>(view_.size()); }
  // The k-th row of the view; false when k is outside 0 .. FilteredCount() - 1.
  bool GetFiltered(int k, int& mi, int& spread, std::string& name) const;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const RockType& Row(int index) const { return rows_[static_cast<size_t>(index)]; }

 private:
  std::vector<RockType> rows_;
  std::string classFilter_;
  std::string textureFilter_;
  std::vector<int> view_;
};
