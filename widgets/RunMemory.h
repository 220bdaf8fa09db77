// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialogs remember from one use to the next for the rest of the
// program run. The application owns one; each dialog that remembers is given
// it when it is made. Nothing of it is stored.

#include <QString>

#include <array>

struct RunMemory {
  // The disturbance-factor dialog: the application (kTunnels or kSlopes)
  // and case (1 to 4) of the last OK with a case pressed; -1 when there is none.
  int lastApplication = -1;
  int lastCase = -1;
  // The intact-strength dialog: the grade (1 to 7) pressed at the last OK; -1 for none.
  int lastGrade = -1;

  // The Quantified GSI dialog: whether JCond89 comes from the five ratings, the
  // class chosen in each rating's list (the middle one at first), and the texts
  // of the typed JCond89 and of RQD.
  struct QuantifiedGsi {
    bool fromRatings = true;
    std::array<int, 5> classes{2, 2, 2, 2, 2};
    QString jcond89 = QStringLiteral("15");
    QString RQD = QStringLiteral("50");
  };
  QuantifiedGsi quantifiedGsi;
};
