// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values fixed when the program is built (CMake cache variables and the project
// version), read through functions so that only one file depends on them.

#include <QString>

namespace BuildSettings {

// The maker, for the copyright line.
QString CompanyName();
// The maker's web site (the side bar's web-site button).
QString WebsiteUrl();
// Where the manuals are on line; a manual's file name is appended.
QString OnlineManualsUrl();

// The four parts of the file version (major, minor, patch, tweak).
unsigned VersionMajor();
unsigned VersionMinor();
unsigned VersionPatch();
unsigned VersionTweak();
// True for a pre-release (beta) build.
bool PreRelease();

// The compile date ("Mmm dd yyyy") and time ("hh:mm:ss") of this build.
QString BuildDate();
QString BuildTime();

}  // namespace BuildSettings
