// Opening a file that was read but is no sound analysis: the reader reads by
// position and keeps whatever parses, so a file of another kind, or one
// edited by hand, gives values the side bar would refuse typed. The user is
// told which, and chooses whether to open it as read.

#include <QDir>
#include <QMessageBox>
#include <QStringList>

#include "app/CMainFrame.h"

bool CMainFrame::askOpenAnyway(const QString& path, const std::vector<std::string>& problems) {
  QStringList lines;
  for (const std::string& problem : problems) lines.append(QStringLiteral("\u2022 ") + QString::fromStdString(problem));
  const QString text = tr("\"%1\" may not be a Quarzel analysis:\n\n%2\n\nOpen it anyway?")
                           .arg(QDir::toNativeSeparators(path), lines.join(QLatin1Char('\n')));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Quarzel"), text, QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return runDialog_(box) == QMessageBox::Yes;
}
