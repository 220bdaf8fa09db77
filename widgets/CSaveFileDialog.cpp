#include "widgets/CSaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include <utility>

#include "widgets/CUserFolder.h"
#include "widgets/CUserMessages.h"

namespace {
CSaveFileDialog::Handler& CurrentHandler() {
  static CSaveFileDialog::Handler handler;
  return handler;
}
}  // namespace

QString CSaveFileDialog::FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString CSaveFileDialog::Ask(QWidget* parent, const Request& asked) {
  // Never a folder the user cannot write (the installed examples, say) as the place to save.
  Request request = asked;
  request.proposed = CUserFolder::WritableProposal(asked.proposed);
  if (const Handler& handler = CurrentHandler()) return handler(parent, request);
  QFileDialog dialog(parent, request.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  if (!request.filters.isEmpty()) dialog.setDefaultSuffix(FilterSuffix(request.filters.first()));
  // A name typed without an extension takes the one of the filter chosen now.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  const QFileInfo proposed(request.proposed);
  if (request.proposed.isEmpty()) {
    dialog.setDirectory(QDir::currentPath());
  } else if (proposed.isDir()) {
    dialog.setDirectory(proposed.absoluteFilePath());
  } else {
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

void CSaveFileDialog::ReportFailure(QWidget* parent, const QString& path, const QString& reason) {
  CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                      QStringLiteral("Cannot save \"%1\".\n%2\nThe previous file, if there was one, is unchanged.")
                          .arg(QDir::toNativeSeparators(path), reason));
}

CSaveFileDialog::Handler CSaveFileDialog::SetHandler(Handler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
