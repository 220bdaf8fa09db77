// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/JointConditionRatings.h"

#include "model/CNumericLocale.h"

namespace {

// Bieniawski (1989), RMR89: guidelines for the classification of discontinuity conditions.
constexpr JointClass kPersistence[] = {{"< 1 m", 6}, {"1-3 m", 4}, {"3-10 m", 2}, {"10-20 m", 1}, {"> 20 m", 0}};
// The steps are uneven: going from class 2 to class 3 drops the rating from 4 to 1, so a rating
// cannot be worked out from the index.
constexpr JointClass kAperture[] = {{"None", 6}, {"< 0.1 mm", 5}, {"0.1-1.0 mm", 4}, {"1-5 mm", 1}, {"> 5 mm", 0}};
constexpr JointClass kRoughness[] = {
    {"Very rough", 6}, {"Rough", 5}, {"Slightly rough", 3}, {"Smooth", 1}, {"Slickensided", 0}};
// Classes 2 and 3 both rate 2, so the rating alone does not identify the class; the result
// therefore keeps the chosen indices beside the ratings.
constexpr JointClass kInfilling[] = {{"None", 6},
                                     {"Hard filling < 5 mm", 4},
                                     {"Hard filling > 5 mm", 2},
                                     {"Soft filling < 5 mm", 2},
                                     {"Soft filling > 5 mm", 0}};
constexpr JointClass kWeathering[] = {{"Unweathered", 6},
                                      {"Slightly weathered", 5},
                                      {"Moderately weathered", 3},
                                      {"Highly weathered", 1},
                                      {"Decomposed", 0}};

// N is deduced from the array, so the count follows when a class is added or removed. The table
// stores only a pointer, so the array must have static storage.
template <int N>
constexpr JointParameterTable Table(const char* name, const char* title, const JointClass (&classes)[N]) {
  return {name, title, classes, N};
}

// Indexed by JointParameter.
constexpr JointParameterTable kTables[kJointParameterCount] = {
    Table("persistence", "Discontinuity length (persistence)", kPersistence),
    Table("aperture", "Separation (aperture)", kAperture),
    Table("roughness", "Roughness", kRoughness),
    Table("infilling", "Infilling (gouge)", kInfilling),
    Table("weathering", "Weathering", kWeathering),
};

}  // namespace

const JointParameterTable& JointConditionTable(JointParameter parameter) {
  return kTables[static_cast<int>(parameter)];
}

// Works on a local result and stops at the first bad index, in the order of JointParameter.
bool RateJointCondition(const JointClassChoice& classes, JointConditionRating& rating, std::string& error) {
  JointConditionRating r;
  r.classes = classes;
  for (int p = 0; p < kJointParameterCount; ++p) {
    const JointParameterTable& table = kTables[p];
    const int k = classes[static_cast<std::size_t>(p)];
    // With five classes, 4 is the last valid index; -1 and 5 are both refused before they can
    // index the table.
    if (k < 0 || k >= table.count) {
      error = FormatC("%s: class %d does not exist. Please choose a class from 0 to %d.", table.name, k,
                      table.count - 1);
      return false;
    }
    r.ratings[static_cast<std::size_t>(p)] = table.classes[k].rating;
    // Classes 1, 2, 2, 1, 1 add 4 + 4 + 3 + 4 + 5, giving JCond89 = 20.
    r.jcond89 += table.classes[k].rating;
  }
  // Reached only when all five indices are valid, so a refusal leaves the caller's rating as it
  // was.
  rating = r;
  return true;
}
