// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-page PDF document made in memory, so that it can be written to its file
// through the safe writer (a temporary file renamed over the target; read-only
// and special targets refused) instead of by the PDF engine itself.

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;

// The page has `layout`'s paper, orientation and margins (the margins stand for
// a printer's unprintable border: the painter's origin is the corner inside
// them, as on a printer) at `resolution` dots per inch, and is painted by
// `paint`. Empty when the PDF engine could not begin.
QByteArray PdfPage(const QPageLayout& layout, int resolution, const QString& title,
                   const std::function<void(QPainter&)>& paint);
