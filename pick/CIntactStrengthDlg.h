// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Intact Uniaxial Compressive Strength": seven strength grades with the field
// estimate of each (how a specimen behaves under a geological hammer or a pocket
// knife), typical rocks and a latching button showing the grade's range in the
// document's stress unit. Pressing a grade puts a typical value of its range in the
// sigci box; the value may also be typed or stepped. The grade pressed at OK comes
// up pressed again at the next opening of this run, whatever the value then.
//
// Use: construct with the run's memory, SetSigci, SetUnits (0 MPa, 1 ksf, 2 ksi),
// exec, and after OK read Sigci().

#include <QDialog>

#include "widgets/RunMemory.h"

class CLatchButton;
class CPickField;
class QLabel;

class CIntactStrengthDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kGrades = 7;

  explicit CIntactStrengthDlg(RunMemory& memory, QWidget* parent = nullptr);

  void SetSigci(double sigci) { sigci_ = sigci; }
  double Sigci() const { return sigci_; }
  // Captions and values follow the unit system; any other value keeps the MPa texts
  // (and MPa values).
  void SetUnits(int units);
  int Units() const { return units_; }

  // A typical value of grade 1 to 7 in a unit system.
  static double GradeValue(int grade, int units);

  CLatchButton* GradeButton(int grade) const;
  CPickField* Field() const { return field_; }
  QLabel* StrengthHeading() const { return heading_; }
  QLabel* UnitLabel() const { return unitLabel_; }

  // Reads the typed sigci (0 to 1e308; otherwise a message and the dialog stays open)
  // and remembers the pressed grade, or forgets it.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Open();
  void WriteUnitTexts();
  void OnGradeClicked(int grade);

  RunMemory& memory_;
  double sigci_ = 0;
  double sigciAtOpen_ = 0;
  int units_ = 0;
  bool opened_ = false;
  CLatchButton* grades_[kGrades] = {};
  CPickField* field_;
  QLabel* heading_;
  QLabel* unitLabel_;
};
