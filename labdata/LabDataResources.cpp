// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/LabDataResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitLabDataIconsResource() { Q_INIT_RESOURCE(labdata_icons); }

void InitLabDataResources() {
  static const bool done = (InitLabDataIconsResource(), true);
  (void)done;
}
