// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus and quantified-GSI estimates as text: what Copy puts on the
// clipboard and what the command line prints. Tab-separated sections in the
// manner of the Copy Data text, numbers with "%g" in the C locale, UTF-8
// (source names carry accents). Pass "\r\n" as the line end for the
// clipboard, as Copy Data ends its lines.

#include <string>

#include "estimates/ModulusEstimates.h"
#include "estimates/QuantifiedGsi.h"

// "Rock Mass Modulus" with the inputs (sigci, GSI, D, and Ei when given), then
// "Estimates": one line per available estimate, name, value, unit, formula and
// source; then "Sources" with the full references (those of the ratio table
// when the MR came from one of its rows).
std::string ModulusEstimatesText(const ModulusEstimates& estimates, const char* lineEnd = "\n");

// "Quantified GSI": the five ratings with their classes when JCond89 was built
// from them, JCond89, RQD and GSI with its formula and source, and the side
// bar's message when the GSI is outside the program's range; then "Sources".
std::string QuantifiedGsiText(const QuantifiedGsiResult& result, const char* lineEnd = "\n");
