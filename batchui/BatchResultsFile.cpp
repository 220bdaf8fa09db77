// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchui/BatchResultsFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "batch/UnitResultsText.h"
#include "batch/UnitResultsXlsx.h"
#include "document/CSafeFileWriter.h"

// Writes a table and its results to one file in the format that the file name's extension picks. A
// workbook goes whole to its own writer; CSV and JSON text is built by a callback that
// WriteFileWith runs with an open descriptor. The callback gathers rows in one string and, each
// time that reaches kPieceBytes, writes it out, publishes the row count and looks at the cancel
// flag. A caller tells a cancel from a failure by comparing the error with the text below.
const char* const kExportCancelled = "cancelled";

namespace {

// The text is handed to the file in pieces of about this size.
constexpr std::size_t kPieceBytes = 1 << 20;

}  // namespace

bool WriteBatchResults(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                       std::optional<int> tableUnits, std::string& error, const std::atomic<bool>* cancel,
                       std::atomic<std::size_t>* rowsDone) {
  // A name of no known kind gives an empty optional, which equals neither kind and so reaches the
  // refusal below.
  const std::optional<UnitResultsKind> kind = UnitResultsKindOf(path);
  if (kind == UnitResultsKind::kXlsx) {
    const bool written = WriteUnitResultsXlsx(path, table, results, tableUnits, error);
    if (written && rowsDone) *rowsDone = table.rows.size();
    return written;
  }
  const bool csv = kind == UnitResultsKind::kCsv;
  if (!kind) {
    error = "the file name must end in .csv, .json or .xlsx";
    return false;
  }
  const auto produce = [&](int fd, const std::string&, std::string& failure) {
    CUnitResultsCsv csvWriter(table.header, tableUnits);
    const CUnitResultsJson jsonWriter(table.header);
    std::string text = csv ? csvWriter.Header() : jsonWriter.Begin();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      if (csv) csvWriter.AppendRow(table.rows[i], results[i], text);
      else jsonWriter.AppendRow(table.rows[i], results[i], i == 0, text);
      if (text.size() < kPieceBytes) continue;
      if (!WriteAllTo(fd, text, failure)) return false;
      text.clear();
      if (rowsDone) *rowsDone = i + 1;
      if (cancel && *cancel) {
        failure = kExportCancelled;
        return false;
      }
    }
    // What is left after the last full piece is written without a look at `cancel`, so text
    // shorter than kPieceBytes runs to its end.
    if (!csv) text += jsonWriter.End(table.rows.empty());
    if (!WriteAllTo(fd, text, failure)) return false;
    if (rowsDone) *rowsDone = table.rows.size();
    return true;
  };
  return WriteFileWith(path, produce, error);
}
