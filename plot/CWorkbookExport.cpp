// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CWorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "plot/CPlotScene.h"
#include "report/ExcelExport.h"
#include "widgets/CSaveFileDialog.h"
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"

namespace {

// The report's input for the scene: the analysis, the scene's point count and
// the plots it shows. False for an application the report does not know.
bool GatherInput(const CPlotScene& scene, ExcelExportInput& input) {
  // The flags are copied only after the analysis was accepted; on false the caller must not use
  // the input.
  if (!GatherExcelExportInput(scene.document()->model(), scene.PlotPointCount(), input)) return false;
  input.showPrincipal = scene.Flags().showPrincipal;
  input.showShear = scene.Flags().showShear;
  input.mcOverlay = scene.Flags().mcOverlay;
  return true;
}

// Joins the workbook writer to the file writer: the producer writes to the temporary path it is
// handed, not to the final one. error is set only on failure.
bool WriteInput(const ExcelExportInput& input, const QString& path, QString& error) {
  const FileProducer produce = [&input](int, const std::string& temporary, std::string& reason) {
    return WriteExcelWorkbook(input, temporary, reason);
  };
  std::string reason;
  // encodeName turns the path into the 8-bit encoding Qt uses for file names, which the standard
  // string interface needs.
  if (WriteFileWith(QFile::encodeName(path).toStdString(), produce, reason)) return true;
  error = QString::fromLocal8Bit(reason.c_str());
  return false;
}

}  // namespace

QString CWorkbookExport::DefaultPath(const QString& documentFile) {
  return CSaveFileDialog::ProposedPath(documentFile, QStringLiteral("xlsx"));
}

bool CWorkbookExport::Write(const CPlotScene& scene, const QString& path, QString& error) {
  ExcelExportInput input;
  if (!GatherInput(scene, input)) {
    error = QStringLiteral("the analysis has an unknown application");
    return false;
  }
  return WriteInput(input, path, error);
}

bool CWorkbookExport::Export(QWidget* parent, const CPlotScene& scene, const QString& documentFile) {
  ExcelExportInput input;
  // Stops before the save dialog, so the user is not asked for a file that could not be filled.
  if (!GatherInput(scene, input)) return false;
  CSaveFileDialog::Request request;
  request.caption = QString::fromLatin1(kCaption);
  request.proposed = DefaultPath(documentFile);
  request.filters = QStringList{QString::fromLatin1(kFilter)};
  const QString path = CSaveFileDialog::Ask(parent, request);
  // No path chosen means nothing is written, and no message is shown.
  if (path.isEmpty()) return false;
  // For the message only; writing and opening use path itself.
  const QString shown = QDir::toNativeSeparators(path);

  QString error;
  // Override cursors form a stack, so this call needs exactly one restore. It comes before the
  // failure report and the message below, which would otherwise appear under the wait cursor.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = WriteInput(input, path, error);
  QGuiApplication::restoreOverrideCursor();
  if (!written) {
    CSaveFileDialog::ReportFailure(parent, path, error);
    return false;
  }
  // The path is made absolute because a file URL built from a relative one would not locate the
  // file. Failing to open it changes only what the user is told: the workbook exists, so the
  // result stays true.
  if (!CShellOpen::Open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
    CUserMessages::Show(parent, CUserMessages::Kind::Information,
                        QStringLiteral("The workbook was saved as \"%1\".\n"
                                       "No spreadsheet program could be started to open it.")
                            .arg(shown));
  return true;
}
