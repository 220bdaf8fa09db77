// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/DistributionText.h"

#include <vector>

#include "model/CNumericLocale.h"

namespace {

// Turns a text such as "uniform:10:20" into a distribution for one input. The text is split at the
// colons, the first field picks a row of the form table, and the row says how many numbers must
// follow. The numbers are parsed, the distribution is built and then validated for that input. The
// first step that fails sets the error and ends the parse.
constexpr const char* kForms =
    "fixed, normal:SD, lognormal:SD, truncnormal:SD:MIN:MAX, uniform:MIN:MAX or triangular:MIN:MODE:MAX";

struct Form {
  const char* name;
  DistributionKind kind;
  // At most 3, the size of the array ParseDistribution reads the numbers into; a form with more
  // needs a larger array there.
  int numbers;
  const char* syntax;
};

constexpr Form kFormTable[] = {
    {"fixed", DistributionKind::kFixed, 0, "fixed"},
    {"normal", DistributionKind::kNormal, 1, "normal:SD"},
    {"lognormal", DistributionKind::kLognormal, 1, "lognormal:SD"},
    {"truncnormal", DistributionKind::kTruncatedNormal, 3, "truncnormal:SD:MIN:MAX"},
    {"uniform", DistributionKind::kUniform, 2, "uniform:MIN:MAX"},
    {"triangular", DistributionKind::kTriangular, 3, "triangular:MIN:MODE:MAX"},
};

// Gives at least one field, even for an empty text, so the caller may read the first unchecked.
// Empty fields are kept: "uniform:1:" gives three, the last one empty.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char ch : text) {
    if (ch == ':')
      fields.emplace_back();
    else
      fields.back() += ch;
  }
  return fields;
}

// Whether the text starts as a number in a form other than decimal, which a
// C library would read (hexadecimal, inf, nan) but a user is not offered.
bool InAnotherNumberForm(const std::string& text) {
  std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  std::string start;
  // Three lower-cased characters after the sign are enough to tell: "-0X1F" gives "0x1" and
  // "Infinity" gives "inf".
  for (; i < text.size() && start.size() < 3; ++i)
    start += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
  return start.rfind("0x", 0) == 0 || start == "inf" || start == "nan";
}

}  // namespace

bool ParseDistribution(UncertainInput input, const std::string& text, double analysisValue,
                       InputDistribution& distribution, std::string& error) {
  const std::string prefix = std::string(kInputNames[input]) + ": \"" + text + "\": ";
  // A NUL inside the text would cut what strtod and the messages see.
  if (text.find('\0') != std::string::npos) {
    error = std::string(kInputNames[input]) + ": the distribution contains a NUL character.";
    return false;
  }
  const std::vector<std::string> fields = SplitFields(text);
  const Form* form = nullptr;
  // The match is exact, so "Normal" or a name with a space before it is unknown.
  for (const Form& f : kFormTable)
    if (fields[0] == f.name) form = &f;
  if (!form) {
    error = prefix + "unknown distribution; use " + kForms + ".";
    return false;
  }
  // The name takes a field too: "triangular:1:2:3" has 4 fields for 3 numbers.
  if (static_cast<int>(fields.size()) != form->numbers + 1) {
    error = prefix + "write it as " + form->syntax + ".";
    return false;
  }
  double n[3] = {0, 0, 0};
  for (int i = 0; i < form->numbers; ++i) {
    if (!ParseFiniteReal(fields[static_cast<size_t>(i) + 1], n[i])) {
      const std::string& field = fields[static_cast<size_t>(i) + 1];
      error = prefix + "\"" + field + "\" is not a finite number." +
              (InAnotherNumberForm(field) ? " Write numbers in decimal, such as 12.5 or 1.5e3." : "");
      return false;
    }
  }

  InputDistribution d;
  switch (form->kind) {
    case DistributionKind::kFixed:
      d = InputDistribution::Fixed();
      break;
    case DistributionKind::kNormal:
      // The text holds no mean: "normal:5" with an analysis value of 30 has mean 30 and standard
      // deviation 5.
      d = InputDistribution::Normal(analysisValue, n[0]);
      break;
    case DistributionKind::kLognormal:
      d = InputDistribution::Lognormal(analysisValue, n[0]);
      break;
    case DistributionKind::kTruncatedNormal:
      d = InputDistribution::TruncatedNormal(analysisValue, n[0], n[1], n[2]);
      break;
    case DistributionKind::kUniform:
      d = InputDistribution::Uniform(n[0], n[1]);
      break;
    case DistributionKind::kTriangular:
      d = InputDistribution::Triangular(n[0], n[1], n[2]);
      break;
  }
  // The caller's distribution is assigned only once this passes, so a failure at any step leaves
  // it as it was.
  if (!ValidateDistribution(input, d, analysisValue, error)) return false;
  distribution = d;
  return true;
}
