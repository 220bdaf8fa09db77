#pragma once
// The results of a table of units written to a file, the kind chosen by its
// extension: .csv and .json text (batch/UnitResultsText.h) or an .xlsx
// workbook (batch/UnitResultsXlsx.h). Written through CSafeFileWriter, so a
// failure leaves the old file as it was. No Qt.

#include <optional>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

// False with the reason: an extension of no kind, or the system's.
bool WriteBatchResults(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                       std::optional<int> tableUnits, std::string& error);
