// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitQuarzelResource() { Q_INIT_RESOURCE(quarzel); }

void InitAppResources() {
  static const bool done = (InitQuarzelResource(), true);
  (void)done;
}
