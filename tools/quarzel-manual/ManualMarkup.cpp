// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/ManualMarkup.h"

#include <QRegularExpression>
#include <QStringList>

namespace ManualMarkup {

namespace {

bool IsMark(QChar c) { return c.unicode() >= kSubscriptOpen && c.unicode() <= kSuperscriptClose; }

// A fence line opens or closes a code block: three or more backticks or tildes
// after at most three blanks. Gives the fence characters and the language.
bool FenceLine(const QString& line, QString& fence, QString& language) {
  int i = 0;
  while (i < line.size() && i < 3 && line[i] == QLatin1Char(' ')) ++i;
  if (i >= line.size() || (line[i] != QLatin1Char('`') && line[i] != QLatin1Char('~'))) return false;
  const QChar c = line[i];
  int n = 0;
  while (i + n < line.size() && line[i + n] == c) ++n;
  if (n < 3) return false;
  fence = QString(n, c);
  language = line.mid(i + n).trimmed();
  return true;
}

// Marks x_{...} and x^{...} spans of one line outside code spans (a brace that
// never closes on the line is left as it is), and gives pictures without a
// description one.
QString MarkScripts(const QString& line) {
  QString out;
  out.reserve(line.size());
  bool inCode = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == QLatin1Char('`')) inCode = !inCode;
    // Qt's reader drops a picture whose description is empty.
    if (!inCode && line.mid(i, 4) == QLatin1String("![](")) {
      out += QLatin1String("![figure](");
      i += 3;
      continue;
    }
    if (!inCode && (c == QLatin1Char('_') || c == QLatin1Char('^')) && i + 1 < line.size() &&
        line[i + 1] == QLatin1Char('{')) {
      const int close = line.indexOf(QLatin1Char('}'), i + 2);
      if (close > i + 2) {
        const bool sub = c == QLatin1Char('_');
        out += QChar(sub ? kSubscriptOpen : kSuperscriptOpen);
        out += line.mid(i + 2, close - i - 2);
        out += QChar(sub ? kSubscriptClose : kSuperscriptClose);
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

QString Prepare(const QString& markdown) {
  QString text = markdown;
  text.remove(QLatin1Char('\r'));
  for (int i = text.size() - 1; i >= 0; --i)
    if (IsMark(text[i])) text.remove(i, 1);

  const QStringList lines = text.split(QLatin1Char('\n'));
  QStringList out;
  QString openFence;
  bool equationFence = false;
  bool inComment = false;
  for (const QString& raw : lines) {
    QString fence, language;
    if (!inComment && FenceLine(raw, fence, language)) {
      if (openFence.isEmpty()) {
        openFence = fence;
        equationFence = language == EquationLanguage();
        out << raw;
        continue;
      }
      if (fence.at(0) == openFence.at(0) && fence.size() >= openFence.size() && language.isEmpty()) {
        openFence.clear();
        out << raw;
        continue;
      }
    }
    if (!openFence.isEmpty()) {
      out << (equationFence ? MarkScripts(raw) : raw);
      continue;
    }
    // Comments, also across lines; a line that held only a comment goes.
    QString line;
    int pos = 0;
    bool hadComment = inComment;
    while (pos < raw.size()) {
      if (inComment) {
        const int end = raw.indexOf(QLatin1String("-->"), pos);
        if (end < 0) {
          pos = raw.size();
          break;
        }
        inComment = false;
        pos = end + 3;
      } else {
        const int start = raw.indexOf(QLatin1String("<!--"), pos);
        if (start < 0) {
          line += raw.mid(pos);
          break;
        }
        line += raw.mid(pos, start - pos);
        inComment = true;
        hadComment = true;
        pos = start + 4;
      }
    }
    if (hadComment && line.trimmed().isEmpty()) continue;
    out << MarkScripts(line);
  }
  return out.join(QLatin1Char('\n'));
}

EquationLine SplitEquationNumber(const QString& line) {
  static const QRegularExpression numbered(QStringLiteral("^(.*\\S)\\s{2,}(\\(\\d+[a-z]?\\))\\s*$"));
  const QRegularExpressionMatch m = numbered.match(line);
  if (!m.hasMatch()) return {line.trimmed(), QString()};
  return {m.captured(1).trimmed(), m.captured(2)};
}

QString TakeUnnumberedMark(const QString& heading, bool& unnumbered) {
  QString text = heading.trimmed();
  unnumbered = text.endsWith(QLatin1String("{-}"));
  if (unnumbered) text = text.left(text.size() - 3).trimmed();
  return text;
}

}  // namespace ManualMarkup
