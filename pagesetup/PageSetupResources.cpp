// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/PageSetupResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPageSetupIconsResource() { Q_INIT_RESOURCE(pagesetup); }

void InitPageSetupResources() {
  static const bool done = (InitPageSetupIconsResource(), true);
  (void)done;
}
