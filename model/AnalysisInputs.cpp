#include "model/AnalysisInputs.h"

#include <cmath>

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"

namespace quarzel {

double AnalysisInputs::Value(InputField field) const {
  switch (field) {
    case InputField::kSigci: return sigci;
    case InputField::kGSI: return GSI;
    case InputField::kMi: return mi;
    case InputField::kD: return D;
    case InputField::kSig3max: return sig3max.value_or(sigci * 0.25);
    case InputField::kUnitWeight: return unitWeight;
    case InputField::kHeight: return height;
  }
  return 0;
}

std::vector<InputField> CheckedFields(Application application, InputScope scope) {
  std::vector<InputField> fields = {InputField::kSigci, InputField::kGSI, InputField::kMi, InputField::kD};
  const bool all = scope == InputScope::kAll;
  if (all || UsesTypedSig3max(application)) fields.push_back(InputField::kSig3max);
  if (all || UsesDepth(application)) {
    fields.push_back(InputField::kUnitWeight);
    fields.push_back(InputField::kHeight);
  }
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
  for (InputField field : CheckedFields(inputs.application, scope))
    if (std::optional<InputRefusal> refusal = CheckInput(field, inputs.application, inputs.Value(field), typed))
      return refusal;
  return std::nullopt;
}

void Apply(const AnalysisInputs& inputs, CHoekBrownModel& model) {
  model.SetUnits(inputs.units);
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
  in.sig3max = sig3max;
  return in;
}

}  // namespace quarzel
