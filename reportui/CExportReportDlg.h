// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Export Report": the format (PDF, ODF text, HTML), what the report includes
// (the laboratory section, the modulus estimates, the uncertainty section),
// whether it shows the date, and whether it reports the active analysis or
// every open one. The uncertainty section needs a run of the uncertainty
// dialog; without one (for the active analysis, or for any open one) its box
// is greyed and its tool tip says why.

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;

// One format the dialog offers: its name in the list, the file suffix (no
// dot) and the save dialog's filter.
struct ReportFileFormat {
  const char* name;
  const char* suffix;
  const char* filter;
};
const std::vector<ReportFileFormat>& ReportFileFormats();

// What the user chose; the dialog starts from it and gives it back.
struct ReportExportChoices {
  int format = 0;  // index into ReportFileFormats()
  bool labSection = true;
  bool modulus = false;
  bool uncertainty = false;
  bool date = false;
  bool allAnalyses = false;

  bool operator==(const ReportExportChoices& other) const {
    return format == other.format && labSection == other.labSection && modulus == other.modulus &&
           uncertainty == other.uncertainty && date == other.date && allAnalyses == other.allAnalyses;
  }
};

// Which analyses there are to report, for the choices the dialog offers.
struct ReportExportScope {
  QString activeName;         // the active analysis's name
  int openCount = 1;          // open analyses, the active one included
  bool activeHasRun = false;  // the active analysis has an uncertainty run
  bool anyHasRun = false;     // some open analysis has one
};

class CExportReportDlg : public QDialog {
  Q_OBJECT

 public:
  CExportReportDlg(const ReportExportChoices& choices, const ReportExportScope& scope, QWidget* parent = nullptr);

  // The choices as the dialog holds them; the uncertainty section only where it can be written.
  ReportExportChoices Choices() const;
  const ReportFileFormat& Format() const;

  QComboBox* FormatList() const { return format_; }
  QCheckBox* LabBox() const { return lab_; }
  QCheckBox* ModulusBox() const { return modulus_; }
  QCheckBox* UncertaintyBox() const { return uncertainty_; }
  QCheckBox* DateBox() const { return date_; }
  QRadioButton* ActiveButton() const { return active_; }
  QRadioButton* AllButton() const { return all_; }

 private:
  // The uncertainty box follows the analyses chosen.
  void UpdateUncertainty();

  ReportExportScope scope_;
  bool uncertaintyWanted_;
  QComboBox* format_;
  QCheckBox* lab_;
  QCheckBox* modulus_;
  QCheckBox* uncertainty_;
  QCheckBox* date_;
  QRadioButton* active_;
  QRadioButton* all_;
};
