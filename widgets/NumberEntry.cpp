// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumberEntry.h"

#include <QByteArray>

#include <climits>
#include <cmath>
#include <string>

namespace {

// Turns typed text into numbers and words the refusals. ReadEntryNumber parses with
// ParseEntryNumber, then checks the range; both of its failures end in the range rule that Message
// appends on a second line. LeadingInteger and TruncateToInt refuse nothing and hold large values
// at the int limits.
QString Message(const std::string& problem, const InputRange& range) {
  return QString::fromStdString(problem) + QLatin1Char('\n') + QString::fromStdString(RangeRule(range));
}

}  // namespace

bool ParseEntryNumber(const QString& text, double& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  bool ok = false;
  // Characters outside Latin-1 become '?', which is no number either.
  const double parsed = trimmed.toLatin1().toDouble(&ok);
  if (!ok) return false;
  value = parsed;
  return true;
}

int LeadingInteger(const QString& text, bool* hasDigits) {
  const QByteArray bytes = text.toLatin1();
  int i = 0;
  const int n = bytes.size();
  // The C locale's blanks: space, tab, line feed, vertical tab, form feed, carriage return.
  while (i < n && (bytes[i] == ' ' || (bytes[i] >= '\t' && bytes[i] <= '\r'))) ++i;
  bool negative = false;
  // One sign at most is taken, so "+-5" has no digits and gives 0.
  if (i < n && (bytes[i] == '+' || bytes[i] == '-')) negative = bytes[i++] == '-';
  long long magnitude = 0;
  bool digits = false;
  for (; i < n && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
    digits = true;
    // Held just past the int range, so that a long run of digits cannot overflow.
    if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * 10 + (bytes[i] - '0');
  }
  // Lets the caller tell a typed "0" from text without digits, as both return 0.
  if (hasDigits) *hasDigits = digits;
  // "-99999999999" stops growing at 9999999999, is negated here and comes out as INT_MIN.
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int TruncateToInt(double value) {
  // Must come first: NaN fails both comparisons below and would reach the cast, which is undefined
  // for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

QString NotANumberMessage(const QString& fieldName, const QString& text, const InputRange& range) {
  return Message(NotANumberText(fieldName.toStdString(), text.trimmed().toStdString()), range);
}

bool ReadEntryNumber(const QString& fieldName, const QString& text, const InputRange& range, double& value,
                     QString& message) {
  // A local, so a number that parses but is out of range never reaches value.
  double parsed = 0;
  if (!ParseEntryNumber(text, parsed)) {
    message = NotANumberMessage(fieldName, text, range);
    return false;
  }
  // NaN is outside every range.
  if (!InRange(range, parsed)) {
    message = Message(OutOfRangeText(fieldName.toStdString(), text.trimmed().toStdString()), range);
    return false;
  }
  value = parsed;
  message.clear();
  return true;
}
