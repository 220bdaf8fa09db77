// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentCheck.h"

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "model/InputRanges.h"
#include "model/UnitSystem.h"

// Turns what was read into messages and alters nothing. The opening line and the unit system are
// judged from the reading, the other values from the model, so the model must already hold the
// document's values. Messages are appended in the order of the checks, and an empty list means
// nothing was found.
const char* const kDocumentMagic = "Version: ";

namespace {

void CheckField(InputField field, int application, double value, std::vector<std::string>& problems) {
  const InputRange& range = RangeOf(field);
  if (InRange(range, value)) return;
  problems.push_back(OutOfRangeText(InputFieldName(field, application), FormatC("%g", value)) + " " +
                     RangeRule(range));
}

}  // namespace

std::vector<std::string> DocumentProblems(const DocumentReading& reading, const CHoekBrownModel& model) {
  std::vector<std::string> problems;
  if (!reading.beginsAsDocument)
    problems.push_back(std::string("it does not begin as a Quarzel analysis does (\"") + kDocumentMagic + "\")");
  // Units that did not parse are not reported; the model then keeps the unit system it had.
  if (reading.unitsRead && !IsValidUnitSystem(reading.units))
    problems.push_back(FormatC("Units: %d is not a unit system. Please enter a number from 0 to 2.", reading.units));

  double sigci, mi, GSI, D;
  model.GetInputs(sigci, mi, GSI, D);
  int application;
  double sig3max, gamma, H;
  model.GetApplication(application, sig3max, gamma, H);
  // GetInputs hands out mi before GSI, but the checks follow the file, where GSI comes first.
  CheckField(InputField::kSigci, application, sigci, problems);
  CheckField(InputField::kGSI, application, GSI, problems);
  CheckField(InputField::kMi, application, mi, problems);
  CheckField(InputField::kD, application, D, problems);
  if (application < kGeneral || application > kCustom)
    problems.push_back(
        FormatC("Fit Type: %d is not an application. Please enter a number from 0 to 3.", application));
  // For the other applications sig3max goes unchecked, so an odd value there gives no message.
  if (application == kCustom) CheckField(InputField::kSig3max, application, sig3max, problems);
  CheckField(InputField::kUnitWeight, application, gamma, problems);
  CheckField(InputField::kHeight, application, H, problems);
  return problems;
}

std::string JoinedProblems(const std::vector<std::string>& problems) {
  std::string text;
  // The separator goes in only once there is text before it, so one problem stands alone and an
  // empty list gives an empty string.
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}
