// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a read document holds that an analysis cannot: the reader reads by
// position and keeps whatever parses, so a file of another kind, or one edited
// by hand, can give values the side bar would refuse typed. The check names
// each such value in the side bar's words; the front ends decide what follows
// (the desktop asks whether to open the file anyway, quarzel-cli and Python
// refuse it).

#include <climits>
#include <string>
#include <vector>

class CHoekBrownModel;

// What the reader saw beyond the values it kept.
struct DocumentReading {
  // The first line begins as the writer begins every document ("Version: ").
  bool beginsAsDocument = false;
  // The unit system and application as the file gives them, when they parse;
  // the model ignores a unit system outside 0..2.
  bool unitsRead = false;
  int units = 0;
  bool applicationRead = false;
  int application = 0;
  // The laboratory test count the file states, and whether its lines were
  // left unread because the count is beyond maxLabLines, which the caller
  // sets before reading (an output that can never hold so many tests need
  // not read them to refuse them).
  long long labCount = 0;
  bool labLinesSkipped = false;
  long long maxLabLines = LLONG_MAX;
};

// The first line of every document the writer makes begins with this.
extern const char* const kDocumentMagic;

// One text per problem, in the file's order, e.g.
//   "it does not begin as a Quarzel analysis does (\"Version: \")"
//   "Units: 7 is not a unit system. Please enter a number from 0 to 2."
//   "D: 15 is out of range. Please enter a number from 0 to 1."
// Empty for a document that holds an analysis the side bar would take.
std::vector<std::string> DocumentProblems(const DocumentReading& reading, const CHoekBrownModel& model);

// The problems joined into one sentence for a message: "a; b; c".
std::string JoinedProblems(const std::vector<std::string>& problems);
