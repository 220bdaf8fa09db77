#pragma once
// What the pick dialogs remember from one use to the next for the rest of the
// program run. The application owns one; each dialog is given it when it is made.

struct CPickMemory {
  // The disturbance-factor dialog: the application (quarzel::kTunnels or kSlopes)
  // and case (1 to 4) of the last OK with a case pressed; -1 when there is none.
  int lastApplication = -1;
  int lastCase = -1;
  // The intact-strength dialog: the grade (1 to 7) pressed at the last OK; -1 for none.
  int lastGrade = -1;
};
