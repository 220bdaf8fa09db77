// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-references of a manual's text made into links: "chapter 8",
// "section 5.3" and "§9.2" go to the heading of that number, "equation (5)" and
// each number of "equations (18) to (20)" to that displayed equation, and a
// heading's title set in italics ("see *Where Quarzel keeps its files*") to that
// heading. A number the manual does not have stays plain text (the manuals
// also cite chapters and sections of other works). Links are written as Qt's
// anchors with the target "#name"; the PDF step turns them into jumps.

#include <QString>
#include <vector>

#include "tools/quarzel-manual/ManualHeading.h"

class QTextDocument;

namespace CrossReferences {

// The names headings are linked by, one per heading: the title as GitHub names
// a heading's anchor (lower case, blanks as hyphens, other punctuation left
// out; "-1", "-2" ... after a name already taken), so a Markdown link written
// for GitHub, "[the fit](#the-fit)", works in the PDF too.
std::vector<QString> HeadingNames(const std::vector<ManualHeading>& headings);

// The name an equation is linked by: "(9b)" is "equation-9b".
QString EquationName(const QString& number);

// Marks the references in the running text, tables and lists of `document`
// (not in headings, code or equations) as links.
void Mark(QTextDocument& document, const std::vector<ManualHeading>& headings,
          const std::vector<ManualEquation>& equations);

}  // namespace CrossReferences
