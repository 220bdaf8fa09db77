// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a user gives an analysis, as one value: the four classification
// inputs, the unit system, the application with its unit weight and height,
// and a Custom sig3max. Every front end (the side bar, the lab data dialog,
// quarzel-cli, the Python module, an uncertainty run, a unit conversion) fills
// one, checks it with CheckInputs and writes it with Apply, so the ranges, the
// order in which they are checked and the order in which the model takes the
// inputs live here alone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/InputRanges.h"
#include "model/UnitSystem.h"

class CHoekBrownModel;

// Tunnels and Slopes compute sig3max from the unit weight and the depth or
// height; only they show and check those two.
constexpr bool UsesDepth(Application application) { return application == kTunnels || application == kSlopes; }
// General, Tunnels and Slopes compute sig3max; every other application (Custom,
// or a number a file gave) takes the typed one.
constexpr bool UsesTypedSig3max(Application application) {
  return application != kGeneral && application != kTunnels && application != kSlopes;
}

struct AnalysisInputs {
  double sigci = 30;
  double GSI = 50;
  double mi = 10;
  double D = 0;
  int units = kUnitsMPa;
  // Any number a file gives is kept; one outside 0..3 behaves as Custom.
  Application application = kGeneral;
  double unitWeight = 0.026;
  double height = 50;
  // Taken only where UsesTypedSig3max; none keeps the General rule's sigci/4,
  // as a new Custom analysis does.
  std::optional<double> sig3max;

  double Value(InputField field) const {
    switch (field) {
      case InputField::kSigci: return sigci;
      case InputField::kGSI: return GSI;
      case InputField::kMi: return mi;
      case InputField::kD: return D;
      case InputField::kSig3max: return sig3max ? *sig3max : sigci * 0.25;
      case InputField::kUnitWeight: return unitWeight;
      case InputField::kHeight: return height;
    }
    return 0;
  }

  bool operator==(const AnalysisInputs& o) const {
    return sigci == o.sigci && GSI == o.GSI && mi == o.mi && D == o.D && units == o.units &&
           application == o.application && unitWeight == o.unitWeight && height == o.height &&
           sig3max == o.sig3max;
  }
  bool operator!=(const AnalysisInputs& o) const { return !(*this == o); }
};

// The fields a check covers, in the side bar's order: sigci, GSI, mi and D,
// then sig3max, then the unit weight and the height.
enum class InputScope {
  kShown,  // those the side bar shows for the application: sig3max where
           // UsesTypedSig3max, unit weight and height where UsesDepth
  kAll,    // all seven, for front ends that take every value given
};
// The fields are checked in the order of InputField, which is the side bar's.
constexpr bool IsCheckedField(InputField field, Application application, InputScope scope) {
  switch (field) {
    case InputField::kSig3max: return scope == InputScope::kAll || UsesTypedSig3max(application);
    case InputField::kUnitWeight:
    case InputField::kHeight: return scope == InputScope::kAll || UsesDepth(application);
    default: return true;
  }
}
std::vector<InputField> CheckedFields(Application application, InputScope scope);
// The first field of `scope` whose value lies outside its range, without its
// text (for many units at once, which word only the few refused); none when
// every one is in range. CheckInputs words the same field.
inline std::optional<InputField> FirstRefusedField(const AnalysisInputs& inputs, InputScope scope) {
  constexpr InputField kOrder[] = {InputField::kSigci,   InputField::kGSI,        InputField::kMi,    InputField::kD,
                                   InputField::kSig3max, InputField::kUnitWeight, InputField::kHeight};
  for (InputField field : kOrder)
    if (IsCheckedField(field, inputs.application, scope) && !InRange(RangeOf(field), inputs.Value(field)))
      return field;
  return std::nullopt;
}

// A value the analysis cannot take, in the side bar's words.
struct InputRefusal {
  InputField field;
  std::string problem;  // "GSI: 101 is out of range." or "sigci: \"nan\" is not a number."
  std::string rule;     // "Please enter a number from 5 to 100."
  // Problem and rule on one line (quarzel-cli, Python) or two (a message box).
  std::string Text(const char* separator = " ") const { return problem + separator + rule; }
};

// The text a refusal quotes for a field's value: the user's own text where a
// front end has it, else a text of the value.
using TypedText = std::function<std::string(InputField field, double value)>;

// The refusal of one field's value, none when it is in range. A NaN is "not a
// number", any other value "out of range"; `typed` defaults to "%g" of it.
std::optional<InputRefusal> CheckInput(InputField field, Application application, double value,
                                       const TypedText& typed = {});
// The first field of `scope` whose value lies outside its range; none when
// every one is in range.
std::optional<InputRefusal> CheckInputs(const AnalysisInputs& inputs, InputScope scope, const TypedText& typed = {});

// The inputs of a new analysis in unit system `units` (MPa for a value outside
// 0..2): its sigci, unit weight and height, General, no typed sig3max. A table
// of units takes the unit weight and height of a row that gives none from it.
AnalysisInputs DefaultInputs(int units);

// The refusals of a unit system or application that is none, with the text
// given for it: "units: 5 is not a unit system. Please choose 0 (MPa), 1 (ksf)
// or 2 (ksi)." and "application: 7 is not an application. Please choose 0
// (General), 1 (Tunnels), 2 (Slopes) or 3 (Custom)."
std::string NotAUnitSystemText(const std::string& given);
std::string NotAnApplicationText(const std::string& given);
// The unit system or application a table names by number or by name ("1",
// "ksf", "Tunnels"), case and surrounding blanks aside; none for any other text.
std::optional<int> UnitSystemNamed(std::string_view text);
std::optional<int> ApplicationNamed(std::string_view text);

// Writes the inputs into the model in the order it needs: the unit system
// (ignored when unchanged or outside 0..2), then sigci, mi, GSI and D (which
// leave sig3max at sigci/4), then the application with sig3max, unit weight
// and height. Checks nothing.
void Apply(const AnalysisInputs& inputs, CHoekBrownModel& model);
// The model's inputs as they stand; its sig3max is always given.
AnalysisInputs InputsOf(const CHoekBrownModel& model);
