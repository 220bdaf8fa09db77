// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/BuildSettings.h"

#ifndef QUARZEL_COMPANY_NAME
#error "QUARZEL_COMPANY_NAME is set by app/CMakeLists.txt"
#endif

namespace BuildSettings {

QString CompanyName() { return QStringLiteral(QUARZEL_COMPANY_NAME); }
QString WebsiteUrl() { return QStringLiteral(QUARZEL_WEBSITE_URL); }
QString OnlineManualsUrl() { return QStringLiteral(QUARZEL_MANUALS_URL); }

unsigned VersionMajor() { return QUARZEL_VERSION_MAJOR; }
unsigned VersionMinor() { return QUARZEL_VERSION_MINOR; }
unsigned VersionPatch() { return QUARZEL_VERSION_PATCH; }
unsigned VersionTweak() { return QUARZEL_VERSION_TWEAK; }
bool PreRelease() { return QUARZEL_PRERELEASE != 0; }

// Fixed when this source is compiled: an incremental build that does not recompile it keeps the
// earlier date and time.
QString BuildDate() { return QStringLiteral(__DATE__); }
QString BuildTime() { return QStringLiteral(__TIME__); }

}  // namespace BuildSettings
