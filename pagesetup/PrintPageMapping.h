// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a printed page's mapping on a painter: the logical window is the
// printable area in screen pixels, the viewport its place on the printer.

#include "pagesetup/PrintPageGeometry.h"

class QPainter;

// False, leaving the painter as it was, for a page with no printable area.
bool ApplyPrintMapping(QPainter& painter, const PrintPageGeometry& page);
