// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CShellOpen.h"

#include <QDir>
#include <QMimeDatabase>

#include "widgets/CUserMessages.h"

// Opens a url in two steps, asking the desktop about its type before launching anything. Open does
// both through IUserInteraction, and OpenOrTell adds a message when Open returns false.
QString CShellOpen::TypeOf(const QUrl& url) {
  if (url.isLocalFile()) return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
  return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
}

bool CShellOpen::HasProgramFor(const QString& mimeType) {
  return IUserInteraction::Current().HasProgramFor(mimeType);
}

bool CShellOpen::Open(const QUrl& url) {
  // The order matters: an invalid url stops here, before the desktop is asked about it.
  if (!url.isValid() || !HasProgramFor(TypeOf(url))) return false;
  return IUserInteraction::Current().Launch(url);
}

bool CShellOpen::OpenOrTell(QWidget* parent, const QUrl& url, const QString& subject) {
  if (Open(url)) return true;
  const QString where = url.isLocalFile()
                            ? QStringLiteral("It is the file \"%1\".").arg(QDir::toNativeSeparators(url.toLocalFile()))
                            : QStringLiteral("Its address is %1").arg(url.toString(QUrl::FullyEncoded));
  // Both texts go in through one arg call, so a "%1" in a file name or a "%20" in an encoded
  // address is not taken for a placeholder.
  CUserMessages::Show(parent, CUserMessages::Kind::Information,
                      QStringLiteral("%1 could not be opened: no program on this computer could be started to "
                                     "open it.\n%2")
                          .arg(subject, where));
  return false;
}
