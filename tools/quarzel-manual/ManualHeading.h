// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One heading of a manual as the contents page and the running heads list it.

#include <QString>

struct ManualHeading {
  int level = 0;      // 1 for a chapter, 2 for a section, ...
  QString number;     // "2.1"; empty for an unnumbered heading
  QString title;      // the heading's text without its number
  int position = 0;   // where the heading's block starts in the body document
  int page = 0;       // the printed page number, once the body is laid out
  bool opensPage = false;  // the heading is the first thing on its page
};

// A displayed equation with a number, as cross-references name it.
struct ManualEquation {
  QString number;     // "(9b)"
  int position = 0;   // where its block starts in the body document
};
