// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Units": asks what a change of the stress units in Project Settings does to
// the analysis. Converting (preselected) keeps every value the user gave, in
// the new units; taking the defaults puts the new system's sigci, unit weight
// and depth or height in their place and leaves the other numbers as they
// stand. Cancel goes back to Project Settings.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

class CUnitsChangeDlg : public QDialog {
  Q_OBJECT

 public:
  enum Choice { kConvertAnalysis = 0, kTakeDefaults = 1 };

  // `from` and `to` are the unit systems (0 MPa, 1 ksf, 2 ksi).
  CUnitsChangeDlg(int from, int to, QWidget* parent = nullptr);

  Choice SelectedChoice() const;

  QLabel* QuestionLabel() const { return question_; }
  QRadioButton* ConvertButton() const { return convert_; }
  QRadioButton* DefaultsButton() const { return defaults_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLabel* question_;
  QRadioButton* convert_;
  QRadioButton* defaults_;
  QPushButton* ok_;
  QPushButton* cancel_;
};
