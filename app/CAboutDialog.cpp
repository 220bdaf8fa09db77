// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAboutDialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "licence/LicenceNotice.h"
#include "settings/BuildSettings.h"

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Quarzel"));
  // Text only: the box carries no program icon.

  auto* name = new QLabel(QStringLiteral("<b>Quarzel</b>"), this);
  // font() gives a copy, so the enlarged font has to be set on the label again. The size is
  // relative to the label's own: 10 points become 16.
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  name->setFont(big);
  auto* purpose = new QLabel(tr("Rock-mass strength with the generalised Hoek-Brown criterion"), this);
  auto* version = new QLabel(VersionLine(), this);
  version->setObjectName(QStringLiteral("versionLine"));
  auto* build = new QLabel(BuildLine(), this);
  build->setObjectName(QStringLiteral("buildLine"));
  // The year comes from the clock when the dialog is made, not from the build.
  auto* copyright = new QLabel(
      tr("Copyright \u00a9 %1 %2").arg(QDate::currentDate().year()).arg(BuildSettings::CompanyName()), this);
  // The licence, as the programs' --version prints it.
  auto* licence = new QLabel(QStringLiteral(QUARZEL_LICENCE_LINE "\n" QUARZEL_WARRANTY_LINES), this);
  licence->setObjectName(QStringLiteral("licenceLine"));
  for (QLabel* label : {version, build, copyright, licence})
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(purpose);
  text->addSpacing(8);
  text->addWidget(version);
  text->addWidget(build);
  text->addSpacing(8);
  text->addWidget(copyright);
  text->addWidget(licence);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addSpacing(8);
  layout->addWidget(buttons);
  // Holds the dialog at the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CAboutDialog::VersionLine(unsigned major, unsigned minor, unsigned patch, unsigned tweak, bool beta) {
  // Only the first number is set off by a point and none is padded: 1, 2, 3, 4 gives "Version:
  // 1.234".
  QString line = QStringLiteral("Version: %1.%2%3%4").arg(major).arg(minor).arg(patch).arg(tweak);
  if (beta) line += QStringLiteral(" Beta");
  return line;
}

QString CAboutDialog::BuildLine(const QString& date, const QString& time) {
  return QStringLiteral("Build date: ") + date + QLatin1Char(' ') + time;
}

QString CAboutDialog::VersionLine() {
  return VersionLine(BuildSettings::VersionMajor(), BuildSettings::VersionMinor(), BuildSettings::VersionPatch(),
                     BuildSettings::VersionTweak(), BuildSettings::PreRelease());
}

QString CAboutDialog::BuildLine() { return BuildLine(BuildSettings::BuildDate(), BuildSettings::BuildTime()); }
