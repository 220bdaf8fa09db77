// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One printed page of a plot: the charts, the title, the project-data box and the
// graph icons of what a view shows, inside the margins of the page layout.
//
// The page is laid out by a plot scene of its own at the printable area's size in
// screen pixels (fonts for that size, the axes fitted afresh, the envelope point
// count raised for a printer finer than the screen), and drawn through one
// logical unit per screen pixel mapped onto the printer with one scale on both
// axes. The view's own scene is only read: the view on the screen never moves.

#include "pagesetup/PageLayout.h"
#include "pagesetup/PrintPageGeometry.h"

class CPlotScene;
class QPainter;

// Paints the page into `painter`, which paints on the printer's page with its
// origin at the corner of the printable area (the unprintable offsets the layout
// holds as minMarginX and minMarginY); the printer's resolution is the painter
// device's. `screenDpiX` and `screenDpiY` are the resolution of the view's
// screen. Returns the page's geometry; a page without printable area paints
// nothing (IsEmpty()).
PrintPageGeometry PrintPlotPage(QPainter& painter, const CPlotScene& view, const PageLayout& layout, int screenDpiX,
                                int screenDpiY);
