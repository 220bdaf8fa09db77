// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a table of units as an .xlsx workbook: a sheet "Units" with
// the columns of the CSV results (batch/UnitResultsText.h), numbers as
// numbers, the header frozen and naming the units when every row has one unit
// system, and a sheet "Chart" with line charts of c and of phi against the
// rows (a refused row leaves a gap). No Qt.

#include <optional>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

// The most rows a sheet holds below its header.
constexpr std::size_t kUnitsSheetRows = 1048575;

// Writes the workbook at `path` (nothing reaches the disk before the whole
// workbook is made); false with the reason.
bool WriteUnitResultsXlsx(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                          std::optional<int> tableUnits, std::string& error);
