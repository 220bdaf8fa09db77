// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimates/EstimatesText.h"

#include <initializer_list>

#include "estimates/Citations.h"
#include "estimates/EstimateRanges.h"
#include "model/CNumericLocale.h"

namespace {

// "\tname\tvalue[\tunit]" then any further fields, each after a tab.
std::string Row(const char* name, double value, const std::string& unit,
                std::initializer_list<std::string> more, const char* lineEnd) {
  // "%g" keeps six significant digits, so 1234567 is written as 1.23457e+06.
  std::string line = FormatC("\t%s\t%g", name, WithoutNegativeZero(value));
  // An empty unit still gets its tab when further fields follow, so the formula stays in the same
  // column: the GSI row reads name, value, nothing, formula. With neither unit nor further fields
  // the line ends after the value.
  if (!unit.empty() || more.size() > 0) line += "\t" + unit;
  for (const std::string& field : more) line += "\t" + field;
  return line + lineEnd;
}

std::string Sources(std::initializer_list<const Citation*> citations, const char* lineEnd) {
  std::string text = std::string("Sources") + lineEnd;
  for (const Citation* c : citations) text += std::string("\t") + c->reference + lineEnd;
  return text;
}

}  // namespace

std::string ModulusEstimatesText(const ModulusEstimates& e, const char* lineEnd) {
  const std::string& unit = e.stressUnit;
  std::string t = std::string("Rock Mass Modulus") + lineEnd;
  t += Row("sigci", e.sigci, unit, {}, lineEnd);
  t += Row("GSI", e.GSI, "", {}, lineEnd);
  t += Row("D", e.D, "", {}, lineEnd);
  // The further fields are the formula and the source, so the line tells a typed Ei from one
  // computed as MR * sigci.
  if (e.intactModulus.available)
    t += Row("Ei", e.intactModulus.value, unit, {e.intactModulus.formula, e.intactModulus.source}, lineEnd);
  t += std::string("Estimates") + lineEnd;
  // The program's Em drops out when it is not finite, and the generalised estimate when no Ei was
  // chosen.
  for (const ModulusEstimate* m : {&e.program, &e.simplified, &e.generalised})
    if (m->available) t += Row(m->name, m->value, unit, {m->formula, m->source}, lineEnd);
  // A rock name is what marks an MR as taken from the table; a typed MR leaves it empty and cites
  // only the two equation papers.
  if (e.intact.kind == IntactModulusKind::kModulusRatio && !e.intact.rockName.empty())
    return t + Sources({&kHoekCarranzaTorresCorkum2002, &kHoekDiederichs2006, &kDeere1968, &kPalmstromSingh2001},
                       lineEnd);
  return t + Sources({&kHoekCarranzaTorresCorkum2002, &kHoekDiederichs2006}, lineEnd);
}

std::string QuantifiedGsiText(const QuantifiedGsiResult& r, const char* lineEnd) {
  std::string t = std::string("Quantified GSI") + lineEnd;
  // Without ratings there are no classes to list, and the text starts at JCond89.
  if (r.fromRatings) {
    for (int p = 0; p < kJointParameterCount; ++p) {
      const JointParameterTable& table = JointConditionTable(static_cast<JointParameter>(p));
      const std::size_t i = static_cast<std::size_t>(p);
      // The class index is used unchecked, so it must be one that RateJointCondition accepted.
      t += Row(table.name, r.rating.ratings[i], "", {table.classes[r.rating.classes[i]].description}, lineEnd);
    }
  }
  t += Row("JCond89", r.jcond89, "", {}, lineEnd);
  t += Row("RQD", r.RQD, "%", {}, lineEnd);
  // For example, JCond89 = 20 and RQD = 60 give 30 + 30 = 60.
  t += Row("GSI", r.GSI, "", {"GSI = 1.5 * JCond89 + RQD/2", kHoekCarterDiederichs2013.shortName}, lineEnd);
  // A GSI outside the program's range is still printed above; this line adds the reason.
  if (!r.inProgramRange) t += "\t" + r.programRangeProblem + lineEnd;
  return t + Sources({&kHoekCarterDiederichs2013, &kBieniawski1989}, lineEnd);
}
