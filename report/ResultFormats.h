// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of an analysis and how each is shown: one table that the side bar,
// the plot's project-data box, the comparison table, the uncertainty table and
// every report (Copy Data, CSV and JSON, the workbook) read, so that a result's
// name, decimals or unit is changed in one place. No Qt.
//
//   Result               the ten results in the order of the uncertainty outputs
//                        (mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max).
//   ResultName(r)        the name the reports and tables show ("mb", "sigcm").
//   ResultShownFormat(r) the automatic printf format of the result boxes, the
//                        project-data box, the comparison and uncertainty tables
//                        ("%.3f" for mb, "%.4f" for s); the reports write every
//                        number alike ("%g", "%.17g") and do not use it.
//   ResultUnitKind(r)    what its unit is; ResultUnit gives the unit's text in
//                        the reports of an analysis in `stressUnit`: that unit
//                        for a stress or a modulus, "degrees" for an angle, ""
//                        for none.
//   ResultValue(v, r)    the value in a ReportValues.
//   FormatShownResult    the result as the boxes and tables show it, after the
//                        decimal-places setting (FormatResult).
//   FormatShownInput(v)  an input (sigci, GSI, mi, D, unit weight, height,
//                        sig3max typed for Custom) as the side bar's fields and
//                        the comparison table show it: kShownInputFormat in the
//                        C locale, so that no digit of a typed value is lost.

#include <string>

struct ReportValues;

enum class Result { kMb, kS, kA, kC, kPhi, kSigt, kSigc, kSigcm, kEm, kSig3max };
constexpr int kResultCount = 10;

enum class UnitKind { kNone, kStress, kModulus, kAngle };

// The names, in the order of Result; an array, so that a list of outputs can take it whole.
inline constexpr const char* kResultNames[kResultCount] = {"mb",   "s",    "a",     "c",  "phi",
                                                          "sigt", "sigc", "sigcm", "Em", "sig3max"};

const char* ResultName(Result result);
const char* ResultShownFormat(Result result);
UnitKind ResultUnitKind(Result result);
std::string ResultUnit(Result result, const std::string& stressUnit);
double ResultValue(const ReportValues& values, Result result);
std::string FormatShownResult(Result result, double value, int decimalPlaces);

inline constexpr const char kShownInputFormat[] = "%.15g";
std::string FormatShownInput(double value);
