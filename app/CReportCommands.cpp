// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CReportCommands.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QUrl>

#include "app/COpenDocument.h"
#include "app/CUncertaintyCommand.h"
#include "document/CTessaraDoc.h"
#include "pagesetup/PaperSizes.h"
#include "reportdoc/AnalysisReport.h"
#include "reportui/CReportSettingsDlg.h"
#include "reportui/LogoImage.h"
#include "widgets/CSaveFileDialog.h"
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// Runs the two report commands. One edits the author record in the settings store; the other
// collects the open analyses into a ReportJob and passes it to writer_, which by default leads to
// WriteWithReportLayer, where the job becomes the report layer's request. The author record is
// loaded afresh for each export, so an edit shows in the next report, while the export choices
// stay in choices_ between calls. Each dialog run here goes through the current IUserInteraction,
// except the file prompt and the messages, which have helpers of their own.
QString tr(const char* text) { return QObject::tr(text); }

}  // namespace

CReportCommands::CReportCommands(const CRegistryKey& store, const DisplaySettings* display,
                                 const CUncertaintyCommand& uncertainty)
    : store_(store), display_(display), uncertainty_(uncertainty) {
  // The lambda holds this and reads display_ and store_ when it is called, so the object must stay
  // in place while the writer is in use: a copy's writer would still go through the original.
  writer_ = [this](const ReportJob& job, QString& error) {
    return WriteWithReportLayer(job, display_, store_, error);
  };
}

void CReportCommands::EditSettings(QWidget* parent) {
  CReportSettingsDlg dialog(ReportSettingsRecord::Load(store_), parent);
  if (IUserInteraction::Current().RunDialog(dialog) != QDialog::Accepted) return;
  if (!dialog.Record().Save(store_))
    CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                        tr("Cannot keep the report settings: the settings store cannot be written."));
}

void CReportCommands::Export(QWidget* parent, const std::shared_ptr<COpenDocument>& active,
                             const std::vector<std::shared_ptr<COpenDocument>>& open) {
  if (!active) return;
  // The active analysis first, then the others in the order they were opened.
  std::vector<std::shared_ptr<COpenDocument>> all{active};
  // Skipping the active analysis keeps it from appearing twice: with A, B, C open and B active,
  // the order is B, A, C.
  for (const std::shared_ptr<COpenDocument>& document : open)
    if (document && document != active) all.push_back(document);

  ReportExportScope scope;
  scope.activeName = active->name();
  scope.openCount = static_cast<int>(all.size());
  scope.activeHasRun = uncertainty_.LastRun(active.get()) != nullptr;
  // The active analysis is in the list too, so anyHasRun is true whenever activeHasRun is.
  for (const std::shared_ptr<COpenDocument>& document : all)
    scope.anyHasRun = scope.anyHasRun || uncertainty_.LastRun(document.get()) != nullptr;

  CExportReportDlg dialog(choices_, scope, parent);
  if (IUserInteraction::Current().RunDialog(dialog) != QDialog::Accepted) return;
  // Kept before the file is asked for, so cancelling the file dialog still leaves these choices
  // for the next export.
  choices_ = dialog.Choices();
  const ReportFileFormat& format = dialog.Format();
  const QString suffix = QString::fromLatin1(format.suffix);

  CSaveFileDialog::Request request;
  request.caption = tr("Export Report");
  request.proposed = CSaveFileDialog::ProposedPath(active->path().isEmpty() ? active->name() : active->path(), suffix);
  request.filters = QStringList{tr(format.filter)};
  QString path = CSaveFileDialog::Ask(parent, request);
  if (path.isEmpty()) return;
  // WriteWithReportLayer takes the format from the path alone, so the format chosen in the dialog
  // counts only through this extension. With the suffix pdf, "site" becomes "site.pdf", while a
  // typed "site.html" stays as it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;

  ReportJob job;
  job.choices = choices_;
  job.by = ReportSettingsRecord::Load(store_);
  job.path = path;
  for (const std::shared_ptr<COpenDocument>& document : all) {
    ReportJob::Analysis analysis{document, nullptr};
    // Borrowed from uncertainty_, not owned by the job; null when the analysis has no run.
    if (choices_.uncertainty) analysis.uncertainty = uncertainty_.LastRun(document.get());
    job.analyses.push_back(analysis);
    // The active analysis comes first in the list, so stopping after one pass reports just that
    // one.
    if (!choices_.allAnalyses) break;
  }

  QString error;
  if (!writer_(job, error)) {
    CSaveFileDialog::ReportFailure(parent, path, error);
    return;
  }
  QMessageBox question(QMessageBox::Question, QStringLiteral("Quarzel"),
                       tr("The report was written to \"%1\".\n\nOpen the report now?")
                           .arg(QDir::toNativeSeparators(path)),
                       QMessageBox::Yes | QMessageBox::No, parent);
  question.setDefaultButton(QMessageBox::Yes);
  question.setEscapeButton(QMessageBox::No);
  if (IUserInteraction::Current().RunDialog(question) != QMessageBox::Yes) return;
  CShellOpen::OpenOrTell(parent, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                         tr("The report \"%1\"").arg(QFileInfo(path).fileName()));
}

bool CReportCommands::WriteWithReportLayer(const ReportJob& job, const DisplaySettings* display,
                                           const CRegistryKey& store, QString& error) {
  const std::string path = QFile::encodeName(job.path).toStdString();
  const std::optional<ReportFormat> format = ReportFormatOfPath(path);
  if (!format) {
    error = tr("A report is written as .pdf, .odt or .html.");
    return false;
  }
  ReportRequest request;
  for (const ReportJob::Analysis& analysis : job.analyses) {
    ReportAnalysis reported;
    if (job.choices.labSection) {
      // The report reads the open analysis itself, which lives while the document does.
      reported.document = std::shared_ptr<CTessaraDoc>(analysis.document, &analysis.document->doc());
    } else {
      // Without the laboratory section: a copy of the analysis without its tests.
      auto copy = std::make_shared<CTessaraDoc>();
      copy->Restore(analysis.document->doc().analysis());
      // Emptied after Restore, which brings in the analysis, and on the copy alone, so the open
      // analysis keeps its tests.
      copy->model().SetLabData(LabPairs());
      reported.document = copy;
    }
    reported.file = analysis.document->path().isEmpty() ? analysis.document->name()
                                                        : QFileInfo(analysis.document->path()).fileName();
    // The settings are copied by value here, so the request no longer depends on the borrowed
    // pointer. An analysis without a run is still reported, with this member left at its default.
    if (analysis.uncertainty) reported.uncertainty = *analysis.uncertainty;
    request.analyses.push_back(reported);
  }
  request.settings.author = job.by.author;
  request.settings.company = job.by.company;
  request.settings.projectNumber = job.by.projectNumber;
  request.settings.logo = LogoPicture(job.by.logo);
  // Without display settings the request keeps its default look.
  if (display) request.display = *display;
  // The pages of Page Setup's paper when it is Letter, else A4.
  request.paper = RememberedPaper(store) == QPageSize::Letter ? QPageSize::Letter : QPageSize::A4;
  request.date = job.choices.date;
  request.modulus = job.choices.modulus;
  request.uncertainty = job.choices.uncertainty;
  std::string reason;
  if (WriteReport(request, path, *format, reason)) return true;
  error = QString::fromStdString(reason);
  return false;
}
