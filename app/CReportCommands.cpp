#include "app/CReportCommands.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QUrl>

#include "app/COpenDocument.h"
#include "app/CUncertaintyCommand.h"
#include "reportui/CReportSettingsDlg.h"
#include "widgets/CSaveFileDialog.h"
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

QString tr(const char* text) { return QObject::tr(text); }

}  // namespace

CReportCommands::CReportCommands(const CRegistryKey& store, const DisplaySettings* display,
                                 const CUncertaintyCommand& uncertainty)
    : store_(store), display_(display), uncertainty_(uncertainty) {
  writer_ = [this](const ReportJob& job, QString& error) { return WriteWithReportLayer(job, display_, error); };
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
  for (const std::shared_ptr<COpenDocument>& document : open)
    if (document && document != active) all.push_back(document);

  ReportExportScope scope;
  scope.activeName = active->name();
  scope.openCount = static_cast<int>(all.size());
  scope.activeHasRun = uncertainty_.LastRun(active.get()) != nullptr;
  for (const std::shared_ptr<COpenDocument>& document : all)
    scope.anyHasRun = scope.anyHasRun || uncertainty_.LastRun(document.get()) != nullptr;

  CExportReportDlg dialog(choices_, scope, parent);
  if (IUserInteraction::Current().RunDialog(dialog) != QDialog::Accepted) return;
  choices_ = dialog.Choices();
  const ReportFileFormat& format = dialog.Format();
  const QString suffix = QString::fromLatin1(format.suffix);

  CSaveFileDialog::Request request;
  request.caption = tr("Export Report");
  request.proposed = CSaveFileDialog::ProposedPath(active->path().isEmpty() ? active->name() : active->path(), suffix);
  request.filters = QStringList{tr(format.filter)};
  QString path = CSaveFileDialog::Ask(parent, request);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;

  ReportJob job;
  job.choices = choices_;
  job.by = ReportSettingsRecord::Load(store_);
  job.path = path;
  for (const std::shared_ptr<COpenDocument>& document : all) {
    ReportJob::Analysis analysis{document, nullptr};
    if (choices_.uncertainty) analysis.uncertainty = uncertainty_.LastRun(document.get());
    job.analyses.push_back(analysis);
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

bool CReportCommands::WriteWithReportLayer(const ReportJob&, const DisplaySettings*, QString& error) {
  error = tr("This build of Quarzel writes no reports.");
  return false;
}
