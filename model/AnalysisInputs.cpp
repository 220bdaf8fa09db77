// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AnalysisInputs.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

// Checks an analysis's inputs against their ranges, words the refusals, reads unit systems and
// applications from text, and moves inputs into and out of the model. CheckInputs finds the first
// refused field and hands it to CheckInput for the wording. Apply and InputsOf are the two
// directions of the transfer, and DefaultInputs reads a fresh model through InputsOf, so the
// defaults are the model's own.
std::vector<InputField> CheckedFields(Application application, InputScope scope) {
  std::vector<InputField> fields;
  for (InputField field : {InputField::kSigci, InputField::kGSI, InputField::kMi, InputField::kD,
                           InputField::kSig3max, InputField::kUnitWeight, InputField::kHeight})
    if (IsCheckedField(field, application, scope)) fields.push_back(field);
  return fields;
}

std::optional<InputRefusal> CheckInput(InputField field, Application application, double value,
                                       const TypedText& typed) {
  const InputRange& range = RangeOf(field);
  if (InRange(range, value)) return std::nullopt;
  const std::string name = InputFieldName(field, application);
  const std::string text = typed ? typed(field, value) : FormatC("%g", value);
  return InputRefusal{field, std::isnan(value) ? NotANumberText(name, text) : OutOfRangeText(name, text),
                      RangeRule(range)};
}

std::optional<InputRefusal> CheckInputs(const AnalysisInputs& inputs, InputScope scope, const TypedText& typed) {
  const std::optional<InputField> field = FirstRefusedField(inputs, scope);
  if (!field) return std::nullopt;
  // Only the first refusal is worded: with GSI and mi both out of range, the user is told about
  // GSI.
  return CheckInput(*field, inputs.application, inputs.Value(*field), typed);
}

AnalysisInputs DefaultInputs(int units) {
  CHoekBrownModel model;
  model.SetUnits(units);
  AnalysisInputs inputs = InputsOf(model);
  // InputsOf always fills sig3max. Left in place, it would stay fixed when the caller changes
  // sigci, instead of following it as sigci/4.
  inputs.sig3max.reset();
  return inputs;
}

namespace {

// "0 (MPa), 1 (ksf) or 2 (ksi)"
template <std::size_t N>
std::string Choices(const char* const (&names)[N]) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i)
    text += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::to_string(i) + " (" + names[i] + ")";
  return text;
}

// Returns the index of the matching name: " KSF " gives 1 among the stress units, and so does "1".
// A number must be written exactly as to_string writes it, so "01" matches nothing.
template <std::size_t N>
std::optional<int> Named(std::string_view text, const char* const (&names)[N]) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Folds only the ASCII letters, so the match does not depend on the locale.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view name = names[i];
    bool same = text.size() == name.size();
    for (std::size_t k = 0; same && k < text.size(); ++k) same = lower(text[k]) == lower(name[k]);
    if (same || text == std::to_string(i)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string NotAUnitSystemText(const std::string& given) {
  return "units: " + given + " is not a unit system. Please choose " + Choices(kStressUnitNames) + ".";
}

std::string NotAnApplicationText(const std::string& given) {
  return "application: " + given + " is not an application. Please choose " + Choices(kApplicationNames) + ".";
}

std::optional<int> UnitSystemNamed(std::string_view text) { return Named(text, kStressUnitNames); }
std::optional<int> ApplicationNamed(std::string_view text) { return Named(text, kApplicationNames); }

void Apply(const AnalysisInputs& inputs, CHoekBrownModel& model) {
  model.SetUnits(inputs.units);
  // Must come before SetApplication, whose fallback reads the sig3max this call sets: a sigci of
  // 40 without a typed sig3max passes 10.
  model.SetInputs(inputs.sigci, inputs.mi, inputs.GSI, inputs.D);
  // SetInputs has left sig3max at sigci/4, which an analysis without a typed one keeps.
  model.SetApplication(inputs.application, inputs.sig3max.value_or(model.GetSig3max()), inputs.unitWeight,
                       inputs.height);
}

AnalysisInputs InputsOf(const CHoekBrownModel& model) {
  AnalysisInputs in;
  model.GetInputs(in.sigci, in.mi, in.GSI, in.D);
  in.units = model.GetUnits();
  int application = kGeneral;
  double sig3max = 0;
  model.GetApplication(application, sig3max, in.unitWeight, in.height);
  in.application = static_cast<Application>(application);
  // Being set, it makes Apply write this same value back instead of falling back to sigci/4.
  in.sig3max = sig3max;
  return in;
}
