#include "widgets/NumberEntry.h"

#include <QByteArray>
#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace quarzel {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("NumberEntry", text); }

QString RangeRule(double minimum, double maximum) {
  if (maximum >= kEntryOpenMaximum) return Tr("Please enter a number of at least %1.").arg(EntryBoundText(minimum));
  return Tr("Please enter a number from %1 to %2.").arg(EntryBoundText(minimum), EntryBoundText(maximum));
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
  if (i < n && (bytes[i] == '+' || bytes[i] == '-')) negative = bytes[i++] == '-';
  long long magnitude = 0;
  bool digits = false;
  for (; i < n && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
    digits = true;
    // Held just past the int range, so that a long run of digits cannot overflow.
    if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * 10 + (bytes[i] - '0');
  }
  if (hasDigits) *hasDigits = digits;
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

QString EntryBoundText(double bound) {
  QString text = QString::number(bound, 'g', 6);
  const int e = text.indexOf(QLatin1Char('e'));
  if (e < 0) return text;
  QString mantissa = text.left(e);
  QString exponent = text.mid(e + 1);
  QString sign;
  if (exponent.startsWith(QLatin1Char('+'))) {
    exponent.remove(0, 1);
  } else if (exponent.startsWith(QLatin1Char('-'))) {
    sign = QStringLiteral("-");
    exponent.remove(0, 1);
  }
  while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
  return mantissa + QLatin1Char('e') + sign + exponent;
}

QString NotANumberMessage(const QString& fieldName, const QString& text, const QString& rule) {
  return Tr("%1: \"%2\" is not a number.").arg(fieldName, text.trimmed()) + QLatin1Char('\n') + rule;
}

bool ReadEntryNumber(const QString& fieldName, const QString& text, double minimum, double maximum, double& value,
                     QString& message) {
  const QString rule = RangeRule(minimum, maximum);
  double parsed = 0;
  if (!ParseEntryNumber(text, parsed)) {
    message = NotANumberMessage(fieldName, text, rule);
    return false;
  }
  // NaN fails both comparisons and is refused with the out-of-range values.
  if (!(parsed >= minimum && parsed <= maximum)) {
    message = Tr("%1: %2 is out of range.").arg(fieldName, text.trimmed()) + QLatin1Char('\n') + rule;
    return false;
  }
  value = parsed;
  message.clear();
  return true;
}

}  // namespace quarzel
