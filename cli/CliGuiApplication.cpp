// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliGuiApplication.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's notes about the environment (no runtime directory and the like) are not the
// command's business; its own failures are reported with status 1.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "quarzel-cli: %s\n", qPrintable(message));
}

}  // namespace

std::unique_ptr<QGuiApplication> MakeGuiApplication() {
  if (QCoreApplication::instance()) return nullptr;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 1;
  static char name[] = "quarzel-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}
