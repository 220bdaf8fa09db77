// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Snapshot of one analysis for the Copy Data text and the spreadsheet export.

#include <string>
#include <vector>

class CHoekBrownModel;

struct ReportValues {
  double sigci = 0, mi = 0, GSI = 0, D = 0;
  double mb = 0, s = 0, a = 0;
  double c = 0, phi = 0;  // cohesion (stress unit), friction angle (degrees)
  double sigc = 0, sigt = 0, Em = 0, sigcm = 0;
  int application = 0;
  double sig3max = 0, gamma = 0, H = 0;
  double phiRadians = 0;
  std::string stressUnit, unitWeightUnit, lengthUnit;
  std::string applicationName;
  std::string heightLabel;  // empty when the application has no height
  int envelopeCount = 0;    // plot point count - 1
};

// Gathers the values, the equivalent Mohr-Coulomb line among them. Returns
// false for an application outside 0..3: every number is gathered then, but the
// application's name and height label stay empty and nothing is reported.
bool GatherReportValues(const CHoekBrownModel& model, int plotPointCount, ReportValues& values);

// The values the Copy Data text shows that are not finite, as "name value"
// in the text's order ("sigt -inf", "c nan"); empty when every one is finite.
// Values read from a file are not checked, so an analysis may give such values.
std::vector<std::string> NonFiniteValues(const ReportValues& values);

// The Copy Data text: tab-separated, CRLF line ends, "%g" in the C locale.
std::string CopyDataText(const ReportValues& values);

// Both steps; an empty string when the application is outside 0..3.
std::string CopyDataText(const CHoekBrownModel& model, int plotPointCount);
