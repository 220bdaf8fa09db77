#include "batchui/BatchResultsFile.h"

#include <algorithm>
#include <cctype>

#include "batch/UnitResultsText.h"
#include "batch/UnitResultsXlsx.h"
#include "document/CSafeFileWriter.h"

namespace {

std::string Extension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

bool WriteBatchResults(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                       std::optional<int> tableUnits, std::string& error) {
  const std::string extension = Extension(path);
  if (extension == "xlsx") return WriteUnitResultsXlsx(path, table, results, tableUnits, error);
  std::string text;
  if (extension == "csv") {
    CUnitResultsCsv csv(table.header, tableUnits);
    text = csv.Header();
    for (std::size_t i = 0; i < table.rows.size(); ++i) csv.AppendRow(table.rows[i], results[i], text);
  } else if (extension == "json") {
    const CUnitResultsJson json(table.header);
    text = json.Begin();
    for (std::size_t i = 0; i < table.rows.size(); ++i) json.AppendRow(table.rows[i], results[i], i == 0, text);
    text += json.End(table.rows.empty());
  } else {
    error = "the file name must end in .csv, .json or .xlsx";
    return false;
  }
  return WriteFileAtomically(path, text, error);
}
