// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ResultFormats.h"

#include "model/CNumericLocale.h"
#include "report/FormatResult.h"
#include "report/ReportValues.h"

namespace {

// Keeps what differs between the results in one constant table and answers each query by indexing
// it with the enum value, without a search. The value column is a pointer to a member of
// ReportValues, so a row can fetch its number from whichever snapshot is passed in. The names sit
// in a separate array in the header, indexed the same way.
struct Row {
  Result result;
  const char* shownFormat;
  UnitKind unit;
  double ReportValues::*value;
};

// The rest of each result, in the order of Result, which each row names so that
// the order is checked.
constexpr Row kRows[kResultCount] = {
    {Result::kMb, "%.3f", UnitKind::kNone, &ReportValues::mb},
    {Result::kS, "%.4f", UnitKind::kNone, &ReportValues::s},
    {Result::kA, "%.3f", UnitKind::kNone, &ReportValues::a},
    {Result::kC, "%.3f", UnitKind::kStress, &ReportValues::c},
    {Result::kPhi, "%.2f", UnitKind::kAngle, &ReportValues::phi},
    {Result::kSigt, "%.3f", UnitKind::kStress, &ReportValues::sigt},
    {Result::kSigc, "%.3f", UnitKind::kStress, &ReportValues::sigc},
    {Result::kSigcm, "%.3f", UnitKind::kStress, &ReportValues::sigcm},
    {Result::kEm, "%.2f", UnitKind::kModulus, &ReportValues::Em},
    {Result::kSig3max, "%.4f", UnitKind::kStress, &ReportValues::sig3max},
};

// Evaluated at compile time. Swapped rows fail it, and so does a forgotten last row: its result
// would be zero, which is kMb, at index 9. The order of kResultNames is not covered and has to be
// kept by hand.
constexpr bool RowsInOrder() {
  for (int i = 0; i < kResultCount; ++i)
    if (static_cast<int>(kRows[i].result) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "the rows follow the order of Result");

// The index is not range-checked, so the argument must be one of the ten enumerators.
const Row& RowOf(Result result) { return kRows[static_cast<int>(result)]; }

}  // namespace

const char* ResultName(Result result) { return kResultNames[static_cast<int>(result)]; }

const char* ResultShownFormat(Result result) { return RowOf(result).shownFormat; }

UnitKind ResultUnitKind(Result result) { return RowOf(result).unit; }

std::string ResultUnit(Result result, const std::string& stressUnit) {
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when UnitKind grows.
  switch (ResultUnitKind(result)) {
    case UnitKind::kStress:
    case UnitKind::kModulus: return stressUnit;  // moduli are given in the stress unit
    case UnitKind::kAngle: return "degrees";
    case UnitKind::kNone: break;
  }
  return std::string();
}

// The member pointer is looked up first and then applied to values, since the call and the dot
// bind tighter than the .* operator.
double ResultValue(const ReportValues& values, Result result) { return values.*RowOf(result).value; }

std::string FormatShownResult(Result result, double value, int decimalPlaces) {
  return FormatResult(ResultShownFormat(result), value, decimalPlaces);
}

std::string FormatShownInput(double value) { return FormatC(kShownInputFormat, value); }
