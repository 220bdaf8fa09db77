// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel: rock-mass strength with the generalised Hoek-Brown criterion.
#include <QApplication>
#include <QIcon>

#include <cstdio>

#include "app/CCommandLine.h"
#include "app/CStartupCheck.h"
#include "app/CTessaraApp.h"

// Answers help and version on standard output, runs the start-up check when asked, and otherwise
// starts the application object and enters the event loop. That object is declared after
// QApplication and so destroyed before it, while its windows can still be closed.
int main(int argc, char* argv[]) {
  // --help and --version are answered before Qt looks for a display.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CCommandLine line = CCommandLine::Parse(arguments);
  if (line.action() == CCommandLine::Action::Help || line.action() == CCommandLine::Action::Version) {
    const QString text =
        line.action() == CCommandLine::Action::Help ? CCommandLine::HelpText() : CCommandLine::VersionText();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Output is buffered, so a failed write, to a full disk for instance, may show only at the
    // flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarzel"));
  QApplication::setOrganizationName(QStringLiteral("Brenvik"));
  QApplication::setDesktopFileName(QStringLiteral("quarzel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarzel.svg")));

  if (line.action() == CCommandLine::Action::StartupCheck) return CStartupCheck::Run(line.file());

  CTessaraApp quarzel;
  // Read again from Qt, which has by now taken out the options it handles itself, such as
  // -platform.
  quarzel.Start(QApplication::arguments().mid(1));
  return application.exec();
}
