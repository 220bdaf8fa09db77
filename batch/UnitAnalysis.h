#pragma once
// One geotechnical unit analysed as a row of numbers: the inputs checked in the
// side bar's order and words, then the ten results in the order of Result
// (report/ResultFormats.h), exactly as an analysis of the same inputs gives
// them. The batch table, quarzel-cli batch, the Python module's analyse and the
// batch window all analyse a unit here, so their numbers agree.
//
//   AnalyseUnit   checks the inputs (every field the application shows, as
//                 the side bar does), analyses them and checks that every result
//                 is finite. Returns "" when the unit was analysed; otherwise the
//                 reason, in the side bar's words, with every result NaN.

#include <array>
#include <string>

#include "model/AnalysisInputs.h"
#include "report/ResultFormats.h"

using UnitResults = std::array<double, kResultCount>;

std::string AnalyseUnit(const quarzel::AnalysisInputs& inputs, UnitResults& results);
