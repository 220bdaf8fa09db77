/*
 * Turns the file and units questions into plain return values by running a dialog to its end and
 * then reading the outcome from it; messages are handed on to CUserMessages. No state is kept
 * between calls.
 */
#include "labdata/CLabDataPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include <memory>

#include "labdata/CUnitsDlg.h"
#include "widgets/CUserMessages.h"

CLabDataPrompts::~CLabDataPrompts() = default;

QFileDialog* CLabDataPrompts::MakeImportFileDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Open"), QDir::currentPath());
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = {
      QStringLiteral("Corevex (*.cvx)"),
      QStringLiteral("CSV (comma delimited) (*.csv)"),
      QStringLiteral("Text (tab delimited) (*.txt)"),
      QStringLiteral("Quarzel (*.qzl)"),
  };
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filters.front());
  return dialog;
}

QString CLabDataPrompts::ChooseImportFile(QWidget* parent) {
  // The factory returns a plain owning pointer, so the unique_ptr deletes the dialog on every
  // return path; otherwise each call would leave another child on the parent for as long as it
  // lives.
  std::unique_ptr<QFileDialog> dialog(MakeImportFileDialog(parent));
  if (dialog->exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog->selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

int CLabDataPrompts::AskUnits(QWidget* parent, const QString& question) {
  CUnitsDlg dialog(question, parent);
  dialog.exec();
  return dialog.Choice();
}

void CLabDataPrompts::ShowMessage(QWidget* parent, const QString& text) {
  CUserMessages::Show(parent, CUserMessages::Kind::Warning, text);
}
