/*
 * Turns typed text into a number within a range, or into a refusal, and writes numbers back as
 * text.
 */
#include "estimatedialogs/TypedNumber.h"

#include "model/CNumericLocale.h"
#include "model/InputRanges.h"

bool ReadTypedNumber(const QString& text, const std::string& name, const InputRange& range, double& value,
                     QString& problem) {
  const QString trimmed = text.trimmed();
  // Stays false for empty text, which is not parsed, so that is refused as no number.
  bool ok = false;
  // Characters outside Latin-1 become '?', which is no number either.
  const double parsed = trimmed.isEmpty() ? 0 : trimmed.toLatin1().toDouble(&ok);
  const std::string typed = trimmed.toStdString();
  std::string refusal;
  if (!ok)
    refusal = NotANumberText(name, typed);
  else if (!InRange(range, parsed))
    refusal = OutOfRangeText(name, typed);
  if (refusal.empty()) {
    value = parsed;
    return true;
  }
  problem = QString::fromStdString(refusal + "\n" + RangeRule(range));
  return false;
}

// Fifteen digits show 0.1 as "0.1"; seventeen would give 0.10000000000000001.
QString ExchangeText(double value) { return QString::fromStdString(FormatC("%.15g", value)); }
