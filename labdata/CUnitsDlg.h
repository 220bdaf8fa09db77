// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Units": asks what to do with a Corevex file whose stress unit differs from
// the document's unit system. Two choices, the first preselected, and an OK
// button only. Closing it any other way keeps the preselected choice.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

class CUnitsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CUnitsDlg(const QString& question, QWidget* parent = nullptr);

  // kChoiceMatchData (0) or kChoiceConvertData (1); the preselected choice
  // unless the dialog was closed with OK.
  int Choice() const;

  QLabel* QuestionLabel() const { return question_; }
  QRadioButton* MatchDataButton() const { return matchData_; }
  QRadioButton* ConvertDataButton() const { return convertData_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QLabel* question_;
  QRadioButton* matchData_;
  QRadioButton* convertData_;
  QPushButton* ok_;
};
