// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CDesktopInteraction.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "widgets/CSaveFileDialog.h"

namespace {
// Supplies the interaction object that the program talks to and implements its questions with Qt's
// modal dialogs and the desktop's services. Current prefers an installed object and otherwise
// falls back to one shared desktop instance. The file choosers report a cancel as an empty string,
// so callers need no separate flag.
const QString kTitle = QStringLiteral("Quarzel");
// xdg-mime reads a few small files; one that takes longer is not waited for.
constexpr int kQueryMilliseconds = 5000;

// Returning a reference to the function's static lets Install assign through it, and the pointer
// is ready whenever it is first used.
IUserInteraction*& Installed() {
  static IUserInteraction* installed = nullptr;
  return installed;
}
}  // namespace

IUserInteraction& IUserInteraction::Current() {
  if (IUserInteraction* installed = Installed()) return *installed;
  static CDesktopInteraction desktop;
  return desktop;
}

// Ownership does not pass here, so the object must outlive its installation. Passing the returned
// pointer back restores the earlier state; nullptr brings back the desktop instance.
IUserInteraction* IUserInteraction::Install(IUserInteraction* interaction) {
  IUserInteraction* previous = Installed();
  Installed() = interaction;
  return previous;
}

void CDesktopInteraction::ShowMessage(QWidget* parent, MessageKind kind, const QString& text) {
  switch (kind) {
    case MessageKind::Information:
      QMessageBox::information(parent, kTitle, text);
      break;
    case MessageKind::Warning:
      QMessageBox::warning(parent, kTitle, text);
      break;
    case MessageKind::Error:
      QMessageBox::critical(parent, kTitle, text);
      break;
  }
}

SaveAnswer CDesktopInteraction::AskSaveChanges(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  parent);
  box.setDefaultButton(QMessageBox::Save);
  // Escape or closing the box counts as Cancel, so dismissing the question never discards changes.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::Save;
    case QMessageBox::Discard:
      return SaveAnswer::Discard;
    default:
      return SaveAnswer::Cancel;
  }
}

QString CDesktopInteraction::ChooseSaveFile(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent, request.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  // A requested filter that is not in the list gives way to the first one; an empty list yields an
  // empty string and no default suffix.
  const QString selected =
      request.filters.contains(request.selectedFilter) ? request.selectedFilter : request.filters.value(0);
  if (!selected.isEmpty()) {
    dialog.selectNameFilter(selected);
    // Set by hand because the connection below is made later and covers only subsequent filter
    // changes.
    dialog.setDefaultSuffix(CSaveFileDialog::FilterSuffix(selected));
  }
  // A name typed without an extension takes the one of the filter chosen now.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(CSaveFileDialog::FilterSuffix(filter)); });
  const QFileInfo proposed(request.proposed);
  if (request.proposed.isEmpty()) {
    dialog.setDirectory(QDir::currentPath());
  } else if (proposed.isDir()) {
    dialog.setDirectory(proposed.absoluteFilePath());
  } else {
    // For a proposal such as /plots/a.png the dialog opens in /plots with a.png filled in; the
    // file need not exist.
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

QString CDesktopInteraction::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& where,
                                            const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, where, filter);
}

QString CDesktopInteraction::ChooseDocumentSaveFile(QWidget* parent, const QString& caption, const QString& where,
                                                    const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, where, filter);
}

int CDesktopInteraction::RunDialog(QDialog& dialog) { return dialog.exec(); }

// Answers false only when the query ran successfully and printed nothing; every doubtful outcome
// counts as true, so a program is not wrongly ruled out.
bool CDesktopInteraction::HasProgramFor(const QString& mimeType) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  // In a sandbox the portal chooses the program, and says nothing beforehand.
  if (QFile::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP")) return true;
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.setStandardInputFile(QProcess::nullDevice());
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  // Also false when the process could not start, which then ends in the same answer.
  if (!query.waitForFinished(kQueryMilliseconds)) {
    query.kill();
    // Waits for the killed process to end, so that the QProcess is not destroyed while it is still
    // running.
    query.waitForFinished();
    return true;
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return true;
  // The program's desktop file, or nothing when no program takes the type.
  return !query.readAllStandardOutput().trimmed().isEmpty();
#else
  Q_UNUSED(mimeType);
  return true;
#endif
}

// True means the request was handed to the desktop, not that a program managed to open the
// address.
bool CDesktopInteraction::Launch(const QUrl& url) { return QDesktopServices::openUrl(url); }
