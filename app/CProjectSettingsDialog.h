// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Project Settings": the project title and the stress unit system of one analysis.

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

class CProjectSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxTitleLength = 250;

  CProjectSettingsDialog(const QString& title, int units, QWidget* parent = nullptr);

  QString Title() const;
  // Index of the unit system list (0 MPa, 1 ksf, 2 ksi).
  int Units() const;

  QLineEdit* TitleEdit() const { return titleEdit_; }
  QComboBox* UnitsList() const { return unitsList_; }

 private:
  QLineEdit* titleEdit_;
  QComboBox* unitsList_;
};
