// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a table of units written to a file, the kind chosen by its
// extension: .csv and .json text (batch/UnitResultsText.h), streamed to the
// file a piece at a time, or an .xlsx workbook (batch/UnitResultsXlsx.h).
// Written through CSafeFileWriter, so a failure (or a cancel) leaves the old
// file as it was. No Qt.

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

// The reason a cancelled write gives.
extern const char* const kExportCancelled;

// False with the reason: an extension of no kind, a cancel, or the system's.
// `cancel` (optional) stops a text file between pieces; `rowsDone` (optional)
// counts the rows written so far.
bool WriteBatchResults(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                       std::optional<int> tableUnits, std::string& error, const std::atomic<bool>* cancel = nullptr,
                       std::atomic<std::size_t>* rowsDone = nullptr);
