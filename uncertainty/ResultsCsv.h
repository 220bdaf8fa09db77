// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results table of a run as text: CSV for files, tab-separated for the
// clipboard and the terminal.

#include <string>

#include "uncertainty/UncertaintyRun.h"

// The header "output,unit,mean,sd,min,p5,p50,p95,max", then one line per
// output in the order mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max, with
// its unit (OutputUnit) for an analysis in `stressUnit`; numbers with 17
// significant digits ("%.17g") in the C locale, lines ending in "\n".
std::string ResultsCsvText(const UncertaintyResult& result, const std::string& stressUnit);

// The unit of an output of an analysis whose stress unit is `stressUnit`
// ("MPa", "ksf", "ksi"): that unit for c, sigt, sigc, sigcm, Em and sig3max,
// "degrees" for phi, nothing for mb, s and a.
std::string OutputUnit(UncertainOutput output, const std::string& stressUnit);

// The same table with tabs and a unit column: the header
// "output\tunit\tmean\tsd\tmin\tp5\tp50\tp95\tmax", then one line per output,
// numbers "%g" in the C locale, lines ending in "\n".
std::string ResultsTableText(const UncertaintyResult& result, const std::string& stressUnit);
