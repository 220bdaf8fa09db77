// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Disturbance Factor D": typical excavation cases of tunnels or of slopes, each with
// a picture, a description and a latching button carrying its D. Pressing a case sets
// D; the value may also be typed or stepped. OK returns it, and a case pressed at OK
// comes up pressed again at the next opening of this run while D still equals it.
//
// Use: construct with the run's memory, SetD, PresetApplication(the side bar's
// application), exec, and after OK read D().

#include <QDialog>

#include "model/UnitSystem.h"
#include "widgets/RunMemory.h"

class CLatchButton;
class CPickField;
class QButtonGroup;
class QRadioButton;
class QStackedWidget;

class CDisturbanceDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCases = 4;

  explicit CDisturbanceDlg(RunMemory& memory, QWidget* parent = nullptr);

  void SetD(double d) { d_ = d; }
  double D() const { return d_; }
  // Chooses the application shown when no case is remembered: Tunnels or Slopes;
  // any other (General, Custom) leaves Tunnels.
  void PresetApplication(Application application);
  Application CurrentApplication() const { return application_; }

  // The value of case 1 to 4 of Tunnels or Slopes (any other application counts
  // as Tunnels).
  static double CaseValue(Application application, int caseNumber);

  // Null for an application other than Tunnels and Slopes, or a case outside 1..4.
  CLatchButton* CaseButton(Application application, int caseNumber) const;
  QRadioButton* ApplicationRadio(Application application) const;
  CPickField* Field() const { return field_; }

  // Reads the typed D (0 to 1; otherwise a message and the dialog stays open) and
  // remembers the pressed case of the shown application, or forgets it.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Open();
  void ShowApplication();
  void OnCaseClicked(int page, int caseNumber);
  void OnApplicationClicked(int application);

  RunMemory& memory_;
  double d_ = 0;
  Application application_ = kTunnels;
  bool opened_ = false;
  // Indexed by page: 0 Tunnels, 1 Slopes.
  CLatchButton* cases_[2][kCases] = {};
  QRadioButton* radios_[2] = {};
  QButtonGroup* radioGroup_;
  QStackedWidget* sets_;
  CPickField* field_;
};
