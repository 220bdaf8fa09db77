// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks for the name of a new margin auto-format. OK closes the dialog only when a
// name has been typed.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class CAutoFormatNameDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxNameLength = 80;

  explicit CAutoFormatNameDlg(QWidget* parent = nullptr);

  QString Name() const;

 public slots:
  void accept() override;

 private:
  QLineEdit* nameEdit_;
  QPushButton* okButton_;
};
