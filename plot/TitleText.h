// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project title as text to show. A document keeps its title as the bytes its
// file holds; files written by older programs hold it in an 8-bit code page.
//
//   QString TitleText(const std::string& bytes);
//     Valid UTF-8 is read as UTF-8. Anything else is read as Windows-1252, the code
//     page those files were written in (the five bytes it leaves undefined become
//     the control characters of the same number, as Windows itself maps them), so
//     "M\xFChlbach 45\xB0" shows as "Mühlbach 45°" instead of replacement marks.
//     The document's bytes are never changed by showing them.
#include <QString>

#include <string>

QString TitleText(const std::string& bytes);
