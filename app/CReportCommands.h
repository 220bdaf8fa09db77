// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Report Settings and File > Export Report. Report Settings edits who
// the reports are by and keeps it in the settings store; Export Report asks
// what to write (CExportReportDlg), proposes a file named after the active
// analysis with the format's extension in a folder the user may write, writes
// the report of the active analysis or of every open one, tells the user of a
// failure, and offers to open what it wrote. The choices are remembered for
// the run.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "reportui/CExportReportDlg.h"
#include "settings/CRegistryKey.h"
#include "settings/ReportSettingsRecord.h"
#include "uncertainty/UncertaintyRun.h"

class COpenDocument;
class CUncertaintyCommand;
class DisplaySettings;
class QWidget;

// One export, as the report layer is asked to write it.
struct ReportJob {
  struct Analysis {
    std::shared_ptr<COpenDocument> document;
    // The settings of its last uncertainty run when the section was asked and it has one.
    const UncertaintySettings* uncertainty = nullptr;
  };
  std::vector<Analysis> analyses;  // the active analysis first
  ReportExportChoices choices;
  ReportSettingsRecord by;
  QString path;
};

class CReportCommands {
 public:
  // Writes the job's report to its path; false with the reason for the user.
  using Writer = std::function<bool(const ReportJob& job, QString& error)>;

  // `display` (may be null) gives the plots' look; `uncertainty` the runs.
  CReportCommands(const CRegistryKey& store, const DisplaySettings* display, const CUncertaintyCommand& uncertainty);

  // Report Settings: the dialog, then the settings stored; the user is told
  // when the store cannot be written.
  void EditSettings(QWidget* parent);
  // Export Report of `active` among `open` (the active one among them).
  void Export(QWidget* parent, const std::shared_ptr<COpenDocument>& active,
              const std::vector<std::shared_ptr<COpenDocument>>& open);

  // The report layer's writer unless a test puts another.
  void SetWriter(Writer writer) { writer_ = std::move(writer); }
  // The writer Export uses by default.
  // `display` (may be null) gives the plots' look, `store` Page Setup's paper.
  static bool WriteWithReportLayer(const ReportJob& job, const DisplaySettings* display, const CRegistryKey& store,
                                   QString& error);

 private:
  CRegistryKey store_;
  const DisplaySettings* display_;
  const CUncertaintyCommand& uncertainty_;
  ReportExportChoices choices_;
  Writer writer_;
};
