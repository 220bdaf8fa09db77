#pragma once
// "Disturbance Factor D": typical excavation cases of tunnels or of slopes, each with
// a picture, a description and a latching button carrying its D. Pressing a case sets
// D; the value may also be typed or stepped. OK returns it, and a case pressed at OK
// comes up pressed again at the next opening of this run while D still equals it.
//
// Use: construct with the run's memory, SetD, PresetApplication(side bar's application
// minus 1), exec, and after OK read D().

#include <QDialog>

#include "widgets/RunMemory.h"

class CLatchButton;
class CPickField;
class QButtonGroup;
class QRadioButton;
class QStackedWidget;

class CDisturbanceDlg : public QDialog {
  Q_OBJECT

 public:
  enum Application : int { kTunnels = 0, kSlopes = 1 };
  static constexpr int kCases = 4;

  explicit CDisturbanceDlg(RunMemory& memory, QWidget* parent = nullptr);

  void SetD(double d) { d_ = d; }
  double D() const { return d_; }
  // Chooses the application shown when no case is remembered: 0 Tunnels, 1 Slopes;
  // any other value (General -1, Custom 2) leaves Tunnels.
  void PresetApplication(int application);
  int CurrentApplication() const { return application_; }

  // The value of case 1 to 4 of an application.
  static double CaseValue(int application, int caseNumber);

  CLatchButton* CaseButton(int application, int caseNumber) const;
  QRadioButton* ApplicationRadio(int application) const;
  CPickField* Field() const { return field_; }

  // Reads the typed D (0 to 1; otherwise a message and the dialog stays open) and
  // remembers the pressed case of the shown application, or forgets it.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Open();
  void ShowApplication();
  void OnCaseClicked(int application, int caseNumber);
  void OnApplicationClicked(int application);

  RunMemory& memory_;
  double d_ = 0;
  int application_ = kTunnels;
  bool opened_ = false;
  CLatchButton* cases_[2][kCases] = {};
  QRadioButton* radios_[2] = {};
  QButtonGroup* radioGroup_;
  QStackedWidget* sets_;
  CPickField* field_;
};
