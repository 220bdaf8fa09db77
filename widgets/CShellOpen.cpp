/*
 * Hands a URL to the installed handler, or to QDesktopServices when the slot is empty, and passes
 * back the bool either one returns.
 */
#include "widgets/CShellOpen.h"

#include <QDesktopServices>

#include <utility>

namespace {
CShellOpen::Handler& CurrentHandler() {
  static CShellOpen::Handler handler;
  return handler;
}
}  // namespace

bool CShellOpen::Open(const QUrl& url) {
  if (const Handler& handler = CurrentHandler()) return handler(url);
  return QDesktopServices::openUrl(url);
}

CShellOpen::Handler CShellOpen::SetHandler(Handler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
