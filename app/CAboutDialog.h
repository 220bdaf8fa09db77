// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About Quarzel": product name, version, build date and copyright.

#include <QDialog>
#include <QString>

class CAboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDialog(QWidget* parent = nullptr);

  // "Version: " + major "." minor patch tweak as digits, e.g. 1.001 for 1, 0, 0, 1;
  // " Beta" follows for a pre-release.
  static QString VersionLine(unsigned major, unsigned minor, unsigned patch, unsigned tweak, bool beta);
  // "Build date: " + date + " " + time.
  static QString BuildLine(const QString& date, const QString& time);
  // This build's lines.
  static QString VersionLine();
  static QString BuildLine();
};
