// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/CrossReferences.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "tools/quarzel-manual/ManualBlocks.h"

namespace {

using ManualBlocks::IsCode;

// `from` and `to` are document positions, with `to` exclusive. Merging sets only the anchor
// properties, so italics and other formatting stay, and no text is inserted, so offsets a caller
// worked out beforehand remain valid.
void Link(QTextDocument& document, int from, int to, const QString& name) {
  QTextCursor c(&document);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat link;
  link.setAnchor(true);
  link.setAnchorHref(QLatin1Char('#') + name);
  c.mergeCharFormat(link);
}

// `offset` counts from the block's start while fragment positions count from the document's, hence
// the subtraction. Formats are read live, so links made earlier in the same pass are seen too.
bool AlreadyLinked(const QTextBlock& block, int offset) {
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (f.position() - block.position() <= offset && offset < f.position() - block.position() + f.length())
      return f.charFormat().isAnchor();
  }
  return false;
}

}  // namespace

namespace CrossReferences {

// The result runs parallel to `headings`: Mark pairs names[i] with headings[i].
std::vector<QString> HeadingNames(const std::vector<ManualHeading>& headings) {
  std::vector<QString> names;
  QHash<QString, int> taken;
  for (const ManualHeading& h : headings) {
    QString name;
    // "Fit & Scale" becomes "fit--scale": the ampersand goes, but both blanks around it leave a
    // hyphen.
    for (const QChar c : h.title.toLower()) {
      if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
        name += c;
      else if (c == QLatin1Char(' '))
        name += QLatin1Char('-');
    }
    const int seen = taken.value(name, 0);
    taken[name] = seen + 1;
    names.push_back(seen == 0 ? name : name + QStringLiteral("-%1").arg(seen));
  }
  return names;
}

QString EquationName(const QString& number) {
  QString inner = number;
  if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')'))) inner = inner.mid(1, inner.size() - 2);
  return QStringLiteral("equation-") + inner;
}

void Mark(QTextDocument& document, const std::vector<ManualHeading>& headings,
          const std::vector<ManualEquation>& equations) {
  const std::vector<QString> names = HeadingNames(headings);
  QHash<QString, QString> byNumber, byTitle;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    // An unnumbered heading can be reached by its title only. Where titles repeat, the later
    // insert replaces the earlier, so the last such heading is the target.
    if (!headings[i].number.isEmpty()) byNumber.insert(headings[i].number, names[i]);
    byTitle.insert(headings[i].title, names[i]);
  }
  QSet<QString> numbers;
  for (const ManualEquation& e : equations) numbers.insert(e.number);

  // A dot counts only with digits after it, so "section 5.3." at a sentence's end yields "5.3".
  static const QRegularExpression heading(
      QStringLiteral("\\b(?:[Cc]hapters?|[Ss]ections?)\\s+(\\d+(?:\\.\\d+)*)|§\\s?(\\d+(?:\\.\\d+)*)"));
  // "equation (5)", "equations (18) to (20)", "(9e) and (9d)": the word, then
  // numbers in brackets joined by commas, "and", "or" and "to".
  static const QRegularExpression equation(QStringLiteral("\\b[Ee]quations?\\s+(?=\\()"));
  // \G ties each match to the offset it starts from, so the list ends at the first text that is
  // not a separator and a bracketed number. Without it the search would run on to unrelated
  // brackets later in the paragraph.
  static const QRegularExpression number(QStringLiteral("\\G(?:\\s*,\\s*|\\s+and\\s+|\\s+or\\s+|\\s+to\\s+)?(\\(\\w+\\))"));

  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() > 0 || IsCode(b)) continue;
    const QString text = b.text();
    const int at = b.position();
    for (auto it = heading.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString n = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
      // AddPdfNavigation fails on a "#name" it cannot resolve, so only numbers found among the
      // headings are linked.
      const auto target = byNumber.constFind(n);
      if (target != byNumber.constEnd() && !AlreadyLinked(b, m.capturedStart()))
        Link(document, at + m.capturedStart(), at + m.capturedEnd(), *target);
    }
    for (auto it = equation.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch word = it.next();
      int from = word.capturedStart();
      // In "equations (18) to (20)" the first link covers "equations (18)"; `from` then moves to
      // the text's end, so std::min picks the bracket and the second link covers "(20)" alone.
      for (QRegularExpressionMatch m = number.match(text, word.capturedEnd()); m.hasMatch();
           m = number.match(text, m.capturedEnd())) {
        if (numbers.contains(m.captured(1)) && !AlreadyLinked(b, m.capturedStart(1)))
          Link(document, at + std::min<int>(from, m.capturedStart(1)), at + m.capturedEnd(1),
               EquationName(m.captured(1)));
        from = text.size();  // after the first number only the numbers themselves
      }
    }
    // A heading's title in italics.
    std::vector<std::pair<int, int>> spans;
    std::vector<QString> targets;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().fontItalic() || f.charFormat().isAnchor()) continue;
      // The whole fragment must equal a title, apart from blanks at its ends.
      const auto target = byTitle.constFind(f.text().trimmed());
      if (target == byTitle.constEnd()) continue;
      spans.emplace_back(f.position(), f.position() + f.length());
      targets.push_back(*target);
    }
    // Linking waits until the walk is over, because changing formats can split or join the
    // fragments the iterator is passing through.
    for (std::size_t i = 0; i < spans.size(); ++i) Link(document, spans[i].first, spans[i].second, targets[i]);
  }
}

}  // namespace CrossReferences
