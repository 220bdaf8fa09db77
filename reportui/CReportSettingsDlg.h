// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Report Settings": who the reports are by (author, company, project number)
// and an optional logo image, chosen through the installed IUserInteraction
// and checked as it is chosen (LogoImage.h); a refused image leaves the logo
// as it was and tells the user why.

#include <QDialog>
#include <QString>

#include "settings/ReportSettingsRecord.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CReportSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CReportSettingsDlg(const ReportSettingsRecord& record, QWidget* parent = nullptr);

  // The settings as the dialog holds them now.
  ReportSettingsRecord Record() const;

  // Choose... as the button does: asks for an image and takes it when it passes.
  void ChooseLogo();
  // Takes the image at `path`; false, with the user told why, when it is refused.
  bool TakeLogoFile(const QString& path);
  void RemoveLogo();

  QLineEdit* AuthorEdit() const { return author_; }
  QLineEdit* CompanyEdit() const { return company_; }
  QLineEdit* ProjectNumberEdit() const { return projectNumber_; }
  QLabel* LogoPreview() const { return preview_; }
  QPushButton* ChooseButton() const { return choose_; }
  QPushButton* RemoveButton() const { return remove_; }

 private:
  void ShowLogo();

  QLineEdit* author_;
  QLineEdit* company_;
  QLineEdit* projectNumber_;
  QLabel* preview_;
  QPushButton* choose_;
  QPushButton* remove_;
  QByteArray logo_;
  QString lastFolder_;
};
