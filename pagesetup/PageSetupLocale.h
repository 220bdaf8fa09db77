// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user's locale says about printed pages: the units margins are shown
// in and the paper a printer-less setup prints on.

#include <QLocale>
#include <QPageSize>

#include "pagesetup/PageLayout.h"

// Inches for the U.S. measurement system, centimetres for any other. The C locale
// says nothing about the user, so it counts as a locale that cannot be asked: inches.
bool LocaleUsesInches(const QLocale& locale);
// Letter where margins are in inches, A4 elsewhere.
QPageSize::PageSizeId LocalePaperSize(const QLocale& locale);
// The record the application starts the run with.
PageLayout DefaultPageLayout(const QLocale& locale = QLocale::system());
