// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Quantified GSI": GSI = 1.5 JCond89 + RQD/2 (Hoek, Carter and Diederichs
// 2013), with the joint-condition rating JCond89 built from the five RMR89
// ratings (Bieniawski 1989), each a list of the published classes, or typed,
// and RQD typed. Every change shows the GSI again. OK checks the inputs and the
// GSI against the side bar's range, in its words, and stays open on a refusal;
// accepted, Gsi() is the value for the side bar. The inputs are remembered for
// the rest of the run, in the run's memory the dialog is given.

#include <QDialog>

#include <array>

#include "estimates/QuantifiedGsi.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct RunMemory;

class CQuantifiedGsiDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CQuantifiedGsiDlg(RunMemory& memory, QWidget* parent = nullptr);
  ~CQuantifiedGsiDlg() override;

  // The GSI of the inputs as they stand; meaningful once accepted (or while
  // HasGsi()).
  double Gsi() const { return result_.GSI; }
  bool HasGsi() const { return hasResult_; }
  const QuantifiedGsiResult& Result() const { return result_; }
  // The refusal or remark shown under the result, empty when there is none.
  QString Message() const;

  QRadioButton* FromRatingsButton() const { return fromRatings_; }
  QRadioButton* TypedButton() const { return typed_; }
  QComboBox* RatingList(JointParameter parameter) const { return lists_[static_cast<int>(parameter)]; }
  QLineEdit* JCond89Edit() const { return jcondEdit_; }
  QLineEdit* RqdEdit() const { return rqdEdit_; }
  QLabel* GsiLabel() const { return gsiLabel_; }

 public slots:
  void accept() override;

 private:
  void Recompute();
  // The inputs into result_; false with the first refusal in the side bar's words
  // and the field it concerns.
  bool Evaluate(QString& problem, QLineEdit** field);
  void Remember() const;

  RunMemory& memory_;
  QuantifiedGsiResult result_;
  bool hasResult_ = false;
  QRadioButton* fromRatings_ = nullptr;
  QRadioButton* typed_ = nullptr;
  std::array<QComboBox*, kJointParameterCount> lists_{};
  QLabel* sumLabel_ = nullptr;
  QLineEdit* jcondEdit_ = nullptr;
  QLineEdit* rqdEdit_ = nullptr;
  QLabel* gsiLabel_ = nullptr;
  QLabel* message_ = nullptr;
};
