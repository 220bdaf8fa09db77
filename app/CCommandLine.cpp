// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCommandLine.h"

#include "licence/LicenceNotice.h"
#include "settings/BuildSettings.h"

// Sorts the arguments into one action and one file name, and builds the texts for help and
// version. Parse() makes a single pass and reports no errors: an option it does not know is passed
// over, and without a deciding option the action stays Run.
CCommandLine CCommandLine::Parse(const QStringList& arguments) {
  CCommandLine line;
  bool decided = false;
  for (const QString& argument : arguments) {
    if (!argument.startsWith(QLatin1Char('-'))) {
      // Names are still picked up after the action is decided: "--help a.qzl b.qzl" gives Help and
      // a.qzl.
      if (line.file_.isEmpty()) line.file_ = argument;
      continue;
    }
    if (decided) continue;
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      line.action_ = Action::Help;
      decided = true;
    } else if (argument == QLatin1String("--version")) {
      line.action_ = Action::Version;
      decided = true;
    } else if (argument == QLatin1String("--startup-check")) {
      line.action_ = Action::StartupCheck;
      decided = true;
    }
  }
  return line;
}

QString CCommandLine::HelpText() {
  return QStringLiteral(
      "Usage: quarzel [FILE.qzl]\n"
      "Rock-mass strength with the generalised Hoek-Brown failure criterion.\n"
      "\n"
      "Opens FILE.qzl, or a new analysis when no file is given.\n"
      "\n"
      "Options:\n"
      "  -h, --help     print this help and exit\n"
      "  --version      print the version and exit\n"
      "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
      "\n"
      "quarzel-cli does the same calculations without a window (quarzel-cli --help).\n"
      "The Help menu opens the User's Guide and the technical notes, installed in\n"
      "share/quarzel/Manuals.\n");
}

QString CCommandLine::VersionText() {
  // Leaves out the tweak number: 1, 0, 0, 1 reads "Quarzel 1.0.0" here but "Version: 1.001" in the
  // About box.
  QString text = QStringLiteral("Quarzel %1.%2.%3")
                     .arg(BuildSettings::VersionMajor())
                     .arg(BuildSettings::VersionMinor())
                     .arg(BuildSettings::VersionPatch());
  if (BuildSettings::PreRelease()) text += QStringLiteral(" Beta");
  // The macros must be plain string literals, as they are joined to their neighbours at compile
  // time.
  return text + QStringLiteral("\n" QUARZEL_COPYRIGHT_LINE "\n" QUARZEL_LICENCE_LINE "\n" QUARZEL_WARRANTY_LINES "\n");
}
