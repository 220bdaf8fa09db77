// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The joint-condition rating of the Rock Mass Rating system, RMR89
// (Bieniawski 1989, guidelines for the classification of discontinuity
// conditions): five parameters, each rated by the published class it falls in,
// summed to JCond89 from 0 (worst) to 30 (best).
//
// Bieniawski notes that some conditions exclude one another: where there is
// infilling, its nature outweighs the roughness of the walls. The engineer
// then types JCond89 directly instead of building it from the five ratings.

#include <array>
#include <string>

enum class JointParameter : int { kPersistence, kAperture, kRoughness, kInfilling, kWeathering };
constexpr int kJointParameterCount = 5;

struct JointClass {
  const char* description;  // e.g. "1-3 m", "Slightly rough"
  int rating;
};

struct JointParameterTable {
  const char* name;   // one word: "persistence", "aperture", "roughness", "infilling", "weathering"
  const char* title;  // e.g. "Discontinuity length (persistence)"
  const JointClass* classes;  // best first
  int count;
};

const JointParameterTable& JointConditionTable(JointParameter parameter);

// One class index per parameter, in the order of JointParameter.
using JointClassChoice = std::array<int, kJointParameterCount>;
// The chosen classes' ratings, and JCond89 as their sum.
struct JointConditionRating {
  JointClassChoice classes{};
  std::array<int, kJointParameterCount> ratings{};
  int jcond89 = 0;
};

// False with a message when an index lies outside its parameter's classes:
// "roughness: class 7 does not exist. Please choose a class from 0 to 4."
bool RateJointCondition(const JointClassChoice& classes, JointConditionRating& rating, std::string& error);
