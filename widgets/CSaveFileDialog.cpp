// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CSaveFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "widgets/CUserFolder.h"
#include "widgets/CUserMessages.h"

// Helpers for choosing where an output goes, keeping no state between calls. FilterSuffix yields a
// suffix in the form ProposedPath takes, and a proposed path goes into the request for Ask, which
// may move it to a writable folder before the user sees it.
QString CSaveFileDialog::FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString CSaveFileDialog::ProposedPath(const QString& documentFile, const QString& suffix) {
  const QFileInfo file(documentFile);
  // Only the last extension goes: "a.b.txt" with suffix "png" becomes "a.b.png". A name such as
  // ".txt" leaves nothing, hence the fallback below.
  QString name = file.completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("Quarzel");
  // A relative documentFile loses its folder part too; only its name is used.
  const QString folder = file.isAbsolute() ? file.absolutePath() : QDir::currentPath();
  return QDir(folder).filePath(name + QLatin1Char('.') + suffix);
}

QString CSaveFileDialog::Ask(QWidget* parent, const Request& asked) {
  // Never a folder the user cannot write (the installed examples, say) as the place to save.
  Request request = asked;
  request.proposed = CUserFolder::WritableProposal(asked.proposed);
  return IUserInteraction::Current().ChooseSaveFile(parent, request);
}

void CSaveFileDialog::ReportFailure(QWidget* parent, const QString& path, const QString& reason) {
  CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                      QStringLiteral("Cannot save \"%1\".\n%2\nThe previous file, if there was one, is unchanged.")
                          .arg(QDir::toNativeSeparators(path), reason));
}
