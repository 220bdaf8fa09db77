// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers the user types into the side bar and the dialogs, read in the C locale
// whatever the user's locale is, and the message that names a field and its range
// when the text is not a number or lies outside it. The ranges and the words of
// the messages are those of model/InputRanges.h.

#include <QString>

#include "model/InputRanges.h"

// The whole text (blanks around it aside) as a number; false when it is none.
bool ParseEntryNumber(const QString& text, double& value);

// The C library's text-to-integer rule: leading blanks, an optional sign and the
// leading digits; 0 when there are no digits. Values beyond the int range are held
// at its ends. hasDigits (when given) tells whether any digit was read.
int LeadingInteger(const QString& text, bool* hasDigits = nullptr);

// A real value truncated toward zero for a whole-number field (37.8 gives 37), held at
// the int range's ends; not a number gives 0. Unlike a plain cast, defined for any value.
int TruncateToInt(double value);

// Reads a field's text as a number in range. On failure returns false, leaves value
// alone and sets message, e.g. "D: 1.5 is out of range.\nPlease enter a number from 0 to 1."
bool ReadEntryNumber(const QString& fieldName, const QString& text, const InputRange& range, double& value,
                     QString& message);

// The message for a field that holds no number at all:
// "mi: \"abc\" is not a number.\nPlease enter a number from 5 to 40."
QString NotANumberMessage(const QString& fieldName, const QString& text, const InputRange& range);
