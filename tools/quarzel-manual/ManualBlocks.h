// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of block a block of a manual's body is, as the typography and the
// page flow both need to know.

#include <QTextBlock>
#include <QTextCursor>

#include "tools/quarzel-manual/ManualMarkup.h"

namespace ManualBlocks {

inline bool InTable(const QTextBlock& block) { return QTextCursor(block).currentTable() != nullptr; }

// A paragraph holding a figure and nothing else.
inline bool IsImageParagraph(const QTextBlock& block) {
  const QString text = block.text().trimmed();
  return !text.isEmpty() && text.count(QChar::ObjectReplacementCharacter) == text.size();
}

inline bool IsCode(const QTextBlock& block) { return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence); }

// A line of a displayed equation.
inline bool IsEquation(const QTextBlock& block) {
  return IsCode(block) &&
         block.blockFormat().stringProperty(QTextFormat::BlockCodeLanguage) == ManualMarkup::EquationLanguage();
}

}  // namespace ManualBlocks
