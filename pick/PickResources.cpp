// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/PickResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPickResource() { Q_INIT_RESOURCE(pick); }

void InitPickResources() {
  static const bool done = (InitPickResource(), true);
  (void)done;
}
