#pragma once
// A number typed into one of the estimate dialogs, checked as the side bar
// checks its own fields and refused in its words, with the text as typed:
//   "RQD: 120 is out of range.\nPlease enter a number from 0 to 100."

#include <QString>

#include <string>

struct InputRange;

// The whole text (blanks around it aside) as a number in the C locale, in the
// range; false with the two lines of the side bar's message.
bool ReadTypedNumber(const QString& text, const std::string& name, const InputRange& range, double& value,
                     QString& problem);

// A value as the side bar writes an input: "%.15g" in the C locale.
QString ExchangeText(double value);
