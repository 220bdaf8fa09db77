// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportValues.h"

#include <cmath>
#include <initializer_list>

#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "report/ResultFormats.h"

// Copies one analysis out of the model into a flat ReportValues; the list of non-finite numbers
// and the Copy Data text are then made from that copy alone. GatherReportValues has to succeed
// first, because the other functions rely on the labels and units it sets. An empty heightLabel is
// the signal they share for an application without a height, and both then leave out the unit
// weight and the height.
bool GatherReportValues(const CHoekBrownModel& model, int plotPointCount, ReportValues& v) {
  model.GetInputs(v.sigci, v.mi, v.GSI, v.D);
  // Only fills the parameter list: v.sigci already comes from GetInputs, and whatever the call
  // puts here is dropped.
  double sigci;
  model.GetHoekBrownConstants(sigci, v.mb, v.s, v.a);
  const MohrCoulombLine line = model.FitMohrCoulomb();
  v.c = line.cohesion;
  v.phi = line.phiDegrees;
  model.GetRockMassParameters(v.sigc, v.sigt, v.Em, v.sigcm);
  model.GetApplication(v.application, v.sig3max, v.gamma, v.H);
  // Degrees times pi times 1/180: 45 degrees gives about 0.7854.
  v.phiRadians = v.phi * 3.141592653589793 * 0.005555555555555556;
  v.stressUnit = model.StressUnitLabel(false);
  v.unitWeightUnit = model.UnitWeightLabel(false);
  v.lengthUnit = model.LengthUnitLabel(false);

  static const char* const kHeights[4] = {"", "Tunnel Depth", "Slope Height", ""};
  // Has to come before the lookups below: an application of 4 would read past the end of kHeights.
  if (v.application < 0 || v.application > 3) return false;
  v.applicationName = kApplicationNames[v.application];
  v.heightLabel = kHeights[v.application];
  v.envelopeCount = plotPointCount - 1;
  return true;
}

std::vector<std::string> NonFiniteValues(const ReportValues& v) {
  // The name is borrowed, not copied. The pointer into v.heightLabel stays good because v outlives
  // this list, and the strings returned are built anew by FormatC.
  struct Shown {
    const char* name;
    double value;
  };
  // This list and the lines of CopyDataText are kept in step by hand: a value added there needs
  // its entry here, at the same place in the order.
  std::vector<Shown> shown = {{"sigci", v.sigci}, {"GSI", v.GSI}, {"mi", v.mi}, {"D", v.D}};
  for (Result r : {Result::kMb, Result::kS, Result::kA, Result::kSig3max})
    shown.push_back({ResultName(r), ResultValue(v, r)});
  if (!v.heightLabel.empty()) {
    shown.push_back({"Unit Weight", v.gamma});
    shown.push_back({v.heightLabel.c_str(), v.H});
  }
  for (Result r : {Result::kC, Result::kPhi, Result::kSigt, Result::kSigc, Result::kSigcm, Result::kEm})
    shown.push_back({ResultName(r), ResultValue(v, r)});
  std::vector<std::string> bad;
  // Catches NaN as well as both infinities, which a comparison with a large limit would not.
  for (const Shown& s : shown)
    if (!std::isfinite(s.value)) bad.push_back(FormatC("%s %g", s.name, s.value));
  return bad;
}

std::string CopyDataText(const ReportValues& v) {
  const char* su = v.stressUnit.c_str();
  // A result's line: its name, value and unit, the unit (and its tab) left out when it has none.
  auto line = [&v](Result r) {
    // With stress unit MPa, a cohesion of 0.5 gives the fields c, 0.5 and MPa, while an mb of 1.5
    // ends after its number.
    const std::string unit = ResultUnit(r, v.stressUnit);
    return unit.empty() ? FormatC("\t%s\t%g\r\n", ResultName(r), ResultValue(v, r))
                        : FormatC("\t%s\t%g\t%s\r\n", ResultName(r), ResultValue(v, r), unit.c_str());
  };
  std::string t;
  t += "Hoek Brown Classification\r\n";
  t += FormatC("\tsigci\t%g\t%s\r\n", v.sigci, su);
  t += FormatC("\tGSI\t%g\r\n", v.GSI);
  t += FormatC("\tmi\t%g\r\n", v.mi);
  t += FormatC("\tD\t%g\r\n", v.D);
  t += "Hoek Brown Criterion\r\n";
  for (Result r : {Result::kMb, Result::kS, Result::kA}) t += line(r);
  t += "Failure Envelope Range\r\n";
  t += FormatC("\tApplication\t%s\r\n", v.applicationName.c_str());
  t += line(Result::kSig3max);
  if (!v.heightLabel.empty()) {
    t += FormatC("\tUnit Weight\t%g\t%s\r\n", v.gamma, v.unitWeightUnit.c_str());
    t += FormatC("\t%s\t%g\t%s\r\n", v.heightLabel.c_str(), v.H, v.lengthUnit.c_str());
  }
  t += "Mohr-Coulomb Fit\r\n";
  for (Result r : {Result::kC, Result::kPhi}) t += line(r);
  t += "Rock Mass Parameters\r\n";
  for (Result r : {Result::kSigt, Result::kSigc, Result::kSigcm, Result::kEm}) t += line(r);
  return t;
}

std::string CopyDataText(const CHoekBrownModel& model, int plotPointCount) {
  ReportValues values;
  if (!GatherReportValues(model, plotPointCount, values)) return std::string();
  return CopyDataText(values);
}
