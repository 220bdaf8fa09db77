/*
 * Answers the dialog's questions with modal windows that block until closed; any result of the
 * name dialog but Accepted comes back as an empty optional.
 */
#include "pagesetup/CPageSetupPrompts.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "pagesetup/CAutoFormatNameDlg.h"

void CPageSetupPrompts::ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), text);
}

std::optional<QString> CPageSetupPrompts::AskAutoFormatName(QWidget* parent) {
  CAutoFormatNameDlg dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Name();
}
