// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the manual renderer reads beyond plain Markdown, handled on the source
// text before Qt's Markdown reader sees it:
//   - HTML comments are notes for the writers and never reach the page;
//   - x_{ci} and x^{a} set "ci" as a subscript and "a" as a superscript, in
//     running text and in equation blocks (not in code spans or code blocks);
//   - a fenced block whose language is "equation" is a displayed equation, one
//     per line, centred; a number "(3)" at the end after two or more blanks is
//     set at the right margin;
//   - a heading ending in "{-}" is left unnumbered.

#include <QChar>
#include <QString>

namespace ManualMarkup {

// Private-use characters that carry the sub- and superscript spans through the
// Markdown reader; the typography pass turns them into formats and removes them.
constexpr char16_t kSubscriptOpen = 0xE000;
constexpr char16_t kSubscriptClose = 0xE001;
constexpr char16_t kSuperscriptOpen = 0xE002;
constexpr char16_t kSuperscriptClose = 0xE003;

// The fence language of displayed equations.
inline QString EquationLanguage() { return QStringLiteral("equation"); }

// The source as the Markdown reader should see it: comments removed, sub- and
// superscript spans marked. Private-use characters already in the source are
// dropped so that they cannot be taken for marks.
QString Prepare(const QString& markdown);

// A displayed equation line split into the equation and its number ("" when
// it has none).
struct EquationLine {
  QString equation;
  QString number;
};
EquationLine SplitEquationNumber(const QString& line);

// A heading's text without the "{-}" mark, and whether it was there.
QString TakeUnnumberedMark(const QString& heading, bool& unnumbered);

}  // namespace ManualMarkup
